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
    // The titles' ids in their group are the articles' indexes.
    auto *titleGroup = new LabelButtonGroup(this);
    connect(titleGroup, &LabelButtonGroup::idClicked, this, &TitlesView::choose);
    connect(titleGroup, &LabelButtonGroup::navigationKey, this, &TitlesView::moveKeyboard);
    // The titles lie in a list of their own, which covers them alone, so that a
    // screen reader counts each title's place among the titles.
    titleList = new LabelButtonList(this, "titleList");
    // A title keeps the toolkit's text color until the pointer first moves over the
    // view.
    for (int article = 0; article < articleCount; ++article) {
        auto *title = new LabelButton(titleList, QStringLiteral("title%1").arg(article));
        titleGroup->addButton(title, article);
        title->setText(QString::fromUtf8(articles[article].title));
        titles[article] = title;
    }
    highlight = new Highlight(titleGroup, this, 0);
    connect(highlight, &Highlight::pointerMoved, this, &TitlesView::paintRed);
    connect(highlight, &Highlight::keyboardMoved, this, &TitlesView::underlineKeyboardTitle);

    titlesHint = hiddenNote(this, "titlesHint");
    titlesAnnouncer = new Announcer(this, "titlesAnnouncer");
    titlesHintTimer = new NoteTimer(this, "titlesHintTimer", textsHintMs, titlesAnnouncer);
    connect(titlesHintTimer, &QTimer::timeout, this, &TitlesView::hideHint);
    zoomTo(fullSize);
}

// The list covers the titles alone, at every zoom.
void TitlesView::zoomTo(int percent)
{
    resize(viewFrameSize(percent));
    std::array<QRect, articleCount> places;
    QRect covered;
    for (int article = 0; article < articleCount; ++article) {
        LabelButton *title = titles[article];
        // The font keeps the underline the keyboard gives it.
        QFont font = captionFont();
        font.setUnderline(title->underlined());
        title->setFont(font);
        const int ownWidth = title->sizeHint().width();
        font.setPointSizeF(font.pointSizeF() * percent / fullSize);
        title->setFont(font);
        // As wide as at the window's own size, enlarged, unless the text takes more.
        // Titles stand one under the other with no gap, so the pointer passes from
        // one straight to the next.
        places[article] = QRect(titleCorner(article, percent),
            QSize(std::max(zoomed(ownWidth, percent), title->sizeHint().width()),
                twipsToPixels(titlesLayout.titleHeight, percent)));
        covered |= places[article];
    }
    titleList->setGeometry(covered);
    for (int article = 0; article < articleCount; ++article)
        titles[article]->setGeometry(places[article].translated(-covered.topLeft()));
    titlesHint->setGeometry(titlesLayout.hint.pixels(percent));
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
