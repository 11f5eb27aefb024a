// The look the whole program shares: Qt's compact "Windows" style with its own
// palette, whatever the desktop's theme, since every place and size is fixed in
// pixels; the program's font, "MS Sans Serif", which Linux lacks, mapped to Liberation
// Sans, whose letters have Arial's widths and so fit the layout's cells; and the
// colours, fonts and intervals that more than one view uses. On a screen of two or
// three times the density the style's lines are as many device pixels wide.
#pragma once

#include <QColor>
#include <QFont>

// Call once the QApplication exists, before any window is made.
void prepareApplication();

QFont programFont(double points, bool bold = false, bool italic = false);

// The frames' titles, the articles' titles in their list and over the article.
inline QFont captionFont()
{
    return programFont(9.75);
}

// The cell or title under the pointer.
inline constexpr QColor hoverRed(0xFF, 0x00, 0x00);
// The text of a cell the search found.
inline constexpr QColor foundMagenta(0xFF, 0x00, 0xFF);
// The title over the article.
inline constexpr QColor articleTitleRed(0xFF, 0x00, 0x00);
// The card's atomic number has a fixed colour of its own, where the other values
// take the palette's text colour: a change of palette leaves it as it is. It is one
// step of red off black, so that it never reads as the default and yet looks black.
inline constexpr QColor atomicNumberInk(0x01, 0x00, 0x00);

// How long each "?" shows what it shows, in milliseconds: the table's hint and then
// its credit line, the hints of the titles and of the article, and the card's legend.
inline constexpr int tableHintMs = 5000;
inline constexpr int creditMs = 5000;
inline constexpr int textsHintMs = 4000;
inline constexpr int legendMs = 4000;
