// The search worked out a second way, for the soak and the fuzzers to hold the program
// against: an Italian number's shape as a pattern and its digits as text, and the rows
// a press marks, straight from the catalogue and the search's rules.
#pragma once

#include "catalogue/catalogue.h"

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <optional>

namespace reference {

// A number as its sign and its digits, the whole part and the decimals apart, with
// the zeros that change nothing taken off.
struct Number {
    bool negative = false;
    QString whole;
    QString decimals;
};

// Blanks, a sign, digits alone or grouped by three after a first group of one to
// three, a comma with digits after it, blanks. Possessive runs keep a long text from
// costing more than one pass.
inline std::optional<Number> italianNumber(const QString &text)
{
    static const QRegularExpression shape(
        QStringLiteral("\\A *+([+-]?)([0-9]++|[0-9]{1,3}+(?:\\.[0-9]{3}+)++)(?:,([0-9]++))? *+\\z"));
    const QRegularExpressionMatch found = shape.match(text);
    if (!found.hasMatch())
        return std::nullopt;
    Number number;
    number.whole = found.captured(2).remove(u'.');
    qsizetype zeros = 0;
    while (zeros < number.whole.size() && number.whole[zeros] == u'0')
        ++zeros;
    number.whole.remove(0, zeros);
    number.decimals = found.captured(3);
    while (number.decimals.endsWith(u'0'))
        number.decimals.chop(1);
    number.negative = found.captured(1) == u"-" && !(number.whole + number.decimals).isEmpty();
    return number;
}

// -1, 0 or 1 as the first number is smaller than the second, the same or larger:
// both written out to the same width, digit under digit, and compared as text.
inline int compare(const Number &first, const Number &second)
{
    if (first.negative != second.negative)
        return first.negative ? -1 : 1;
    const qsizetype whole = std::max(first.whole.size(), second.whole.size());
    const qsizetype decimals = std::max(first.decimals.size(), second.decimals.size());
    const auto aligned = [whole, decimals](const Number &number) {
        return number.whole.rightJustified(whole, u'0') + number.decimals.leftJustified(decimals, u'0');
    };
    const int order = QString::compare(aligned(first), aligned(second));
    const int sign = order < 0 ? -1 : order > 0 ? 1 : 0;
    return first.negative ? -sign : sign;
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

// What one press on "cerca" does: whether it scans at all, whether it stops at a
// typed text that is no number, and the rows it marks. A scan that marks nothing is
// followed by the not-found message, a text that is no number by its own.
struct Press {
    bool scans = false;
    bool notANumber = false;
    QList<int> rows;
};

inline const QString notFoundMessage = QStringLiteral("La ricerca non ha dato esiti positivi");
inline const QString notANumberMessage = QStringLiteral(
    "Il valore scritto non è un numero.\nScrivere il numero con la virgola per i decimali, per esempio 2,5");

// The message box that follows the press, if any.
inline QStringList messages(const Press &press)
{
    if (press.notANumber)
        return {notANumberMessage};
    if (press.scans && press.rows.isEmpty())
        return {notFoundMessage};
    return {};
}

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
    const std::optional<Number> typed = test == 0 ? std::nullopt : italianNumber(value);
    if (test != 0 && !typed) {
        result.notANumber = true;
        return result;
    }
    result.scans = true;
    for (int row = 1; row <= lastElement; ++row) {
        const QString cell = QString(catalogue[row].text(chosen->column));
        bool hit = false;
        if (test == 0) {
            hit = cell == value;
        } else if (cell != u"-") {
            const int order = compare(*italianNumber(cell), *typed);
            hit = test == 1 ? order < 0 : order > 0;
        }
        if (hit)
            result.rows << row;
    }
    return result;
}

} // namespace reference
