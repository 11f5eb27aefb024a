#include "texts/articleview.h"

#include "texts/articlelayout.h"
#include "texts/articles.h"
#include "toolkit/announcer.h"
#include "toolkit/appearance.h"
#include "toolkit/label.h"
#include "toolkit/readonlytextedit.h"
#include "toolkit/timednote.h"
#include "toolkit/titledpanel.h"
#include "toolkit/twips.h"
#include "views/look.h"

namespace {

const QString hintText = QStringLiteral("Leggi questi articoli per approfondire un argomento");

} // namespace

ArticleView::ArticleView(QWidget *parent)
    : TitledPanel(parent, "articleFrame", QStringLiteral("Articolo"), captionFont())
{
    resize(viewFrameSize);
    title = new Label(this, "articleTitle");
    title->setFont(captionFont());
    title->setTextColor(titleRed);
    title->move(articleLayout.title.pixels());
    title->setText(QStringLiteral("Titolo"));
    title->adjustSize();
    articleBox = new ReadOnlyTextEdit(this, "articleBox");
    articleBox->setGeometry(articleLayout.box.pixels());
    articleBox->setAccessibleName(QStringLiteral("Testo dell'articolo"));

    announcer = new Announcer(this, "articleAnnouncer");
    hintNote = new TimedNote(this, "articleHintTimer", textsHintMs, announcer);
    connect(hintNote, &TimedNote::ended, this, &ArticleView::hideHint);
}

QWidget *ArticleView::box() const
{
    return articleBox;
}

void ArticleView::open(int article)
{
    title->setText(QString::fromUtf8(articles[article].title));
    title->adjustSize();
    articleBox->setPlainText(articles[article].body());
    hintShows = false;
    announcer->announce(title->text());
}

void ArticleView::showHint()
{
    // A second press while the hint shows keeps the article saved at the first.
    if (!hintShows)
        savedArticle = articleBox->toPlainText();
    articleBox->setPlainText(hintText);
    hintShows = true;
    hintNote->show(hintText);
}

// An article opened while the hint showed has replaced the hint already, and stays.
void ArticleView::hideHint()
{
    if (hintShows)
        articleBox->setPlainText(savedArticle);
    hintShows = false;
}
