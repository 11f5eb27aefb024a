// Reading numbers in the Italian format, whatever locale the program runs under.

#include "locales.h"

#include "search/number.h"

class tst_Number : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data();
    void init();
    void cleanup();
    void reads_data();
    void reads();
    void doesNotRead_data();
    void doesNotRead();
};

// Every test runs under each locale, Qt's and the C library's.
void tst_Number::initTestCase_data()
{
    addLocaleRows();
}

void tst_Number::init()
{
    QFETCH_GLOBAL(QByteArray, locale);
    SWITCH_LOCALE_OR_SKIP(locale);
}

void tst_Number::cleanup()
{
    switchLocaleBack();
}

void tst_Number::reads_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("whole") << "26" << 26.0;
    QTest::newRow("decimal comma") << "55,85" << 55.85;
    QTest::newRow("not rounded") << "2,5" << 2.5;
    QTest::newRow("half") << "178,5" << 178.5;
    QTest::newRow("below one") << "0,7" << 0.7;
    QTest::newRow("negative") << "-259" << -259.0;
    QTest::newRow("plus sign") << "+3" << 3.0;
    QTest::newRow("negative decimal") << "-0,5" << -0.5;
    QTest::newRow("zero") << "0" << 0.0;
    QTest::newRow("leading zeros") << "000,8" << 0.8;
    QTest::newRow("026") << "026" << 26.0;
    QTest::newRow("point groups thousands") << "1.000" << 1000.0;
    QTest::newRow("groups and decimals") << "1.234.567,25" << 1234567.25;
    QTest::newRow("point passed over anywhere") << "55.85" << 5585.0;
    QTest::newRow("points in a row") << "1..2" << 12.0;
    QTest::newRow("point first") << ".5" << 5.0;
    QTest::newRow("point last") << "5." << 5.0;
    QTest::newRow("point before the comma") << "5.,5" << 5.5;
    QTest::newRow("blanks around") << "  56  " << 56.0;
    QTest::newRow("blanks around a sign") << " -7 " << -7.0;
    QTest::newRow("many decimals") << "1,00000000000000000000000001" << 1.0;
    QTest::newRow("largest double") << "179769313486231570" + QString(291, u'0') << 1.7976931348623157e308;
    QTest::newRow("too small for a double") << "0," + QString(400, u'0') + "1" << 0.0;
    QTest::newRow("100,000 characters") << QString(99998, u'0') + ",5" << 0.5;
    QTest::newRow("100,000 with blanks") << "42" + QString(99998, u' ') << 42.0;
}

void tst_Number::reads()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    const std::optional<double> read = readItalianNumber(text);
    QVERIFY(read.has_value());
    QCOMPARE(*read, value);
}

void tst_Number::doesNotRead_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks") << "   ";
    QTest::newRow("a word") << "ferro";
    QTest::newRow("a lone dash") << "-";
    QTest::newRow("a lone plus") << "+";
    QTest::newRow("a lone point") << ".";
    QTest::newRow("a lone comma") << ",";
    QTest::newRow("comma first") << ",5";
    QTest::newRow("comma last") << "5,";
    QTest::newRow("sign and comma") << "-,5";
    QTest::newRow("two commas") << "1,2,3";
    QTest::newRow("point after the comma") << "1,2.3";
    QTest::newRow("exponent") << "2,5e3";
    QTest::newRow("capital exponent") << "1E3";
    QTest::newRow("inf") << "inf";
    QTest::newRow("negative inf") << "-inf";
    QTest::newRow("infinity") << "Infinity";
    QTest::newRow("nan") << "nan";
    QTest::newRow("hexadecimal") << "0x1A";
    QTest::newRow("two signs") << "+-5";
    QTest::newRow("blank after the sign") << "- 5";
    QTest::newRow("trailing sign") << "5-";
    QTest::newRow("blank inside") << "5 6";
    QTest::newRow("currency") << "5€";
    QTest::newRow("unit") << "1312 kJ";
    QTest::newRow("tab before") << "\t5";
    QTest::newRow("newline after") << "5\n";
    QTest::newRow("no-break space") << QString(QChar(0x00A0)) + "5";
    QTest::newRow("minus sign") << QString(QChar(0x2212)) + "3";
    QTest::newRow("fullwidth digits") << QString::fromUtf8("５６");
    QTest::newRow("arabic-indic digits") << QString::fromUtf8("٥٦");
    QTest::newRow("right-to-left mark") << QString(QChar(0x200F)) + "56";
    QTest::newRow("hebrew") << QString::fromUtf8("ברזל");
    QTest::newRow("emoji") << QString::fromUtf8("5😀");
    QTest::newRow("nul") << QString(QChar(0)) + "5";
    QTest::newRow("too large") << "1" + QString(309, u'0');
    QTest::newRow("100,000 digits") << QString(100000, u'1');
    QTest::newRow("too large negative") << "-1" + QString(400, u'0') + ",5";
}

void tst_Number::doesNotRead()
{
    QFETCH(QString, text);
    const std::optional<double> read = readItalianNumber(text);
    QVERIFY2(!read, qPrintable(QString::number(read.value_or(0))));
}

QTEST_APPLESS_MAIN(tst_Number)
#include "tst_number.moc"
