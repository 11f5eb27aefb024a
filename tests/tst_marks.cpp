// The symbols the search marks, as the window draws them: bold magenta ringed in
// black, so that where a symbol meets its cell's color (any of the four, or the red
// under the pointer) the contrast is at least 4.5:1, with a hard edge and drawn at
// the screen's own density; and every cell the search leaves alone drawn as before.
// CTest runs this program at device pixel ratios 1 and 2.

#include "harness.h"

#include "toolkit/label.h"
#include "toolkit/labelbutton.h"

#include <cmath>

class tst_Marks : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void markedSymbolsStandOut_data();
    void markedSymbolsStandOut();
    void unmarkedCellsStayAsTheyAre();
};

namespace {

const QColor magenta(0xFF, 0x00, 0xFF);
const QColor red(0xFF, 0x00, 0x00);

// Relative luminance and contrast ratio as WCAG 2 defines them.
double luminance(QRgb color)
{
    const auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(color)) + 0.7152 * linear(qGreen(color)) + 0.0722 * linear(qBlue(color));
}

double contrast(QRgb one, QRgb other)
{
    const double first = luminance(one);
    const double second = luminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

int distance(QRgb one, QRgb other)
{
    return std::max({std::abs(qRed(one) - qRed(other)), std::abs(qGreen(one) - qGreen(other)),
        std::abs(qBlue(one) - qBlue(other))});
}

// Marks every cell, through the search panel as a user does.
void markEveryCell(QWidget *window, const QString &above = QStringLiteral("0"))
{
    pick(control<QComboBox>(window, "propertyList"), QStringLiteral("Numero atomico"));
    pick(control<QComboBox>(window, "comparisonList"), QStringLiteral("Maggiore di"));
    typeInto(control(window, "valueBox"), above);
    QCOMPARE(clickAndAnswer(control(window, "searchButton")), QStringList());
}

// A cell's pixels in a grab of the window, those that no other control covers.
class CellOnScreen {
public:
    CellOnScreen(QWidget *window, const LabelButton *cell, const QImage &screen)
        : screen(screen)
        , ratio_(qRound(screen.devicePixelRatio()))
    {
        const QRect place = placeInWindow(cell);
        area = QRect(place.topLeft() * ratio_, place.size() * ratio_);
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x)
                if (window->childAt(x, y) == cell)
                    inSight += QRect(x * ratio_, y * ratio_, ratio_, ratio_);
    }

    int ratio() const { return ratio_; }
    bool inView(QPoint pixel) const { return inSight.contains(pixel); }
    QRgb at(QPoint pixel) const { return screen.pixel(pixel); }
    QRect pixels() const { return area; }

    // The pixels in sight on the cell's outer edge and next to a covered pixel, where
    // the background begins for a walk inwards.
    QList<QPoint> border() const
    {
        QList<QPoint> found;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (inView({x, y})
                    && (!inView({x - 1, y}) || !inView({x + 1, y}) || !inView({x, y - 1})
                        || !inView({x, y + 1})))
                    found << QPoint(x, y);
        return found;
    }

private:
    QImage screen;
    int ratio_;
    QRect area;
    QRegion inSight;
};

// What is wrong with a marked symbol as drawn on its background, in words.
//  - Walking in from the cell's edge over pixels of less than 4.5:1 against the
//    background, no pixel nearer the symbol's magenta than the background is
//    reached: between them there is always a pixel of 4.5:1 or more.
//  - Every pixel is the background, or a shade between black and magenta: the ring
//    has a hard edge and nothing blends with the background.
//  - Some pixel is the full magenta of a mark.
//  - On a denser screen, the symbol is drawn at that density and not enlarged.
QStringList faultsOf(const CellOnScreen &cell, QRgb background)
{
    QStringList faults;
    const QRect pixels = cell.pixels();
    QSet<QPoint> reached;
    QList<QPoint> toVisit = cell.border();
    int blends = 0;
    int fullMagenta = 0;
    int reachedMagenta = 0;
    while (!toVisit.isEmpty()) {
        const QPoint here = toVisit.takeLast();
        if (!cell.inView(here) || reached.contains(here) || contrast(cell.at(here), background) >= 4.5)
            continue;
        reached.insert(here);
        reachedMagenta += distance(cell.at(here), magenta.rgb()) < distance(cell.at(here), background);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                toVisit << here + QPoint(dx, dy);
    }
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QRgb color = cell.at({x, y});
            if (!cell.inView({x, y}) || color == background)
                continue;
            blends += qGreen(color) != 0 || qRed(color) != qBlue(color);
            fullMagenta += color == magenta.rgb();
        }
    if (reachedMagenta > 0)
        faults
            << QStringLiteral("%1 pixels of the symbol meet the background below 4.5:1").arg(reachedMagenta);
    if (blends > 0)
        faults << QStringLiteral("%1 pixels blend the ring or the symbol with the background").arg(blends);
    if (fullMagenta == 0)
        faults << QStringLiteral("no pixel is magenta");
    int detailed = 0;
    for (int y = pixels.top(); y < pixels.bottom(); y += 2)
        for (int x = pixels.left(); x < pixels.right(); x += 2)
            detailed += cell.at({x, y}) != cell.at({x + 1, y}) || cell.at({x, y}) != cell.at({x, y + 1})
                || cell.at({x, y}) != cell.at({x + 1, y + 1});
    if (cell.ratio() > 1 && detailed == 0)
        faults << QStringLiteral("drawn enlarged");
    return faults;
}

// The cells that are not drawn as Qt draws a plain label with the cell's text, font,
// colors, alignment and size.
QList<int> unlikePlainLabels(const QWidget *window)
{
    QList<int> found;
    for (int index = 1; index <= lastElement; ++index) {
        LabelButton *drawn = cell(window, index);
        QLabel plain(drawn->text());
        plain.setFont(drawn->font());
        plain.setPalette(drawn->palette());
        plain.setAutoFillBackground(true);
        plain.setAlignment(drawn->alignment());
        plain.resize(drawn->size());
        if (plain.grab().toImage() != drawn->grab().toImage())
            found << index;
    }
    return found;
}

QList<int> cellsOf(Category category)
{
    QList<int> found;
    for (int index = 1; index <= lastElement; ++index)
        if (catalogue[index].category == category)
            found << index;
    return found;
}

} // namespace

// The ratio this run is for, as CTest sets it.
void tst_Marks::initTestCase()
{
    auto window = openWindow();
    QCOMPARE(window->grab().devicePixelRatio(), qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());
}

void tst_Marks::markedSymbolsStandOut_data()
{
    QTest::addColumn<QList<int>>("cells");
    QTest::addColumn<bool>("underThePointer");
    QTest::newRow("on orange") << cellsOf(Category::groups1And2) << false;
    QTest::newRow("on yellow") << cellsOf(Category::groups13To18) << false;
    QTest::newRow("on pink") << cellsOf(Category::transition) << false;
    QTest::newRow("on teal") << cellsOf(Category::innerTransition) << false;
    QList<int> everyCell(lastElement);
    std::iota(everyCell.begin(), everyCell.end(), 1);
    QTest::newRow("on the red under the pointer") << everyCell << true;
}

void tst_Marks::markedSymbolsStandOut()
{
    QFETCH(QList<int>, cells);
    QFETCH(bool, underThePointer);
    auto window = openWindow();
    markEveryCell(window.get());
    QStringList faults;
    for (const int index : cells) {
        LabelButton *marked = cell(window.get(), index);
        if (underThePointer)
            moveOver(marked);
        const QColor background = underThePointer ? red : colorOfCategory(catalogue[index].category);
        QCOMPARE(marked->backgroundColor(), background);
        QVERIFY(marked->bold());
        const CellOnScreen drawn(window.get(), marked, window->grab().toImage());
        for (const QString &fault : faultsOf(drawn, background.rgb()))
            faults << QStringLiteral("%1 (%2): %3").arg(marked->text()).arg(index).arg(fault);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

// Unmarked, the cells are drawn as plain labels. A search marks the cells from
// caesium on, of all four colors; the cells before it, and then every cell after
// "Azzera", are drawn pixel for pixel as before.
void tst_Marks::unmarkedCellsStayAsTheyAre()
{
    auto window = openWindow();
    QCOMPARE(unlikePlainLabels(window.get()), QList<int>());
    const QImage before = window->grab().toImage();
    const auto changedPixels = [&](int first, int last) {
        const QImage now = window->grab().toImage();
        QList<int> changed;
        for (int index = first; index <= last; ++index) {
            const CellOnScreen drawn(window.get(), cell(window.get(), index), now);
            const QRect pixels = drawn.pixels();
            int count = 0;
            for (int y = pixels.top(); y <= pixels.bottom(); ++y)
                for (int x = pixels.left(); x <= pixels.right(); ++x)
                    count += drawn.inView({x, y}) && now.pixel(x, y) != before.pixel(x, y);
            changed << count;
        }
        return changed;
    };
    markEveryCell(window.get(), QStringLiteral("54"));
    QCOMPARE(changedPixels(1, 54), QList<int>(54, 0));
    QVERIFY(!changedPixels(55, lastElement).contains(0));
    click(control(window.get(), "resetButton"));
    QCOMPARE(changedPixels(1, lastElement), QList<int>(lastElement, 0));
}

TAVOLA_TEST_MAIN(tst_Marks)
#include "tst_marks.moc"
