#include "catalogue/spoken.h"

#include <QStringList>
#include <QStringView>

#include <array>

namespace {

// The unit a value is said with, the unit the field is measured in, in words, or
// else the scale of a value without a unit, which the legend says after the field's
// name, and the words for a value that is not given, which agree with the field's
// name.
struct SpokenField {
    Field field;
    QStringView unit;
    QStringView measuredIn;
    QStringView scale;
    QStringView notGiven;
};

using enum Field;

constexpr std::array<SpokenField, fieldCount> spokenFields = {{
    {name, {}, {}, {}, u"non indicato"},
    {atomicNumber, {}, {}, {}, u"non indicato"},
    {symbol, {}, {}, {}, u"non indicato"},
    {atomicWeight, {}, u"in unità di massa atomica", {}, u"non indicato"},
    {oxidationStates, {}, {}, {}, u"non indicati"},
    {meltingPoint, u"gradi Celsius", u"in gradi Celsius", {}, u"non indicata"},
    {boilingPoint, u"gradi Celsius", u"in gradi Celsius", {}, u"non indicata"},
    {ionisationEnergy, u"kilojoule per mole", u"in kilojoule per mole", {}, u"non indicata"},
    {electronegativity, {}, {}, u"secondo Pauling", u"non indicata"},
}};

static_assert(inFieldOrder(spokenFields));

QString lowerCaseName(Field field)
{
    return fieldNames[int(field)].name.toString().toLower();
}

// "-4+2+4" is three numbers, said one by one.
QString apart(QString states)
{
    for (qsizetype at = states.size() - 1; at > 0; --at)
        if (states[at] == u'+' || states[at] == u'-')
            states.insert(at, u' ');
    return states;
}

} // namespace

QString elementInWords(const Element &element)
{
    QStringList said;
    for (const SpokenField &spoken : spokenFields) {
        QString value = element.text(spoken.field);
        if (value == u"-")
            value = spoken.notGiven.toString();
        else if (spoken.field == oxidationStates)
            value = apart(value);
        else if (!spoken.unit.isEmpty())
            value += u' ' + spoken.unit.toString();
        said << (spoken.field == name ? value : lowerCaseName(spoken.field) + u' ' + value);
    }
    return said.join(QStringLiteral(", "));
}

QString legendInWords()
{
    QStringList said;
    for (const SpokenField &spoken : spokenFields) {
        const QStringView legend = spoken.measuredIn.isEmpty() ? spoken.scale : spoken.measuredIn;
        said << (legend.isEmpty() ? lowerCaseName(spoken.field)
                                  : lowerCaseName(spoken.field) + u' ' + legend.toString());
    }
    return QStringLiteral("Legenda: ") + said.join(QStringLiteral(", "));
}

QStringView unitInWords(Field field)
{
    return spokenFields[int(field)].measuredIn;
}
