// Where the window puts its views and its own buttons.
#pragma once

#include "toolkit/twips.h"

#include <QRect>
#include <QSize>

// In pixels: the window's size, where every view's top left corner lies, and the
// window's buttons. The maker's mark lies on the card's position bar, and "?" for a
// hint where the card has the legend's "?".
struct WindowLayout {
    QSize window;
    QPoint views;
    QRect backButton;
    QRect textsButton;
};

inline constexpr WindowLayout windowLayout {
    QSize(twipsToPixels(4800), twipsToPixels(5010)),
    TwipsPoint {120, 120}.pixels(),
    TwipsRect {120, 4680, 855, 255}.pixels(),
    TwipsRect {3120, 4680, 855, 255}.pixels(),
};
