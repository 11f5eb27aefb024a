// What a screen reader learns of the window through Qt's accessibility: the names,
// descriptions and roles of the cells, the buttons, the lists, the boxes and the card,
// and the press action that opens a cell or a title as a click does.
// Qt announces changes only to a screen reader that listens, which the offscreen
// platform has none of; tests/screen_reader.py hears them over AT-SPI, and
// tests/orca.py what Orca says of them. Here, what a notification is to tell is its
// name.

#include "harness.h"

#include "toolkit/focuswheelcombobox.h"
#include "toolkit/label.h"
#include "toolkit/labelbutton.h"

#include <QAccessible>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif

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

// A label or a label button, such as "cell26" or "title0".
QWidget *labelCalled(const QWidget *window, const QString &label)
{
    return control(window, qPrintable(label));
}

QAccessibleActionInterface *actions(QWidget *control)
{
    QAccessibleActionInterface *found = reader(control)->actionInterface();
    if (!found)
        qFatal("%s has no actions", qPrintable(control->objectName()));
    return found;
}

// As a screen reader, voice control or a switch does it, with no pointer.
void pressThroughTheReader(QWidget *control)
{
    actions(control)->doAction(QAccessibleActionInterface::pressAction());
}

// What a screen reader reads of the window's focus: the name and description of the
// control the window reports as focused, and whether that control reads as focused.
// Of a cell's name, the element and its number, up to where it stands.
QString accessibleFocus(QWidget *window)
{
    const QAccessibleInterface *focus = reader(window)->focusChild();
    if (!focus)
        return QStringLiteral("nothing focused");
    return QStringLiteral("%1 / %2%3")
        .arg(focus->text(QAccessible::Name).section(QStringLiteral(", periodo "), 0, 0),
            focus->text(QAccessible::Description),
            focus->state().focused ? QString() : QStringLiteral(" (not focused)"));
}

// Whether any of the window's notifications, which a screen reader reads when one is
// reported as shown, is on the screen: one left shown would lie, blank, over the view
// and take its clicks.
bool aNotificationShows(QWidget *window)
{
    for (QWidget *widget : window->findChildren<QWidget *>())
        if (reader(widget)->role() == QAccessible::Notification && widget->isVisible())
            return true;
    return false;
}

// What the notification of that name was last given to tell a screen reader.
QString toldBy(QWidget *window, const char *announcer)
{
    QWidget *notification = control(window, announcer);
    if (reader(notification)->role() != QAccessible::Notification)
        failTest(QStringLiteral("%1 is no notification").arg(QString::fromUtf8(announcer)));
    return name(notification);
}

// The card's element as a screen reader is told it, and the legend.
const QString cobaltTold = QStringLiteral(
    "cobalto, numero atomico 27, simbolo Co, peso atomico 58,93, numeri di ossidazione +2 +3, "
    "temperatura di fusione 1495 gradi Celsius, temperatura di ebollizione 2870 gradi Celsius, "
    "energia di ionizzazione 758 kilojoule per mole, elettronegatività 1,8");
const QString legendTold = QStringLiteral(
    "Legenda: nome, numero atomico, simbolo, peso atomico in unità di massa atomica, numeri di ossidazione, "
    "temperatura di fusione in gradi Celsius, temperatura di ebollizione in gradi Celsius, energia di "
    "ionizzazione in kilojoule per mole, elettronegatività secondo Pauling");

} // namespace

class tst_Accessibility : public QObject {
    Q_OBJECT
private slots:
    void cellsNameTheirElements_data();
    void cellsNameTheirElements();
    void theCellsAreATableOfPeriodsAndGroups();
    void askingForTheFocusMovesTheKeyboard_data();
    void askingForTheFocusMovesTheKeyboard();
    void everyCellHasANameOfItsOwn();
    void descriptionsFollowTheMarks();
    void buttonsSayWhatTheyDo_data();
    void buttonsSayWhatTheyDo();
    void listsAndBoxesSayWhatTheyHold_data();
    void listsAndBoxesSayWhatTheyHold();
    void listsReadOutWhatTheyShow();
    void cardLabelsReadTheirValuesAndNameTheirFields();
    void framesAreNamedByTheirCaptions();
    void theWindowReadsAsAWindow();
    void theTitlesAreAList();
    void aSwitchOfViewsIsTold_data();
    void aSwitchOfViewsIsTold();
    void onlyCellsAndTitlesOnScreenOfferThePress_data();
    void onlyCellsAndTitlesOnScreenOfferThePress();
    void pressingOpensWhatAClickOpens_data();
    void pressingOpensWhatAClickOpens();
    void theFocusFollowsTheKeyboard_data();
    void theFocusFollowsTheKeyboard();
    void theSearchSaysWhatItFound_data();
    void theSearchSaysWhatItFound();
    void theCardTellsItsElement_data();
    void theCardTellsItsElement();
    void aKeyHeldOnPreviousIsToldAsItIsLetGo();
    void toldAfterTheFocusMoves_data();
    void toldAfterTheFocusMoves();
    void theHelpIsTold_data();
    void theHelpIsTold();
    void anArticleTellsItsTitle_data();
    void anArticleTellsItsTitle();
};

void tst_Accessibility::cellsNameTheirElements_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    const auto row = [](const char *name, int index, const char *expected, int row, int column) {
        QTest::newRow(name) << index << QString::fromUtf8(expected) << row << column;
    };
    row("hydrogen", 1, "Idrogeno (H), numero atomico 1, periodo 1, gruppo 1, elemento dei gruppi principali",
        0, 0);
    row("helium", 2, "Elio (He), numero atomico 2, periodo 1, gruppo 18, elemento dei gruppi principali", 0,
        17);
    row("sodium", 11,
        "Sodio (Na), numero atomico 11, periodo 3, gruppo 1, metallo alcalino o alcalino-terroso", 2, 0);
    row("iron", 26, "Ferro (Fe), numero atomico 26, periodo 4, gruppo 8, elemento di transizione", 3, 7);
    row("lanthanum", 57, "Lantanio (La), numero atomico 57, periodo 6, gruppo 3, elemento di transizione", 5,
        2);
    row("cerium", 58,
        "Cerio (Ce), numero atomico 58, periodo 6, serie dei lantanidi, elemento di transizione interna", 7,
        4);
    row("tungsten", 74, "Wolframio (W), numero atomico 74, periodo 6, gruppo 6, elemento di transizione", 5,
        5);
    row("bismuth", 83,
        "Bismuto (Bi), numero atomico 83, periodo 6, gruppo 15, elemento dei gruppi principali", 5, 14);
    row("einsteinium", 99,
        "Einsteinio (Es), numero atomico 99, periodo 7, serie degli attinidi, elemento di transizione "
        "interna",
        8, 13);
    row("seaborgium", 106, "Seaborgio (Sg), numero atomico 106, periodo 7, gruppo 6, elemento di transizione",
        6, 5);
    row("meitnerium", 109, "Meitnerio (Mt), numero atomico 109, periodo 7, gruppo 9, elemento di transizione",
        6, 8);
}

// A cell is a button, which takes the focus and can be pressed, held by a cell of the
// table in its period's row and its group's column (a lanthanide's or an actinide's
// in the column it is drawn in), read by the button's name. A screen reader reads the
// focused button alone, and a row of cells only where a cell itself is focused.
void tst_Accessibility::cellsNameTheirElements()
{
    QFETCH(int, index);
    QFETCH(QString, expected);
    QFETCH(int, row);
    QFETCH(int, column);
    auto window = openWindow();
    LabelButton *label = cell(window.get(), index);
    QCOMPARE(name(label), expected);
    QCOMPARE(description(label), unmarked);
    QCOMPARE(reader(label)->role(), QAccessible::Button);
    QVERIFY(!reader(label)->tableCellInterface());
    QVERIFY(
        reader(label)->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QAccessibleInterface *holder = reader(label)->parent();
    QCOMPARE(holder->role(), QAccessible::Cell);
    QCOMPARE(holder->text(QAccessible::Name), expected);
    QCOMPARE(holder->childCount(), 1);
    QCOMPARE(holder->child(0), reader(label));
    QCOMPARE(holder->indexOfChild(reader(label)), 0);
    QCOMPARE(holder->rect(), reader(label)->rect());
    QVERIFY(!holder->state().focusable);
    QAccessibleTableCellInterface *place = holder->tableCellInterface();
    QVERIFY(place);
    QCOMPARE(place->rowIndex(), row);
    QCOMPARE(place->columnIndex(), column);
    QCOMPARE(place->table(), holder->parent());
    QCOMPARE(holder->parent()->text(QAccessible::Name), QString("Tavola periodica"));
    QCOMPARE(
        holder->parent()->parent()->text(QAccessible::Name), QString("Sistema periodico degli elementi"));
    QCOMPARE(label->text(), expected.section(u'(', 1).section(u')', 0, 0));
}

// The table has nine rows, the periods and the two series, and eighteen columns, the
// groups; its children are its cells row by row, an empty cell where no element
// stands, so that every row and column can be asked for.
void tst_Accessibility::theCellsAreATableOfPeriodsAndGroups()
{
    auto window = openWindow();
    QAccessibleInterface *table = reader(control(window.get(), "cellTable"));
    QCOMPARE(table->role(), QAccessible::Table);
    QAccessibleTableInterface *grid = table->tableInterface();
    QVERIFY(grid);
    QCOMPARE(grid->rowCount(), 9);
    QCOMPARE(grid->columnCount(), 18);
    QCOMPARE(table->childCount(), 9 * 18);
    QCOMPARE(grid->rowDescription(0), QString("Periodo 1"));
    QCOMPARE(grid->rowDescription(6), QString("Periodo 7"));
    QCOMPARE(grid->rowDescription(7), QString("Serie dei lantanidi"));
    QCOMPARE(grid->rowDescription(8), QString("Serie degli attinidi"));
    QCOMPARE(grid->columnDescription(0), QString("Gruppo 1"));
    QCOMPARE(grid->columnDescription(17), QString("Gruppo 18"));
    QMap<int, int> elements;
    int empty = 0;
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < 18; ++column) {
            QAccessibleInterface *at = grid->cellAt(row, column);
            QVERIFY(at);
            QCOMPARE(at->role(), QAccessible::Cell);
            QCOMPARE(at->tableCellInterface()->rowIndex(), row);
            QCOMPARE(at->tableCellInterface()->columnIndex(), column);
            QCOMPARE(at->parent(), table);
            QCOMPARE(table->indexOfChild(at), row * 18 + column);
            QCOMPARE(table->child(row * 18 + column), at);
            if (at->text(QAccessible::Name).isEmpty()) {
                ++empty;
                QVERIFY(at->rect().isEmpty());
                continue;
            }
            const int number = at->text(QAccessible::Name).section(u',', 1, 1).section(u' ', -1).toInt();
            QCOMPARE(at->child(0)->object(), cell(window.get(), number));
            QCOMPARE(at->child(0)->parent(), at);
            ++elements[number];
        }
    QCOMPARE(elements.size(), lastElement);
    QCOMPARE(empty, 9 * 18 - lastElement);
    QCOMPARE(grid->cellAt(0, 3)->text(QAccessible::Name), QString());
    QCOMPARE(grid->cellAt(0, 3)->childCount(), 0);
    QCOMPARE(grid->cellAt(3, 7)->child(0)->object(), cell(window.get(), 26));
    QCOMPARE(grid->cellAt(9, 0), nullptr);
    QCOMPARE(grid->cellAt(0, 18), nullptr);
    const QPoint overIron = cell(window.get(), 26)->mapToGlobal(QPoint(8, 8));
    QCOMPARE(table->childAt(overIron.x(), overIron.y()), grid->cellAt(3, 7));
    QCOMPARE(grid->cellAt(3, 7)->childAt(overIron.x(), overIron.y())->object(), cell(window.get(), 26));
}

// Asking for the focus on a cell or a title, as a screen reader does, moves the
// keyboard there and marks it, from outside the cells or from another cell.
void tst_Accessibility::askingForTheFocusMovesTheKeyboard_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("thenOneOn");
    QTest::newRow("a cell") << "table" << QStringList {"cell26"} << "cell27";
    QTest::newRow("a cell, then another") << "table" << QStringList {"cell26", "cell92"} << "cell93";
    QTest::newRow("hydrogen, then hassium") << "table" << QStringList {"cell1", "cell108"} << "cell109";
    QTest::newRow("a title, then another") << "titles" << QStringList {"title3", "title8"} << "title9";
}

// Then Right on the cells, or Down on the titles, goes on from there.
void tst_Accessibility::askingForTheFocusMovesTheKeyboard()
{
    QFETCH(QString, view);
    QFETCH(QStringList, asked);
    QFETCH(QString, thenOneOn);
    auto window = openWindow();
    openView(window.get(), view);
    for (const QString &label : asked) {
        auto *button = control<LabelButton>(window.get(), qPrintable(label));
        actions(button)->doAction(QAccessibleActionInterface::setFocusAction());
        QCOMPARE(focused(), label);
        QVERIFY(reader(button)->state().focused);
        QCOMPARE(button->focusPolicy(), Qt::TabFocus);
        QVERIFY(view == u"table" ? button->frameColor().isValid() : button->underlined());
        QCOMPARE(viewShown(window.get()), view);
    }
    typeKey(window.get(), view == u"table" ? Qt::Key_Right : Qt::Key_Down);
    QCOMPARE(focused(), thenOneOn);
}

// Each cell says the symbol it shows and its own atomic number, so no two cells
// read the same and none reads its neighbour's.
void tst_Accessibility::everyCellHasANameOfItsOwn()
{
    auto window = openWindow();
    QSet<QString> names;
    for (int index = 1; index <= 109; ++index) {
        const QString read = name(cell(window.get(), index));
        QVERIFY2(read.contains(QStringLiteral(" (%1), ").arg(cell(window.get(), index)->text())),
            qPrintable(read));
        QVERIFY2(read.contains(QStringLiteral(", numero atomico %1, periodo ").arg(index)), qPrintable(read));
        QVERIFY2(read.front().isUpper(), qPrintable(read));
        names << read;
    }
    QCOMPARE(names.size(), 109);
    QCOMPARE(cellsDescribed(window.get(), unmarked).size(), 109);
}

// Searches add marks and "Azzera" takes them all off.
void tst_Accessibility::descriptionsFollowTheMarks()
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
    openView(window.get(), "table after the card");
    QCOMPARE(description(cell(window.get(), 74)), marked);

    click(control(window.get(), "resetButton"));
    QCOMPARE(cellsDescribed(window.get(), unmarked).size(), 109);
}

void tst_Accessibility::buttonsSayWhatTheyDo_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char *view, const char *button, const char *expected) {
        QTest::addRow("%s on the %s", button, view) << view << button << QString::fromUtf8(expected);
    };
    row("table", "textsButton", "Testi: mostra l'elenco dei testi da leggere");
    row("table", "hintButton", "Suggerimento su questa schermata");
    row("table", "searchButton", "Cerca nella tavola");
    row("table", "resetButton", "Azzera la ricerca");
    row("card", "previousButton", "Elemento precedente");
    row("card", "nextButton", "Elemento successivo");
    row("card", "backButton", "Indietro: torna alla tavola periodica");
    row("card", "legendButton", "Legenda della scheda");
    row("titles", "textsButton", "Tavola: torna alla tavola periodica");
    row("titles", "hintButton", "Suggerimento su questa schermata");
    row("article", "backButton", "Indietro: torna all'elenco dei testi");
    row("article", "hintButton", "Suggerimento su questa schermata");
    row("table after the titles", "textsButton", "Testi: mostra l'elenco dei testi da leggere");
    row("table after the card", "textsButton", "Testi: mostra l'elenco dei testi da leggere");
}

void tst_Accessibility::buttonsSayWhatTheyDo()
{
    QFETCH(QString, view);
    QFETCH(QString, button);
    QFETCH(QString, expected);
    auto window = openWindow();
    openView(window.get(), view);
    auto *pushButton = control<QPushButton>(window.get(), qPrintable(button));
    QVERIFY(shown(pushButton));
    QCOMPARE(name(pushButton), expected);
    QCOMPARE(reader(pushButton)->role(), QAccessible::Button);
    // One who says aloud what the button shows finds it by its name.
    if (pushButton->text().front().isLetter())
        QVERIFY2(
            expected.startsWith(pushButton->text(), Qt::CaseInsensitive), qPrintable(pushButton->text()));
    // The "?" of the card and that of the other views say different things.
    if (button == u"hintButton" || button == u"legendButton") {
        const char *other = button == u"legendButton" ? "hintButton" : "legendButton";
        QVERIFY(name(control(window.get(), other)) != expected);
        QVERIFY(description(control(window.get(), other)) != description(pushButton));
    }
}

void tst_Accessibility::listsAndBoxesSayWhatTheyHold_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("expected");
    QTest::newRow("propertyList") << "propertyList" << int(QAccessible::ComboBox) << "Proprietà da cercare";
    QTest::newRow("comparisonList") << "comparisonList" << int(QAccessible::ComboBox) << "Tipo di confronto";
    QTest::newRow("valueBox") << "valueBox" << int(QAccessible::EditableText) << "Valore da cercare";
    QTest::newRow("articleBox") << "articleBox" << int(QAccessible::EditableText) << "Testo dell'articolo";
}

void tst_Accessibility::listsAndBoxesSayWhatTheyHold()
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
void tst_Accessibility::listsReadOutWhatTheyShow()
{
    auto window = openWindow();
    auto *propertyList = control<FocusWheelComboBox>(window.get(), "propertyList");
    auto *comparisonList = control<FocusWheelComboBox>(window.get(), "comparisonList");
    QCOMPARE(reader(propertyList)->text(QAccessible::Value), QString("Nome"));
    pick(propertyList, "Peso atomico");
    pick(comparisonList, "Minore di");
    QCOMPARE(reader(propertyList)->text(QAccessible::Value), QString("Peso atomico"));
    QCOMPARE(reader(comparisonList)->text(QAccessible::Value), QString("Minore di"));
    typeInto(propertyList, "Simbolo");
    QCOMPARE(reader(propertyList)->text(QAccessible::Value), QString("Simbolo"));
    QCOMPARE(labelledBy(propertyList), QStringList {"Proprietà da cercare"});
}

// A value label reads out what it shows, values or legend, and its description is
// the field, as its tooltip gives it, and the unit of a value that has one.
void tst_Accessibility::cardLabelsReadTheirValuesAndNameTheirFields()
{
    const QStringList fields {"Nome", "Numero atomico", "Simbolo", "Peso atomico, in unità di massa atomica",
        "Numeri di ossidazione", "Temperatura di fusione, in gradi Celsius",
        "Temperatura di ebollizione, in gradi Celsius", "Energia di ionizzazione, in kilojoule per mole",
        "Elettronegatività"};
    auto window = openWindow();
    const auto readOut = [&window](QAccessible::Text text) {
        QStringList read;
        for (const QString &label : cardValueLabels)
            read << reader(control(window.get(), qPrintable(label)))->text(text);
        return read;
    };

    click(cell(window.get(), 26));
    QCOMPARE(readOut(QAccessible::Name), cardCaptions(window.get()));
    QCOMPARE(readOut(QAccessible::Name).first(), QString("ferro"));
    QCOMPARE(readOut(QAccessible::Description), fields);
    click(control(window.get(), "nextButton"));
    QCOMPARE(readOut(QAccessible::Name).first(), QString("cobalto"));
    QCOMPARE(readOut(QAccessible::Name), cardCaptions(window.get()));
    click(control(window.get(), "legendButton"));
    QCOMPARE(readOut(QAccessible::Name).first(), QString("-Nome"));
    QCOMPARE(readOut(QAccessible::Name), cardCaptions(window.get()));
    QCOMPARE(readOut(QAccessible::Description), fields);
    for (const QString &label : cardValueLabels) {
        QCOMPARE(reader(control(window.get(), qPrintable(label)))->role(), QAccessible::StaticText);
        QCOMPARE(control(window.get(), qPrintable(label))->toolTip(),
            fields[cardValueLabels.indexOf(label)].section(u',', 0, 0));
    }
}

void tst_Accessibility::framesAreNamedByTheirCaptions()
{
    auto window = openWindow();
    QCOMPARE(name(control(window.get(), "tableFrame")), QString("Sistema periodico degli elementi"));
    QCOMPARE(name(control(window.get(), "cardFrame")), QString("Elemento"));
    QCOMPARE(name(control(window.get(), "titlesFrame")), QString("Testi"));
    QCOMPARE(name(control(window.get(), "articleFrame")), QString("Articolo"));
    QCOMPARE(name(window.get()), QString("Tavola degli elementi"));
}

// The titles are the items of a list that holds them alone, in their order, so that
// a screen reader tells each title's place among the ten.
void tst_Accessibility::theTitlesAreAList()
{
    auto window = openWindow();
    openTitles(window.get());
    QAccessibleInterface *list = reader(title(window.get(), 0))->parent();
    QCOMPARE(list->role(), QAccessible::List);
    QCOMPARE(list->parent(), reader(control(window.get(), "titlesFrame")));
    QCOMPARE(list->childCount(), 10);
    for (int index = 0; index < 10; ++index) {
        QAccessibleInterface *item = list->child(index);
        QCOMPARE(item->object(), title(window.get(), index));
        QCOMPARE(item->role(), QAccessible::ListItem);
        QCOMPARE(list->indexOfChild(item), index);
    }
    QCOMPARE(list->child(1)->text(QAccessible::Name), QString("Periodi"));
    QVERIFY(!list->state().invisible);
    QCOMPARE(list->rect().topLeft(), title(window.get(), 0)->mapToGlobal(QPoint(0, 0)));
}

// A window, which AT-SPI calls a frame, rather than a plain part of one.
void tst_Accessibility::theWindowReadsAsAWindow()
{
    auto window = openWindow();
    QCOMPARE(reader(window.get())->role(), QAccessible::Window);
    QCOMPARE(reader(window.get())->parent()->role(), QAccessible::Application);
}

// Leaving a view for the titles or the table tells which has come; the window tells
// nothing as it opens. The card and the article tell what they show.
void tst_Accessibility::aSwitchOfViewsIsTold_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("told");
    const QString titlesShown = QStringLiteral("È mostrato l'elenco dei testi");
    const QString titlesAgain = QStringLiteral("È di nuovo mostrato l'elenco dei testi");
    const QString tableAgain = QStringLiteral("È di nuovo mostrata la tavola periodica");
    QTest::newRow("Testi on the table") << "table"
                                        << "textsButton" << titlesShown;
    QTest::newRow("Tavola on the titles") << "titles"
                                          << "textsButton" << tableAgain;
    QTest::newRow("Indietro on the card") << "card"
                                          << "backButton" << tableAgain;
    QTest::newRow("Indietro on the article") << "article"
                                             << "backButton" << titlesAgain;
}

void tst_Accessibility::aSwitchOfViewsIsTold()
{
    QFETCH(QString, from);
    QFETCH(QString, button);
    QFETCH(QString, told);
    auto window = openWindow();
    QCOMPARE(toldBy(window.get(), "windowAnnouncer"), QString());
    openView(window.get(), from);
    click(control(window.get(), qPrintable(button)));
    QCOMPARE(toldBy(window.get(), "windowAnnouncer"), told);
}

void tst_Accessibility::onlyCellsAndTitlesOnScreenOfferThePress_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("onScreen");
    QTest::addColumn<bool>("pressable");
    QTest::addColumn<bool>("tabStop");
    const auto row = [](const char *view, const char *label, bool onScreen, bool pressable, bool tabStop) {
        QTest::addRow("%s on the %s", label, view) << view << label << onScreen << pressable << tabStop;
    };
    // The cells' one stop is the cell of the element the card last showed, the
    // titles' the title last opened.
    row("table", "cell1", true, true, true);
    row("table", "cell26", true, true, false);
    row("table", "cell109", true, true, false);
    row("table after the card", "cell26", true, true, true);
    row("titles", "title0", true, true, true);
    row("titles", "title9", true, true, false);
    for (const QString &value : cardValueLabels)
        row("card", qPrintable(value), true, false, false);
    row("card", "makersMark", true, false, false);
    row("table with the hint", "tableHint", true, false, false);
    row("titles with the hint", "titlesHint", true, false, false);
    row("article", "articleTitle", true, false, false);
    // No click reaches a cell or a title the view hides, and neither does a press.
    row("card", "cell26", false, false, false);
    row("titles", "cell26", false, false, false);
    row("article", "cell26", false, false, false);
    row("table", "title0", false, false, true);
    row("card", "title0", false, false, true);
    row("article", "title0", false, false, true);
}

void tst_Accessibility::onlyCellsAndTitlesOnScreenOfferThePress()
{
    QFETCH(QString, view);
    QFETCH(QString, label);
    QFETCH(bool, onScreen);
    QFETCH(bool, pressable);
    QFETCH(bool, tabStop);
    auto window = openWindow();
    openView(window.get(), view);
    QWidget *found = labelCalled(window.get(), label);
    QCOMPARE(shown(found), onScreen);
    QStringList offered;
    if (pressable)
        offered << QAccessibleActionInterface::setFocusAction() << QAccessibleActionInterface::pressAction();
    QCOMPARE(actions(found)->actionNames(), offered);
    // The press takes no tab stop of its own and leaves a label read as static text,
    // a cell as the button a cell of the table holds, a title as an item of the list.
    QCOMPARE(found->focusPolicy(), tabStop ? Qt::TabFocus : Qt::NoFocus);
    QAccessible::Role role = QAccessible::StaticText;
    if (qobject_cast<LabelButton *>(found))
        role = label.startsWith(u"cell") ? QAccessible::Button : QAccessible::ListItem;
    QCOMPARE(reader(found)->role(), role);
    QVERIFY(reader(found)->state().readOnly);
    if (pressable)
        return;
    // Pressed all the same, it changes nothing.
    const QString viewBefore = viewShown(window.get());
    const QStringList before = snapshot(window.get());
    pressThroughTheReader(found);
    QCOMPARE(viewShown(window.get()), viewBefore);
    QCOMPARE(snapshot(window.get()), before);
}

void tst_Accessibility::pressingOpensWhatAClickOpens_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("shows");
    QTest::addColumn<QString>("caption");
    const auto row
        = [](const char *name, const char *view, const char *label, const char *opened, const char *shows,
              const char *caption) { QTest::newRow(name) << view << label << opened << shows << caption; };
    row("iron", "table", "cell26", "card", "nameValue", "ferro");
    row("hydrogen", "table", "cell1", "card", "nameValue", "idrogeno");
    row("meitnerium", "table", "cell109", "card", "nameValue", "meitnerio");
    row("cerium, back from a card", "table after the card", "cell58", "card", "symbolValue", "Ce");
    row("first title", "titles", "title0", "article", "articleTitle", "La tavola periodica degli elementi");
    row("last title", "titles", "title9", "article", "articleTitle", "Leghe");
}

// The press opens the card or the article, with everything the window shows just as
// a click over the same label leaves it.
void tst_Accessibility::pressingOpensWhatAClickOpens()
{
    QFETCH(QString, view);
    QFETCH(QString, label);
    QFETCH(QString, opened);
    QFETCH(QString, shows);
    QFETCH(QString, caption);
    QStringList afterTheClick;
    {
        auto window = openWindow();
        openView(window.get(), view);
        click(labelCalled(window.get(), label));
        QCOMPARE(viewShown(window.get()), opened);
        afterTheClick = snapshot(window.get());
    }
    auto window = openWindow();
    openView(window.get(), view);
    auto *pressed = control<LabelButton>(window.get(), qPrintable(label));
    QButtonGroup *group = pressed->group();
    QSignalSpy clicks(group, &QButtonGroup::idClicked);
    pressThroughTheReader(pressed);
    QCOMPARE(clicks, (QList<QVariantList> {{group->id(pressed)}}));
    QCOMPARE(viewShown(window.get()), opened);
    QCOMPARE(control<Label>(window.get(), qPrintable(shows))->text(), caption);
    QCOMPARE(name(control(window.get(), qPrintable(shows))), caption);
    QCOMPARE(snapshot(window.get()), afterTheClick);
}

// After each key, the focus a screen reader reads is the keyboard's cell or title,
// which reads as focused, with the search's mark. (The offscreen platform sends no
// events to a reader; tests/screen_reader.py hears the focus move over AT-SPI.)
void tst_Accessibility::theFocusFollowsTheKeyboard_data()
{
    QTest::addColumn<bool>("ironMarked");
    QTest::addColumn<QString>("view");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QStringList>("read");
    const QString hydrogen = QStringLiteral("Idrogeno (H), numero atomico 1 / ") + unmarked;
    const QStringList toCalcium {hydrogen, "Berillio (Be), numero atomico 4 / " + unmarked,
        "Magnesio (Mg), numero atomico 12 / " + unmarked, "Calcio (Ca), numero atomico 20 / " + unmarked};
    QTest::newRow("entering the cells") << false << "table" << QList<int>() << QStringList {hydrogen};
    QTest::newRow("on to krypton") << false << "table"
                                   << QList<int> {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_End}
                                   << (toCalcium
                                          + QStringList {"Cripton (Kr), numero atomico 36 / " + unmarked});
    QList<int> toIron {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down};
    QStringList iron = toCalcium;
    for (const char *element : {"Scandio (Sc), numero atomico 21", "Titanio (Ti), numero atomico 22",
             "Vanadio (V), numero atomico 23", "Cromo (Cr), numero atomico 24",
             "Manganese (Mn), numero atomico 25"}) {
        toIron << Qt::Key_Right;
        iron << QString::fromUtf8(element) + " / " + unmarked;
    }
    toIron << Qt::Key_Right;
    QTest::newRow("iron, marked by the search")
        << true << "table" << toIron << (iron + QStringList {"Ferro (Fe), numero atomico 26 / " + marked});
    QTest::newRow("a key that leads nowhere") << false << "table" << QList<int> {Qt::Key_Up, Qt::Key_Home}
                                              << QStringList {hydrogen, hydrogen, hydrogen};
    QTest::newRow("entering the titles")
        << false << "titles" << QList<int> {Qt::Key_Down, Qt::Key_End}
        << QStringList {"La tavola periodica degli elementi / ", "Periodi / ", "Leghe / "};
}

void tst_Accessibility::theFocusFollowsTheKeyboard()
{
    QFETCH(bool, ironMarked);
    QFETCH(QString, view);
    QFETCH(QList<int>, keys);
    QFETCH(QStringList, read);
    auto window = openWindow();
    // By the name the property list shows as the window opens.
    if (ironMarked) {
        typeInto(control(window.get(), "valueBox"), "ferro");
        click(control(window.get(), "searchButton"));
    }
    if (view == u"titles")
        openTitles(window.get());
    else
        click(control(window.get(), "valueBox"));
    typeKey(window.get(), Qt::Key_Tab, view == u"titles" ? Qt::NoModifier : Qt::ShiftModifier);
    QStringList wasRead {accessibleFocus(window.get())};
    for (const int key : keys) {
        typeKey(window.get(), Qt::Key(key));
        wasRead << accessibleFocus(window.get());
    }
    QCOMPARE(wasRead, read);
}

// After a search that finds something, the search's notification names what it
// found, for a screen reader to be told; no notification shows on the screen. A
// search that finds nothing leaves it unnamed, and its box speaks instead. That Orca
// speaks it, and after the focus has moved, is tests/orca.py's to show.
void tst_Accessibility::theSearchSaysWhatItFound_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("comparison");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("heard");
    QTest::newRow("one element") << "Nome"
                                 << "Uguale a"
                                 << "ferro"
                                 << "Trovato 1 elemento: ferro";
    QTest::newRow("four") << "Temperatura di fusione"
                          << "Maggiore di"
                          << "3000"
                          << "Trovati 4 elementi: carbonio, wolframio, renio, osmio";
    QTest::newRow("ten, all named") << "Temperatura di fusione"
                                    << "Minore di"
                                    << "-100"
                                    << QString(
                                           "Trovati 10 elementi: idrogeno, elio, azoto, ossigeno, fluoro, "
                                           "neon, cloro, argo, cripton, xeno");
    QTest::newRow("more than ten") << "Peso atomico"
                                   << "Minore di"
                                   << "56"
                                   << QString("Trovati 26 elementi: idrogeno, elio, litio, berillio, boro, "
                                              "carbonio, azoto, ossigeno, fluoro, neon e altri 16");
    QTest::newRow("nothing found: the box alone") << "Nome"
                                                  << "Uguale a"
                                                  << "Ferro"
                                                  << "";
    QTest::newRow("no number: the box alone") << "Peso atomico"
                                              << "Minore di"
                                              << "ferro"
                                              << "";
    QTest::newRow("no search") << "nome"
                               << "Uguale a"
                               << "ferro"
                               << "";
}

void tst_Accessibility::theSearchSaysWhatItFound()
{
    QFETCH(QString, property);
    QFETCH(QString, comparison);
    QFETCH(QString, value);
    QFETCH(QString, heard);
    auto window = openWindow();
    search(window.get(), property, comparison, value);
    QCOMPARE(toldBy(window.get(), "searchAnnouncer"), heard);
    QVERIFY(!aNotificationShows(window.get()));
}

// Each way to a card tells the element it shows, with every value and its unit; a
// value not given is said so.
void tst_Accessibility::theCardTellsItsElement_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("told");
    QTest::newRow("Return on cobalt's cell") << "Return on the cell after iron" << cobaltTold;
    QTest::newRow("a click on helium's cell")
        << "a click on helium"
        << "elio, numero atomico 2, simbolo He, peso atomico 4,003, numeri di ossidazione non indicati, "
           "temperatura di fusione -272 gradi Celsius, temperatura di ebollizione -269 gradi Celsius, "
           "energia di ionizzazione 2372 kilojoule per mole, elettronegatività non indicata";
    QTest::newRow("a click on > from iron") << "a click on > from iron" << cobaltTold;
    QTest::newRow("Space on < from iron")
        << "Space on < from iron"
        << "manganese, numero atomico 25, simbolo Mn, peso atomico 54,94, numeri di ossidazione +2 +3 +4 +6 "
           "+7, "
           "temperatura di fusione 1244 gradi Celsius, temperatura di ebollizione 1962 gradi Celsius, "
           "energia di ionizzazione 717 kilojoule per mole, elettronegatività 1,5";
    QTest::newRow("a click on < from hydrogen, which stays")
        << "a click on < from hydrogen"
        << "idrogeno, numero atomico 1, simbolo H, peso atomico 1,008, numeri di ossidazione -1 +1, "
           "temperatura di fusione -259 gradi Celsius, temperatura di ebollizione -253 gradi Celsius, "
           "energia di ionizzazione 1312 kilojoule per mole, elettronegatività 2,1";
}

void tst_Accessibility::theCardTellsItsElement()
{
    QFETCH(QString, way);
    QFETCH(QString, told);
    auto window = openWindow();
    if (way == u"Return on the cell after iron") {
        enterCells(window.get(), 26);
        typeKey(window.get(), Qt::Key_Right);
        typeKey(window.get(), Qt::Key_Return);
    } else if (way == u"a click on helium") {
        click(cell(window.get(), 2));
    } else if (way == u"a click on > from iron") {
        openCard(window.get(), 26);
        click(control(window.get(), "nextButton"));
    } else if (way == u"Space on < from iron") {
        openCard(window.get(), 26);
        control(window.get(), "backButton")->setFocus();
        typeKey(window.get(), Qt::Key_Tab);
        QCOMPARE(focused(), QString("previousButton"));
        typeKey(window.get(), Qt::Key_Space);
    } else {
        openCard(window.get(), 1);
        click(control(window.get(), "previousButton"));
    }
    QCOMPARE(toldBy(window.get(), "cardAnnouncer"), told);
}

// While a key is held on "<", the card steps back at each auto-repeat and tells
// nothing; the release steps forward, Return's click as it is let go steps back
// again, and the card tells where it has come to.
void tst_Accessibility::aKeyHeldOnPreviousIsToldAsItIsLetGo()
{
    auto window = openWindow();
    openCard(window.get(), 27);
    control(window.get(), "previousButton")->setFocus();
    pressKey(Qt::Key_Return);
    for (int repeat = 0; repeat < 3; ++repeat) {
        QCOMPARE(toldBy(window.get(), "cardAnnouncer"), cobaltTold);
        releaseKey(Qt::Key_Return, true);
        pressKey(Qt::Key_Return, true);
    }
    QCOMPARE(toldBy(window.get(), "cardAnnouncer"), cobaltTold);
    QCOMPARE(cardCaptions(window.get()).first(), QString("vanadio"));
    releaseKey(Qt::Key_Return);
    QCOMPARE(cardCaptions(window.get()).first(), QString("vanadio"));
    QVERIFY(toldBy(window.get(), "cardAnnouncer").startsWith(QStringLiteral("vanadio, numero atomico 23, ")));
}

namespace {

// The accessibility events Qt sends a screen reader while the recorder lives, in
// order: "focus NAME" where the focus moves onto a control, "told TEXT" where a text
// is told, by a notification shown (Qt 6.4) or an announcement (Qt 6.8 and later).
class EventRecorder {
public:
    EventRecorder()
    {
        recorded().clear();
        QAccessible::installUpdateHandler(&EventRecorder::record);
        QAccessible::setActive(true);
    }
    ~EventRecorder()
    {
        QAccessible::installUpdateHandler(nullptr);
        QAccessible::setActive(false);
    }
    EventRecorder(const EventRecorder &) = delete;
    EventRecorder &operator=(const EventRecorder &) = delete;

    static QStringList &recorded()
    {
        static QStringList events;
        return events;
    }

private:
    static void record(QAccessibleEvent *event)
    {
        QAccessibleInterface *source = event->accessibleInterface();
        if (event->type() == QAccessible::Focus && event->object())
            recorded() << QStringLiteral("focus ") + event->object()->objectName();
        else if (event->type() == QAccessible::ObjectShow && source
            && source->role() == QAccessible::Notification)
            recorded() << QStringLiteral("told ") + source->text(QAccessible::Name).section(u',', 0, 0);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        else if (event->type() == QAccessible::Announcement)
            recorded() << QStringLiteral("told ")
                    + static_cast<QAccessibleAnnouncementEvent *>(event)->message().section(u',', 0, 0);
#endif
    }
};

} // namespace

// What a key or a click changes elsewhere in the window is told once the focus has
// moved where that key or click moves it, so that a screen reader says it last; the
// events Qt sends are recorded from the action on, and the text of each told up to
// its first comma.
void tst_Accessibility::toldAfterTheFocusMoves_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("events");
    // The focus passes "?" as the table hides.
    const QStringList ontoTheCard {"focus hintButton", "focus backButton", "told ferro"};
    QTest::newRow("Return on iron's cell") << "Return on iron's cell" << ontoTheCard;
    QTest::newRow("a click on iron's cell") << "a click on iron's cell" << ontoTheCard;
    QTest::newRow("Space on > from iron") << "Space on > from iron" << QStringList {"told cobalto"};
    QTest::newRow("Space on < from iron") << "Space on < from iron" << QStringList {"told manganese"};
    QTest::newRow("Return on the first title")
        << "Return on the first title"
        << QStringList {"focus hintButton", "told La tavola periodica degli elementi"};
    QTest::newRow("Space on cerca") << "Space on cerca" << QStringList {"told Trovato 1 elemento: ferro"};
    QTest::newRow("Return on Indietro of the card")
        << "Return on Indietro of the card"
        << QStringList {"focus valueBox", "told È di nuovo mostrata la tavola periodica"};
    QTest::newRow("Return on Testi") << "Return on Testi"
                                     << QStringList {"told È mostrato l'elenco dei testi"};
}

void tst_Accessibility::toldAfterTheFocusMoves()
{
    QFETCH(QString, action);
    QFETCH(QStringList, events);
    auto window = openWindow();
    if (action == u"Return on iron's cell") {
        enterCells(window.get(), 26);
    } else if (action.startsWith(u"Space on ") && action.endsWith(u" from iron")) {
        openCard(window.get(), 26);
        control(window.get(), action.contains(u'>') ? "nextButton" : "previousButton")->setFocus();
    } else if (action == u"Return on the first title") {
        openTitles(window.get());
        typeKey(window.get(), Qt::Key_Tab);
    } else if (action == u"Space on cerca") {
        typeInto(control(window.get(), "valueBox"), "ferro");
        control(window.get(), "searchButton")->setFocus();
    } else if (action == u"Return on Indietro of the card") {
        openCard(window.get(), 26);
        control(window.get(), "backButton")->setFocus();
    } else if (action == u"Return on Testi") {
        control(window.get(), "textsButton")->setFocus();
    }
    if (!QAccessible::isActive())
        QSKIP("Qt sends accessibility events only where a screen reader could listen: the test "
              "accessibility_events runs this on an X server and a D-Bus session of its own");
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    EventRecorder recorder;
    if (action == u"a click on iron's cell")
        click(cell(window.get(), 26));
    else
        typeKey(window.get(), action.startsWith(u"Space") ? Qt::Key_Space : Qt::Key_Return);
    QTRY_VERIFY(!EventRecorder::recorded().filter(QRegularExpression("^told ")).isEmpty());
    QCoreApplication::processEvents();
    QCOMPARE(EventRecorder::recorded(), events);
}

// Each "?" tells its hint as it shows, the table's the credit line after it, and the
// card's "?" its legend in words, where the card shows captions.
void tst_Accessibility::theHelpIsTold_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("announcer");
    QTest::addColumn<QStringList>("told");
    QTest::newRow("table") << "table"
                           << "hintButton"
                           << "tableAnnouncer" << QStringList {tableHintText, creditText};
    QTest::newRow("titles") << "titles"
                            << "hintButton"
                            << "titlesAnnouncer" << QStringList {titlesHintText};
    QTest::newRow("article") << "article"
                             << "hintButton"
                             << "articleAnnouncer" << QStringList {articleHintText};
    QTest::newRow("card") << "card"
                          << "legendButton"
                          << "cardAnnouncer" << QStringList {legendTold};
}

void tst_Accessibility::theHelpIsTold()
{
    QFETCH(QString, view);
    QFETCH(QString, button);
    QFETCH(QString, announcer);
    QFETCH(QStringList, told);
    auto window = openWindow();
    openView(window.get(), view);
    click(control(window.get(), qPrintable(button)));
    QCOMPARE(toldBy(window.get(), qPrintable(announcer)), told.first());
    if (told.size() > 1) {
        timer(window.get(), "tableHintTimer")->setInterval(1);
        QTRY_COMPARE(toldBy(window.get(), qPrintable(announcer)), told.last());
    }
    QVERIFY(!aNotificationShows(window.get()));
}

// An article opened tells its title.
void tst_Accessibility::anArticleTellsItsTitle_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("told");
    QTest::newRow("the first") << 0 << "La tavola periodica degli elementi";
    QTest::newRow("the last") << 9 << "Leghe";
}

void tst_Accessibility::anArticleTellsItsTitle()
{
    QFETCH(int, index);
    QFETCH(QString, told);
    auto window = openWindow();
    openArticle(window.get(), index);
    QCOMPARE(toldBy(window.get(), "articleAnnouncer"), told);
}

TAVOLA_TEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
