// The table view: 109 cells in the periodic table's grid and the separator line,
// painted in their category colours, with the cell under the pointer in red; a click
// on a cell opens its card.

#include "window/form1.h"

#include "window/frame.h"
#include "window/label.h"
#include "window/line.h"
#include "window/shape.h"
#include "window/twips.h"

#include <algorithm>
#include <span>

namespace {

// Each run puts `count` cells with consecutive indices side by side, from a column
// on, in the row whose top is given.
struct Run {
    int top;
    int column;
    int first;
    int count;
};

constexpr std::array<Run, 14> periodicGrid = {{
    {480, 3, 1, 1},
    {480, 17, 2, 1},
    {720, 0, 3, 2},
    {720, 12, 5, 6},
    {960, 0, 11, 2},
    {960, 12, 13, 6},
    {1200, 0, 19, 18},
    {1440, 0, 37, 18},
    {1680, 0, 55, 3},
    {1680, 3, 72, 15},
    {1920, 0, 87, 3},
    {1920, 3, 104, 6},
    {2280, 4, 58, 14},
    {2520, 4, 90, 14},
}};

constexpr int cellsLaidOut()
{
    int cells = 0;
    for (const Run &run : periodicGrid)
        cells += run.count;
    return cells;
}
static_assert(cellsLaidOut() == lastElement);

// Consecutive cells, both ends included.
struct Cells {
    int first;
    int last;
};

// The cells of each category, fixed here rather than read from the catalogue.
constexpr std::array<Cells, 6> groups1And2 = {{{3, 4}, {11, 12}, {19, 20}, {37, 38}, {55, 56}, {87, 88}}};
constexpr std::array<Cells, 6> hydrogenHeliumAndGroups13To18
    = {{{1, 2}, {5, 10}, {13, 18}, {31, 36}, {49, 54}, {81, 86}}};
constexpr std::array<Cells, 6> transitionElements
    = {{{21, 30}, {39, 48}, {72, 80}, {104, 109}, {57, 57}, {89, 89}}};
constexpr std::array<Cells, 2> lanthanidesAndActinides = {{{58, 71}, {90, 103}}};

// Each cell is painted once, in the colour its card shows.
constexpr bool paintsEveryCellOnceInItsCategory()
{
    std::array<int, catalogueRows> times {};
    bool inItsCategory = true;
    const auto paint = [&times, &inItsCategory](std::span<const Cells> runs, int categoria) {
        for (const Cells &run : runs)
            for (int indice = run.first; indice <= run.last; ++indice) {
                ++times[indice];
                inItsCategory = inItsCategory && catalogueData[indice].categoria == categoria;
            }
    };
    paint(groups1And2, 2);
    paint(hydrogenHeliumAndGroups13To18, 1);
    paint(transitionElements, 3);
    paint(lanthanidesAndActinides, 4);
    return inItsCategory && times[0] == 0
        && std::all_of(times.begin() + 1, times.end(), [](int t) { return t == 1; });
}
static_assert(paintsEveryCellOnceInItsCategory());

// Only the background changes: a cell's text colour and boldness belong to the search.
void paint(const std::array<ui::Label *, catalogueRows> &cells, const ui::Shape *swatch,
           std::span<const Cells> runs)
{
    for (const Cells &run : runs)
        for (int indice = run.first; indice <= run.last; ++indice)
            cells[indice]->setBackColor(swatch->backColor());
}

} // namespace

void Form1::buildTable()
{
    // Cells overlap their neighbours by one pixel; a cell made later lies on top.
    std::array<QRect, catalogueRows> places {};
    for (const Run &run : periodicGrid)
        for (int offset = 0; offset < run.count; ++offset)
            places[run.first + offset] = twips(120 + 240 * (run.column + offset), run.top, 255, 255);
    for (int indice = 1; indice <= lastElement; ++indice) {
        auto *cella = new ui::Label(sistema, "Label1", indice);
        cella->setCaption(QString::fromLatin1(catalogueData[indice][Colonna::simbolo]));
        cella->setAlignment(Qt::AlignCenter);
        cella->setBackColor(QColor(0xFF, 0xFF, 0x00));
        cella->setGeometry(places[indice]);
        connect(cella, &ui::Label::mouseMoved, this, &Form1::Label1_MouseMove);
        connect(cella, &ui::Label::clicked, this, &Form1::Label1_Click);
        Label1[indice] = cella;
    }
    Line1 = new ui::Line(sistema, "Line1", QPoint(860, 1680), QPoint(860, 2160), 2);
    connect(sistema, &ui::Frame::mouseMoved, this, &Form1::sistema_MouseMove);
}

void Form1::tavolozza()
{
    paint(Label1, col2, groups1And2);
    paint(Label1, col1, hydrogenHeliumAndGroups13To18);
    paint(Label1, col3, transitionElements);
    paint(Label1, col4, lanthanidesAndActinides);
}

void Form1::sistema_MouseMove()
{
    tavolozza();
}

// The cell is repainted in its category colour and then in red within this one
// handler, so the screen shows only the red. A move within the cell that is red
// already changes no colour: only one cell is ever red, so all the others show their
// category colours, and going through both colours again would repaint the cell for
// nothing at every move.
void Form1::Label1_MouseMove(int indice)
{
    const QColor rosso(0xFF, 0x00, 0x00);
    if (Label1[indice]->backColor() == rosso)
        return;
    tavolozza();
    Label1[indice]->setBackColor(rosso);
}

void Form1::Label1_Click(int indice)
{
    corrente = static_cast<qint16>(indice);
    riempi();
    mostraVista(Vista::scheda);
    placeThumb();
}
