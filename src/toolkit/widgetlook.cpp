#include "toolkit/widgetlook.h"

#include <QWidget>

void setPaletteColor(QWidget *widget, QPalette::ColorRole role, const QColor &color)
{
    QPalette changed = widget->palette();
    changed.setColor(role, color);
    widget->setPalette(changed);
}
