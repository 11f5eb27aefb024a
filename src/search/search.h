// The search a press on "cerca" makes, with no window: the property text picks the
// catalogue field and, for the six numeric properties, the comparison text picks the
// test. Both texts come from editable lists, so they are matched exactly and anything
// else makes no search.
#pragma once

#include "catalogue/catalogue.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

enum class Comparison : std::uint8_t { equal, lessThan, greaterThan };

struct ComparisonName {
    QStringView name;
    Comparison comparison;
};

// In the order of the comparison list.
inline constexpr std::array<ComparisonName, 3> comparisonNames = {{
    {u"Uguale a", Comparison::equal},
    {u"Minore di", Comparison::lessThan},
    {u"Maggiore di", Comparison::greaterThan},
}};

struct Search {
    Field field;
    Comparison comparison;
};

// The three non-numeric properties are searched for equal text whatever the
// comparison text says.
std::optional<Search> chooseSearch(QStringView property, QStringView comparison);

bool isNumericProperty(QStringView property);

// What a press makes of the texts: no search at all; a less or greater search whose
// typed text is no number, which looks at no element; or a search that ran, with the
// elements it found.
enum class Outcome : std::uint8_t { noSearch, notANumber, searched };

struct SearchResult {
    Outcome outcome;
    std::vector<int> found;
};

// The elements (rows 1 on) that the search finds, in the order of their atomic
// numbers. Equal is exact text: no trimming and the same case, so "ferro " finds
// nothing. Less and greater compare the stored values and the typed one as the exact
// numbers they are written as; a missing value ("-") is never found, and equal values
// are no hit.
SearchResult findElements(
    std::span<const Element> elements, QStringView property, QStringView comparison, QStringView typed);

// What a search found, in words for a screen reader: "Trovati 4 elementi: carbonio,
// tungsteno, renio, osmio", "Trovato 1 elemento: ferro"; past ten names the list ends
// in "e altri N". `found` holds at least one element.
QString foundInWords(std::span<const Element> elements, const std::vector<int> &found);
