#include "toolkit/colorbox.h"

#include "toolkit/widgetlook.h"

ColorBox::ColorBox(QWidget *parent, const char *name, const QColor &fill)
    : QFrame(parent)
{
    setObjectName(QString::fromLatin1(name));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAutoFillBackground(true);
    setFillColor(fill);
}

QColor ColorBox::fillColor() const
{
    return palette().color(QPalette::Window);
}

void ColorBox::setFillColor(const QColor &color)
{
    setPaletteColor(this, QPalette::Window, color);
}

// The style draws the border, in whole pixels on a dense screen.
void ColorBox::setBorderColor(const QColor &color)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setPaletteColor(this, QPalette::WindowText, color);
}
