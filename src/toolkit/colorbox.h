// A filled rectangle that takes no pointer events: its fill colour reads back as last
// set, and it may have a one-pixel plain border inside its bounds.
#pragma once

#include <QColor>
#include <QFrame>

class ColorBox : public QFrame {
    Q_OBJECT
public:
    ColorBox(QWidget *parent, const char *name, const QColor &fill);

    QColor fillColor() const;
    void setFillColor(const QColor &color);
    void setBorderColor(const QColor &color);
};
