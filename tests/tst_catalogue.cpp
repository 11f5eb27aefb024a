// The catalogue's shape: every row complete, the categories, and the rows whose
// contents the card and the search rely on.

#include "catalogue/catalogue.h"

#include <QtTest>

#include <set>

class tst_Catalogue : public QObject {
    Q_OBJECT
private slots:
    void everyCellIsFilledWithoutBlanks();
    void numbersAndSymbols();
    void categories_data();
    void categories();
    void fictionalRowZero();
    void rowsWithoutMeasurements();
    void nobleGasesHaveNoOxidationNumbersNorElectronegativity();
    void valuesBelowZeroAndMissingValues();
    void numericValuesAreMissingOrPlainNumbers();
};

namespace {

QString text(int row, Field column)
{
    return QString(catalogue[row].text(column));
}

} // namespace

void tst_Catalogue::everyCellIsFilledWithoutBlanks()
{
    for (int row = 0; row < catalogueRows; ++row)
        for (std::string_view cell : catalogue[row].texts) {
            QVERIFY2(!cell.empty(), qPrintable(QString("row %1").arg(row)));
            QVERIFY2(
                cell.find_first_of(" \t") == std::string_view::npos, qPrintable(QString("row %1").arg(row)));
        }
}

void tst_Catalogue::numbersAndSymbols()
{
    const QRegularExpression name("^[a-z]{3,12}$");
    const QRegularExpression symbol("^[A-Z][a-z]?$");
    std::set<QString> symbols;
    for (int row = 1; row < catalogueRows; ++row) {
        QCOMPARE(text(row, Field::atomicNumber), QString::number(row));
        QVERIFY2(name.match(text(row, Field::name)).hasMatch(), qPrintable(text(row, Field::name)));
        QVERIFY2(symbol.match(text(row, Field::symbol)).hasMatch(), qPrintable(text(row, Field::symbol)));
        symbols.insert(text(row, Field::symbol));
    }
    QCOMPARE(symbols.size(), std::size_t(109));
    QCOMPARE(text(26, Field::name), QString("ferro"));
    QCOMPARE(text(26, Field::atomicWeight), QString("55,85"));
    QCOMPARE(text(109, Field::symbol), QString("Mt"));
}

void tst_Catalogue::categories_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QList<int>>("rows");
    const auto span = [](QList<int> &rows, int from, int to) {
        for (int row = from; row <= to; ++row)
            rows << row;
    };
    QList<int> one, two, three, four;
    for (auto [from, to] : {std::pair {1, 2}, {5, 10}, {13, 18}, {31, 36}, {49, 54}, {81, 86}})
        span(one, from, to);
    for (auto [from, to] : {std::pair {3, 4}, {11, 12}, {19, 20}, {37, 38}, {55, 56}, {87, 88}})
        span(two, from, to);
    for (auto [from, to] : {std::pair {21, 30}, {39, 48}, {57, 57}, {72, 80}, {89, 89}, {104, 109}})
        span(three, from, to);
    for (auto [from, to] : {std::pair {0, 0}, {58, 71}, {90, 103}})
        span(four, from, to);
    QTest::newRow("hydrogen, helium, groups 13 to 18") << 1 << one;
    QTest::newRow("groups 1 and 2") << 2 << two;
    QTest::newRow("transition elements") << 3 << three;
    QTest::newRow("lanthanides, actinides, row 0") << 4 << four;
}

void tst_Catalogue::categories()
{
    QFETCH(int, code);
    QFETCH(QList<int>, rows);
    QList<int> found;
    for (int row = 0; row < catalogueRows; ++row)
        if (int(catalogue[row].category) + 1 == code)
            found << row;
    QCOMPARE(found, rows);
}

void tst_Catalogue::fictionalRowZero()
{
    const QStringList expected {"zefirio", "1", "Z", "54", "+100", "0", "0", "100", "0"};
    QStringList row;
    for (std::string_view cell : catalogue[0].texts)
        row << QString::fromLatin1(cell);
    QCOMPARE(row, expected);
    QCOMPARE(catalogue[0].category, Category::innerTransition);
}

void tst_Catalogue::rowsWithoutMeasurements()
{
    const QStringList names {"rutherfordio", "dubnio", "seaborgio", "bohrio", "hassio", "meitnerio"};
    for (int row = 104; row <= 109; ++row) {
        QCOMPARE(text(row, Field::name), names[row - 104]);
        QCOMPARE(catalogue[row].category, Category::transition);
        for (int column = int(Field::atomicWeight); column < fieldCount; ++column)
            QCOMPARE(text(row, Field(column)), QString("-"));
    }
}

void tst_Catalogue::nobleGasesHaveNoOxidationNumbersNorElectronegativity()
{
    for (int row : {2, 10, 18, 36, 54, 86}) {
        QCOMPARE(text(row, Field::oxidationStates), QString("-"));
        QCOMPARE(text(row, Field::electronegativity), QString("-"));
    }
}

void tst_Catalogue::valuesBelowZeroAndMissingValues()
{
    QCOMPARE(text(35, Field::meltingPoint), QString("-7"));
    QCOMPARE(text(6, Field::boilingPoint), QString("-"));
    QCOMPARE(text(1, Field::meltingPoint), QString("-259"));
}

// The search compares these as numbers, and finds a missing value never.
void tst_Catalogue::numericValuesAreMissingOrPlainNumbers()
{
    const QRegularExpression plainNumber("^-?[0-9]+(,[0-9]+)?$");
    for (Field field : {Field::atomicNumber, Field::atomicWeight, Field::meltingPoint, Field::boilingPoint,
             Field::ionisationEnergy, Field::electronegativity})
        for (int row = 1; row < catalogueRows; ++row) {
            const QString value = text(row, field);
            QVERIFY2(value == "-" || plainNumber.match(value).hasMatch(),
                qPrintable(QString("row %1: %2").arg(row).arg(value)));
        }
}

QTEST_APPLESS_MAIN(tst_Catalogue)
#include "tst_catalogue.moc"
