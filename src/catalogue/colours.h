// The colour of each category, on the table's cells and on the card's background.
#pragma once

#include "catalogue/catalogue.h"

#include <QColor>

constexpr QColor categoryColour(Category category)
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
