// Reading numbers in the Italian format. The reading calls no locale function: that
// a search finds the same under other locales is tst_search's to check.

#include "search/number.h"

#include <QtTest>

#include <compare>
#include <optional>
#include <string>

namespace {

// The number in the plain form "-1234.5", or "no number".
QString plain(const std::optional<ItalianNumber> &number)
{
    if (!number)
        return QStringLiteral("no number");
    QString text = QString::fromStdString(number->whole.empty() ? std::string("0") : number->whole);
    if (!number->decimals.empty())
        text += u'.' + QString::fromStdString(number->decimals);
    return number->negative ? u'-' + text : text;
}

} // namespace

class tst_Number : public QObject {
    Q_OBJECT
private slots:
    void reads_data();
    void reads();
    void doesNotRead_data();
    void doesNotRead();
    void compares_data();
    void compares();
};

void tst_Number::reads_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value");
    QTest::newRow("whole") << "26"
                           << "26";
    QTest::newRow("decimal comma") << "55,85"
                                   << "55.85";
    QTest::newRow("not rounded") << "2,5"
                                 << "2.5";
    QTest::newRow("half") << "178,5"
                          << "178.5";
    QTest::newRow("below one") << "0,7"
                               << "0.7";
    QTest::newRow("negative") << "-259"
                              << "-259";
    QTest::newRow("plus sign") << "+3"
                               << "3";
    QTest::newRow("negative decimal") << "-0,5"
                                      << "-0.5";
    QTest::newRow("zero") << "0"
                          << "0";
    QTest::newRow("negative zero has no sign") << "-0,00"
                                               << "0";
    QTest::newRow("leading zeros") << "000,8"
                                   << "0.8";
    QTest::newRow("trailing zeros") << "2,500"
                                    << "2.5";
    QTest::newRow("026") << "026"
                         << "26";
    QTest::newRow("point groups thousands") << "1.000"
                                            << "1000";
    QTest::newRow("groups and decimals") << "1.234.567,25"
                                         << "1234567.25";
    QTest::newRow("a short first group") << "12.345"
                                         << "12345";
    QTest::newRow("blanks around") << "  56  "
                                   << "56";
    QTest::newRow("blanks around a sign") << " -7 "
                                          << "-7";
    QTest::newRow("many decimals") << "1,00000000000000000000000001"
                                   << "1.00000000000000000000000001";
    QTest::newRow("beyond a double") << "1" + QString(309, u'0') << "1" + QString(309, u'0');
    QTest::newRow("400 digits") << QString(400, u'9') << QString(400, u'9');
    QTest::newRow("400 digits, negative") << QStringLiteral("-1") + QString(400, u'0') + ",5"
                                          << QStringLiteral("-1") + QString(400, u'0') + ".5";
    QTest::newRow("below a double") << QStringLiteral("0,") + QString(400, u'0') + "1"
                                    << QStringLiteral("0.") + QString(400, u'0') + "1";
    QTest::newRow("100,000 characters") << QString(99998, u'0') + ",5" << QStringLiteral("0.5");
    QTest::newRow("100,000 digits") << QString(100000, u'1') << QString(100000, u'1');
    QTest::newRow("100,000 with blanks") << "42" + QString(99998, u' ') << "42";
}

void tst_Number::reads()
{
    QFETCH(QString, text);
    QFETCH(QString, value);
    QCOMPARE(plain(readItalianNumber(text)), value);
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
    QTest::newRow("point not grouping three") << "2.5";
    QTest::newRow("point with two digits") << "55.85";
    QTest::newRow("point and comma, two digits") << "1.00,5";
    QTest::newRow("point with four digits") << "1.0000";
    QTest::newRow("first group of four") << "1000.000";
    QTest::newRow("points in a row") << "1..000";
    QTest::newRow("point first") << ".500";
    QTest::newRow("point last") << "5.";
    QTest::newRow("point before the comma") << "5.,5";
    QTest::newRow("sign and point") << "-.500";
}

void tst_Number::doesNotRead()
{
    QFETCH(QString, text);
    QCOMPARE(plain(readItalianNumber(text)), QString("no number"));
}

// `order` is -1 when the first is the smaller, 0 when both are the same number.
void tst_Number::compares_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("order");
    QTest::newRow("whole numbers") << "26"
                                   << "27" << -1;
    QTest::newRow("a longer whole part") << "9"
                                         << "10" << -1;
    QTest::newRow("decimals") << "55,85"
                              << "56" << -1;
    QTest::newRow("decimals of different lengths") << "0,5"
                                                   << "0,51" << -1;
    QTest::newRow("a shorter decimal that is larger") << "0,6"
                                                      << "0,51" << 1;
    QTest::newRow("trailing zeros are the same") << "2,5"
                                                 << "2,50" << 0;
    QTest::newRow("leading zeros are the same") << "026"
                                                << "26" << 0;
    QTest::newRow("points are the same") << "1.000"
                                         << "1000" << 0;
    QTest::newRow("both zeros") << "-0"
                                << "0,0" << 0;
    QTest::newRow("negative below zero") << "-0,001"
                                         << "0" << -1;
    QTest::newRow("negative below positive") << "-5"
                                             << "3" << -1;
    QTest::newRow("more negative is smaller") << "-10"
                                              << "-9" << -1;
    QTest::newRow("negative decimals") << "-0,51"
                                       << "-0,5" << -1;
    QTest::newRow("400 digits above the largest value") << QString(400, u'9') << "1.000.000" << 1;
    QTest::newRow("400 digits against 401") << QString(400, u'9') << "1" + QString(400, u'0') << -1;
    QTest::newRow("400 negative digits below everything") << "-" + QString(400, u'9') << "-259" << -1;
    QTest::newRow("beyond a double's precision") << "9007199254740993"
                                                 << "9007199254740992" << 1;
    const QString smallest = QStringLiteral("0,") + QString(400, u'0') + "1";
    QTest::newRow("the smallest difference") << smallest << QStringLiteral("0") << 1;
}

void tst_Number::compares()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, order);
    const std::optional<ItalianNumber> left = readItalianNumber(first);
    const std::optional<ItalianNumber> right = readItalianNumber(second);
    QVERIFY(left && right);
    const std::strong_ordering expected = order < 0 ? std::strong_ordering::less
        : order > 0                                 ? std::strong_ordering::greater
                                                    : std::strong_ordering::equal;
    QVERIFY((*left <=> *right) == expected);
    QVERIFY((*right <=> *left) == (0 <=> expected));
    QCOMPARE(*left == *right, order == 0);
}

QTEST_APPLESS_MAIN(tst_Number)
#include "tst_number.moc"
