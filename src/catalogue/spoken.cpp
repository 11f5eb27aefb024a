#include "catalogue/spoken.h"

#include <QStringList>
#include <QStringView>

#include <array>

namespace {

// Whether a value is said with its unit, and the words for a value that is not given,
// which agree with the field's name. An atomic weight reads better bare.
struct SpokenField {
    Field field;
    bool saidWithUnit;
    QStringView notGiven;
};

using enum Field;

constexpr std::array<SpokenField, fieldCount> spokenFields = {{
    {name, false, u"non indicato"},
    {atomicNumber, false, u"non indicato"},
    {symbol, false, u"non indicato"},
    {atomicWeight, false, u"non indicato"},
    {oxidationStates, false, u"non indicati"},
    {meltingPoint, true, u"non indicata"},
    {boilingPoint, true, u"non indicata"},
    {ionisationEnergy, true, u"non indicata"},
    {electronegativity, false, u"non indicata"},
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
        else if (spoken.saidWithUnit)
            value += u' ' + fieldNames[int(spoken.field)].measure->said.toString();
        said << (spoken.field == name ? value : lowerCaseName(spoken.field) + u' ' + value);
    }
    return said.join(QStringLiteral(", "));
}

QString legendInWords()
{
    QStringList said;
    for (const FieldName &field : fieldNames) {
        const Measure *measure = field.measure;
        // A scale is said by its name, a unit as what the field is measured in.
        const QString legend
            = measure && measure->said.isEmpty() ? measure->written.toString() : unitInWords(field.field);
        said << (legend.isEmpty() ? lowerCaseName(field.field) : lowerCaseName(field.field) + u' ' + legend);
    }
    return QStringLiteral("Legenda: ") + said.join(QStringLiteral(", "));
}

QString unitInWords(Field field)
{
    const Measure *measure = fieldNames[int(field)].measure;
    return measure && !measure->said.isEmpty() ? QStringLiteral("in ") + measure->said.toString() : QString();
}
