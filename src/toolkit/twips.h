// Lengths in the window are twips: 15 twips make one logical pixel, and Qt's
// high-DPI scaling takes it from there.
#pragma once

#include <QRect>

inline constexpr int twipsPerPixel = 15;

// The one rounding rule for every length: to the nearest pixel.
constexpr int twipsToPixels(int length)
{
    return (length + twipsPerPixel / 2) / twipsPerPixel;
}

constexpr QRect twipsToPixels(int left, int top, int width, int height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

constexpr QRect twipsToPixels(QRect twips)
{
    return twipsToPixels(twips.x(), twips.y(), twips.width(), twips.height());
}
