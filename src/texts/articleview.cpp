#include "texts/articleview.h"

#include "texts/articles.h"
#include "toolkit/appearance.h"
#include "toolkit/frame.h"
#include "toolkit/label.h"
#include "toolkit/textbox.h"
#include "toolkit/timer.h"
#include "toolkit/twips.h"

namespace {

// In twips: the title over the box, which sizes itself to its text, and the box.
struct ArticleLayout {
    TwipsPoint title;
    TwipsRect box;
};

constexpr ArticleLayout articleLayout {{120, 240}, {120, 480, 4335, 3615}};

const QString hintText = QStringLiteral("Leggi questi articoli per approfondire un argomento");
constexpr QColor titleRed(0xFF, 0x00, 0x00);

} // namespace

ArticleView::ArticleView(QWidget *parent)
    : ui::Frame(parent, "articleFrame", QStringLiteral("Articolo"), captionFont())
{
    resize(viewFrameSize);
    title = new ui::Label(this, "articleTitle");
    title->setFont(captionFont());
    title->setTextColour(titleRed);
    title->move(articleLayout.title.pixels());
    title->setAutoSize(true);
    title->setText(QStringLiteral("Titolo"));
    articleBox = new ui::LockedTextBox(this, "articleBox");
    articleBox->setGeometry(articleLayout.box.pixels());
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
