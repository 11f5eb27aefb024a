#include "texts/titlesview.h"

#include "toolkit/appearance.h"
#include "toolkit/frame.h"
#include "toolkit/label.h"
#include "toolkit/timer.h"
#include "toolkit/twips.h"

namespace {

constexpr QColor black(0x00, 0x00, 0x00);
constexpr QColor hoverColour(0xFF, 0x00, 0x00);

} // namespace

TitlesView::TitlesView(ui::Frame *frame)
    : QObject(frame)
{
    auto *titleArray = new ui::LabelArray(this);
    connect(titleArray, &ui::LabelArray::clicked, this, &TitlesView::articleChosen);
    connect(titleArray, &ui::LabelArray::mouseMoved, this, &TitlesView::hover);
    // A title keeps the toolkit's text colour until the pointer first moves over the view.
    for (int article = 0; article < articleCount; ++article) {
        auto *title = new ui::Label(frame, "titles", titleArray, article);
        title->setFont(msSansSerif(9.75));
        title->move(twips(120), twips(600 + 240 * article));
        title->setCaption(QString::fromUtf8(articles[article].title));
        title->setAutoSize(true);
        // Titles stand one under the other with no gap, so the pointer passes from
        // one straight to the next.
        title->resize(title->width(), twips(240));
        titles[article] = title;
    }
    connect(frame, &ui::Frame::mouseMoved, this, &TitlesView::paintBlack);

    hint = new ui::Label(frame, "titlesHint");
    hint->setGeometry(twips(120, 3720, 4335, 255));
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    hint->hide();
    hintTimer = new ui::Timer(this, "titlesHintTimer", 4000);
    connect(hintTimer, &ui::Timer::tick, this, &TitlesView::hideHint);
}

void TitlesView::paintBlack()
{
    for (ui::Label *title : titles)
        title->setForeColor(black);
}

void TitlesView::hover(int article)
{
    paintBlack();
    titles[article]->setForeColor(hoverColour);
}

void TitlesView::showHint()
{
    hintTimer->setEnabled(true);
    hint->show();
    hint->setCaption(QStringLiteral("Seleziona un argomento per approfondirlo"));
}

void TitlesView::hideHint()
{
    hint->hide();
    hintTimer->setEnabled(false);
}
