// What a screen reader learns of the window through Qt's accessibility: the names,
// descriptions and roles of the cells, the buttons, the lists, the boxes and the card.
// Qt announces changes only to a screen reader that listens, which the offscreen
// platform has none of; tests/lettore.py hears them over AT-SPI.

#include "harness.h"

#include "window/combobox.h"
#include "window/label.h"

#include <QAccessible>

namespace {

const QString marked = QStringLiteral("Evidenziato dalla ricerca");
const QString unmarked = QStringLiteral("Non evidenziato dalla ricerca");

QAccessibleInterface *reader(QWidget *control)
{
    QAccessibleInterface *found = QAccessible::queryAccessibleInterface(control);
    if (!found)
        qFatal("%s is not accessible", qPrintable(control->objectName()));
    return found;
}

QString name(QWidget *control)
{
    return reader(control)->text(QAccessible::Name);
}

QString description(QWidget *control)
{
    return reader(control)->text(QAccessible::Description);
}

// The name a list is read out by on Linux: that of the label it is labelled by.
QStringList labelledBy(QWidget *list)
{
    QStringList names;
    for (const auto &[label, relation] : reader(list)->relations(QAccessible::Label))
        names << label->text(QAccessible::Name);
    return names;
}

QList<int> cellsDescribed(const QWidget *window, const QString &text)
{
    QList<int> cells;
    for (int index = 1; index <= 109; ++index)
        if (description(cell(window, index)) == text)
            cells << index;
    return cells;
}

// Brings up a view as a user does, from the table view as the window opens.
void bringUp(QWidget *window, const QString &view)
{
    const auto press = [window](const char *name) { click(control(window, name)); };
    if (view == u"card" || view == u"table after the card") {
        click(cell(window, 26));
        if (view == u"table after the card")
            press("tdietro");
    } else if (view == u"titles" || view == u"article" || view == u"table after the titles") {
        press("bottonetesti");
        if (view == u"article")
            click(title(window, 0));
        if (view == u"table after the titles")
            press("bottonetesti");
    }
}

void search(QWidget *window, const QString &property, const QString &comparison, const QString &value)
{
    pick(control<QComboBox>(window, "sceglicerca"), property);
    if (shown(control(window, "mum")))
        pick(control<QComboBox>(window, "mum"), comparison);
    typeInto(control(window, "testocerca"), value);
    clickAndAnswer(control(window, "tastocerca"));
}

} // namespace

class tst_Accessibilita : public QObject {
    Q_OBJECT
private slots:
    void cellsNameTheirElements_data();
    void cellsNameTheirElements();
    void everyCellHasANameOfItsOwn();
    void descriptionsFollowTheMarks();
    void buttonsSayWhatTheyDo_data();
    void buttonsSayWhatTheyDo();
    void listsAndBoxesSayWhatTheyHold_data();
    void listsAndBoxesSayWhatTheyHold();
    void listsReadOutWhatTheyShow();
    void cardLabelsReadTheirValuesAndNameTheirFields();
    void framesAreNamedByTheirCaptions();
};

void tst_Accessibilita::cellsNameTheirElements_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");
    QTest::newRow("hydrogen") << 1 << "Idrogeno (H), numero atomico 1";
    QTest::newRow("sodium") << 11 << "Sodio (Na), numero atomico 11";
    QTest::newRow("iron") << 26 << "Ferro (Fe), numero atomico 26";
    QTest::newRow("cerium") << 58 << "Cerio (Ce), numero atomico 58";
    QTest::newRow("tungsten") << 74 << "Wolframio (W), numero atomico 74";
    QTest::newRow("meitnerium") << 109 << "Meitnerio (Mt), numero atomico 109";
}

void tst_Accessibilita::cellsNameTheirElements()
{
    QFETCH(int, index);
    QFETCH(QString, expected);
    auto window = openWindow();
    ui::Label *label = cell(window.get(), index);
    QCOMPARE(name(label), expected);
    QCOMPARE(description(label), unmarked);
    QCOMPARE(reader(label)->role(), QAccessible::StaticText);
    QCOMPARE(reader(label)->parent()->text(QAccessible::Name), QString("Sistema periodico degli elementi"));
    QCOMPARE(label->caption(), expected.section(u'(', 1).section(u')', 0, 0));
}

// Each cell says the symbol it shows and its own atomic number, so no two cells
// read the same and none reads its neighbour's.
void tst_Accessibilita::everyCellHasANameOfItsOwn()
{
    auto window = openWindow();
    QSet<QString> names;
    for (int index = 1; index <= 109; ++index) {
        const QString read = name(cell(window.get(), index));
        QVERIFY2(read.contains(QStringLiteral(" (%1), ").arg(cell(window.get(), index)->caption())),
            qPrintable(read));
        QVERIFY2(read.endsWith(QStringLiteral(", numero atomico %1").arg(index)), qPrintable(read));
        QVERIFY2(read.front().isUpper(), qPrintable(read));
        names << read;
    }
    QCOMPARE(names.size(), 109);
    QCOMPARE(cellsDescribed(window.get(), unmarked).size(), 109);
}

// Searches add marks and "Azzera" takes them all off.
void tst_Accessibilita::descriptionsFollowTheMarks()
{
    auto window = openWindow();

    search(window.get(), "Temperatura di fusione", "Maggiore di", "3000");
    const QList<int> hot {6, 74, 75, 76};
    QCOMPARE(cellsDescribed(window.get(), marked), hot);
    QCOMPARE(cellsDescribed(window.get(), unmarked).size(), 109 - 4);

    search(window.get(), "Nome", "", "ferro");
    QCOMPARE(cellsDescribed(window.get(), marked), (QList<int> {6, 26, 74, 75, 76}));

    // Found again, tungsten keeps its mark.
    search(window.get(), "Simbolo", "", "W");
    QCOMPARE(cellsDescribed(window.get(), marked), (QList<int> {6, 26, 74, 75, 76}));

    // A search that finds nothing leaves every description as it was.
    search(window.get(), "Nome", "", "ottone");
    QCOMPARE(cellsDescribed(window.get(), marked), (QList<int> {6, 26, 74, 75, 76}));

    // The description follows the mark through the hover and a trip to the card.
    moveOver(cell(window.get(), 74));
    bringUp(window.get(), "table after the card");
    QCOMPARE(description(cell(window.get(), 74)), marked);

    click(control(window.get(), "Command2"));
    QCOMPARE(cellsDescribed(window.get(), unmarked).size(), 109);
}

void tst_Accessibilita::buttonsSayWhatTheyDo_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char *view, const char *button, const char *expected) {
        QTest::addRow("%s on the %s", button, view) << view << button << QString::fromUtf8(expected);
    };
    row("table", "bottonetesti", "Testi: mostra l'elenco dei testi da leggere");
    row("table", "dom2", "Suggerimento su questa schermata");
    row("table", "tastocerca", "Cerca nella tavola");
    row("table", "Command2", "Azzera la ricerca");
    row("card", "indietro", "Elemento precedente");
    row("card", "avanti", "Elemento successivo");
    row("card", "tdietro", "Indietro: torna alla tavola periodica");
    row("card", "dom", "Legenda della scheda");
    row("titles", "bottonetesti", "Tavola: torna alla tavola periodica");
    row("titles", "dom2", "Suggerimento su questa schermata");
    row("article", "tdietro", "Indietro: torna all'elenco dei testi");
    row("article", "dom2", "Suggerimento su questa schermata");
    row("table after the titles", "bottonetesti", "Testi: mostra l'elenco dei testi da leggere");
    row("table after the card", "bottonetesti", "Testi: mostra l'elenco dei testi da leggere");
}

void tst_Accessibilita::buttonsSayWhatTheyDo()
{
    QFETCH(QString, view);
    QFETCH(QString, button);
    QFETCH(QString, expected);
    auto window = openWindow();
    bringUp(window.get(), view);
    auto *pushButton = control<QPushButton>(window.get(), qPrintable(button));
    QVERIFY(shown(pushButton));
    QCOMPARE(name(pushButton), expected);
    QCOMPARE(reader(pushButton)->role(), QAccessible::Button);
    // One who says aloud what the button shows finds it by its name.
    if (pushButton->text().front().isLetter())
        QVERIFY2(
            expected.startsWith(pushButton->text(), Qt::CaseInsensitive), qPrintable(pushButton->text()));
    // The "?" of the card and that of the other views say different things.
    if (button == u"dom2" || button == u"dom") {
        const char *other = button == u"dom" ? "dom2" : "dom";
        QVERIFY(name(control(window.get(), other)) != expected);
        QVERIFY(description(control(window.get(), other)) != description(pushButton));
    }
}

void tst_Accessibilita::listsAndBoxesSayWhatTheyHold_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("expected");
    QTest::newRow("sceglicerca") << "sceglicerca" << int(QAccessible::ComboBox) << "Proprietà da cercare";
    QTest::newRow("mum") << "mum" << int(QAccessible::ComboBox) << "Tipo di confronto";
    QTest::newRow("testocerca") << "testocerca" << int(QAccessible::EditableText) << "Valore da cercare";
    QTest::newRow("Testox") << "Testox" << int(QAccessible::EditableText) << "Testo dell'articolo";
}

void tst_Accessibilita::listsAndBoxesSayWhatTheyHold()
{
    QFETCH(QString, box);
    QFETCH(int, role);
    QFETCH(QString, expected);
    auto window = openWindow();
    QWidget *widget = control(window.get(), qPrintable(box));
    QCOMPARE(int(reader(widget)->role()), role);
    if (auto *list = qobject_cast<QComboBox *>(widget)) {
        QCOMPARE(labelledBy(list), QStringList {expected});
        // The edit field is read out when it has the focus on the list's behalf.
        QCOMPARE(name(list->lineEdit()), expected);
        // The label that names the list is never drawn.
        for (const auto &[label, relation] : reader(list)->relations(QAccessible::Label))
            QVERIFY(!shown(qobject_cast<QWidget *>(label->object())));
    } else {
        QCOMPARE(name(widget), expected);
    }
}

// A list is read out by the text it shows; it changes as the user picks or types.
void tst_Accessibilita::listsReadOutWhatTheyShow()
{
    auto window = openWindow();
    auto *sceglicerca = control<ui::ComboBox>(window.get(), "sceglicerca");
    auto *mum = control<ui::ComboBox>(window.get(), "mum");
    QCOMPARE(reader(sceglicerca)->text(QAccessible::Value), QString("Nome"));
    pick(sceglicerca, "Peso atomico");
    pick(mum, "Minore di");
    QCOMPARE(reader(sceglicerca)->text(QAccessible::Value), QString("Peso atomico"));
    QCOMPARE(reader(mum)->text(QAccessible::Value), QString("Minore di"));
    typeInto(sceglicerca, "Simbolo");
    QCOMPARE(reader(sceglicerca)->text(QAccessible::Value), QString("Simbolo"));
    QCOMPARE(labelledBy(sceglicerca), QStringList {"Proprietà da cercare"});
}

// A value label reads out what it shows, values or legend, and its description is
// the field, as its tooltip gives it.
void tst_Accessibilita::cardLabelsReadTheirValuesAndNameTheirFields()
{
    const QStringList labels {"tnome", "tnumeroatomico", "tsimbolo", "tpesoatomico", "tnumeridiossidazione",
        "ttemperaturadifusione", "ttemperaturadiebollizione", "tenergiadiionizzazione", "telettronegatività"};
    const QStringList fields {"Nome", "Numero atomico", "Simbolo", "Peso atomico", "Numeri di ossidazione",
        "Temperatura di fusione", "Temperatura di ebollizione", "Energia di ionizzazione",
        "Elettronegatività"};
    auto window = openWindow();
    const auto readOut = [&window, &labels](QAccessible::Text text) {
        QStringList read;
        for (const QString &label : labels)
            read << reader(control(window.get(), qPrintable(label)))->text(text);
        return read;
    };

    click(cell(window.get(), 26));
    QCOMPARE(readOut(QAccessible::Name), cardCaptions(window.get()));
    QCOMPARE(readOut(QAccessible::Name).first(), QString("ferro"));
    QCOMPARE(readOut(QAccessible::Description), fields);
    click(control(window.get(), "avanti"));
    QCOMPARE(readOut(QAccessible::Name).first(), QString("cobalto"));
    QCOMPARE(readOut(QAccessible::Name), cardCaptions(window.get()));
    click(control(window.get(), "dom"));
    QCOMPARE(readOut(QAccessible::Name).first(), QString("-Nome"));
    QCOMPARE(readOut(QAccessible::Name), cardCaptions(window.get()));
    QCOMPARE(readOut(QAccessible::Description), fields);
    for (const QString &label : labels)
        QCOMPARE(reader(control(window.get(), qPrintable(label)))->role(), QAccessible::StaticText);
}

void tst_Accessibilita::framesAreNamedByTheirCaptions()
{
    auto window = openWindow();
    QCOMPARE(name(control(window.get(), "sistema")), QString("Sistema periodico degli elementi"));
    QCOMPARE(name(control(window.get(), "elemento")), QString("Elemento"));
    QCOMPARE(name(control(window.get(), "testi")), QString("Testi"));
    QCOMPARE(name(control(window.get(), "articoli")), QString("Articolo"));
    QCOMPARE(name(window.get()), QString("Tavola degli elementi"));
}

TAVOLA_TEST_MAIN(tst_Accessibilita)
#include "tst_accessibilita.moc"
