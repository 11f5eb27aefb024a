// The search panel and the search: choosing a property and a comparison, the marks a
// press leaves on the table, the message when it finds nothing, and "Azzera".

#include "harness.h"

#include "toolkit/focuswheelcombobox.h"
#include "toolkit/label.h"
#include "toolkit/labelbutton.h"

namespace {

const QColor magenta(0xFF, 0x00, 0xFF);
const QColor red(0xFF, 0x00, 0x00);
const QString notFound = QStringLiteral("La ricerca non ha dato esiti positivi");
const QString notANumber = QStringLiteral(
    "Il valore scritto non è un numero.\nScrivere il numero con la virgola per i decimali, per esempio 2,5");
const QStringList propertyEntries {"Nome", "Numero atomico", "Simbolo", "Peso atomico",
    "Numeri di ossidazione", "Temperatura di fusione", "Temperatura di ebollizione",
    "Energia di ionizzazione", "Elettronegatività"};
const QStringList comparisonEntries {"Uguale a", "Minore di", "Maggiore di"};

QList<int> rows(int first, int last)
{
    QList<int> all;
    for (int row = first; row <= last; ++row)
        all << row;
    return all;
}

// Every cell is either marked (bold magenta, upright) or plain (black, regular).
struct Marks {
    QList<int> marked;
    QList<int> neither;
};

Marks marksOn(const QWidget *window)
{
    Marks marks;
    for (int row = 1; row <= 109; ++row) {
        const LabelButton *label = cell(window, row);
        if (label->font().italic())
            marks.neither << row;
        else if (label->bold() && label->textColor() == magenta)
            marks.marked << row;
        else if (label->bold() || label->textColor() != QColor(Qt::black))
            marks.neither << row;
    }
    return marks;
}

QList<int> marked(const QWidget *window)
{
    const Marks marks = marksOn(window);
    if (!marks.neither.isEmpty())
        qWarning() << "cells neither marked nor normal:" << marks.neither;
    return marks.neither.isEmpty() ? marks.marked : QList<int> {-1};
}

FocusWheelComboBox *propertyList(const QWidget *window)
{
    return control<FocusWheelComboBox>(window, "propertyList");
}

FocusWheelComboBox *comparisonList(const QWidget *window)
{
    return control<FocusWheelComboBox>(window, "comparisonList");
}

QLineEdit *valueBox(const QWidget *window)
{
    return control<QLineEdit>(window, "valueBox");
}

void finds(const char *name, const QString &property, const QString &comparison, const QString &value,
    const QList<int> &found)
{
    QTest::newRow(name) << property << comparison << value << found << QString();
}

void findsNothing(const char *name, const QString &property, const QString &comparison, const QString &value)
{
    QTest::newRow(name) << property << comparison << value << QList<int> {} << notFound;
}

// A less or greater search whose value is no number: nothing is marked, and the box
// says how to write one.
void refusesTheValue(
    const char *name, const QString &property, const QString &comparison, const QString &value)
{
    QTest::newRow(name) << property << comparison << value << QList<int> {} << notANumber;
}

void runsNoScan(const char *name, const QString &property, const QString &comparison, const QString &value)
{
    QTest::newRow(name) << property << comparison << value << QList<int> {} << QString();
}

} // namespace

class tst_Search : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void panelPlaces_data();
    void panelPlaces();
    void atStartUp();
    void comparisonListShownForNumericProperties_data();
    void comparisonListShownForNumericProperties();
    void comparisonListFollowsEachKeystroke();
    void comparisonListKeepsItsTextWhileHidden();
    void search_data();
    void search();
    void equalTextWhateverTheHiddenComparisonSays();
    void marksAccumulate();
    void aMarkIsBoldMagentaText();
    void marksSurvivePointerMovesAndViewSwitches();
    void theMessageBox();
    void enterStartsNoSearch();
    void resetTakesEveryMarkOff();
    void resetWithNoMarksEmptiesTheValueOnly();
    void sameResultsUnderOtherLocales_data();
    void sameResultsUnderOtherLocales();
};

void tst_Search::cleanup()
{
    switchLocaleBack();
}

void tst_Search::panelPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    QTest::newRow("propertyList") << "propertyList" << QRect(16, 208, 145, 21);
    QTest::newRow("valueBox") << "valueBox" << QRect(168, 208, 137, 21);
    QTest::newRow("comparisonList") << "comparisonList" << QRect(16, 232, 89, 21);
    QTest::newRow("resetButton") << "resetButton" << QRect(112, 232, 49, 21);
    QTest::newRow("searchButton") << "searchButton" << QRect(168, 232, 49, 21);
}

void tst_Search::panelPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    auto window = openWindow();
    QWidget *widget = control(window.get(), qPrintable(name));
    QVERIFY(control(window.get(), "tableFrame")->isAncestorOf(widget));
    QCOMPARE(placeInWindow(widget), pixels);
    const QFontInfo font(widget->font());
    QCOMPARE(font.family(), QString("Liberation Sans"));
    QCOMPARE(font.pixelSize(), 11);
    QVERIFY(!font.bold());
}

void tst_Search::atStartUp()
{
    auto window = openWindow();
    QCOMPARE(propertyList(window.get())->text(), QString("Nome"));
    QCOMPARE(propertyList(window.get())->currentIndex(), -1);
    QCOMPARE(comparisonList(window.get())->text(), QString("Uguale a"));
    QCOMPARE(comparisonList(window.get())->currentIndex(), -1);
    QVERIFY(!shown(comparisonList(window.get())));
    QVERIFY(shown(propertyList(window.get())));
    QCOMPARE(valueBox(window.get())->text(), QString());
    QStringList entries;
    for (int row = 0; row < propertyList(window.get())->count(); ++row)
        entries << propertyList(window.get())->itemText(row);
    QCOMPARE(entries, propertyEntries);
    entries.clear();
    for (int row = 0; row < comparisonList(window.get())->count(); ++row)
        entries << comparisonList(window.get())->itemText(row);
    QCOMPARE(entries, comparisonEntries);
    for (const char *name : {"searchButton", "resetButton"}) {
        auto *button = control<QPushButton>(window.get(), name);
        QVERIFY(shown(button));
        QVERIFY2(!button->isDefault() && !button->autoDefault(), name);
    }
    QCOMPARE(control<QPushButton>(window.get(), "searchButton")->text(), QString("cerca"));
    QCOMPARE(control<QPushButton>(window.get(), "resetButton")->text(), QString("Azzera"));
    QCOMPARE(marked(window.get()), QList<int> {});
}

void tst_Search::comparisonListShownForNumericProperties_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<bool>("picked");
    QTest::addColumn<bool>("comparisonListShown");
    for (const QString &entry : propertyEntries) {
        const bool numeric = entry != "Nome" && entry != "Simbolo" && entry != "Numeri di ossidazione";
        QTest::addRow("picked %s", qPrintable(entry)) << entry << true << numeric;
    }
    QTest::newRow("typed Peso atomico") << "Peso atomico" << false << true;
    QTest::newRow("typed Elettronegatività") << "Elettronegatività" << false << true;
    QTest::newRow("typed without the accent") << "Elettronegativita" << false << false;
    QTest::newRow("typed in lower case") << "peso atomico" << false << false;
    QTest::newRow("typed in capitals") << "PESO ATOMICO" << false << false;
    QTest::newRow("typed with a blank after") << "Peso atomico " << false << false;
    QTest::newRow("typed with a blank before") << " Peso atomico" << false << false;
    QTest::newRow("typed Nome") << "Nome" << false << false;
    QTest::newRow("emptied") << "" << false << false;
    QTest::newRow("typed with an emoji") << QString::fromUtf8("Peso atomico😀") << false << false;
}

void tst_Search::comparisonListShownForNumericProperties()
{
    QFETCH(QString, property);
    QFETCH(bool, picked);
    QFETCH(bool, comparisonListShown);
    auto window = openWindow();
    if (picked)
        pick(propertyList(window.get()), property);
    else
        typeInto(propertyList(window.get()), property);
    QCOMPARE(propertyList(window.get())->text(), property);
    QCOMPARE(shown(comparisonList(window.get())), comparisonListShown);
    QCOMPARE(comparisonList(window.get())->text(), QString("Uguale a"));
}

void tst_Search::comparisonListFollowsEachKeystroke()
{
    auto window = openWindow();
    FocusWheelComboBox *list = propertyList(window.get());
    typeInto(list, "Peso atomic");
    QVERIFY(!shown(comparisonList(window.get())));
    QTest::keyClick(list, Qt::Key_O, Qt::NoModifier);
    QCOMPARE(list->text(), QString("Peso atomico"));
    QVERIFY(shown(comparisonList(window.get())));
    QTest::keyClick(list, Qt::Key_Backspace);
    QVERIFY(!shown(comparisonList(window.get())));
    QTest::keyClick(list, Qt::Key_O, Qt::NoModifier);
    QVERIFY(shown(comparisonList(window.get())));
    typeInto(list, "peso atomico");
    QVERIFY(!shown(comparisonList(window.get())));
}

void tst_Search::comparisonListKeepsItsTextWhileHidden()
{
    auto window = openWindow();
    pick(propertyList(window.get()), "Peso atomico");
    pick(comparisonList(window.get()), "Maggiore di");
    pick(propertyList(window.get()), "Simbolo");
    QVERIFY(!shown(comparisonList(window.get())));
    QCOMPARE(comparisonList(window.get())->text(), QString("Maggiore di"));
    typeInto(propertyList(window.get()), "Temperatura di fusione");
    QVERIFY(shown(comparisonList(window.get())));
    QCOMPARE(comparisonList(window.get())->text(), QString("Maggiore di"));
}

void tst_Search::search_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("comparison");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QList<int>>("found");
    QTest::addColumn<QString>("message");

    const QString equal = "Uguale a";
    const QString less = "Minore di";
    const QString greater = "Maggiore di";
    const QList<int> nobleGases {2, 10, 18, 36, 54, 86};

    finds("name", "Nome", equal, "ferro", {26});
    findsNothing("name with a capital", "Nome", equal, "Ferro");
    findsNothing("name with a blank after", "Nome", equal, "ferro ");
    findsNothing("name with a blank before", "Nome", equal, " ferro");
    findsNothing("the fictional element", "Nome", equal, "zefirio");
    findsNothing("empty name", "Nome", equal, "");
    finds("symbol", "Simbolo", equal, "Fe", {26});
    findsNothing("symbol in small letters", "Simbolo", equal, "fe");
    finds("atomic number", "Numero atomico", equal, "26", {26});
    findsNothing("atomic number with a leading zero", "Numero atomico", equal, "026");
    finds("atomic number below 2,5", "Numero atomico", less, "2,5", {1, 2});
    finds("atomic number above 108", "Numero atomico", greater, "108", {109});
    findsNothing("atomic number below 1, equal is no hit", "Numero atomico", less, "1");
    findsNothing("atomic number above 109", "Numero atomico", greater, "109");
    finds("weight of cobalt", "Peso atomico", equal, "58,93", {27});
    finds("weight of nickel", "Peso atomico", equal, "58,69", {28});
    finds("weight shared by two", "Peso atomico", equal, "252,1", {98, 99});
    findsNothing("weight with a point", "Peso atomico", equal, "55.85");
    finds("weight below 56 includes iron", "Peso atomico", less, "56", rows(1, 26));
    finds("weight above 55", "Peso atomico", greater, "55", rows(26, 103));
    finds("weight above 178 includes hafnium", "Peso atomico", greater, "178", rows(72, 103));
    finds("weight below 1,01", "Peso atomico", less, "1,01", {1});
    refusesTheValue("weight below 55.85, with a point", "Peso atomico", less, "55.85");
    refusesTheValue("electronegativity above 2.5, with a point", "Elettronegatività", greater, "2.5");
    refusesTheValue("weight below 1.00,5, a point grouping two", "Peso atomico", less, "1.00,5");
    finds("weight below 1.000,5, grouped by three", "Peso atomico", less, "1.000,5", rows(1, 103));
    finds("weight below 400 digits", "Peso atomico", less, QString(400, u'9'), rows(1, 103));
    findsNothing("weight above 400 digits", "Peso atomico", greater, QString(400, u'9'));
    finds("melting point above 400 negative digits", "Temperatura di fusione", greater,
        "-" + QString(400, u'9'), rows(1, 96));
    finds("missing oxidation numbers", "Numeri di ossidazione", equal, "-", nobleGases + rows(104, 109));
    finds("oxidation numbers", "Numeri di ossidazione", equal, "+2+3", {26, 27, 28, 62, 63, 70, 101, 102});
    findsNothing("oxidation numbers out of order", "Numeri di ossidazione", equal, "+3+2");
    finds("missing melting point", "Temperatura di fusione", equal, "-", rows(97, 109));
    finds("melting point", "Temperatura di fusione", equal, "1010", {60});
    finds("melting point above 3000", "Temperatura di fusione", greater, "3000", {6, 74, 75, 76});
    finds("melting point above 3.000", "Temperatura di fusione", greater, "3.000", {6, 74, 75, 76});
    finds("melting point below -200", "Temperatura di fusione", less, "-200", {1, 2, 7, 8, 9, 10});
    finds("boiling point", "Temperatura di ebollizione", equal, "3900", {44});
    finds("boiling point below 0", "Temperatura di ebollizione", less, "0",
        {1, 2, 7, 8, 9, 10, 17, 18, 36, 54, 86});
    finds("boiling point above 5000", "Temperatura di ebollizione", greater, "5000", {73, 74, 75, 76});
    finds("ionization energy", "Energia di ionizzazione", equal, "711", {44});
    finds("ionization energy above 2000", "Energia di ionizzazione", greater, "2000", {2, 10});
    finds("ionization energy below 400", "Energia di ionizzazione", less, "400", {55});
    finds("ionization energy of actinium", "Energia di ionizzazione", equal, "519", {89});
    findsNothing("actinium's old ionization energy", "Energia di ionizzazione", equal, "666");
    finds("ionization energy below 520 includes actinium", "Energia di ionizzazione", less, "520",
        {11, 19, 37, 55, 56, 88, 89});
    finds("electronegativity", "Elettronegatività", equal, "2,2", {44, 45, 46, 76, 77, 78, 85});
    finds("electronegativity of yttrium", "Elettronegatività", equal, "1,2",
        {12, 39, 60, 62, 65, 67, 68, 69, 71});
    finds("electronegativity of scandium, not yttrium's", "Elettronegatività", equal, "1,3",
        {21, 72, 90, 93, 94, 95});
    finds("electronegativity below 1", "Elettronegatività", less, "1", {11, 19, 37, 55, 56, 87, 88});
    finds("electronegativity above 2", "Elettronegatività", greater, "2",
        {1, 6, 7, 8, 9, 15, 16, 17, 34, 35, 44, 45, 46, 52, 53, 76, 77, 78, 79, 85});
    finds("electronegativity above 2,5, not rounded", "Elettronegatività", greater, "2,5", {7, 8, 9, 17, 35});
    finds("electronegativity above 3,5, equal is no hit", "Elettronegatività", greater, "3,5", {9});
    finds("electronegativity below 0,8 with blanks", "Elettronegatività", less, "  0,8 ", {55, 87});
    findsNothing("electronegativity below 0,7", "Elettronegatività", less, "0,7");

    refusesTheValue("less than nothing", "Peso atomico", less, "");
    refusesTheValue("greater than blanks", "Peso atomico", greater, "   ");
    refusesTheValue("less than a word", "Peso atomico", less, "ferro");
    refusesTheValue("greater than two commas", "Elettronegatività", greater, "1,2,3");
    refusesTheValue("greater than an exponent", "Temperatura di fusione", greater, "1e3");
    refusesTheValue("less than inf", "Peso atomico", less, "inf");
    refusesTheValue("greater than nan", "Peso atomico", greater, "nan");
    refusesTheValue("less than a comma first", "Elettronegatività", less, ",9");
    refusesTheValue("less than a minus sign", "Temperatura di fusione", less, QString(QChar(0x2212)) + "200");
    refusesTheValue("less than an emoji", "Peso atomico", less, QString::fromUtf8("56😀"));
    findsNothing("name with an emoji", "Nome", equal, QString::fromUtf8("ferro😀"));
    findsNothing("symbol that is an emoji", "Simbolo", equal, QString::fromUtf8("😀"));
    findsNothing("name in Hebrew", "Nome", equal, QString::fromUtf8("ברזל"));
    refusesTheValue("less than arabic-indic digits", "Peso atomico", less, QString::fromUtf8("٥٦"));
    refusesTheValue("less than a right-to-left mark", "Peso atomico", less, QString(QChar(0x200F)) + "56");
    findsNothing("name with a tab", "Nome", equal, "ferro\t");
    findsNothing("symbol with a bell", "Simbolo", equal, "Fe\a");
    refusesTheValue("less than a number and a newline", "Peso atomico", less, "56\n");
    findsNothing("a name of 100,000 letters", "Nome", equal, QString(100000, u'a'));
    findsNothing("greater than 100,000 digits", "Peso atomico", greater, QString(100000, u'1'));
    finds("less than 100,000 digits", "Numero atomico", less, QString(100000, u'1'), rows(1, 109));
    finds("less than 100,000 characters of 0,8", "Elettronegatività", less, QString(99998, u'0') + ",8",
        {55, 87});
    finds(
        "greater than 108 and 99,997 blanks", "Numero atomico", greater, "108" + QString(99997, u' '), {109});
    findsNothing("equal to 26 and 99,998 blanks", "Numero atomico", equal, "26" + QString(99998, u' '));

    runsNoScan("property in small letters", "nome", equal, "ferro");
    runsNoScan("property with a blank after", "Nome ", equal, "ferro");
    runsNoScan("property without its accent", "Elettronegativita", equal, "2,2");
    runsNoScan("empty property", "", equal, "ferro");
    runsNoScan("property of 100,000 letters", QString(100000, u'N'), equal, "ferro");
    runsNoScan("property in Hebrew", QString::fromUtf8("שם"), equal, "ferro");
    runsNoScan("comparison in small letters", "Peso atomico", "uguale a", "55,85");
    runsNoScan("comparison with a blank after", "Peso atomico", "Minore di ", "56");
    runsNoScan("comparison cut short", "Elettronegatività", "Maggiore", "2");
    runsNoScan("empty comparison", "Numero atomico", "", "26");
    runsNoScan("comparison with an emoji", "Numero atomico", QString::fromUtf8("Minore di😀"), "26");
    runsNoScan("comparison with a tab", "Numero atomico", "Minore di\t", "26");
}

void tst_Search::search()
{
    QFETCH(QString, property);
    QFETCH(QString, comparison);
    QFETCH(QString, value);
    QFETCH(QList<int>, found);
    QFETCH(QString, message);
    auto window = openWindow();
    const QStringList boxes = ::search(window.get(), property, comparison, value);
    QCOMPARE(propertyList(window.get())->text(), property);
    if (shown(comparisonList(window.get())))
        QCOMPARE(comparisonList(window.get())->text(), comparison);
    QCOMPARE(valueBox(window.get())->text(), value);
    QCOMPARE(marked(window.get()), found);
    QCOMPARE(boxes, message.isEmpty() ? QStringList {} : QStringList {message});
}

void tst_Search::equalTextWhateverTheHiddenComparisonSays()
{
    auto window = openWindow();
    pick(propertyList(window.get()), "Peso atomico");
    pick(comparisonList(window.get()), "Maggiore di");
    QCOMPARE(::search(window.get(), "Simbolo", "", "Fe"), QStringList {});
    QCOMPARE(comparisonList(window.get())->text(), QString("Maggiore di"));
    QCOMPARE(marked(window.get()), QList<int> {26});
    typeInto(comparisonList(window.get()), "anything");
    QCOMPARE(::search(window.get(), "Numeri di ossidazione", "", "-6"), QStringList {notFound});
    QCOMPARE(marked(window.get()), QList<int> {26});
}

void tst_Search::marksAccumulate()
{
    auto window = openWindow();
    QCOMPARE(::search(window.get(), "Simbolo", "", "Fe"), QStringList {});
    QCOMPARE(::search(window.get(), "Simbolo", "", "Cu"), QStringList {});
    QCOMPARE(marked(window.get()), (QList<int> {26, 29}));
    QCOMPARE(::search(window.get(), "Simbolo", "", "Xx"), QStringList {notFound});
    QCOMPARE(marked(window.get()), (QList<int> {26, 29}));
    QCOMPARE(::search(window.get(), "Peso atomico", "Minore di", "2"), QStringList {});
    QCOMPARE(marked(window.get()), (QList<int> {1, 26, 29}));
    // Finding a cell that is marked already is still a find.
    QCOMPARE(::search(window.get(), "Nome", "", "ferro"), QStringList {});
    QCOMPARE(marked(window.get()), (QList<int> {1, 26, 29}));
}

void tst_Search::aMarkIsBoldMagentaText()
{
    auto window = openWindow();
    const auto magentaPixels = [&window](int row) {
        const QImage image = window->grab(placeInWindow(cell(window.get(), row))).toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == magenta;
        return count;
    };
    QCOMPARE(magentaPixels(26), 0);
    ::search(window.get(), "Simbolo", "", "Fe");
    QVERIFY(magentaPixels(26) > 10);
    QCOMPARE(magentaPixels(27), 0);
    QVERIFY(cell(window.get(), 26)->bold());
    QVERIFY(!cell(window.get(), 26)->font().italic());
    QCOMPARE(cell(window.get(), 26)->fontSize(), cell(window.get(), 27)->fontSize());
    QCOMPARE(cell(window.get(), 26)->font().family(), cell(window.get(), 27)->font().family());
    QCOMPARE(cell(window.get(), 26)->text(), QString("Fe"));
    moveOver(cell(window.get(), 26));
    QCOMPARE(pixel(window.get(), placeInWindow(cell(window.get(), 26)).topLeft() + QPoint(3, 2)), red);
    QVERIFY(magentaPixels(26) > 10);
    click(control(window.get(), "resetButton"));
    QCOMPARE(magentaPixels(26), 0);
}

void tst_Search::marksSurvivePointerMovesAndViewSwitches()
{
    auto window = openWindow();
    ::search(window.get(), "Simbolo", "", "Fe");
    ::search(window.get(), "Elettronegatività", "Maggiore di", "3");
    const QList<int> found {8, 9, 26};
    QCOMPARE(marked(window.get()), found);
    for (int row : {26, 27, 8, 1, 109}) {
        moveOver(cell(window.get(), row));
        QCOMPARE(cell(window.get(), row)->backgroundColor(), red);
        QCOMPARE(marked(window.get()), found);
    }
    moveTo(window.get(), tableBackground);
    QCOMPARE(cell(window.get(), 109)->backgroundColor(), QColor(0xFF, 0xC0, 0xC0));
    moveOver(control(window.get(), "valueBox"));
    QCOMPARE(marked(window.get()), found);

    const QStringList before = snapshot(window.get());
    click(control(window.get(), "textsButton"));
    QCOMPARE(viewShown(window.get()), QString("titles"));
    QCOMPARE(marked(window.get()), found);
    click(control(window.get(), "textsButton"));
    QCOMPARE(viewShown(window.get()), QString("table"));
    QCOMPARE(snapshot(window.get()), before);

    // The card opened from a marked cell comes back to the same marks.
    moveOver(cell(window.get(), 8));
    click(cell(window.get(), 8));
    QCOMPARE(viewShown(window.get()), QString("card"));
    click(control(window.get(), "backButton"));
    QCOMPARE(viewShown(window.get()), QString("table"));
    QCOMPARE(marked(window.get()), found);
    QCOMPARE(cell(window.get(), 8)->backgroundColor(), red);
    QVERIFY(shown(comparisonList(window.get())));
    QCOMPARE(comparisonList(window.get())->text(), QString("Maggiore di"));
}

void tst_Search::theMessageBox()
{
    auto window = openWindow();
    typeInto(valueBox(window.get()), "Ferro");
    QString seen;
    const QStringList texts
        = clickAndAnswer(control(window.get(), "searchButton"), [&seen, &window](QMessageBox *box) {
              const QList<QAbstractButton *> buttons = box->buttons();
              seen = QStringLiteral("title '%1' icon %2 buttons %3 ok %4 modal %5 over the window %6")
                         .arg(box->windowTitle())
                         .arg(box->icon())
                         .arg(buttons.size())
                         .arg(box->standardButton(buttons.value(0)) == QMessageBox::Ok)
                         .arg(box->isModal())
                         .arg(box->parentWidget() == window.get());
          });
    QCOMPARE(texts, QStringList {notFound});
    QCOMPARE(seen, QString("title '' icon 0 buttons 1 ok 1 modal 1 over the window 1"));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void tst_Search::enterStartsNoSearch()
{
    auto window = openWindow();
    QLineEdit *box = valueBox(window.get());
    click(box);
    QCOMPARE(QApplication::focusWidget(), box);
    typeInto(box, "ferro");
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Enter);
    QCOMPARE(marked(window.get()), QList<int> {});
    QCOMPARE(box->text(), QString("ferro"));
    QCOMPARE(clickAndAnswer(control(window.get(), "searchButton")), QStringList {});
    QCOMPARE(marked(window.get()), QList<int> {26});
}

void tst_Search::resetTakesEveryMarkOff()
{
    auto window = openWindow();
    ::search(window.get(), "Simbolo", "", "Fe");
    ::search(window.get(), "Numeri di ossidazione", "", "-");
    ::search(window.get(), "Elettronegatività", "Minore di", "1");
    QCOMPARE(marked(window.get()).size(), 1 + 12 + 7);
    moveOver(cell(window.get(), 26));
    QCOMPARE(cell(window.get(), 26)->backgroundColor(), red);
    QList<QColor> backs;
    for (int row = 1; row <= 109; ++row)
        backs << cell(window.get(), row)->backgroundColor();

    QCOMPARE(clickAndAnswer(control(window.get(), "resetButton")), QStringList {});
    QCOMPARE(marked(window.get()), QList<int> {});
    QCOMPARE(valueBox(window.get())->text(), QString());
    QCOMPARE(propertyList(window.get())->text(), QString("Elettronegatività"));
    QCOMPARE(comparisonList(window.get())->text(), QString("Minore di"));
    QVERIFY(shown(comparisonList(window.get())));
    for (int row = 1; row <= 109; ++row)
        QCOMPARE(cell(window.get(), row)->backgroundColor(), backs[row - 1]);
}

void tst_Search::resetWithNoMarksEmptiesTheValueOnly()
{
    auto window = openWindow();
    typeInto(valueBox(window.get()), "ferro");
    const QStringList expected = snapshot(window.get()).replaceInStrings("valueBox 'ferro'", "valueBox ''");
    click(control(window.get(), "resetButton"));
    QCOMPARE(snapshot(window.get()), expected);
    QCOMPARE(valueBox(window.get())->text(), QString());
}

void tst_Search::sameResultsUnderOtherLocales_data()
{
    addLocaleRows();
}

void tst_Search::sameResultsUnderOtherLocales()
{
    QFETCH(QByteArray, locale);
    SWITCH_LOCALE_OR_SKIP(locale);
    auto window = openWindow();
    struct Case {
        const char *property;
        const char *comparison;
        const char *value;
        QList<int> found;
    };
    const Case cases[] = {
        {"Peso atomico", "Maggiore di", "178", rows(72, 103)},
        {"Peso atomico", "Uguale a", "55,85", {26}},
        {"Peso atomico", "Minore di", "1,01", {1}},
        {"Elettronegatività", "Minore di", "0,8", {55, 87}},
        {"Temperatura di fusione", "Maggiore di", "3.000", {6, 74, 75, 76}},
    };
    for (const Case &search : cases) {
        const QStringList boxes = ::search(window.get(), search.property, search.comparison, search.value);
        QCOMPARE(boxes, QStringList {});
        QCOMPARE(marked(window.get()), search.found);
        click(control(window.get(), "resetButton"));
    }
    QCOMPARE(::search(window.get(), "Peso atomico", "Minore di", "1.5e2"), QStringList {notANumber});
    QCOMPARE(::search(window.get(), "Peso atomico", "Minore di", "55.85"), QStringList {notANumber});
}

TAVOLA_TEST_MAIN(tst_Search)
#include "tst_search.moc"
