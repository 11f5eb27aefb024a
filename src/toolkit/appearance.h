// The look the whole program shares: Qt's "Windows" style and palette whatever the
// desktop's theme, since every place is fixed in pixels, and "MS Sans Serif" drawn in
// Liberation Sans, whose letters have Arial's widths; and what more than one view uses.
#pragma once

#include "catalogue/catalogue.h"
#include "toolkit/twips.h"

#include <QColor>
#include <QFont>
#include <QSize>

// Call once the QApplication exists, before any window is made.
void applyProgramLook();

QFont programFont(double points, bool bold = false, bool italic = false);

// The size in points of the toolkit's default font, for every control that sets none.
inline constexpr double defaultPoints = 8.25;
// The frames' titles, the articles' titles in their list and over the article.
inline constexpr double captionPoints = 9.75;

inline QFont captionFont()
{
    return programFont(captionPoints);
}

// The size of each view's frame; the views lie on one another.
inline constexpr QSize viewFrameSize(twipsToPixels(4575), twipsToPixels(4215));

// The cell or title under the pointer or the keyboard.
inline constexpr QColor hoverRed(0xFF, 0x00, 0x00);

// How long the hints of the titles and of the article show, in milliseconds.
inline constexpr int textsHintMs = 4000;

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
