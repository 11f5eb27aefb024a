// A filled rectangle: its fill colour reads back as last set, with an optional
// one-pixel border drawn inside its bounds. It takes no pointer events.
#pragma once

#include <QWidget>

namespace ui {

class Shape : public QWidget {
    Q_OBJECT
public:
    Shape(QWidget *parent, const char *name, const QColor &fill);

    QColor fillColour() const { return fill_; }
    void setFillColour(const QColor &colour);
    void setBorderColour(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor fill_;
    QColor border_;
};

} // namespace ui
