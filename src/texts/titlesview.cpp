#include "texts/titlesview.h"

#include "texts/titleslayout.h"
#include "toolkit/announcer.h"
#include "toolkit/appearance.h"
#include "toolkit/highlight.h"
#include "toolkit/label.h"
#include "toolkit/labelbutton.h"
#include "toolkit/labelbuttongroup.h"
#include "toolkit/labelbuttonlist.h"
#include "toolkit/notetimer.h"
#include "toolkit/titledpanel.h"
#include "toolkit/twips.h"
#include "views/look.h"

#include <algorithm>

namespace {

constexpr QColor black(0x00, 0x00, 0x00);

} // namespace

TitlesView::TitlesView(QWidget *parent)
    : TitledPanel(parent, "titlesFrame", QStringLiteral("Testi"), captionFont())
{
    resize(viewFrameSize);
    // The titles' ids in their group are the articles' indexes.
    auto *titleGroup = new LabelButtonGroup(this);
    connect(titleGroup, &LabelButtonGroup::idClicked, this, &TitlesView::choose);
    connect(titleGroup, &LabelButtonGroup::navigationKey, this, &TitlesView::moveKeyboard);
    // The titles lie in a list of their own, which covers them alone, so that a
    // screen reader counts each title's place among the titles.
    auto *titleList = new LabelButtonList(this, "titleList");
    // A title keeps the toolkit's text color until the pointer first moves over the
    // view.
    QRect covered;
    for (int article = 0; article < articleCount; ++article) {
        auto *title = new LabelButton(titleList, QStringLiteral("title%1").arg(article));
        titleGroup->addButton(title, article);
        title->setFont(captionFont());
        title->move(titleCorner(article));
        title->setText(QString::fromUtf8(articles[article].title));
        title->adjustSize();
        // Titles stand one under the other with no gap, so the pointer passes from
        // one straight to the next.
        title->resize(title->width(), twipsToPixels(titlesLayout.titleHeight));
        titles[article] = title;
        covered |= title->geometry();
    }
    titleList->setGeometry(covered);
    for (LabelButton *title : titles)
        title->move(title->pos() - covered.topLeft());
    highlight = new Highlight(titleGroup, this, 0);
    connect(highlight, &Highlight::pointerMoved, this, &TitlesView::paintRed);
    connect(highlight, &Highlight::keyboardMoved, this, &TitlesView::underlineKeyboardTitle);

    titlesHint = hiddenNote(this, "titlesHint", titlesLayout.hint.pixels());
    titlesAnnouncer = new Announcer(this, "titlesAnnouncer");
    titlesHintTimer = new NoteTimer(this, "titlesHintTimer", textsHintMs, titlesAnnouncer);
    connect(titlesHintTimer, &QTimer::timeout, this, &TitlesView::hideHint);
}

void TitlesView::paintBlack()
{
    for (LabelButton *title : titles)
        title->setTextColor(black);
}

QList<QWidget *> TitlesView::tabOrder() const
{
    return {titles.begin(), titles.end()};
}

// The keyboard enters the titles on the one last opened.
void TitlesView::choose(int article)
{
    highlight->setEntry(article);
    emit articleChosen(article);
}

void TitlesView::moveKeyboard(int from, int key)
{
    int to = from;
    if (key == Qt::Key_Up)
        to = std::max(from - 1, 0);
    else if (key == Qt::Key_Down)
        to = std::min(from + 1, articleCount - 1);
    else if (key == Qt::Key_Home)
        to = 0;
    else if (key == Qt::Key_End)
        to = articleCount - 1;
    highlight->moveKeyboardTo(to);
}

void TitlesView::paintRed(int red)
{
    paintBlack();
    if (red != Highlight::none)
        titles[red]->setTextColor(hoverRed);
}

// While the titles have the focus, the keyboard's title is underlined, in whatever
// color the pointer leaves it.
void TitlesView::underlineKeyboardTitle(int underlined)
{
    for (int article = 0; article < articleCount; ++article)
        titles[article]->setUnderlined(article == underlined);
}

void TitlesView::showHint()
{
    titlesHint->show();
    titlesHint->setText(QStringLiteral("Seleziona un argomento per approfondirlo"));
    titlesHintTimer->show(titlesHint->text());
}

void TitlesView::hideHint()
{
    titlesHint->hide();
}
