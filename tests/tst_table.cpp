// The table view: the cells in their grid and colours, the red cell under the
// pointer, and the click that opens a card.

#include "harness.h"

#include "toolkit/label.h"
#include "toolkit/shape.h"

class tst_Table : public QObject {
    Q_OBJECT
private slots:
    void cells_data();
    void cells();
    void everyCellCaptionedAndCentred();
    void separatorLiesOverTheCells();
    void startUpColours();
    void hoverLeavesOneRedCell_data();
    void hoverLeavesOneRedCell();
    void backgroundClearsTheRed();
    void leavingTheTableKeepsTheRed_data();
    void leavingTheTableKeepsTheRed();
    void clickedCellIsRedOnReturn();
    void clickOpensTheCard();
    void cardAndCellShareTheirColour();
    void marksSurviveHover();
    void movesRepaintOnlyCellsThatChange();
};

namespace {

const QColor red(0xFF, 0x00, 0x00);

// A point of the cell that no symbol, neighbour or separator covers.
QPoint backgroundOf(const ui::Label *tableCell)
{
    return placeInWindow(tableCell).topLeft() + QPoint(3, 2);
}

QList<int> redCells(const QWidget *window)
{
    QList<int> found;
    for (int index = 1; index <= lastElement; ++index)
        if (cell(window, index)->backgroundColour() == red)
            found << index;
    return found;
}

// Cells whose background on screen is not their category colour.
QList<int> cellsOffTheirColour(QWidget *window)
{
    const QImage screen = window->grab().toImage();
    QList<int> found;
    for (int index = 1; index <= lastElement; ++index)
        if (screen.pixelColor(backgroundOf(cell(window, index)))
            != colourOfCategory(catalogue[index].category))
            found << index;
    return found;
}

// The cells that were painted whole since the last call.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(const QWidget *window)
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
            painted << static_cast<ui::Label *>(watched)->index();
        return false;
    }

private:
    QList<int> painted;
};

} // namespace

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

void tst_Table::everyCellCaptionedAndCentred()
{
    auto window = openWindow();
    for (int index = 1; index <= lastElement; ++index) {
        const ui::Label *tableCell = cell(window.get(), index);
        QCOMPARE(tableCell->text(), QString(catalogue[index].text(Field::symbol)));
        QCOMPARE(tableCell->alignment(), Qt::AlignCenter);
        QCOMPARE(tableCell->textColour(), QColor(Qt::black));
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

void tst_Table::startUpColours()
{
    auto window = openWindow();
    for (int index = 1; index <= lastElement; ++index)
        QCOMPARE(cell(window.get(), index)->backgroundColour(), colourOfCategory(catalogue[index].category));
    QCOMPARE(cellsOffTheirColour(window.get()), QList<int>());
    QCOMPARE(cell(window.get(), 3)->backgroundColour(), QColor(0xFF, 0x80, 0x00));
    QCOMPARE(cell(window.get(), 58)->backgroundColour(), QColor(0x00, 0xC0, 0xC0));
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
    QCOMPARE(cellsOffTheirColour(window.get()), QList<int> {red});
}

void tst_Table::backgroundClearsTheRed()
{
    auto window = openWindow();
    moveOver(cell(window.get(), 26));
    moveTo(window.get(), tableBackground);
    QCOMPARE(redCells(window.get()), QList<int>());
    QCOMPARE(cellsOffTheirColour(window.get()), QList<int>());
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
void tst_Table::cardAndCellShareTheirColour()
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

// The search marks a cell by its text colour and boldness, which painting leaves alone.
void tst_Table::marksSurviveHover()
{
    auto window = openWindow();
    ui::Label *marked = cell(window.get(), 26);
    marked->setTextColour(QColor(0xFF, 0x00, 0xFF));
    marked->setBold(true);
    moveOver(marked);
    QCOMPARE(marked->backgroundColour(), red);
    const QImage drawn = marked->grab().toImage();
    bool magentaText = false;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            magentaText = magentaText || drawn.pixelColor(x, y) == QColor(0xFF, 0x00, 0xFF);
    QVERIFY2(magentaText, "the marked symbol shows on the red");
    moveOver(cell(window.get(), 27));
    moveTo(window.get(), tableBackground);
    QCOMPARE(marked->textColour(), QColor(0xFF, 0x00, 0xFF));
    QVERIFY(marked->bold());
    QCOMPARE(marked->backgroundColour(), QColor(0xFF, 0xC0, 0xC0));
}

// Every move paints all 109 cells, but only a cell whose colour changes is drawn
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

TAVOLA_TEST_MAIN(tst_Table)
#include "tst_table.moc"
