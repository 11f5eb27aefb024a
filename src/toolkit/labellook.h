// What a label and a label button share: a text colour and a font size that read back
// as last set, and setters that leave an equal value alone.
#pragma once

#include "toolkit/widgetlook.h"

#include <QColor>
#include <QFont>

template<class Widget> class LabelLook : public Widget {
public:
    using Widget::Widget;

    QColor textColor() const { return this->palette().color(QPalette::WindowText); }
    void setTextColor(const QColor &color) { setPaletteColor(this, QPalette::WindowText, color); }
    double fontSize() const { return this->font().pointSizeF(); }
    void setFontSize(double points)
    {
        if (points == fontSize())
            return;
        QFont changed = this->font();
        changed.setPointSizeF(points);
        this->setFont(changed);
    }
};
