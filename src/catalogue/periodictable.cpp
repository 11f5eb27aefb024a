#include "catalogue/periodictable.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <functional>

namespace {

// Of the row's cells in the columns taken, the one whose column is nearest to the
// column given, the left one of two as near; 0 where the row has none.
int nearestInRow(int row, int column, const std::function<bool(int)> &takes)
{
    int nearest = 0;
    int nearestDistance = 0;
    for (int element = 1; element <= lastElement; ++element) {
        const GridPlace &place = gridPlaces[element];
        const int distance = std::abs(place.column - column);
        const bool nearer = nearest == 0 || distance < nearestDistance
            || (distance == nearestDistance && place.column < gridPlaces[nearest].column);
        if (place.row == row && takes(place.column) && nearer) {
            nearest = element;
            nearestDistance = distance;
        }
    }
    return nearest;
}

} // namespace

int cellTowards(int element, int key)
{
    const auto [row, column] = gridPlaces[element];
    const auto any = [](int) { return true; };
    int found = 0;
    switch (key) {
    case Qt::Key_Left:
        found = nearestInRow(row, column, [column = column](int other) { return other < column; });
        break;
    case Qt::Key_Right:
        found = nearestInRow(row, column, [column = column](int other) { return other > column; });
        break;
    case Qt::Key_Up:
        found = nearestInRow(row - 1, column, any);
        break;
    case Qt::Key_Down:
        found = nearestInRow(row + 1, column, any);
        break;
    case Qt::Key_Home:
        found = nearestInRow(row, 0, any);
        break;
    case Qt::Key_End:
        found = nearestInRow(row, lastColumn, any);
        break;
    default:
        break;
    }
    return found == 0 ? element : found;
}

int elementTyped(const QString &typed)
{
    if (std::all_of(typed.begin(), typed.end(), [](QChar c) { return c.isDigit() && c.unicode() < 128; })) {
        const QByteArray digits = typed.toLatin1();
        int number = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        return error == std::errc() && end == digits.data() + digits.size() && number >= 1
                && number <= lastElement
            ? number
            : 0;
    }
    int begins = 0;
    for (int element = lastElement; element >= 1; --element) {
        const QString symbol = catalogue[element].text(Field::symbol);
        if (symbol.compare(typed, Qt::CaseInsensitive) == 0)
            return element;
        if (symbol.startsWith(typed, Qt::CaseInsensitive))
            begins = element;
    }
    return begins;
}
