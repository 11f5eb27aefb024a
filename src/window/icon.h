// The maker's mark "Qvl" in black letters on a yellow tile with a grey rim: the
// window's icon, and the program's icon in the desktop's theme, whose files in dist/
// scripts/icons.sh draws from this same drawing.
#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPainterPath>

#include <vector>

// The mark is drawn on a square of this many units, one pixel each at its own size.
inline constexpr int markSide = 48;

// One color of the mark filled into its outline, the letters as outlines too, so
// that the mark is the same picture at any size.
struct MarkLayer {
    QColor color;
    QPainterPath outline;
};

// Bottom layer first.
std::vector<MarkLayer> makersMarkLayers();

QImage makersMarkImage(int side);

QIcon makersMarkIcon();
