// Lengths in the window are written in twips: 15 twips make one logical pixel at the
// window's own size, and Qt's high-DPI scaling takes it from there. The window's zoom
// enlarges every length, in percent. A table of places says its unit by its type:
// TwipsRect and TwipsPoint in twips, QRect and QPoint in pixels.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

inline constexpr int twipsPerPixel = 15;
// The zoom of the window at its own size.
inline constexpr int fullSize = 100;

// A length in whole pixels at the window's own size, enlarged by the zoom and rounded
// to the nearest pixel, as Qt enlarges a window's pixels by a screen's scale factor: a
// length that the zoom doubles lies where QT_SCALE_FACTOR=2 draws it.
constexpr int zoomed(int pixels, int percent)
{
    return pixels < 0 ? -zoomed(-pixels, percent) : (pixels * percent + fullSize / 2) / fullSize;
}

constexpr QPoint zoomed(QPoint pixels, int percent)
{
    return QPoint(zoomed(pixels.x(), percent), zoomed(pixels.y(), percent));
}

constexpr QSize zoomed(QSize pixels, int percent)
{
    return QSize(zoomed(pixels.width(), percent), zoomed(pixels.height(), percent));
}

// The corner and the size each enlarged: rectangles that touch at the window's own
// size touch at every zoom.
constexpr QRect zoomed(QRect pixels, int percent)
{
    return QRect(zoomed(pixels.topLeft(), percent), zoomed(pixels.size(), percent));
}

// The one rounding rule for every length: to the nearest pixel at the window's own
// size, then enlarged by the zoom.
constexpr int twipsToPixels(int length, int percent = fullSize)
{
    return zoomed((length + twipsPerPixel / 2) / twipsPerPixel, percent);
}

struct TwipsPoint {
    int x;
    int y;

    constexpr QPoint pixels(int percent = fullSize) const
    {
        return QPoint(twipsToPixels(x, percent), twipsToPixels(y, percent));
    }
};

struct TwipsRect {
    int left;
    int top;
    int width;
    int height;

    constexpr QRect pixels(int percent = fullSize) const
    {
        return QRect(twipsToPixels(left, percent), twipsToPixels(top, percent), twipsToPixels(width, percent),
            twipsToPixels(height, percent));
    }
};
