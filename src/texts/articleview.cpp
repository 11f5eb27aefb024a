#include "texts/articleview.h"

#include "texts/articlelayout.h"
#include "texts/articles.h"
#include "toolkit/announcer.h"
#include "toolkit/appearance.h"
#include "toolkit/label.h"
#include "toolkit/notetimer.h"
#include "toolkit/readonlytextedit.h"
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
    articleTitle = new Label(this, "articleTitle");
    articleTitle->setFont(captionFont());
    articleTitle->setTextColor(titleRed);
    articleTitle->move(articleLayout.title.pixels());
    articleTitle->setText(QStringLiteral("Titolo"));
    articleTitle->adjustSize();
    articleBox = new ReadOnlyTextEdit(this, "articleBox");
    articleBox->setGeometry(articleLayout.box.pixels());
    articleBox->setAccessibleName(QStringLiteral("Testo dell'articolo"));

    articleAnnouncer = new Announcer(this, "articleAnnouncer");
    articleHintTimer = new NoteTimer(this, "articleHintTimer", textsHintMs, articleAnnouncer);
    connect(articleHintTimer, &QTimer::timeout, this, &ArticleView::hideHint);
}

QWidget *ArticleView::box() const
{
    return articleBox;
}

void ArticleView::open(int article)
{
    articleTitle->setText(QString::fromUtf8(articles[article].title));
    articleTitle->adjustSize();
    articleBox->setPlainText(articles[article].body());
    hintShows = false;
    articleAnnouncer->announce(articleTitle->text());
}

void ArticleView::showHint()
{
    // A second press while the hint shows keeps the article saved at the first.
    if (!hintShows)
        savedArticle = articleBox->toPlainText();
    articleBox->setPlainText(hintText);
    hintShows = true;
    articleHintTimer->show(hintText);
}

// An article opened while the hint showed has replaced the hint already, and stays.
void ArticleView::hideHint()
{
    if (hintShows)
        articleBox->setPlainText(savedArticle);
    hintShows = false;
}
