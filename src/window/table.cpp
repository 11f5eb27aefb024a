// The table view: 109 cells in the periodic table's grid and the separator line.

#include "window/form1.h"

#include "window/frame.h"
#include "window/label.h"
#include "window/line.h"
#include "window/twips.h"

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
        Label1[indice] = cella;
    }
    Line1 = new ui::Line(sistema, "Line1", QPoint(860, 1680), QPoint(860, 2160), 2);
}
