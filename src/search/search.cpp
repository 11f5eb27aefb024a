/*
 * Turns the property, comparison and typed texts into row numbers, and row numbers into a
 * sentence, with no state kept between calls. findElements has chooseSearch resolve the texts,
 * reads the typed number once if the test needs it, and then puts each row to matches.
 * foundInWords indexes the elements with those rows, so it must be given the same elements that
 * were searched.
 */
#include "search/search.h"

#include "search/number.h"

#include <QString>
#include <QStringList>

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

// An unknown or partly written name gives false, the same answer as a property that is not
// numeric.
bool isNumericProperty(QStringView property)
{
    return std::any_of(fieldNames.begin(), fieldNames.end(),
        [property](const FieldName &entry) { return entry.numeric && entry.name == property; });
}

namespace {

// `wanted` counts only for less and greater; in an equal search it is still the default zero, and
// `typed` is compared instead.
bool matches(const Element &element, const Search &search, QStringView typed, const ItalianNumber &wanted)
{
    const QLatin1StringView stored = element.text(search.field);
    // Text decides even for a numeric field, so a typed "1,0" does not match a stored "1".
    if (search.comparison == Comparison::equal)
        return stored == typed;
    // A missing value, "-", reads as no number.
    const std::optional<ItalianNumber> value = readItalianNumber(QString(stored));
    if (!value)
        return false;
    return search.comparison == Comparison::lessThan ? *value < wanted : *value > wanted;
}

} // namespace

SearchResult findElements(
    std::span<const Element> elements, QStringView property, QStringView comparison, QStringView typed)
{
    const std::optional<Search> search = chooseSearch(property, comparison);
    if (!search)
        return {Outcome::noSearch, {}};
    ItalianNumber wanted;
    // An equal search skips this reading, so "abc" typed there gives a search that ran and found
    // nothing, not notANumber.
    if (search->comparison != Comparison::equal) {
        const std::optional<ItalianNumber> read = readItalianNumber(typed);
        if (!read)
            return {Outcome::notANumber, {}};
        wanted = *read;
    }
    SearchResult result {Outcome::searched, {}};
    // Row 0 is passed over, so an empty span or one holding only that row finds nothing.
    for (int row = 1; row < static_cast<int>(elements.size()); ++row)
        if (matches(elements[row], *search, typed, wanted))
            result.found.push_back(row);
    return result;
}

QString foundInWords(std::span<const Element> elements, const std::vector<int> &found)
{
    constexpr std::size_t namesSaid = 10;
    const auto count = static_cast<qsizetype>(found.size());
    QString words = count == 1 ? QStringLiteral("Trovato 1 elemento: ")
                               : QStringLiteral("Trovati %1 elementi: ").arg(count);
    QStringList names;
    for (std::size_t at = 0; at < found.size() && at < namesSaid; ++at)
        names << QString(elements[found[at]].text(Field::name));
    words += names.join(QStringLiteral(", "));
    // Twelve found rows give ten names and " e altri 2"; exactly ten give no ending. The test also
    // keeps the unsigned subtraction from wrapping.
    if (found.size() > namesSaid)
        words += QStringLiteral(" e altri %1").arg(found.size() - namesSaid);
    return words;
}
