#include "search/search.h"

#include "search/number.h"

#include <QString>

#include <algorithm>

std::optional<Search> chooseSearch(QStringView property, QStringView comparison)
{
    const auto chosen = std::find_if(fieldNames.begin(), fieldNames.end(),
        [property](const FieldName &entry) { return entry.name == property; });
    if (chosen == fieldNames.end())
        return std::nullopt;
    if (!chosen->numeric)
        return Search {chosen->field, Comparison::equal};
    const auto test = std::find_if(comparisonNames.begin(), comparisonNames.end(),
        [comparison](const ComparisonName &entry) { return entry.name == comparison; });
    if (test == comparisonNames.end())
        return std::nullopt;
    return Search {chosen->field, test->comparison};
}

bool isNumericProperty(QStringView property)
{
    return std::any_of(fieldNames.begin(), fieldNames.end(),
        [property](const FieldName &entry) { return entry.numeric && entry.name == property; });
}

namespace {

bool matches(const Element &element, const Search &search, QStringView typed, std::optional<double> wanted)
{
    const QLatin1StringView stored = element.text(search.field);
    if (search.comparison == Comparison::equal)
        return stored == typed;
    if (!wanted)
        return false;
    // A missing value, "-", reads as no number.
    const std::optional<double> value = readItalianNumber(QString(stored));
    if (!value)
        return false;
    return search.comparison == Comparison::lessThan ? *value < *wanted : *value > *wanted;
}

} // namespace

std::optional<std::vector<int>> findElements(
    std::span<const Element> elements, QStringView property, QStringView comparison, QStringView typed)
{
    const std::optional<Search> search = chooseSearch(property, comparison);
    if (!search)
        return std::nullopt;
    const std::optional<double> wanted
        = search->comparison == Comparison::equal ? std::nullopt : readItalianNumber(typed);
    std::vector<int> found;
    for (int row = 1; row < static_cast<int>(elements.size()); ++row)
        if (matches(elements[row], *search, typed, wanted))
            found.push_back(row);
    return found;
}
