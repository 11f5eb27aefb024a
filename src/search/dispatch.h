// Which scan a press runs: the property text picks the catalogue column and, for the
// six numeric properties, the comparison text picks the test. Both texts come from
// editable lists, so they are matched exactly and anything else picks no scan.
#pragma once

#include "catalogue/catalogo.h"

#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>

enum class Comparison : std::uint8_t { equal, lessThan, greaterThan };

struct Property {
    QStringView text;
    Colonna column;
    bool numeric;
};

// In the order of the list, which is also the order the press tests them in.
inline constexpr std::array<Property, textColumns> properties = {{
    {u"Nome", Colonna::nome, false},
    {u"Numero atomico", Colonna::numeroatomico, true},
    {u"Simbolo", Colonna::simbolo, false},
    {u"Peso atomico", Colonna::pesoatomico, true},
    {u"Numeri di ossidazione", Colonna::numeridiossidazione, false},
    {u"Temperatura di fusione", Colonna::temperaturadifusione, true},
    {u"Temperatura di ebollizione", Colonna::temperaturadiebollizione, true},
    {u"Energia di ionizzazione", Colonna::energiadiionizzazione, true},
    {u"Elettronegatività", Colonna::elettronegativita, true},
}};

struct ComparisonEntry {
    QStringView text;
    Comparison comparison;
};

inline constexpr std::array<ComparisonEntry, 3> comparisons = {{
    {u"Uguale a", Comparison::equal},
    {u"Minore di", Comparison::lessThan},
    {u"Maggiore di", Comparison::greaterThan},
}};

struct Search {
    Colonna column;
    Comparison comparison;
};

// The three non-numeric properties are searched for equal text whatever the
// comparison text says.
std::optional<Search> chooseSearch(QStringView property, QStringView comparison);

bool isNumericProperty(QStringView property);
