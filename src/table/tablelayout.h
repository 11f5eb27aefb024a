// Where the table view puts its cells, in the periodic table's grid, and its other
// controls.
#pragma once

#include "catalogue/catalogue.h"
#include "catalogue/periodictable.h"
#include "toolkit/twips.h"

#include <QColor>
#include <QRect>
#include <QStringView>

#include <array>

// The table's rows, from the first period to the actinides: the top of each in twips,
// and the name a screen reader gives it.
struct GridRow {
    int top;
    QStringView name;
};

inline constexpr std::array<GridRow, 9> gridRows = {{
    {480, u"Periodo 1"},
    {720, u"Periodo 2"},
    {960, u"Periodo 3"},
    {1200, u"Periodo 4"},
    {1440, u"Periodo 5"},
    {1680, u"Periodo 6"},
    {1920, u"Periodo 7"},
    {2280, u"Serie dei lantanidi"},
    {2520, u"Serie degli attinidi"},
}};

// In twips: the first column's left edge, the step from a column to the next, which
// is less than a cell's side so that cells overlap their neighbours by one pixel, and
// the side.
inline constexpr int gridLeft = 120;
inline constexpr int columnStep = 240;
inline constexpr int cellSide = 255;

// The whole grid's place on the view: from the first column and the first period to
// the last column and the actinides.
inline constexpr TwipsRect gridPlace {gridLeft, gridRows.front().top, lastColumn *columnStep + cellSide,
    gridRows.back().top + cellSide - gridRows.front().top};

// A cell's place on the view, in pixels: cells overlap their neighbours by one pixel
// of the window's own size.
constexpr QRect cellPlace(int element, int percent = fullSize)
{
    const auto [row, column] = gridPlaces[element];
    return TwipsRect {gridLeft + columnStep * column, gridRows[row].top, cellSide, cellSide}.pixels(percent);
}

// How the search marks a cell it found, and how a cell looks otherwise. Magenta alone
// is too close to the orange and the red of the cells to read on them; ringed in
// black, the symbol's edge stands out on every background a cell can have.
struct CellLook {
    QColor text;
    bool bold;
    QColor outline;
};
inline constexpr CellLook foundLook {QColor(0xFF, 0x00, 0xFF), true, QColor(0x00, 0x00, 0x00)};
inline constexpr CellLook plainLook {QColor(0x00, 0x00, 0x00), false, QColor()};

// The view's other places, in twips: the separator's ends, which set its line apart
// from the cells between lanthanum and hafnium and between actinium and
// rutherfordium, and the hint under the search panel.
struct TableLayout {
    TwipsPoint separatorFrom;
    TwipsPoint separatorTo;
    TwipsRect hint;
};

inline constexpr TableLayout tableLayout {{860, 1680}, {860, 2160}, {360, 3720, 3855, 375}};
// The separator's width, in pixels at the window's own size.
inline constexpr int separatorWidth = 2;
