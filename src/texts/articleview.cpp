#include "texts/articleview.h"

#include "texts/articles.h"
#include "toolkit/appearance.h"
#include "toolkit/frame.h"
#include "toolkit/label.h"
#include "toolkit/textbox.h"
#include "toolkit/timer.h"
#include "toolkit/twips.h"

namespace {

const QString hintText = QStringLiteral("Leggi questi articoli per approfondire un argomento");

} // namespace

ArticleView::ArticleView(ui::Frame *frame)
    : QObject(frame)
{
    title = new ui::Label(frame, "articleTitle");
    title->setFont(msSansSerif(9.75));
    title->setForeColor(QColor(0xFF, 0x00, 0x00));
    title->move(twips(120), twips(240));
    title->setAutoSize(true);
    title->setCaption(QStringLiteral("Titolo"));
    articleBox = new ui::LockedTextBox(frame, "articleBox");
    articleBox->setGeometry(twips(120, 480, 4335, 3615));
    articleBox->setAccessibleName(QStringLiteral("Testo dell'articolo"));

    hintTimer = new ui::Timer(this, "articleHintTimer", 4000);
    connect(hintTimer, &ui::Timer::tick, this, &ArticleView::hideHint);
}

QWidget *ArticleView::box() const
{
    return articleBox;
}

void ArticleView::open(int article)
{
    title->setCaption(QString::fromUtf8(articles[article].title));
    articleBox->setText(articles[article].body());
}

void ArticleView::showHint()
{
    hintTimer->setEnabled(true);
    // A second press while the hint shows keeps the article saved at the first.
    if (articleBox->text() != hintText)
        savedArticle = articleBox->text();
    articleBox->setText(hintText);
}

// An article opened while the hint showed has replaced the hint already, and stays.
void ArticleView::hideHint()
{
    if (articleBox->text() == hintText)
        articleBox->setText(savedArticle);
    hintTimer->setEnabled(false);
}
