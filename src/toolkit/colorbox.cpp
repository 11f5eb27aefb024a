#include "toolkit/colorbox.h"

ColorBox::ColorBox(QWidget *parent, const char *name, const QColor &fill)
    : QFrame(parent)
{
    setObjectName(QString::fromLatin1(name));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAutoFillBackground(true);
    setColor(QPalette::Window, fill);
}

QColor ColorBox::fillColor() const
{
    return palette().color(QPalette::Window);
}

void ColorBox::setFillColor(const QColor &color)
{
    setColor(QPalette::Window, color);
}

// The style draws the border, in whole pixels on a dense screen.
void ColorBox::setBorderColor(const QColor &color)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setColor(QPalette::WindowText, color);
}

void ColorBox::setColor(QPalette::ColorRole role, const QColor &color)
{
    if (palette().color(role) == color)
        return;
    QPalette changed = palette();
    changed.setColor(role, color);
    setPalette(changed);
}
