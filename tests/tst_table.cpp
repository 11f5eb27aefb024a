// The table view: the cells in their grid and colors, the red cell under the
// pointer, the keyboard's framed cell, and the click that opens a card.

#include "harness.h"

#include "catalogue/placeintable.h"
#include "toolkit/label.h"
#include "toolkit/labelbutton.h"

class tst_Table : public QObject {
    Q_OBJECT
private slots:
    void cells_data();
    void cells();
    void everyCellCaptionedAndCentred();
    void cellsStandWhereTheirPeriodAndGroupSay();
    void separatorLiesOverTheCells();
    void startUpColors();
    void hoverLeavesOneRedCell_data();
    void hoverLeavesOneRedCell();
    void backgroundClearsTheRed();
    void leavingTheTableKeepsTheRed_data();
    void leavingTheTableKeepsTheRed();
    void clickedCellIsRedOnReturn();
    void clickOpensTheCard();
    void cardAndCellShareTheirColor();
    void movesRepaintOnlyCellsThatChange();
    void movesWithinTheRedCellRepaintNothing();
    void keysMoveAsTheEyeReads_data();
    void keysMoveAsTheEyeReads();
    void aHeldKeyMovesAtEachRepeat();
    void enteringStartsOnTheCardsElement_data();
    void enteringStartsOnTheCardsElement();
    void enterAndSpaceOpenWhatAClickOpens_data();
    void enterAndSpaceOpenWhatAClickOpens();
    void aHeldKeyClicksAtItsRelease_data();
    void aHeldKeyClicksAtItsRelease();
    void aKeyClicksOnlyWhereItWentDown_data();
    void aKeyClicksOnlyWhereItWentDown();
    void thePointersRedAndTheKeyboardsFrameApart_data();
    void thePointersRedAndTheKeyboardsFrameApart();
    void typingFindsACell_data();
    void typingFindsACell();
};

namespace {

const QColor red(0xFF, 0x00, 0x00);

// A point of the cell that no symbol, neighbour or separator covers.
QPoint backgroundOf(const LabelButton *tableCell)
{
    return placeInWindow(tableCell).topLeft() + QPoint(3, 2);
}

QList<int> redCells(const QWidget *window)
{
    QList<int> found;
    for (int index = 1; index <= lastElement; ++index)
        if (cell(window, index)->backgroundColor() == red)
            found << index;
    return found;
}

QList<int> framedCells(const QWidget *window)
{
    QList<int> found;
    for (int index = 1; index <= lastElement; ++index)
        if (cell(window, index)->frameColor().isValid())
            found << index;
    return found;
}

// Cells whose background on screen is not their category color.
QList<int> cellsOffTheirColor(QWidget *window)
{
    const QImage screen = window->grab().toImage();
    QList<int> found;
    for (int index = 1; index <= lastElement; ++index)
        if (screen.pixelColor(backgroundOf(cell(window, index)))
            != colorOfCategory(catalogue[index].category))
            found << index;
    return found;
}

// The cells that were painted whole since the last call.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(const QWidget *window)
        : cellGroup(cell(window, 1)->group())
    {
        for (int index = 1; index <= lastElement; ++index)
            cell(window, index)->installEventFilter(this);
    }

    QList<int> take()
    {
        QApplication::processEvents();
        QList<int> taken = painted;
        std::sort(taken.begin(), taken.end());
        painted.clear();
        return taken;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted << cellGroup->id(static_cast<QAbstractButton *>(watched));
        return false;
    }

private:
    QButtonGroup *cellGroup;
    QList<int> painted;
};

} // namespace

// The rows of cells from the top are the seven periods and then the lanthanides and
// the actinides; the columns from the left are the groups 1 to 18. Hydrogen alone
// stands elsewhere, over titanium, as the table has always shown it.
void tst_Table::cellsStandWhereTheirPeriodAndGroupSay()
{
    auto window = openWindow();
    QList<int> rowTops;
    for (int element = 1; element <= lastElement; ++element)
        rowTops << placeInWindow(cell(window.get(), element)).top();
    std::sort(rowTops.begin(), rowTops.end());
    rowTops.erase(std::unique(rowTops.begin(), rowTops.end()), rowTops.end());
    QCOMPARE(rowTops.size(), 9);
    const int left = placeInWindow(cell(window.get(), 3)).left();
    const int width = placeInWindow(cell(window.get(), 4)).left() - left;
    QStringList astray;
    for (int element = 2; element <= lastElement; ++element) {
        const QRect place = placeInWindow(cell(window.get(), element));
        const PeriodAndGroup standing = periodAndGroupOf(element);
        const int row = int(rowTops.indexOf(place.top()));
        const int column = (place.left() - left) / width;
        const bool where = standing.group ? row == standing.period - 1 && column == *standing.group - 1
                                          : row == standing.period + 1;
        if (!where)
            astray << QStringLiteral("%1 in row %2, column %3").arg(element).arg(row).arg(column);
    }
    QCOMPARE(astray, QStringList {});
    QCOMPARE(periodAndGroupOf(1).group, std::optional<int> {1});
    QCOMPARE(placeInWindow(cell(window.get(), 1)).left(), placeInWindow(cell(window.get(), 22)).left());
}

void tst_Table::cells_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QRect>("pixels");
    QTest::addColumn<QString>("caption");
    QTest::newRow("1 H above titanium") << 1 << QRect(64, 40, 17, 17) << "H";
    QTest::newRow("2 He in the last column") << 2 << QRect(288, 40, 17, 17) << "He";
    QTest::newRow("3 Li") << 3 << QRect(16, 56, 17, 17) << "Li";
    QTest::newRow("5 B") << 5 << QRect(208, 56, 17, 17) << "B";
    QTest::newRow("22 Ti") << 22 << QRect(64, 88, 17, 17) << "Ti";
    QTest::newRow("57 La in column 2") << 57 << QRect(48, 120, 17, 17) << "La";
    QTest::newRow("72 Hf after La") << 72 << QRect(64, 120, 17, 17) << "Hf";
    QTest::newRow("109 Mt") << 109 << QRect(144, 136, 17, 17) << "Mt";
    QTest::newRow("58 Ce, own row") << 58 << QRect(80, 160, 17, 17) << "Ce";
    QTest::newRow("103 Lr, last") << 103 << QRect(288, 176, 17, 17) << "Lr";
}

void tst_Table::cells()
{
    QFETCH(int, index);
    QFETCH(QRect, pixels);
    QFETCH(QString, caption);
    auto window = openWindow();
    QCOMPARE(placeInWindow(cell(window.get(), index)), pixels);
    QCOMPARE(cell(window.get(), index)->text(), caption);
}

// The symbols of hydrogen to meitnerium, written out here rather than read from the
// catalogue.
const QStringList symbols = {
    "H",
    "He",
    "Li",
    "Be",
    "B",
    "C",
    "N",
    "O",
    "F",
    "Ne",
    "Na",
    "Mg",
    "Al",
    "Si",
    "P",
    "S",
    "Cl",
    "Ar",
    "K",
    "Ca",
    "Sc",
    "Ti",
    "V",
    "Cr",
    "Mn",
    "Fe",
    "Co",
    "Ni",
    "Cu",
    "Zn",
    "Ga",
    "Ge",
    "As",
    "Se",
    "Br",
    "Kr",
    "Rb",
    "Sr",
    "Y",
    "Zr",
    "Nb",
    "Mo",
    "Tc",
    "Ru",
    "Rh",
    "Pd",
    "Ag",
    "Cd",
    "In",
    "Sn",
    "Sb",
    "Te",
    "I",
    "Xe",
    "Cs",
    "Ba",
    "La",
    "Ce",
    "Pr",
    "Nd",
    "Pm",
    "Sm",
    "Eu",
    "Gd",
    "Tb",
    "Dy",
    "Ho",
    "Er",
    "Tm",
    "Yb",
    "Lu",
    "Hf",
    "Ta",
    "W",
    "Re",
    "Os",
    "Ir",
    "Pt",
    "Au",
    "Hg",
    "Tl",
    "Pb",
    "Bi",
    "Po",
    "At",
    "Rn",
    "Fr",
    "Ra",
    "Ac",
    "Th",
    "Pa",
    "U",
    "Np",
    "Pu",
    "Am",
    "Cm",
    "Bk",
    "Cf",
    "Es",
    "Fm",
    "Md",
    "No",
    "Lr",
    "Rf",
    "Db",
    "Sg",
    "Bh",
    "Hs",
    "Mt",
};

void tst_Table::everyCellCaptionedAndCentred()
{
    auto window = openWindow();
    for (int index = 1; index <= lastElement; ++index) {
        const LabelButton *tableCell = cell(window.get(), index);
        QCOMPARE(tableCell->text(), symbols[index - 1]);
        QCOMPARE(tableCell->alignment(), Qt::AlignCenter);
        QCOMPARE(tableCell->textColor(), QColor(Qt::black));
        QCOMPARE(tableCell->font(), window->font());
    }
}

void tst_Table::separatorLiesOverTheCells()
{
    auto window = openWindow();
    const QRect line = placeInWindow(control(window.get(), "separator"));
    QCOMPARE(line, QRect(64, 120, 2, 32));
    // Drawn over the cells it crosses.
    for (const int y : {line.top(), line.center().y(), line.bottom()})
        QCOMPARE(pixel(window.get(), QPoint(line.left() + 1, y)), QColor(Qt::black));
}

void tst_Table::startUpColors()
{
    auto window = openWindow();
    for (int index = 1; index <= lastElement; ++index)
        QCOMPARE(cell(window.get(), index)->backgroundColor(), colorOfCategory(catalogue[index].category));
    QCOMPARE(cellsOffTheirColor(window.get()), QList<int>());
    QCOMPARE(cell(window.get(), 3)->backgroundColor(), QColor(0xFF, 0x80, 0x00));
    QCOMPARE(cell(window.get(), 58)->backgroundColor(), QColor(0x00, 0xC0, 0xC0));
}

// The pointer visits the cells in turn; the last one is red and no other.
void tst_Table::hoverLeavesOneRedCell_data()
{
    QTest::addColumn<QList<int>>("visited");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<int>("red");
    QTest::newRow("one cell") << QList<int> {26} << QPoint() << 26;
    QTest::newRow("across a row") << QList<int> {26, 27, 28} << QPoint() << 28;
    QTest::newRow("over the table and back") << QList<int> {1, 109, 58, 2, 57} << QPoint() << 57;
    // The separator lets the pointer through to hafnium beneath it.
    QTest::newRow("on the separator") << QList<int> {57, 72} << QPoint(-8, 0) << 72;
    // On the pixel where two cells overlap, the later one lies on top.
    QTest::newRow("on an overlap") << QList<int> {26, 27} << QPoint(-8, 0) << 27;
}

void tst_Table::hoverLeavesOneRedCell()
{
    QFETCH(QList<int>, visited);
    QFETCH(QPoint, offset);
    QFETCH(int, red);
    auto window = openWindow();
    for (const int index : visited) {
        moveOver(cell(window.get(), index), offset);
        QCOMPARE(redCells(window.get()), QList<int> {index == visited.last() ? red : index});
    }
    moveOver(cell(window.get(), visited.last()), offset + QPoint(1, 1));
    QCOMPARE(redCells(window.get()), QList<int> {red});
    QCOMPARE(pixel(window.get(), backgroundOf(cell(window.get(), red))), ::red);
    QCOMPARE(cellsOffTheirColor(window.get()), QList<int> {red});
}

void tst_Table::backgroundClearsTheRed()
{
    auto window = openWindow();
    moveOver(cell(window.get(), 26));
    moveTo(window.get(), tableBackground);
    QCOMPARE(redCells(window.get()), QList<int>());
    QCOMPARE(cellsOffTheirColor(window.get()), QList<int>());
}

void tst_Table::leavingTheTableKeepsTheRed_data()
{
    QTest::addColumn<QString>("onto");
    QTest::newRow("button Testi") << "textsButton";
    QTest::newRow("button ?") << "hintButton";
    QTest::newRow("maker's mark") << "makersMark";
}

void tst_Table::leavingTheTableKeepsTheRed()
{
    QFETCH(QString, onto);
    auto window = openWindow();
    moveOver(cell(window.get(), 26));
    moveOver(control(window.get(), qPrintable(onto)));
    QCOMPARE(redCells(window.get()), QList<int> {26});
    moveTo(window.get(), QPoint(2, 150));
    QCOMPARE(redCells(window.get()), QList<int> {26});
    QCOMPARE(pixel(window.get(), backgroundOf(cell(window.get(), 26))), red);
}

void tst_Table::clickedCellIsRedOnReturn()
{
    auto window = openWindow();
    moveOver(cell(window.get(), 26));
    click(cell(window.get(), 26));
    click(control(window.get(), "backButton"));
    QCOMPARE(viewShown(window.get()), QString("table"));
    QCOMPARE(redCells(window.get()), QList<int> {26});
    QCOMPARE(pixel(window.get(), backgroundOf(cell(window.get(), 26))), red);
}

void tst_Table::clickOpensTheCard()
{
    auto window = openWindow();
    click(cell(window.get(), 26));
    QCOMPARE(viewShown(window.get()), QString("card"));
    QCOMPARE(cardCaptions(window.get()).at(0), QString("ferro"));
    QCOMPARE(placeInWindow(control(window.get(), "thumb")), QRect(86, 288, 9, 17));
}

// The table paints by fixed sets of cells, the card by the row's category.
void tst_Table::cardAndCellShareTheirColor()
{
    auto window = openWindow();
    const QImage table = window->grab().toImage();
    for (int index = 1; index <= lastElement; ++index) {
        const QColor onTable = table.pixelColor(backgroundOf(cell(window.get(), index)));
        click(cell(window.get(), index));
        QCOMPARE(pixel(window.get(), QPoint(300, 270)), onTable);
        click(control(window.get(), "backButton"));
    }
}

// Every move paints all 109 cells, but only a cell whose color changes is drawn
// again.
void tst_Table::movesRepaintOnlyCellsThatChange()
{
    auto window = openWindow();
    PaintCounter counter(window.get());
    moveOver(cell(window.get(), 26));
    QCOMPARE(counter.take(), QList<int> {26});
    moveOver(cell(window.get(), 27));
    QCOMPARE(counter.take(), QList<int>({26, 27}));
    moveOver(cell(window.get(), 90));
    QCOMPARE(counter.take(), QList<int>({27, 90}));
    moveTo(window.get(), tableBackground);
    QCOMPARE(counter.take(), QList<int> {90});
    moveTo(window.get(), tableBackground + QPoint(1, 0));
    QCOMPARE(counter.take(), QList<int>());
}

// The red stays where it is, and so does every other cell's colour.
void tst_Table::movesWithinTheRedCellRepaintNothing()
{
    auto window = openWindow();
    PaintCounter counter(window.get());
    moveOver(cell(window.get(), 26));
    QCOMPARE(counter.take(), QList<int> {26});
    for (const QPoint within : {QPoint(1, 0), QPoint(2, 1), QPoint(-3, 2)}) {
        moveOver(cell(window.get(), 26), within);
        QCOMPARE(counter.take(), QList<int>());
    }
    QCOMPARE(redCells(window.get()), QList<int> {26});
}

// From the keyboard's cell, each key in turn; the keyboard ends on the cell, which
// is framed in black and the only framed one, and no cell turns red.
void tst_Table::keysMoveAsTheEyeReads_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("to");
    const auto row = [](const char *name, int from, QList<int> keys, int to) {
        QTest::newRow(name) << from << keys << to;
    };
    row("right along the row", 26, {Qt::Key_Right}, 27);
    row("left along the row", 26, {Qt::Key_Left}, 25);
    row("right over the gap", 4, {Qt::Key_Right}, 5);
    row("left over the gap", 5, {Qt::Key_Left}, 4);
    row("right over the widest gap", 1, {Qt::Key_Right}, 2);
    row("lanthanum to hafnium", 57, {Qt::Key_Right}, 72);
    row("right at the row's end", 36, {Qt::Key_Right}, 36);
    row("left at the row's start", 19, {Qt::Key_Left}, 19);
    row("down in the same column", 26, {Qt::Key_Down}, 44);
    row("up in the same column", 44, {Qt::Key_Up}, 26);
    row("up to the nearest, on the right", 26, {Qt::Key_Up}, 13);
    row("up to the nearest, on the left", 24, {Qt::Key_Up}, 12);
    row("down from hydrogen", 1, {Qt::Key_Down}, 4);
    row("up to helium", 5, {Qt::Key_Up}, 2);
    row("up from the first row", 2, {Qt::Key_Up}, 2);
    row("down to the lanthanides", 87, {Qt::Key_Down}, 58);
    row("down from meitnerium", 109, {Qt::Key_Down}, 62);
    row("up from lutetium", 71, {Qt::Key_Up}, 109);
    row("down to the actinides", 58, {Qt::Key_Down}, 90);
    row("down from the last row", 90, {Qt::Key_Down}, 90);
    row("home", 26, {Qt::Key_Home}, 19);
    row("end", 26, {Qt::Key_End}, 36);
    row("home on the first row", 2, {Qt::Key_Home}, 1);
    row("end on the lanthanides", 58, {Qt::Key_End}, 71);
    row("a way round", 1, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_End, Qt::Key_Up},
        18);
}

void tst_Table::keysMoveAsTheEyeReads()
{
    QFETCH(int, from);
    QFETCH(QList<int>, keys);
    QFETCH(int, to);
    auto window = openWindow();
    enterCells(window.get(), from);
    QCOMPARE(focused(), QStringLiteral("cell%1").arg(from));
    for (const int key : keys)
        typeKey(window.get(), Qt::Key(key));
    QCOMPARE(focused(), QStringLiteral("cell%1").arg(to));
    QCOMPARE(framedCells(window.get()), QList<int> {to});
    QCOMPARE(redCells(window.get()), QList<int>());
    QCOMPARE(cellsOffTheirColor(window.get()), QList<int>());
    QCOMPARE(pixel(window.get(), placeInWindow(cell(window.get(), to)).topLeft()), QColor(Qt::black));
}

// A held key moves on at every auto-repeat, and its release moves nothing.
void tst_Table::aHeldKeyMovesAtEachRepeat()
{
    auto window = openWindow();
    enterCells(window.get(), 19);
    holdKey(Qt::Key_Right, 5);
    QCOMPARE(focused(), QString("cell25"));
    QCOMPARE(framedCells(window.get()), QList<int> {25});
    holdKey(Qt::Key_Down, 3);
    QCOMPARE(focused(), QString("cell60"));
    QCOMPARE(framedCells(window.get()), QList<int> {60});
}

// The keyboard enters on the element the card showed last, steps included, and
// enters there again after it has left, wherever it had gone meanwhile.
void tst_Table::enteringStartsOnTheCardsElement_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("enters");
    QTest::newRow("at start-up") << "" << 1;
    QTest::newRow("after iron's card") << "card 26" << 26;
    QTest::newRow("after stepping on to cobalt") << "card 26, >" << 27;
    QTest::newRow("after stepping back to row 0") << "card 0" << 1;
    QTest::newRow("after moving away and leaving") << "keys" << 1;
    QTest::newRow("after the titles") << "card 26, titles" << 26;
}

void tst_Table::enteringStartsOnTheCardsElement()
{
    QFETCH(QString, before);
    QFETCH(int, enters);
    auto window = openWindow();
    if (before.startsWith("card")) {
        openCard(window.get(), before.split(u',').first().mid(5).toInt());
        if (before.contains(u'>'))
            click(control(window.get(), "nextButton"));
        click(control(window.get(), "backButton"));
    }
    if (before == u"keys") {
        enterCells(window.get(), 1);
        typeKey(window.get(), Qt::Key_Down);
        typeKey(window.get(), Qt::Key_Tab);
    }
    if (before.endsWith(u"titles")) {
        openTitles(window.get());
        click(control(window.get(), "textsButton"));
    }
    click(control(window.get(), "valueBox"));
    QCOMPARE(framedCells(window.get()), QList<int>());
    typeKey(window.get(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focused(), QStringLiteral("cell%1").arg(enters));
    QCOMPARE(framedCells(window.get()), QList<int> {enters});
}

// A key opens the card of the keyboard's cell as a click on the cell does, once,
// however long the key is held; nothing of the key reaches the card.
void tst_Table::enterAndSpaceOpenWhatAClickOpens_data()
{
    addClickingKeyRows();
}

void tst_Table::enterAndSpaceOpenWhatAClickOpens()
{
    QFETCH(int, key);
    QFETCH(int, repeats);
    QStringList afterTheClick;
    {
        auto window = openWindow();
        click(cell(window.get(), 26));
        afterTheClick = snapshot(window.get());
    }
    auto window = openWindow();
    enterCells(window.get(), 1);
    for (const Qt::Key step : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right,
             Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right})
        typeKey(window.get(), step);
    QCOMPARE(focused(), QString("cell26"));
    QSignalSpy clicks(cell(window.get(), 26)->group(), &QButtonGroup::idClicked);
    pressRow(window.get(), key, repeats);
    QCOMPARE(clicks, (QList<QVariantList> {{26}}));
    QCOMPARE(viewShown(window.get()), QString("card"));
    QCOMPARE(cardCaptions(window.get()).at(0), QString("ferro"));
    QCOMPARE(snapshot(window.get()), afterTheClick);
}

// A key held on the keyboard's cell, as the keyboard sends it through the window (a
// press, then pairs of release and press flagged as auto-repeats), clicks the cell at
// its last release and not before: the table shows, unclicked, until the key is let go.
void tst_Table::aHeldKeyClicksAtItsRelease_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("repeats");
    QTest::newRow("Return, one repeat") << int(Qt::Key_Return) << 1;
    QTest::newRow("Return, three repeats") << int(Qt::Key_Return) << 3;
    QTest::newRow("Enter on the keypad, three repeats") << int(Qt::Key_Enter) << 3;
    QTest::newRow("Space, one repeat") << int(Qt::Key_Space) << 1;
    QTest::newRow("Space, three repeats") << int(Qt::Key_Space) << 3;
}

void tst_Table::aHeldKeyClicksAtItsRelease()
{
    QFETCH(int, key);
    QFETCH(int, repeats);
    auto window = openWindow();
    enterCells(window.get(), 1);
    typeKey(window.get(), Qt::Key_Right);
    QCOMPARE(focused(), QString("cell2"));
    QSignalSpy clicks(cell(window.get(), 2)->group(), &QButtonGroup::idClicked);
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
    const auto send = [&](bool press, bool repeat) {
        QTest::simulateEvent(window->windowHandle(), press, key, Qt::NoModifier, text, repeat);
    };
    send(true, false);
    for (int repeat = 1; repeat <= repeats; ++repeat) {
        send(false, true);
        QVERIFY2(clicks.isEmpty(), qPrintable(QStringLiteral("clicked at repeat %1").arg(repeat)));
        send(true, true);
        QCOMPARE(viewShown(window.get()), QString("table"));
        QCOMPARE(focused(), QString("cell2"));
    }
    QVERIFY(clicks.isEmpty());
    send(false, false);
    QCOMPARE(clicks, (QList<QVariantList> {{2}}));
    QCOMPARE(viewShown(window.get()), QString("card"));
    QCOMPARE(cardCaptions(window.get()).at(0), QString("elio"));
}

// Enter or Space clicks a cell only if it went down there: a key pressed before the
// focus came to the cells, or on a cell the focus has left since, clicks nothing when
// it is let go on a cell.
void tst_Table::aKeyClicksOnlyWhereItWentDown_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("pressedOnTheCell");
    QTest::newRow("Return on the cell, Tab away and back") << int(Qt::Key_Return) << true;
    QTest::newRow("Space on the cell, Tab away and back") << int(Qt::Key_Space) << true;
    QTest::newRow("Space on the value box, Shift+Tab to the cell") << int(Qt::Key_Space) << false;
}

void tst_Table::aKeyClicksOnlyWhereItWentDown()
{
    QFETCH(int, key);
    QFETCH(bool, pressedOnTheCell);
    auto window = openWindow();
    enterCells(window.get(), 1);
    QCOMPARE(focused(), QString("cell1"));
    QSignalSpy clicks(cell(window.get(), 1)->group(), &QButtonGroup::idClicked);
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
    const auto send = [&](bool press) {
        QTest::simulateEvent(window->windowHandle(), press, key, Qt::NoModifier, text, false);
    };
    if (pressedOnTheCell)
        send(true);
    typeKey(window.get(), Qt::Key_Tab);
    QCOMPARE(focused(), QString("valueBox"));
    if (!pressedOnTheCell)
        send(true);
    typeKey(window.get(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focused(), QString("cell1"));
    send(false);
    QVERIFY(clicks.isEmpty());
    QCOMPARE(viewShown(window.get()), QString("table"));
}

// Steps, each followed by the cells then red and the cells then framed: "enter"
// (Shift+Tab from the value box, onto hydrogen), "over N" (the pointer over cell N),
// "background" (the pointer over the table's background), a key, "leave" (Tab on to
// the value box), "leave back" (Shift+Tab on to "Testi"), "open and back" (Return,
// then "Indietro"), "pick" (an entry of the property list's drop-down, which takes the
// focus for a while and gives it back). The red is the pointer's alone, and the frame
// the keyboard's while the cells have the focus.
void tst_Table::thePointersRedAndTheKeyboardsFrameApart_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<QList<int>>>("reds");
    QTest::addColumn<QList<QList<int>>>("frames");
    const auto row = [](const char *name, QStringList steps, QList<QList<int>> reds,
                         QList<QList<int>> frames) { QTest::newRow(name) << steps << reds << frames; };
    row("the pointer moves the red and a key the frame", {"enter", "over 26", "Right"}, {{}, {26}, {26}},
        {{1}, {1}, {2}});
    row("both on one cell", {"enter", "over 1", "Up"}, {{}, {1}, {1}}, {{1}, {1}, {1}});
    row("the background takes the red away only", {"enter", "over 26", "background"}, {{}, {26}, {}},
        {{1}, {1}, {1}});
    row("leaving takes the frame away", {"enter", "Right", "leave"}, {{}, {}, {}}, {{1}, {2}, {}});
    row("leaving backwards too", {"enter", "leave back"}, {{}, {}}, {{1}, {}});
    row("leaving leaves the pointer's red", {"enter", "over 26", "leave"}, {{}, {26}, {26}}, {{1}, {1}, {}});
    row("the red from before stays", {"over 26", "enter", "Right", "leave"}, {{26}, {26}, {26}, {26}},
        {{}, {1}, {2}, {}});
    row("after a move over the background nothing", {"over 26", "background", "enter", "leave"},
        {{26}, {}, {}, {}}, {{}, {}, {1}, {}});
    row("opening the card leaves nothing", {"enter", "Right", "open and back"}, {{}, {}, {}}, {{1}, {2}, {}});
    row("a drop-down leaves the frame", {"enter", "Right", "pick", "Right"}, {{}, {}, {}, {}},
        {{1}, {2}, {2}, {2}});
}

void tst_Table::thePointersRedAndTheKeyboardsFrameApart()
{
    QFETCH(QStringList, steps);
    QFETCH(QList<QList<int>>, reds);
    QFETCH(QList<QList<int>>, frames);
    auto window = openWindow();
    const QMap<QString, Qt::Key> keys {{"Right", Qt::Key_Right}, {"Up", Qt::Key_Up}};
    for (qsizetype at = 0; at < steps.size(); ++at) {
        const QString &step = steps[at];
        if (step == u"enter")
            enterCells(window.get(), 1);
        else if (step.startsWith(u"over "))
            moveOver(cell(window.get(), step.mid(5).toInt()), QPoint(0, at % 2));
        else if (step == u"background")
            moveTo(window.get(), tableBackground);
        else if (step == u"leave" || step == u"leave back")
            typeKey(window.get(), Qt::Key_Tab, step == u"leave" ? Qt::NoModifier : Qt::ShiftModifier);
        else if (step == u"open and back") {
            typeKey(window.get(), Qt::Key_Return);
            click(control(window.get(), "backButton"));
        } else if (step == u"pick") {
            pick(control<QComboBox>(window.get(), "propertyList"), QStringLiteral("Simbolo"));
            // As the window manager gives the window back the keyboard once the drop-down closes.
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window.get()));
        } else
            typeKey(window.get(), keys.value(step));
        QCOMPARE(redCells(window.get()), reds[at]);
        QCOMPARE(cellsOffTheirColor(window.get()), reds[at]);
        QCOMPARE(framedCells(window.get()), frames[at]);
        if (!frames[at].isEmpty())
            QCOMPARE(focused(), QStringLiteral("cell%1").arg(frames[at].first()));
        QCOMPARE(enabledTimers(window.get()), QStringList());
    }
}

// What is typed on the cells, a character a key ("/" where a second passes with
// nothing typed), takes the keyboard from hydrogen to the cell; nothing else changes,
// and a second after the last key the typing starts anew.
void tst_Table::typingFindsACell_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("to");
    QTest::newRow("a symbol of one letter") << "U" << 92;
    QTest::newRow("a symbol of two letters") << "Fe" << 26;
    QTest::newRow("in lower case") << "fe" << 26;
    QTest::newRow("in upper case") << "FE" << 26;
    QTest::newRow("a letter that begins symbols only") << "X" << 54;
    QTest::newRow("a letter that is a symbol and begins others") << "C" << 6;
    QTest::newRow("the first symbol a letter begins") << "e" << 63;
    QTest::newRow("one digit") << "9" << 9;
    QTest::newRow("two digits") << "92" << 92;
    QTest::newRow("three digits") << "109" << 109;
    QTest::newRow("a letter that names nothing") << "Q" << 1;
    QTest::newRow("zero") << "0" << 1;
    QTest::newRow("a number past the last stays on the one before") << "110" << 11;
    QTest::newRow("letters then digits stay on the letters' cell") << "F2" << 9;
    QTest::newRow("a second apart, letters start anew") << "F/e" << 63;
    QTest::newRow("a second apart, digits start anew") << "2/6" << 6;
    QTest::newRow("a second apart, a symbol after a number") << "26/U" << 92;
}

void tst_Table::typingFindsACell()
{
    QFETCH(QString, typed);
    QFETCH(int, to);
    auto window = openWindow();
    enterCells(window.get(), 1);
    const QStringList before = snapshot(window.get());
    for (const QChar character : typed) {
        if (character == u'/') {
            tick(window.get(), "typeAheadTimer");
            QVERIFY(!timer(window.get(), "typeAheadTimer")->isActive());
            continue;
        }
        QTest::keyClick(window->windowHandle(), character.toLatin1(),
            character.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
        QVERIFY(timer(window.get(), "typeAheadTimer")->isActive());
    }
    QCOMPARE(timer(window.get(), "typeAheadTimer")->interval(), 1000);
    QCOMPARE(focused(), QStringLiteral("cell%1").arg(to));
    QCOMPARE(framedCells(window.get()), QList<int> {to});
    QCOMPARE(redCells(window.get()), QList<int>());
    QCOMPARE(snapshot(window.get()), before);
    QCOMPARE(viewShown(window.get()), QString("table"));
}

TAVOLA_TEST_MAIN(tst_Table)
#include "tst_table.moc"
