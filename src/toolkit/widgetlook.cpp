#include "toolkit/widgetlook.h"

#include <QWidget>

void setPaletteColor(QWidget *widget, QPalette::ColorRole role, const QColor &color)
{
    // Qt repaints nothing for an unchanged palette, but copying and comparing it costs
    // a pointer move over the table, which sets all 109 cells' backgrounds, some
    // 0.2 ms.
    if (widget->palette().color(role) == color)
        return;
    QPalette changed = widget->palette();
    changed.setColor(role, color);
    widget->setPalette(changed);
}
