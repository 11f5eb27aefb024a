// The window's zoom: the percent by which every length and every font of the window
// is enlarged. The window sets it; the views place their controls by it, and what the
// toolkit paints by hand or through the style reads it from the window.
#pragma once

#include "toolkit/twips.h"

#include <array>

class QWidget;

// From the window's own size to four times as large, in steps that read well.
inline constexpr std::array<int, 7> zoomSteps {100, 125, 150, 200, 250, 300, 400};

// The zoom of the widget's window; fullSize where none is set, and for none.
int zoomOf(const QWidget *widget);
void setZoomOf(QWidget *window, int percent);

// A length in pixels at the window's own size, at the zoom of the widget's window.
int zoomedFor(const QWidget *widget, int pixels);
