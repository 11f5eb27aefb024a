// A filled rectangle: fill colour and left edge read back as last set (the left
// edge in twips), with an optional one-pixel border drawn inside its bounds.
// It takes no pointer events.
#pragma once

#include <QWidget>

namespace ui {

class Shape : public QWidget {
    Q_OBJECT
public:
    Shape(QWidget *parent, const char *name, const QColor &fill);

    QColor backColor() const { return fill_; }
    void setBackColor(const QColor &colour);
    void setBorderColor(const QColor &colour);

    int left() const { return left_; }
    void setLeft(int twipsFromLeft);
    void setTwipsGeometry(int left, int top, int width, int height);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor fill_;
    QColor border_;
    int left_ = 0;
};

} // namespace ui
