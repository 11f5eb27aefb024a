// One colour of a widget's palette, which Qt sets only by copying the whole palette.
// Qt repaints nothing where the palette stays as it was.
#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

void setPaletteColor(QWidget *widget, QPalette::ColorRole role, const QColor &color);
