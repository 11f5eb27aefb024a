// Where an element stands in the periodic table, its period and group as the table's
// grid places it, and in what words a screen reader says it.
#pragma once

#include <QString>

#include <optional>

struct PeriodAndGroup {
    int period;
    // In the numbering 1 to 18; none for cerium to lutetium and thorium to lawrencium,
    // which stand in the two rows below the table.
    std::optional<int> group;
};

// For the elements 1 to 109.
PeriodAndGroup periodAndGroupOf(int element);

// Its period, its group (or the series of the lanthanides or of the actinides) and
// its category: "periodo 4, gruppo 8, elemento di transizione" for iron.
QString placeInWords(int element);
