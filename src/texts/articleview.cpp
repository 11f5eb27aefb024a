#include "texts/articleview.h"

#include "texts/articles.h"
#include "toolkit/appearance.h"
#include "toolkit/frame.h"
#include "toolkit/label.h"
#include "toolkit/textbox.h"
#include "toolkit/timer.h"
#include "toolkit/twips.h"

namespace {

// The title stands over the box, and sizes itself to its text.
struct ArticleLayout {
    QPoint title;
    QRect box;
};

constexpr ArticleLayout articleLayout {
    QPoint(twipsToPixels(120), twipsToPixels(240)), twipsToPixels(120, 480, 4335, 3615)};

const QString hintText = QStringLiteral("Leggi questi articoli per approfondire un argomento");

} // namespace

ArticleView::ArticleView(ui::Frame *frame)
    : QObject(frame)
{
    title = new ui::Label(frame, "articleTitle");
    title->setFont(captionFont());
    title->setTextColour(articleTitleRed);
    title->move(articleLayout.title);
    title->setAutoSize(true);
    title->setText(QStringLiteral("Titolo"));
    articleBox = new ui::LockedTextBox(frame, "articleBox");
    articleBox->setGeometry(articleLayout.box);
    articleBox->setAccessibleName(QStringLiteral("Testo dell'articolo"));

    hintTimer = new ui::Timer(this, "articleHintTimer", textsHintMs);
    connect(hintTimer, &ui::Timer::timeout, this, &ArticleView::hideHint);
}

QWidget *ArticleView::box() const
{
    return articleBox;
}

void ArticleView::open(int article)
{
    title->setText(QString::fromUtf8(articles[article].title));
    articleBox->setText(articles[article].body());
    hintShows = false;
}

void ArticleView::showHint()
{
    hintTimer->start();
    // A second press while the hint shows keeps the article saved at the first.
    if (!hintShows)
        savedArticle = articleBox->text();
    articleBox->setText(hintText);
    hintShows = true;
}

// An article opened while the hint showed has replaced the hint already, and stays.
void ArticleView::hideHint()
{
    if (hintShows)
        articleBox->setText(savedArticle);
    hintShows = false;
    hintTimer->stop();
}
