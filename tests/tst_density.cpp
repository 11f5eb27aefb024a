// The window on a screen of twice the density, as QT_SCALE_FACTOR=2 makes it,
// against the same window at ratio 1: twice as large, every pixel that is not text
// a square of four in the same color on each of the four views, and the cells'
// symbols in their color and place, drawn at the screen's own density rather than
// enlarged. And the card's legend, whose longest line ends short of the card's
// border at the usual densities.

#include "child_processes.h"
#include "harness.h"

#include "toolkit/label.h"
#include "toolkit/labelbutton.h"
#include "toolkit/titledpanel.h"

namespace {

// The window on one of its views, drawn by the screenshot tool at a device pixel
// ratio.
QImage windowAtRatio(const QTemporaryDir &directory, const QString &view, double ratio)
{
    return screenshot(QStringLiteral(SCREENSHOT_TOOL), directory, view, ratio);
}

int distance(QRgb one, QRgb other)
{
    return std::max({std::abs(qRed(one) - qRed(other)), std::abs(qGreen(one) - qGreen(other)),
        std::abs(qBlue(one) - qBlue(other))});
}

// The letters drawn on a background within an area of an image, each pixel
// weighed by how far it is from the background: their centre, in the image's
// pixels, their weight, and the color farthest from the background.
struct Ink {
    QPointF centre;
    QColor strongest;
    double amount = 0;
};

Ink inkOf(const QImage &image, const QRect &area, QRgb background)
{
    QPointF sum;
    double weight = 0;
    int strongest = 0;
    Ink ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb here = image.pixel(x, y);
            const int away = distance(here, background);
            sum += away * QPointF(x + 0.5, y + 0.5);
            weight += away;
            if (away > strongest) {
                strongest = away;
                ink.strongest = QColor(here);
            }
        }
    ink.centre = weight > 0 ? sum / weight : QPointF();
    ink.amount = weight;
    return ink;
}

// A picture merely enlarged from ratio 1 is made of squares of four equal pixels.
int squaresWithDetail(const QImage &image, const QRect &area)
{
    int found = 0;
    for (int y = area.top(); y < area.bottom(); y += 2)
        for (int x = area.left(); x < area.right(); x += 2) {
            const QRgb corner = image.pixel(x, y);
            found += image.pixel(x + 1, y) != corner || image.pixel(x, y + 1) != corner
                || image.pixel(x + 1, y + 1) != corner;
        }
    return found;
}

QRect doubled(const QRect &rect)
{
    return QRect(rect.topLeft() * 2, rect.size() * 2);
}

} // namespace

class tst_Density : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void twiceAsLarge();
    void everythingButTextIsInPlace_data();
    void everythingButTextIsInPlace();
    void symbolsKeepTheirColorAndPlace();
    void legendEndsShortOfTheBorder_data();
    void legendEndsShortOfTheBorder();

private:
    QTemporaryDir directory;
};

// Every test here compares pictures that the screenshot tool draws in a process of its
// own, since Qt reads the ratio once, as the application starts.
void tst_Density::initTestCase()
{
    SKIP_WITHOUT_CHILD_PROCESSES();
    QVERIFY(directory.isValid());
}

void tst_Density::twiceAsLarge()
{
    auto window = openWindow();
    QCOMPARE(windowAtRatio(directory, "table", 1).size(), window->size());
    QCOMPARE(windowAtRatio(directory, "table", 2).size(), 2 * window->size());
}

void tst_Density::everythingButTextIsInPlace_data()
{
    QTest::addColumn<QString>("view");
    QTest::newRow("table") << "table";
    QTest::newRow("card of iron") << "card";
    QTest::newRow("titles") << "titles";
    QTest::newRow("first article") << "article";
}

void tst_Density::everythingButTextIsInPlace()
{
    QFETCH(QString, view);
    const QImage atOne = windowAtRatio(directory, view, 1);
    const QImage atTwo = windowAtRatio(directory, view, 2);
    auto window = openWindow();
    openView(window.get(), view);
    QVERIFY(shown(control(window.get(), qPrintable(view + QStringLiteral("Frame")))));
    const QRegion text = textAreas(window.get());
    QStringList wrong;
    for (int y = 0; y < atOne.height(); ++y)
        for (int x = 0; x < atOne.width(); ++x) {
            if (text.contains(QPoint(x, y)))
                continue;
            const QRgb expected = atOne.pixel(x, y);
            for (const QPoint corner : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
                const QRgb found = atTwo.pixel(2 * x + corner.x(), 2 * y + corner.y());
                if (found != expected) {
                    const QWidget *under = window->childAt(x, y);
                    wrong << QStringLiteral("%1,%2 (%3) is %4 at ratio 1, %5 at ratio 2")
                                 .arg(x)
                                 .arg(y)
                                 .arg(under ? under->objectName() : QStringLiteral("mainWindow"),
                                     QColor(expected).name(), QColor(found).name());
                    break;
                }
            }
        }
    const QString firstWrong = wrong.mid(0, 8).join(QStringLiteral("; "));
    QVERIFY2(wrong.isEmpty(),
        qPrintable(QStringLiteral("%1 pixels differ, first %2").arg(wrong.size()).arg(firstWrong)));
}

void tst_Density::symbolsKeepTheirColorAndPlace()
{
    const QImage atOne = windowAtRatio(directory, "table", 1);
    const QImage atTwo = windowAtRatio(directory, "table", 2);
    auto window = openWindow();
    for (int index = 1; index <= lastElement; ++index) {
        const LabelButton *tableCell = cell(window.get(), index);
        const QString which = QStringLiteral("cells(%1) \"%2\"").arg(index).arg(tableCell->text());
        const QRect area = textPlace(tableCell).adjusted(-1, -1, 1, 1);
        const QRgb background = tableCell->backgroundColor().rgb();
        const Ink one = inkOf(atOne, area, background);
        const Ink two = inkOf(atTwo, doubled(area), background);
        // A symbol's stems may fall across two pixels at ratio 1 and never reach the
        // full color there; at ratio 2 they do, and the symbol is as heavy as before.
        QVERIFY2(
            std::abs(two.amount / 4 / one.amount - 1) < 0.15, qPrintable(which + " is lighter or heavier"));
        QCOMPARE(two.strongest, tableCell->textColor());
        QVERIFY2(QLineF(one.centre, two.centre / 2).length() < 1, qPrintable(which + " has moved"));
        QVERIFY2(squaresWithDetail(atTwo, doubled(area)) > 0, qPrintable(which + " is enlarged"));
    }
}

void tst_Density::legendEndsShortOfTheBorder_data()
{
    QTest::addColumn<double>("ratio");
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.25") << 1.25;
    QTest::newRow("2") << 2.0;
}

// "(secondo Pauling)" is the legend's widest line, on the label that reaches the
// card's right border: along every row of that label, at least two of the window's
// pixels of the card's color lie between the text and the border.
void tst_Density::legendEndsShortOfTheBorder()
{
    QFETCH(double, ratio);
    const QImage drawn = windowAtRatio(directory, "legend", ratio);
    auto window = openWindow();
    openCard(window.get(), 26);
    const QRgb fill = colorOfCategory(3).rgb();
    const QRect card = placeInWindow(control(window.get(), "cardBackground"));
    const QRect label = placeInWindow(control(window.get(), "electronegativityValue"));
    const auto device = [ratio](int logical) { return int(std::floor(logical * ratio)); };
    // The card's last column inside the border, on a row that no text reaches.
    const int lowRow = device(card.bottom() - 1);
    int inside = device(card.right() + 1);
    while (inside > 0 && drawn.pixel(inside, lowRow) != fill)
        --inside;
    int nearest = inside;
    for (int y = device(label.top()); y < device(label.bottom() + 1); ++y) {
        int x = inside;
        while (x > device(label.left()) && drawn.pixel(x, y) == fill)
            --x;
        nearest = std::min(nearest, inside - x);
    }
    QVERIFY2(nearest < device(label.width() / 4), "the legend's longest line is not on the label");
    QVERIFY2(nearest >= std::ceil(2 * ratio),
        qPrintable(QStringLiteral("the text comes within %1 pixels of the border").arg(nearest)));
}

TAVOLA_TEST_MAIN(tst_Density)
#include "tst_density.moc"
