// Where the titles view puts its titles and its hint.
#pragma once

#include "toolkit/twips.h"

#include <QPoint>

// In twips: the first title's top left corner and the height of each title, which is
// also the step from one to the next; the hint under them.
struct TitlesLayout {
    int left;
    int firstTop;
    int titleHeight;
    TwipsRect hint;
};

inline constexpr TitlesLayout titlesLayout {120, 600, 240, {120, 3720, 4335, 255}};

// A title's top left corner, in pixels.
constexpr QPoint titleCorner(int article, int percent = fullSize)
{
    return TwipsPoint {titlesLayout.left, titlesLayout.firstTop + titlesLayout.titleHeight * article}.pixels(
        percent);
}
