// Changes of a widget's palette and font that leave it untouched, and so repaint
// nothing, where the value is already the one asked for: the table sets every cell's
// background at every pointer move over it.
#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

void setPaletteColor(QWidget *widget, QPalette::ColorRole role, const QColor &color);
void setFontBold(QWidget *widget, bool bold);
void setFontPointSize(QWidget *widget, double points);
