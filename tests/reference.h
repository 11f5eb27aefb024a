// The search worked out a second way, for the soak and the fuzzers to hold the program
// against: an Italian number's shape as a pattern and its value through Qt's C locale,
// and the rows a press marks, straight from the catalogue and the search's rules.
#pragma once

#include "catalogue/catalogue.h"

#include <QList>
#include <QLocale>
#include <QRegularExpression>
#include <QString>

#include <array>
#include <optional>

namespace reference {

// Blanks, a sign, digits with "." passed over before the comma, a comma with digits
// after it, blanks. Possessive runs keep a long text from costing more than one pass.
inline std::optional<double> italianNumber(const QString &text)
{
    static const QRegularExpression shape(
        QStringLiteral("\\A *+([+-]?)(\\.*+[0-9][.0-9]*+)(?:,([0-9]++))? *+\\z"));
    const QRegularExpressionMatch found = shape.match(text);
    if (!found.hasMatch())
        return std::nullopt;
    QString plain = found.captured(1) + found.captured(2).remove(u'.');
    if (found.hasCaptured(3))
        plain += u'.' + found.captured(3);
    bool ok = false;
    const double value = QLocale::c().toDouble(plain, &ok);
    if (ok)
        return value;
    // Qt gives 0 for a value too close to zero and infinity for one too large.
    if (value == 0)
        return found.captured(1) == u"-" ? -0.0 : 0.0;
    return std::nullopt;
}

// The lists' entries written out once more, not taken from src/search/, so that a
// fault in the program's own table shows as a difference.
struct Property {
    const char16_t *text;
    Field column;
    bool numeric;
};

inline constexpr std::array<Property, 9> properties = {{
    {u"Nome", Field::name, false},
    {u"Numero atomico", Field::atomicNumber, true},
    {u"Simbolo", Field::symbol, false},
    {u"Peso atomico", Field::atomicWeight, true},
    {u"Numeri di ossidazione", Field::oxidationStates, false},
    {u"Temperatura di fusione", Field::meltingPoint, true},
    {u"Temperatura di ebollizione", Field::boilingPoint, true},
    {u"Energia di ionizzazione", Field::ionisationEnergy, true},
    {u"Elettronegatività", Field::electronegativity, true},
}};

inline constexpr std::array<const char16_t *, 3> comparisons = {u"Uguale a", u"Minore di", u"Maggiore di"};

inline const Property *property(const QString &text)
{
    for (const Property &entry : properties)
        if (text == QStringView(entry.text))
            return &entry;
    return nullptr;
}

inline bool isNumeric(const QString &text)
{
    const Property *entry = property(text);
    return entry && entry->numeric;
}

// What one press on "cerca" does: whether it scans at all, and the rows it marks.
// A scan that marks nothing is followed by the message.
struct Press {
    bool scans = false;
    QList<int> rows;
};

inline Press press(const QString &propertyText, const QString &comparisonText, const QString &value)
{
    Press result;
    const Property *chosen = property(propertyText);
    if (!chosen)
        return result;
    int test = 0;
    if (chosen->numeric) {
        test = -1;
        for (std::size_t at = 0; at < comparisons.size(); ++at)
            if (comparisonText == QStringView(comparisons[at]))
                test = static_cast<int>(at);
        if (test < 0)
            return result;
    }
    result.scans = true;
    const std::optional<double> typed = test == 0 ? std::nullopt : italianNumber(value);
    for (int row = 1; row <= lastElement; ++row) {
        const QString cell = QString(catalogue[row].text(chosen->column));
        bool hit = false;
        if (test == 0) {
            hit = cell == value;
        } else if (cell != u"-" && typed) {
            const double stored = *italianNumber(cell);
            hit = test == 1 ? stored < *typed : stored > *typed;
        }
        if (hit)
            result.rows << row;
    }
    return result;
}

} // namespace reference
