// A frame, like Qt's group box: an etched border with its title sitting on the top
// edge, in a font of its own that its children do not inherit. A pointer move over
// the frame where no child covers it is a mouse move of the frame.
#pragma once

#include <QWidget>

namespace ui {

class Frame : public QWidget {
    Q_OBJECT
public:
    Frame(QWidget *parent, const char *name, const QString &title, const QFont &titleFont);

    QString title() const { return title_; }

signals:
    void mouseMoved();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString title_;
    QFont titleFont_;
};

} // namespace ui
