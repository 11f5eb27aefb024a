// Where the window puts its views and its own buttons.
#pragma once

#include "toolkit/twips.h"

// In twips: the window's size, where every view's top left corner lies, and the
// window's buttons. The maker's mark lies on the card's position bar, and "?" for a
// hint where the card has the legend's "?".
struct WindowLayout {
    TwipsPoint window;
    TwipsPoint views;
    TwipsRect backButton;
    TwipsRect textsButton;
};

inline constexpr WindowLayout windowLayout {
    {4800, 5010}, {120, 120}, {120, 4680, 855, 255}, {3120, 4680, 855, 255}};

// The window's size at a zoom, in pixels.
constexpr QSize windowSize(int percent)
{
    const QPoint corner = windowLayout.window.pixels(percent);
    return QSize(corner.x(), corner.y());
}
