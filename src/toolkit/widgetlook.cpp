#include "toolkit/widgetlook.h"

#include <QFont>
#include <QWidget>

void setPaletteColor(QWidget *widget, QPalette::ColorRole role, const QColor &color)
{
    if (widget->palette().color(role) == color)
        return;
    QPalette changed = widget->palette();
    changed.setColor(role, color);
    widget->setPalette(changed);
}

void setFontBold(QWidget *widget, bool bold)
{
    QFont changed = widget->font();
    changed.setBold(bold);
    if (changed != widget->font())
        widget->setFont(changed);
}

void setFontPointSize(QWidget *widget, double points)
{
    QFont changed = widget->font();
    changed.setPointSizeF(points);
    if (changed != widget->font())
        widget->setFont(changed);
}
