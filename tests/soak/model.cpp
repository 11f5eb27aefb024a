#include "model.h"

#include "action.h"
#include "actiontext.h"
#include "controls.h"
#include "harness.h"

#include "texts/articles.h"
#include "toolkit/label.h"
#include "toolkit/labelbutton.h"
#include "toolkit/readonlytextedit.h"
#include "toolkit/twips.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

const QColor markColor(0xFF, 0x00, 0xFF);
const QColor highlightColor(0xFF, 0x00, 0x00);
const QColor plainColor(0x00, 0x00, 0x00);

QStringList rowTexts(int row)
{
    QStringList texts;
    for (int column = 0; column < fieldCount; ++column)
        texts << QString(catalogue[row].text(static_cast<Field>(column)));
    return texts;
}

// The thumb's left edge in the window: the views' corner at 120 twips, and on the
// card 240 twips and 36 more for each row, each rounded and enlarged by the zoom.
int thumbPixel(int row, int zoom)
{
    return twipsToPixels(120, zoom) + twipsToPixels(240 + 36 * row, zoom);
}

// The steps of the zoom, written out here rather than taken from the program.
constexpr std::array<int, 7> zoomSteps {100, 125, 150, 200, 250, 300, 400};

// The cells in the search's look, bold in magenta; every other cell is plain, in
// regular black.
std::set<int> markedCells(const Controls &window, QStringList &found)
{
    std::set<int> marked;
    for (int row = 1; row <= lastElement; ++row) {
        const LabelButton *label = window.cells[row];
        const bool italic = label->font().italic();
        if (!italic && label->bold() && label->textColor() == markColor)
            marked.insert(row);
        else if (italic || label->bold() || label->textColor() != plainColor)
            found << QStringLiteral("cell %1 is neither marked nor plain").arg(row);
    }
    return marked;
}

QString rowsApart(const std::set<int> &rows, const std::set<int> &without)
{
    QStringList listed;
    for (int row : rows)
        if (!without.count(row))
            listed << QString::number(row);
    return listed.isEmpty() ? QStringLiteral("none") : listed.join(u' ');
}

Clock clockNamed(const QString &timer)
{
    const std::optional<Clock> clock = valueNamed(timerNames, timer);
    if (!clock)
        qFatal("no timer named %s", qPrintable(timer));
    return *clock;
}

// The table as the eye reads it: in each of its nine rows, the atomic number in each
// of the eighteen columns, 0 in a gap.
using Grid = std::array<std::array<int, 18>, 9>;

Grid readingGrid()
{
    Grid grid {};
    const auto run = [&grid](int row, int column, int first, int last) {
        for (int element = first; element <= last; ++element)
            grid[row][column + element - first] = element;
    };
    run(0, 3, 1, 1);
    run(0, 17, 2, 2);
    run(1, 0, 3, 4);
    run(1, 12, 5, 10);
    run(2, 0, 11, 12);
    run(2, 12, 13, 18);
    run(3, 0, 19, 36);
    run(4, 0, 37, 54);
    run(5, 0, 55, 57);
    run(5, 3, 72, 86);
    run(6, 0, 87, 89);
    run(6, 3, 104, 109);
    run(7, 4, 58, 71);
    run(8, 4, 90, 103);
    return grid;
}

// Where a key leads from a cell: the next cell along the row, the row's first or
// last, or in the row above or below the cell in the same column or else the
// nearest, the left one of two as near; the same cell where there is none.
int cellReached(int from, int key)
{
    static const Grid grid = readingGrid();
    int row = 0;
    int column = 0;
    for (std::size_t r = 0; r < grid.size(); ++r)
        for (std::size_t c = 0; c < grid[r].size(); ++c)
            if (grid[r][c] == from) {
                row = int(r);
                column = int(c);
            }
    const auto at = [](int r, int c) { return r >= 0 && r < 9 && c >= 0 && c < 18 ? grid[r][c] : 0; };
    const auto along = [&](int start, int step) {
        for (int c = start; c >= 0 && c < 18; c += step)
            if (at(row, c))
                return at(row, c);
        return from;
    };
    const auto nearest = [&](int r) {
        for (int distance = 0; distance < 18; ++distance)
            for (const int c : {column - distance, column + distance})
                if (at(r, c))
                    return at(r, c);
        return from;
    };
    switch (key) {
    case Qt::Key_Left:
        return along(column - 1, -1);
    case Qt::Key_Right:
        return along(column + 1, 1);
    case Qt::Key_Home:
        return along(0, 1);
    case Qt::Key_End:
        return along(17, -1);
    case Qt::Key_Up:
        return nearest(row - 1);
    case Qt::Key_Down:
        return nearest(row + 1);
    default:
        return from;
    }
}

int titleReached(int from, int key)
{
    switch (key) {
    case Qt::Key_Up:
        return std::max(from - 1, 0);
    case Qt::Key_Down:
        return std::min(from + 1, articleCount - 1);
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return articleCount - 1;
    default:
        return from;
    }
}

// The cell that letters or digits typed ahead name: the atomic number the digits
// write, or the symbol the letters spell whatever their case, or else the first
// symbol they begin; 0 for none.
int cellNamed(const QString &typed)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    if (digits.match(typed).hasMatch()) {
        bool read = false;
        const int number = typed.toInt(&read);
        return read && number >= 1 && number <= lastElement ? number : 0;
    }
    for (int row = 1; row <= lastElement; ++row)
        if (QString(catalogue[row].text(Field::symbol)).toLower() == typed.toLower())
            return row;
    for (int row = 1; row <= lastElement; ++row)
        if (QString(catalogue[row].text(Field::symbol)).toLower().startsWith(typed.toLower()))
            return row;
    return 0;
}

bool movesAmongLabels(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down
        || key == Qt::Key_Home || key == Qt::Key_End;
}

bool opensLabel(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

QString listed(const QList<int> &numbers)
{
    QStringList texts;
    for (const int number : numbers)
        texts << QString::number(number);
    return texts.isEmpty() ? QStringLiteral("none") : texts.join(u' ');
}

QString onOff(bool on)
{
    return on ? QStringLiteral("running") : QStringLiteral("stopped");
}

} // namespace

QString Model::viewName() const
{
    constexpr std::array<const char *, 4> names {"table", "card", "titles", "article"};
    return QString::fromLatin1(names[static_cast<int>(view_)]);
}

Model::Model()
    : tableHintCaption_(tableHintText)
    , articleTitle_(QStringLiteral("Titolo"))
{
}

void Model::zoomIn()
{
    const auto larger = std::upper_bound(zoomSteps.begin(), zoomSteps.end(), zoom_);
    if (larger != zoomSteps.end() && *larger <= largestZoom_)
        zoom_ = *larger;
}

void Model::zoomOut()
{
    const auto smaller = std::lower_bound(zoomSteps.begin(), zoomSteps.end(), zoom_);
    if (smaller != zoomSteps.begin())
        zoom_ = *std::prev(smaller);
}

void Model::resetZoom()
{
    zoom_ = 100;
}

// The card shows the row's values again, in place of the legend if it showed.
void Model::fill()
{
    legendShown_ = false;
}

// A click on "<" or ">" steps one row but never out of 1 to 109, except that "<"
// leaves row 0 where it is; it places the thumb at the new row.
void Model::clickStep(int by)
{
    row_ = std::clamp(row_ + by, std::min(row_, 1), lastElement);
    fill();
    thumbRow_ = row_;
}

void Model::clickPrevious()
{
    clickStep(-1);
}

void Model::clickNext()
{
    clickStep(1);
}

// The keys step as far as row 0, and leave the thumb where it is.
void Model::keyDownOnPrevious()
{
    if (row_ == 0)
        return;
    --row_;
    fill();
}

void Model::keyUpOnPrevious()
{
    row_ = std::min(row_ + 1, lastElement);
    fill();
}

void Model::chooseCell(int element)
{
    row_ = element;
    thumbRow_ = element;
    fill();
    view_ = View::card;
}

void Model::chooseTitle(int article)
{
    lastTitle_ = article;
    articleTitle_ = QString::fromUtf8(articles[article].title);
    articleText_ = articles[article].body();
    view_ = View::article;
}

void Model::clickBack()
{
    if (view_ == View::card)
        view_ = View::table;
    else if (view_ == View::article)
        view_ = View::titles;
}

void Model::clickTexts()
{
    if (view_ == View::table)
        view_ = View::titles;
    else if (view_ == View::titles)
        view_ = View::table;
}

// A hint already running goes on from where it stands: its timer keeps running.
void Model::clickHint()
{
    switch (view_) {
    case View::table:
        running_[int(Clock::tableHint)] = true;
        tableHintCaption_ = tableHintText;
        tableHintShown_ = true;
        break;
    case View::titles:
        running_[int(Clock::titlesHint)] = true;
        titlesHintCaption_ = titlesHintText;
        titlesHintShown_ = true;
        break;
    case View::article:
        running_[int(Clock::articleHint)] = true;
        if (articleText_ != articleHintText)
            savedArticle_ = articleText_;
        articleText_ = articleHintText;
        break;
    case View::card:
        break;
    }
}

void Model::clickLegend()
{
    running_[int(Clock::legend)] = true;
    legendShown_ = true;
}

// A tick ends its part of a hint whatever view is shown.
void Model::tick(const QString &timer)
{
    const Clock clock = clockNamed(timer);
    switch (clock) {
    case Clock::legend:
        fill();
        break;
    case Clock::tableHint:
        tableHintCaption_ = creditText;
        running_[int(Clock::credit)] = true;
        break;
    case Clock::credit:
        tableHintShown_ = false;
        break;
    case Clock::titlesHint:
        titlesHintShown_ = false;
        break;
    case Clock::articleHint:
        // An article opened during the hint has taken its place, and stays.
        if (articleText_ == articleHintText)
            articleText_ = savedArticle_;
        break;
    case Clock::typeAhead:
        typedAhead_.clear();
        break;
    }
    running_[int(clock)] = false;
}

reference::Press Model::clickSearch(const QString &property, const QString &comparison, const QString &typed)
{
    reference::Press found = reference::press(property, comparison, typed);
    marks_.insert(found.rows.begin(), found.rows.end());
    return found;
}

void Model::clickReset()
{
    marks_.clear();
}

int Model::entry(Area area) const
{
    return area == Area::cells ? std::max(row_, 1) : lastTitle_;
}

int Model::keyboardMark(Area area) const
{
    return focus_ == area ? labels(area).keyboard : -1;
}

// The keyboard enters on the entry, and when it leaves it goes back to the entry.
void Model::focusMovedTo(Area area)
{
    if (area == focus_)
        return;
    if (focus_ != Area::elsewhere)
        labels(focus_).keyboard = entry(focus_);
    if (area != Area::elsewhere)
        labels(area).keyboard = entry(area);
    focus_ = area;
}

void Model::focusLeftLabel(Area area)
{
    labels(area).keyDown = 0;
}

// A key opens what the keyboard is on when it is released where it was pressed;
// letters and digits typed on the cells, with Shift at most, take the keyboard to
// the cell they name, while the type-ahead timer runs from the last of them.
void Model::keyReached(
    Area area, int key, bool press, bool autoRepeat, const QString &text, Qt::KeyboardModifiers modifiers)
{
    Labels &on = labels(area);
    const bool typesAhead = !text.isEmpty() && !(modifiers & ~(Qt::ShiftModifier | Qt::KeypadModifier))
        && std::all_of(text.begin(), text.end(), [](QChar typed) { return typed.isLetterOrNumber(); });
    if (press && movesAmongLabels(key)) {
        on.keyboard = area == Area::cells ? cellReached(on.keyboard, key) : titleReached(on.keyboard, key);
    } else if (press && typesAhead && !opensLabel(key)) {
        if (area == Area::cells) {
            typedAhead_ += text;
            running_[int(Clock::typeAhead)] = true;
            if (const int named = cellNamed(typedAhead_))
                on.keyboard = named;
        }
    } else if (press && opensLabel(key) && !autoRepeat) {
        on.keyDown = key;
    } else if (!press && !autoRepeat && key == on.keyDown) {
        on.keyDown = 0;
        if (area == Area::cells)
            chooseCell(on.keyboard);
        else
            chooseTitle(on.keyboard);
    }
}

void Model::pointerMoved(Area area, int index)
{
    labels(area).pointer = index;
}

// Which label has the window's focus, and which cell and which title are red.
void Model::differencesOfTheKeyboard(const Controls &window, QStringList &found) const
{
    const QWidget *focus = window.window->focusWidget();
    const auto focusedLabel = [&](const auto &members) {
        for (std::size_t at = 0; at < members.size(); ++at)
            if (members[at] && members[at] == focus)
                return int(at);
        return -1;
    };
    const int cell = focusedLabel(window.cells);
    const int title = focusedLabel(window.titles);
    const int keyboardCell = focus_ == Area::cells ? cells_.keyboard : -1;
    const int keyboardTitle = focus_ == Area::titles ? titles_.keyboard : -1;
    if (cell != keyboardCell || title != keyboardTitle)
        found << QStringLiteral("the focus is on cell %1 and title %2, where cell %3 and title %4 are due")
                     .arg(cell)
                     .arg(title)
                     .arg(keyboardCell)
                     .arg(keyboardTitle);
    const auto onlyOne = [](int index) { return index >= 0 ? QList<int> {index} : QList<int> {}; };
    QList<int> redCells;
    QList<int> framedCells;
    for (int row = 1; row <= lastElement; ++row) {
        if (window.cells[row]->backgroundColor() == highlightColor)
            redCells << row;
        if (window.cells[row]->frameColor().isValid())
            framedCells << row;
    }
    if (redCells != onlyOne(cells_.pointer))
        found
            << QStringLiteral("cells %1 are red, where %2 is due").arg(listed(redCells)).arg(cells_.pointer);
    if (framedCells != onlyOne(keyboardMark(Area::cells)))
        found << QStringLiteral("cells %1 are framed, where %2 is due")
                     .arg(listed(framedCells))
                     .arg(keyboardMark(Area::cells));
    QList<int> redTitles;
    QList<int> underlinedTitles;
    for (int article = 0; article < articleCount; ++article) {
        if (window.titles[article]->textColor() == highlightColor)
            redTitles << article;
        if (window.titles[article]->underlined())
            underlinedTitles << article;
    }
    if (redTitles != onlyOne(titles_.pointer))
        found << QStringLiteral("titles %1 are red, where %2 is due")
                     .arg(listed(redTitles))
                     .arg(titles_.pointer);
    if (underlinedTitles != onlyOne(keyboardMark(Area::titles)))
        found << QStringLiteral("titles %1 are underlined, where %2 is due")
                     .arg(listed(underlinedTitles))
                     .arg(keyboardMark(Area::titles));
}

void Model::differencesOnCard(const Controls &window, QStringList &found) const
{
    QStringList captions;
    for (const Label *value : window.cardValues)
        captions << value->text();
    const QStringList expected = legendShown_ ? legendCaptions : rowTexts(row_);
    if (captions != expected)
        found << QStringLiteral("the card shows %1 where %2 is due")
                     .arg(captions.join(u'|'),
                         legendShown_ ? QStringLiteral("the legend") : QStringLiteral("row %1").arg(row_));
    const QColor background = window.cardBackground->palette().color(QPalette::Window);
    if (background != colorOfCategory(catalogue[row_].category))
        found << QStringLiteral("the card of row %1 is on %2").arg(row_).arg(background.name());
    const double number = window.cardValues[int(Field::atomicNumber)]->fontSize();
    const double symbol = window.cardValues[int(Field::symbol)]->fontSize();
    const double electronegativity = window.cardValues[int(Field::electronegativity)]->fontSize();
    const bool legendTime = running_[int(Clock::legend)];
    const double times = zoom_ / 100.0;
    if (number != (legendTime ? 12 : 18) * times || symbol != (legendTime ? 18 : 24) * times
        || electronegativity != (legendTime ? 11.25 : 12) * times)
        found << QStringLiteral("the card's number, symbol and electronegativity are at %1, %2 and %3 points "
                                "with the legend %4 at %5 %")
                     .arg(number)
                     .arg(symbol)
                     .arg(electronegativity)
                     .arg(onOff(legendTime))
                     .arg(zoom_);
    const int thumb = placeInWindow(window.thumb).left();
    if (thumb != thumbPixel(thumbRow_, zoom_))
        found << QStringLiteral("the thumb stands at pixel %1, not at %2 for row %3 at %4 %")
                     .arg(thumb)
                     .arg(thumbPixel(thumbRow_, zoom_))
                     .arg(thumbRow_)
                     .arg(zoom_);
}

void Model::differencesInHints(const Controls &window, QStringList &found) const
{
    const auto compareLabel = [&found](const Label *label, bool shown, const QString &caption) {
        if (label->isHidden() == shown || label->text() != caption)
            found << QStringLiteral("%1 is %2 reading %3, where it should be %4 reading %5")
                         .arg(label->objectName(), label->isHidden() ? "hidden" : "shown",
                             quoted(label->text()), shown ? "shown" : "hidden", quoted(caption));
    };
    compareLabel(window.tableHint, tableHintShown_, tableHintCaption_);
    compareLabel(window.titlesHint, titlesHintShown_, titlesHintCaption_);
    compareLabel(window.articleTitle, true, articleTitle_);
    const QString article = window.articleBox->toPlainText();
    if (article != articleText_)
        found << QStringLiteral("the article box holds %1, where %2 is due")
                     .arg(quoted(article.left(60)), quoted(articleText_.left(60)));
}

QStringList Model::differences(const Controls &window) const
{
    QStringList found;
    const QString view = viewShown(window.window);
    if (view != viewName())
        found << QStringLiteral("the window shows %1, where the %2 view is due").arg(view, viewName());
    // The window's size at the zoom: 4800 by 5010 twips.
    const QSize size(twipsToPixels(4800, zoom_), twipsToPixels(5010, zoom_));
    if (window.window->size() != size)
        found << QStringLiteral("the window is %1 by %2 pixels at %3 %")
                     .arg(window.window->width())
                     .arg(window.window->height())
                     .arg(zoom_);
    differencesOnCard(window, found);
    const std::set<int> marked = markedCells(window, found);
    if (marked != marks_)
        found << QStringLiteral("marked but never found: %1; found but not marked: %2")
                     .arg(rowsApart(marked, marks_), rowsApart(marks_, marked));
    for (std::size_t clock = 0; clock < timerNames.size(); ++clock)
        if (window.timers[clock]->isActive() != running_[clock])
            found << QStringLiteral("%1 is %2, where it should be %3")
                         .arg(QString::fromLatin1(timerNames[clock].name),
                             onOff(window.timers[clock]->isActive()), onOff(running_[clock]));
    differencesInHints(window, found);
    differencesOfTheKeyboard(window, found);
    return found;
}
