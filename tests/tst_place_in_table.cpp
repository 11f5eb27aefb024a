// Where each element stands, in numbers and in the words a screen reader says; that
// the table's cells stand there too is tst_table's to show.

#include "catalogue/catalogue.h"
#include "catalogue/placeintable.h"

#include <QtTest>

class tst_PlaceInTable : public QObject {
    Q_OBJECT
private slots:
    void inWords_data();
    void inWords();
    void everyPeriodAndGroupIsFilled();
};

void tst_PlaceInTable::inWords_data()
{
    QTest::addColumn<int>("element");
    QTest::addColumn<QString>("words");
    QTest::newRow("hydrogen") << 1 << "periodo 1, gruppo 1, elemento dei gruppi principali";
    QTest::newRow("helium") << 2 << "periodo 1, gruppo 18, elemento dei gruppi principali";
    QTest::newRow("lithium") << 3 << "periodo 2, gruppo 1, metallo alcalino o alcalino-terroso";
    QTest::newRow("beryllium") << 4 << "periodo 2, gruppo 2, metallo alcalino o alcalino-terroso";
    QTest::newRow("boron") << 5 << "periodo 2, gruppo 13, elemento dei gruppi principali";
    QTest::newRow("neon") << 10 << "periodo 2, gruppo 18, elemento dei gruppi principali";
    QTest::newRow("sodium") << 11 << "periodo 3, gruppo 1, metallo alcalino o alcalino-terroso";
    QTest::newRow("aluminium") << 13 << "periodo 3, gruppo 13, elemento dei gruppi principali";
    QTest::newRow("scandium") << 21 << "periodo 4, gruppo 3, elemento di transizione";
    QTest::newRow("iron") << 26 << "periodo 4, gruppo 8, elemento di transizione";
    QTest::newRow("zinc") << 30 << "periodo 4, gruppo 12, elemento di transizione";
    QTest::newRow("krypton") << 36 << "periodo 4, gruppo 18, elemento dei gruppi principali";
    QTest::newRow("silver") << 47 << "periodo 5, gruppo 11, elemento di transizione";
    QTest::newRow("caesium") << 55 << "periodo 6, gruppo 1, metallo alcalino o alcalino-terroso";
    QTest::newRow("lanthanum") << 57 << "periodo 6, gruppo 3, elemento di transizione";
    QTest::newRow("cerium") << 58 << "periodo 6, serie dei lantanidi, elemento di transizione interna";
    QTest::newRow("lutetium") << 71 << "periodo 6, serie dei lantanidi, elemento di transizione interna";
    QTest::newRow("hafnium") << 72 << "periodo 6, gruppo 4, elemento di transizione";
    QTest::newRow("radon") << 86 << "periodo 6, gruppo 18, elemento dei gruppi principali";
    QTest::newRow("radium") << 88 << "periodo 7, gruppo 2, metallo alcalino o alcalino-terroso";
    QTest::newRow("actinium") << 89 << "periodo 7, gruppo 3, elemento di transizione";
    QTest::newRow("thorium") << 90 << "periodo 7, serie degli attinidi, elemento di transizione interna";
    QTest::newRow("lawrencium") << 103 << "periodo 7, serie degli attinidi, elemento di transizione interna";
    QTest::newRow("rutherfordium") << 104 << "periodo 7, gruppo 4, elemento di transizione";
    QTest::newRow("meitnerium") << 109 << "periodo 7, gruppo 9, elemento di transizione";
}

void tst_PlaceInTable::inWords()
{
    QFETCH(int, element);
    QFETCH(QString, words);
    QCOMPARE(placeInWords(element), words);
}

// Periods 1 to 5 are full, with 2, 8, 8, 18 and 18 elements; period 6 has 32 with
// its 14 lanthanides; period 7 runs to meitnerium, group 9. No two elements share a
// period and a group, and the groups of a period rise with the atomic number.
void tst_PlaceInTable::everyPeriodAndGroupIsFilled()
{
    QMap<int, QList<int>> groupsByPeriod;
    QMap<int, int> seriesByPeriod;
    for (int element = 1; element <= lastElement; ++element) {
        const PeriodAndGroup place = periodAndGroupOf(element);
        if (place.group)
            groupsByPeriod[place.period] << *place.group;
        else
            ++seriesByPeriod[place.period];
    }
    const auto groups = [](std::initializer_list<int> ranges) {
        QList<int> all;
        for (auto at = ranges.begin(); at != ranges.end(); at += 2)
            for (int group = *at; group <= *(at + 1); ++group)
                all << group;
        return all;
    };
    QCOMPARE(groupsByPeriod.value(1), groups({1, 1, 18, 18}));
    QCOMPARE(groupsByPeriod.value(2), groups({1, 2, 13, 18}));
    QCOMPARE(groupsByPeriod.value(3), groups({1, 2, 13, 18}));
    QCOMPARE(groupsByPeriod.value(4), groups({1, 18}));
    QCOMPARE(groupsByPeriod.value(5), groups({1, 18}));
    QCOMPARE(groupsByPeriod.value(6), groups({1, 18}));
    QCOMPARE(groupsByPeriod.value(7), groups({1, 9}));
    QCOMPARE(seriesByPeriod, (QMap<int, int> {{6, 14}, {7, 14}}));
}

QTEST_APPLESS_MAIN(tst_PlaceInTable)
#include "tst_place_in_table.moc"
