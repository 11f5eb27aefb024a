// The search with no window: which elements a press finds, from the property text,
// the comparison text and the typed text, over the real catalogue and over a few rows
// made up to show the edge cases.

#include "search/search.h"

#include <QtTest>

namespace {

// The elements found, by atomic number, "none" when the search finds nothing, "no
// search" when the texts make none and "not a number" when the typed text is none.
QString listed(const SearchResult &result)
{
    if (result.outcome == Outcome::noSearch)
        return QStringLiteral("no search");
    if (result.outcome == Outcome::notANumber)
        return QStringLiteral("not a number");
    if (result.found.empty())
        return QStringLiteral("none");
    QStringList numbers;
    for (int element : result.found)
        numbers << QString::number(element);
    return numbers.join(u' ');
}

// Row 0 is never searched; the rest hold one awkward value each in the melting point.
constexpr std::array<Element, 6> madeUp = {{
    {Category::innerTransition, {"zero", "0", "Z", "-", "-", "5", "-", "-", "-"}},
    {Category::groups13To18, {"uno", "1", "U", "1,5", "+1", "-", "-", "-", "-"}},
    {Category::groups13To18, {"due", "2", "D", "2,0", "+2", "10", "-", "-", "-"}},
    {Category::groups1And2, {"tre", "3", "T", "3,25", "+3", "-10", "-", "-", "-"}},
    {Category::transition, {"quattro", "4", "Q", "1.000", "+4", "10,5", "-", "-", "-"}},
    {Category::transition, {"cinque", "5", "C", "4,0", "+5", "1.000", "-", "-", "-"}},
}};

// Every element's atomic number, 1 to 109.
QStringList allRows()
{
    QStringList rows;
    for (int row = 1; row <= lastElement; ++row)
        rows << QString::number(row);
    return rows;
}

} // namespace

class tst_FindElements : public QObject {
    Q_OBJECT
private slots:
    void inTheCatalogue_data();
    void inTheCatalogue();
    void edgeCases_data();
    void edgeCases();
};

void tst_FindElements::inTheCatalogue_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("comparison");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("found");
    QTest::newRow("name") << "Nome"
                          << "Uguale a"
                          << "ferro"
                          << "26";
    QTest::newRow("name, whatever the comparison says") << "Nome"
                                                        << "Maggiore di"
                                                        << "ferro"
                                                        << "26";
    QTest::newRow("symbol in the wrong case") << "Simbolo"
                                              << "Uguale a"
                                              << "fe"
                                              << "none";
    QTest::newRow("name with a blank after it") << "Nome"
                                                << "Uguale a"
                                                << "ferro "
                                                << "none";
    QTest::newRow("oxidation numbers") << "Numeri di ossidazione"
                                       << ""
                                       << "+2+3"
                                       << "26 27 28 62 63 70 101 102";
    QTest::newRow("melting point above 3000") << "Temperatura di fusione"
                                              << "Maggiore di"
                                              << "3000"
                                              << "6 74 75 76";
    QTest::newRow("electronegativity below 1") << "Elettronegatività"
                                               << "Minore di"
                                               << "1"
                                               << "11 19 37 55 56 87 88";
    QTest::newRow("atomic weight below 56 holds iron")
        << "Peso atomico"
        << "Minore di"
        << "56"
        << "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26";
    QTest::newRow("atomic number equal to a number") << "Numero atomico"
                                                     << "Uguale a"
                                                     << "26"
                                                     << "26";
    QTest::newRow("atomic number above 108") << "Numero atomico"
                                             << "Maggiore di"
                                             << "108"
                                             << "109";
    QTest::newRow("a typed text that is no number") << "Peso atomico"
                                                    << "Maggiore di"
                                                    << "ferro"
                                                    << "not a number";
    QTest::newRow("nothing typed") << "Peso atomico"
                                   << "Minore di"
                                   << ""
                                   << "not a number";
    QTest::newRow("a point that groups nothing") << "Elettronegatività"
                                                 << "Maggiore di"
                                                 << "2.5"
                                                 << "not a number";
    QTest::newRow("a point before a comma") << "Peso atomico"
                                            << "Minore di"
                                            << "1.00,5"
                                            << "not a number";
    QTest::newRow("a word with equal is a text") << "Peso atomico"
                                                 << "Uguale a"
                                                 << "ferro"
                                                 << "none";
    QTest::newRow("400 digits: greater than every value") << "Temperatura di ebollizione"
                                                          << "Maggiore di" << QString(400, u'9') << "none";
    QTest::newRow("400 digits: every value is smaller") << "Numero atomico"
                                                        << "Minore di"
                                                        << "1" + QString(400, u'0') << allRows().join(u' ');
    QTest::newRow("400 negative digits: every value is greater")
        << "Numero atomico"
        << "Maggiore di"
        << "-" + QString(400, u'9') + ",5" << allRows().join(u' ');
    QTest::newRow("a thousands point") << "Temperatura di fusione"
                                       << "Maggiore di"
                                       << "3.000"
                                       << "6 74 75 76";
    QTest::newRow("a property in small letters") << "nome"
                                                 << "Uguale a"
                                                 << "ferro"
                                                 << "no search";
    QTest::newRow("a numeric property with no comparison") << "Peso atomico"
                                                           << "Uguale"
                                                           << "55,85"
                                                           << "no search";
}

void tst_FindElements::inTheCatalogue()
{
    QFETCH(QString, property);
    QFETCH(QString, comparison);
    QFETCH(QString, typed);
    QFETCH(QString, found);
    QCOMPARE(listed(findElements(catalogue, property, comparison, typed)), found);
}

void tst_FindElements::edgeCases_data()
{
    QTest::addColumn<QString>("comparison");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("found");
    QTest::newRow("equal value is no hit above") << "Maggiore di"
                                                 << "10"
                                                 << "4 5";
    QTest::newRow("equal value is no hit below") << "Minore di"
                                                 << "10"
                                                 << "3";
    QTest::newRow("a missing value is never found") << "Minore di"
                                                    << "1.000.000"
                                                    << "2 3 4 5";
    QTest::newRow("no rounding: 10,5 is above 10,4") << "Maggiore di"
                                                     << "10,4"
                                                     << "4 5";
    QTest::newRow("the grouping dot is passed over") << "Maggiore di"
                                                     << "999"
                                                     << "5";
    QTest::newRow("below zero") << "Minore di"
                                << "-9"
                                << "3";
    QTest::newRow("blanks around the typed number") << "Maggiore di"
                                                    << " 10,4 "
                                                    << "4 5";
    QTest::newRow("equal compares text, not numbers") << "Uguale a"
                                                      << "10,50"
                                                      << "none";
    QTest::newRow("equal finds the very text") << "Uguale a"
                                               << "-"
                                               << "1";
    QTest::newRow("exact past the precision of a double") << "Minore di"
                                                          << "10,50000000000000000001"
                                                          << "2 3 4";
    QTest::newRow("row 0 is never searched") << "Maggiore di"
                                             << "4"
                                             << "2 4 5";
}

void tst_FindElements::edgeCases()
{
    QFETCH(QString, comparison);
    QFETCH(QString, typed);
    QFETCH(QString, found);
    QCOMPARE(listed(findElements(madeUp, u"Temperatura di fusione", comparison, typed)), found);
}

QTEST_APPLESS_MAIN(tst_FindElements)
#include "tst_find_elements.moc"
