// Where the search panel lies on the table's frame, and its controls on it.
#pragma once

#include "toolkit/twips.h"

// Where the panel lies on the table's frame, under the grid, and where its controls
// lie on it, in twips: the property list and the value box side by side, and under
// them the comparison list, "Azzera" and "cerca".
struct SearchLayout {
    TwipsRect panel;
    TwipsRect propertyList;
    TwipsRect valueBox;
    TwipsRect comparisonList;
    TwipsRect resetButton;
    TwipsRect searchButton;
};

inline constexpr SearchLayout searchLayout {
    {120, 3000, 4335, 315 + 360},
    {0, 0, 2175, 315},
    {2280, 0, 2055, 315},
    {0, 360, 1335, 315},
    {1440, 360, 735, 315},
    {2280, 360, 735, 315},
};
