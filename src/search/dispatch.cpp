/*
 * Resolves the two list texts against the constant tables by linear lookup, property first, and
 * that entry decides whether the comparison text is read at all.
 */
#include "search/dispatch.h"

#include <algorithm>

std::optional<Search> chooseSearch(QStringView property, QStringView comparison)
{
    const auto chosen = std::find_if(properties.begin(), properties.end(),
        [property](const Property &entry) { return entry.text == property; });
    if (chosen == properties.end())
        return std::nullopt;
    if (!chosen->numeric)
        return Search {chosen->column, Comparison::equal};
    const auto test = std::find_if(comparisons.begin(), comparisons.end(),
        [comparison](const ComparisonEntry &entry) { return entry.text == comparison; });
    // Reached only for numeric properties: "Numero atomico" with "minore di" ends here, while
    // "Nome" with the same text has already returned.
    if (test == comparisons.end())
        return std::nullopt;
    return Search {chosen->column, test->comparison};
}

bool isNumericProperty(QStringView property)
{
    return std::any_of(properties.begin(), properties.end(),
        [property](const Property &entry) { return entry.numeric && entry.text == property; });
}
