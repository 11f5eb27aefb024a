#include "model.h"

#include "action.h"
#include "actiontext.h"
#include "controls.h"
#include "harness.h"

#include "texts/articles.h"
#include "toolkit/label.h"
#include "toolkit/shape.h"
#include "toolkit/textbox.h"
#include "toolkit/timer.h"
#include "toolkit/twips.h"

#include <algorithm>

namespace {

const QColor markColour(0xFF, 0x00, 0xFF);
const QColor plainColour(0x00, 0x00, 0x00);

QStringList rowTexts(int row)
{
    QStringList texts;
    for (int column = 0; column < fieldCount; ++column)
        texts << QString(catalogue[row].text(static_cast<Field>(column)));
    return texts;
}

// The thumb's left edge: 360 twips and 36 more for each row.
int thumbPixel(int row)
{
    return twipsToPixels(360 + 36 * row);
}

// The cells in the search's look, bold in magenta; every other cell is plain, in
// regular black.
std::set<int> markedCells(const Controls &window, QStringList &found)
{
    std::set<int> marked;
    for (int row = 1; row <= lastElement; ++row) {
        const ui::Label *label = window.cells[row];
        const bool italic = label->font().italic();
        if (!italic && label->bold() && label->textColour() == markColour)
            marked.insert(row);
        else if (italic || label->bold() || label->textColour() != plainColour)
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

void Model::differencesOnCard(const Controls &window, QStringList &found) const
{
    QStringList captions;
    for (const ui::Label *value : window.cardValues)
        captions << value->text();
    const QStringList expected = legendShown_ ? legendCaptions : rowTexts(row_);
    if (captions != expected)
        found << QStringLiteral("the card shows %1 where %2 is due")
                     .arg(captions.join(u'|'),
                         legendShown_ ? QStringLiteral("the legend") : QStringLiteral("row %1").arg(row_));
    const QColor background = window.cardBackground->fillColour();
    if (background != colourOfCategory(catalogue[row_].category))
        found << QStringLiteral("the card of row %1 is on %2").arg(row_).arg(background.name());
    const double number = window.cardValues[int(Field::atomicNumber)]->fontSize();
    const double symbol = window.cardValues[int(Field::symbol)]->fontSize();
    const double electronegativity = window.cardValues[int(Field::electronegativity)]->fontSize();
    const bool legendTime = running_[int(Clock::legend)];
    if (number != (legendTime ? 12 : 18) || symbol != (legendTime ? 18 : 24)
        || electronegativity != (legendTime ? 11.25 : 12))
        found << QStringLiteral("the card's number, symbol and electronegativity are at %1, %2 and %3 points "
                                "with the legend %4")
                     .arg(number)
                     .arg(symbol)
                     .arg(electronegativity)
                     .arg(onOff(legendTime));
    const int thumb = placeInWindow(window.thumb).left();
    if (thumb != thumbPixel(thumbRow_))
        found << QStringLiteral("the thumb stands at pixel %1, not at %2 for row %3")
                     .arg(thumb)
                     .arg(thumbPixel(thumbRow_))
                     .arg(thumbRow_);
}

void Model::differencesInHints(const Controls &window, QStringList &found) const
{
    const auto compareLabel = [&found](const ui::Label *label, bool shown, const QString &caption) {
        if (label->isHidden() == shown || label->text() != caption)
            found << QStringLiteral("%1 is %2 reading %3, where it should be %4 reading %5")
                         .arg(label->objectName(), label->isHidden() ? "hidden" : "shown",
                             quoted(label->text()), shown ? "shown" : "hidden", quoted(caption));
    };
    compareLabel(window.tableHint, tableHintShown_, tableHintCaption_);
    compareLabel(window.titlesHint, titlesHintShown_, titlesHintCaption_);
    compareLabel(window.articleTitle, true, articleTitle_);
    const QString article = window.articleBox->text();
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
    return found;
}
