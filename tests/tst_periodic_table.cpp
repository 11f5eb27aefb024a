// The table's shape as the keyboard reads it, with no window: where each arrow key,
// Home and End lead from a cell, and which element a text typed ahead names.

#include "catalogue/periodictable.h"

#include <QtTest>

class tst_PeriodicTable : public QObject {
    Q_OBJECT

private slots:
    void cellTowards_data();
    void cellTowards();
    void elementTyped_data();
    void elementTyped();
};

void tst_PeriodicTable::cellTowards_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::newRow("iron, right") << 26 << int(Qt::Key_Right) << 27;
    QTest::newRow("boron, left over the gap") << 5 << int(Qt::Key_Left) << 4;
    QTest::newRow("hydrogen, right over the widest gap") << 1 << int(Qt::Key_Right) << 2;
    QTest::newRow("lanthanum, right to hafnium") << 57 << int(Qt::Key_Right) << 72;
    QTest::newRow("krypton, right at the row's end") << 36 << int(Qt::Key_Right) << 36;
    QTest::newRow("potassium, left at the row's start") << 19 << int(Qt::Key_Left) << 19;
    QTest::newRow("iron, up to the nearest on the right") << 26 << int(Qt::Key_Up) << 13;
    QTest::newRow("chromium, up to the nearest on the left") << 24 << int(Qt::Key_Up) << 12;
    QTest::newRow("ruthenium, up in the same column") << 44 << int(Qt::Key_Up) << 26;
    QTest::newRow("hydrogen, down") << 1 << int(Qt::Key_Down) << 4;
    QTest::newRow("helium, up from the first row") << 2 << int(Qt::Key_Up) << 2;
    QTest::newRow("francium, down to the lanthanides") << 87 << int(Qt::Key_Down) << 58;
    QTest::newRow("meitnerium, down") << 109 << int(Qt::Key_Down) << 62;
    QTest::newRow("lutetium, up") << 71 << int(Qt::Key_Up) << 109;
    QTest::newRow("thorium, down from the last row") << 90 << int(Qt::Key_Down) << 90;
    QTest::newRow("iron, home") << 26 << int(Qt::Key_Home) << 19;
    QTest::newRow("iron, end") << 26 << int(Qt::Key_End) << 36;
    QTest::newRow("helium, home") << 2 << int(Qt::Key_Home) << 1;
    QTest::newRow("cerium, end") << 58 << int(Qt::Key_End) << 71;
    QTest::newRow("iron, a key that leads nowhere") << 26 << int(Qt::Key_Tab) << 26;
}

void tst_PeriodicTable::cellTowards()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    QCOMPARE(::cellTowards(from, key), to);
}

void tst_PeriodicTable::elementTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("element");
    QTest::newRow("a symbol") << "Fe" << 26;
    QTest::newRow("a symbol in lower case") << "fe" << 26;
    QTest::newRow("a symbol in upper case") << "FE" << 26;
    QTest::newRow("a whole symbol before a longer one") << "c" << 6;
    QTest::newRow("the first symbol that begins so") << "m" << 12;
    QTest::newRow("a beginning alone") << "x" << 54;
    QTest::newRow("no symbol") << "q" << 0;
    QTest::newRow("a number") << "26" << 26;
    QTest::newRow("the last number") << "109" << 109;
    QTest::newRow("past the last") << "110" << 0;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("digits and a letter") << "2a" << 0;
    QTest::newRow("a digit of another script") << QString(QChar(0x0662)) << 0;
}

void tst_PeriodicTable::elementTyped()
{
    QFETCH(QString, typed);
    QFETCH(int, element);
    QCOMPARE(::elementTyped(typed), element);
}

QTEST_APPLESS_MAIN(tst_PeriodicTable)
#include "tst_periodic_table.moc"
