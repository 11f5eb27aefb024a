// One colour of a widget's palette, which Qt sets only by copying the whole palette;
// a colour already set leaves the palette untouched.
#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

void setPaletteColor(QWidget *widget, QPalette::ColorRole role, const QColor &color);
