// Lengths in the window are written in twips: 15 twips make one logical pixel, and
// Qt's high-DPI scaling takes it from there. A table of places says its unit by its
// type: TwipsRect and TwipsPoint in twips, QRect and QPoint in pixels.
#pragma once

#include <QPoint>
#include <QRect>

inline constexpr int twipsPerPixel = 15;

// The one rounding rule for every length: to the nearest pixel.
constexpr int twipsToPixels(int length)
{
    return (length + twipsPerPixel / 2) / twipsPerPixel;
}

struct TwipsPoint {
    int x;
    int y;

    constexpr QPoint pixels() const { return QPoint(twipsToPixels(x), twipsToPixels(y)); }
};

struct TwipsRect {
    int left;
    int top;
    int width;
    int height;

    constexpr QRect pixels() const
    {
        return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
    }
};
