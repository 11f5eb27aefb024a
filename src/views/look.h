// What the views share of the program's look: the category colours, the pointer's
// red, the keyboard's frame, and how long each note shows.
#pragma once

#include "catalogue/catalogue.h"

#include <QColor>

// The cell or title under the pointer.
inline constexpr QColor hoverRed(0xFF, 0x00, 0x00);
// The frame of the cell the keyboard is on: black, at 5.25:1 against the red and more
// against each category color.
inline constexpr QColor keyboardFrame(0x00, 0x00, 0x00);

// How long each note shows, in milliseconds: the table's hint and then its credit
// line, the hints of the titles and of the article, and the card's legend.
inline constexpr int tableHintMs = 5000;
inline constexpr int creditMs = 5000;
inline constexpr int textsHintMs = 4000;
inline constexpr int legendMs = 4000;

// The color of each category, on the table's cells and on the card's background.
constexpr QColor categoryColor(Category category)
{
    switch (category) {
    case Category::groups13To18:
        return QColor(0xFF, 0xFF, 0x00);
    case Category::groups1And2:
        return QColor(0xFF, 0x80, 0x00);
    case Category::transition:
        return QColor(0xFF, 0xC0, 0xC0);
    case Category::innerTransition:
        break;
    }
    return QColor(0x00, 0xC0, 0xC0);
}
