#include "table/tableview.h"

#include "catalogue/periodictable.h"
#include "catalogue/placeintable.h"
#include "table/tablelayout.h"
#include "toolkit/announcer.h"
#include "toolkit/appearance.h"
#include "toolkit/highlight.h"
#include "toolkit/label.h"
#include "toolkit/labelbutton.h"
#include "toolkit/labelbuttongroup.h"
#include "toolkit/labelbuttontable.h"
#include "toolkit/namedtimer.h"
#include "toolkit/notetimer.h"
#include "toolkit/shapes.h"
#include "toolkit/titledpanel.h"
#include "toolkit/twips.h"
#include "views/look.h"

#include <algorithm>

namespace {

const QString hintText = QStringLiteral("Seleziona un elemento per vederne le caratteristiche oppure attua "
                                        "una ricerca mirata. Zoom: Ctrl++ Ctrl+-");
const QString creditText = QStringLiteral("Programma ideato e realizzato da Qvl");

// "Ferro (Fe), numero atomico 26, periodo 4, gruppo 8, elemento di transizione": the
// element's name first, as a screen reader wants it, the symbol the cell shows, by
// which a sighted helper points to it, and where the element stands.
QString spokenName(int number)
{
    const Element &element = catalogue[number];
    QString name = element.text(Field::name);
    name[0] = name[0].toUpper();
    return QStringLiteral("%1 (%2), numero atomico %3, %4")
        .arg(name, element.text(Field::symbol), element.text(Field::atomicNumber), placeInWords(number));
}

// The table a screen reader moves over: a row for each period and for the two series
// below, a column for each group. An element stands in its group's column, hydrogen
// in group 1 although the table draws it over titanium; the two series, which stand
// in no group, in the columns they are drawn in.
QStringList accessibleRows()
{
    QStringList rows;
    for (const GridRow &row : gridRows)
        rows << row.name.toString();
    return rows;
}

QStringList accessibleColumns()
{
    QStringList groups;
    for (int group = 1; group <= lastColumn + 1; ++group)
        groups << QStringLiteral("Gruppo %1").arg(group);
    return groups;
}

int accessibleColumn(int element)
{
    const std::optional<int> group = periodAndGroupOf(element).group;
    return group ? *group - 1 : gridPlaces[element].column;
}

// Typing ahead: the letters of a symbol, in either case, or the digits of an atomic
// number, each within this many milliseconds of the last.
constexpr int typeAheadMs = 1000;

} // namespace

TableView::TableView(QWidget *parent)
    : TitledPanel(parent, "tableFrame", QStringLiteral("Sistema periodico degli elementi"), captionFont())
{
    // The cells' ids in their group are their atomic numbers.
    cellGroup = new LabelButtonGroup(this);
    connect(cellGroup, &LabelButtonGroup::idClicked, this, &TableView::elementChosen);
    connect(cellGroup, &LabelButtonGroup::navigationKey, this, &TableView::moveKeyboard);
    connect(cellGroup, &LabelButtonGroup::textTyped, this, &TableView::typeAhead);
    cellTable = new LabelButtonTable(this, "cellTable", accessibleRows(), accessibleColumns());
    cellTable->setAccessibleName(QStringLiteral("Tavola periodica"));
    cellTable->setAccessibleDescription(
        QStringLiteral("Righe: i periodi da 1 a 7, poi le serie dei lantanidi e degli attinidi; "
                       "colonne: i gruppi da 1 a 18"));
    // Cells overlap their neighbours by one pixel; a cell made later lies on top.
    for (int element = 1; element <= lastElement; ++element) {
        auto *cell = new LabelButton(cellTable, QStringLiteral("cell%1").arg(element));
        cellGroup->addButton(cell, element);
        cell->setText(catalogue[element].text(Field::symbol));
        cell->setAlignment(Qt::AlignCenter);
        cellTable->place(cell, gridPlaces[element].row, accessibleColumn(element));
        cell->setAccessibleName(spokenName(element));
        cells[element] = cell;
        setMarked(element, false);
    }
    separator = straightLine(this, "separator");
    highlight = new Highlight(cellGroup, this, 1);
    connect(highlight, &Highlight::pointerMoved, this, &TableView::paintRed);
    connect(highlight, &Highlight::keyboardMoved, this, &TableView::frameKeyboardCell);
    typeAheadTimer = namedTimer(this, "typeAheadTimer", typeAheadMs);
    connect(typeAheadTimer, &QTimer::timeout, this, &TableView::endTypeAhead);

    tableHint = hiddenNote(this, "tableHint");
    tableHint->setText(hintText);
    tableAnnouncer = new Announcer(this, "tableAnnouncer");
    tableHintTimer = new NoteTimer(this, "tableHintTimer", tableHintMs, tableAnnouncer);
    creditTimer = new NoteTimer(this, "creditTimer", creditMs, tableAnnouncer);
    connect(tableHintTimer, &QTimer::timeout, this, &TableView::showCredits);
    connect(creditTimer, &QTimer::timeout, this, &TableView::hideHint);

    zoomTo(fullSize);
    paintCategories();
}

void TableView::zoomTo(int percent)
{
    resize(viewFrameSize(percent));
    cellTable->setGeometry(gridPlace.pixels(percent));
    for (int element = 1; element <= lastElement; ++element)
        cells[element]->setGeometry(cellPlace(element, percent).translated(-cellTable->pos()));
    placeLine(separator, tableLayout.separatorFrom, tableLayout.separatorTo, separatorWidth, percent);
    tableHint->setGeometry(tableLayout.hint.pixels(percent));
}

QList<QWidget *> TableView::tabOrder() const
{
    return {cells.begin() + 1, cells.end()};
}

// Only the background changes: a cell's text color and boldness belong to the search.
void TableView::paintCategories()
{
    for (int element = 1; element <= lastElement; ++element)
        cells[element]->setBackgroundColor(categoryColor(catalogue[element].category));
}

// Row 0 of the card has no cell: the keyboard then enters on hydrogen.
void TableView::startKeyboardAt(int element)
{
    highlight->setEntry(std::max(element, 1));
}

void TableView::moveKeyboard(int from, int key)
{
    highlight->moveKeyboardTo(cellTowards(from, key));
}

// Each letter or digit typed within the time of the last adds to what was typed, and
// the keyboard goes to the element it names; where it names none, nothing moves.
void TableView::typeAhead(int, const QString &text)
{
    typed += text;
    typeAheadTimer->start();
    if (const int element = elementTyped(typed))
        highlight->moveKeyboardTo(element);
}

void TableView::endTypeAhead()
{
    typed.clear();
    typeAheadTimer->stop();
}

// The keyboard's cell is framed while the cells have the focus, over whatever
// background it has, the red under the pointer included.
void TableView::frameKeyboardCell(int framed)
{
    for (int element = 1; element <= lastElement; ++element)
        cells[element]->setFrameColor(element == framed ? keyboardFrame : QColor());
}

// The cells are repainted in their category colors and then the pointer's one in red
// within this one handler, so the screen shows only the red. Where the red stays on
// the same cell nothing is repainted: every other cell shows its category color
// already, and going through both colors again would repaint the cell for nothing at
// every move.
void TableView::paintRed(int red)
{
    if (red == redCell)
        return;
    paintCategories();
    if (red != Highlight::none)
        cells[red]->setBackgroundColor(hoverRed);
    redCell = red;
}

// Marks only ever accumulate; clearMarks() takes them off.
void TableView::mark(const std::vector<int> &elements)
{
    for (int element : elements)
        setMarked(element, true);
}

void TableView::clearMarks()
{
    for (int element = 1; element <= lastElement; ++element)
        setMarked(element, false);
}

// What a screen reader says of the cell follows its look; a description that stays
// as it was is not announced again.
void TableView::setMarked(int element, bool marked)
{
    LabelButton *cell = cells[element];
    const CellLook &look = marked ? foundLook : plainLook;
    cell->setTextColor(look.text);
    cell->setBold(look.bold);
    cell->setOutlineColor(look.outline);
    // The next cell in the row covers a cell's last column, where the ring of a
    // marked symbol would be lost.
    cell->setContentsMargins(0, 0, marked ? 1 : 0, 0);
    const QString description = marked ? QStringLiteral("Evidenziato dalla ricerca")
                                       : QStringLiteral("Non evidenziato dalla ricerca");
    if (cell->accessibleDescription() != description)
        cell->setAccessibleDescription(description);
}

void TableView::showHint()
{
    tableHint->setText(hintText);
    tableHint->show();
    tableHintTimer->show(hintText);
}

void TableView::showCredits()
{
    tableHint->setText(creditText);
    creditTimer->show(creditText);
}

void TableView::hideHint()
{
    tableHint->hide();
}
