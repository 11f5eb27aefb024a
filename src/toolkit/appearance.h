// The look the whole program shares: Qt's "Windows" style and palette whatever the
// desktop's theme, since every place is fixed in pixels, and "MS Sans Serif" drawn in
// Liberation Sans, whose letters have Arial's widths; the fonts and the views' size.
#pragma once

#include "toolkit/twips.h"

#include <QFont>
#include <QSize>

// Call once the QApplication exists, before any window is made.
void applyProgramLook();

// At a zoom, the size in points grows with it, so that the text is drawn at the size
// it takes on the screen.
QFont programFont(double points, bool bold = false, bool italic = false, int percent = fullSize);

// The size in points of the toolkit's default font, for every control that sets none.
inline constexpr double defaultPoints = 8.25;
// The frames' titles, the articles' titles in their list and over the article.
inline constexpr double captionPoints = 9.75;

inline QFont captionFont(int percent = fullSize)
{
    return programFont(captionPoints, false, false, percent);
}

// The size of each view's frame at a zoom; the views lie on one another.
constexpr QSize viewFrameSize(int percent = fullSize)
{
    return QSize(twipsToPixels(4575, percent), twipsToPixels(4215, percent));
}
