// The shape of the periodic table: which element stands in which row and column, and
// how the keyboard moves over it.
#pragma once

#include "catalogue/catalogue.h"

#include <QString>

#include <array>

// The rows are the seven periods, then the lanthanides and the actinides, the series
// of periods 6 and 7 that stand in no group; the columns, 0 to 17, as the table draws
// them, are the groups 1 to 18.
inline constexpr int lastColumn = 17;
inline constexpr int periodRows = 7;

// Each run puts `count` cells with consecutive atomic numbers side by side, from a
// column on, in a row of the table.
struct GridRun {
    int row;
    int column;
    int first;
    int count;
    // The group of the run's first cell where it is not its column's: hydrogen is
    // drawn over titanium but stands in group 1.
    int group = 0;
};

inline constexpr std::array<GridRun, 14> periodicGrid = {{
    {0, 3, 1, 1, 1},
    {0, 17, 2, 1},
    {1, 0, 3, 2},
    {1, 12, 5, 6},
    {2, 0, 11, 2},
    {2, 12, 13, 6},
    {3, 0, 19, 18},
    {4, 0, 37, 18},
    {5, 0, 55, 3},
    {5, 3, 72, 15},
    {6, 0, 87, 3},
    {6, 3, 104, 6},
    {7, 4, 58, 14},
    {8, 4, 90, 14},
}};

constexpr int cellsLaidOut()
{
    int cells = 0;
    for (const GridRun &run : periodicGrid)
        cells += run.count;
    return cells;
}
static_assert(cellsLaidOut() == lastElement);

// Where an element's cell stands: its row and its column.
struct GridPlace {
    int row;
    int column;
};

inline constexpr std::array<GridPlace, catalogueRows> gridPlaces = [] {
    std::array<GridPlace, catalogueRows> places {};
    for (const GridRun &run : periodicGrid)
        for (int offset = 0; offset < run.count; ++offset)
            places[run.first + offset] = {run.row, run.column + offset};
    return places;
}();

// The cell a key leads to from the element's, as the eye reads the table: along the
// row past its gaps (Qt::Key_Left, Qt::Key_Right), to the row above or below in the
// same column or the nearest one (Qt::Key_Up, Qt::Key_Down), to the row's two ends
// (Qt::Key_Home, Qt::Key_End); the element's own where the key leads nowhere.
int cellTowards(int element, int key);

// The element whose symbol the letters spell, in either case, or else the first whose
// symbol begins with them; the element of the number the digits make; 0 for anything
// else.
int elementTyped(const QString &typed);
