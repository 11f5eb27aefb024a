#include "toolkit/zoom.h"

#include <QVariant>
#include <QWidget>

namespace {

constexpr const char *zoomProperty = "zoomPercent";

} // namespace

int zoomOf(const QWidget *widget)
{
    if (!widget)
        return fullSize;
    const QVariant percent = widget->window()->property(zoomProperty);
    return percent.isValid() ? percent.toInt() : fullSize;
}

void setZoomOf(QWidget *window, int percent)
{
    window->setProperty(zoomProperty, percent);
}

int zoomedFor(const QWidget *widget, int pixels)
{
    return zoomed(pixels, zoomOf(widget));
}
