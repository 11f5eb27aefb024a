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
#include "toolkit/zoom.h"
#include "views/look.h"

namespace {

const QString hintText = QStringLiteral("Leggi questi articoli per approfondire un argomento");

} // namespace

ArticleView::ArticleView(QWidget *parent)
    : TitledPanel(parent, "articleFrame", QStringLiteral("Articolo"), captionFont())
{
    articleTitle = new Label(this, "articleTitle");
    articleTitle->setTextColor(titleRed);
    articleTitle->setText(QStringLiteral("Titolo"));
    articleBox = new ReadOnlyTextEdit(this, "articleBox");
    articleBox->setAccessibleName(QStringLiteral("Testo dell'articolo"));

    articleAnnouncer = new Announcer(this, "articleAnnouncer");
    articleHintTimer = new NoteTimer(this, "articleHintTimer", textsHintMs, articleAnnouncer);
    connect(articleHintTimer, &QTimer::timeout, this, &ArticleView::hideHint);
    zoomTo(fullSize);
}

void ArticleView::zoomTo(int percent)
{
    resize(viewFrameSize(percent));
    articleTitle->move(articleLayout.title.pixels(percent));
    sizeTitle();
    articleBox->setGeometry(articleLayout.box.pixels(percent));
}

QWidget *ArticleView::box() const
{
    return articleBox;
}

void ArticleView::open(int article)
{
    articleTitle->setText(QString::fromUtf8(articles[article].title));
    sizeTitle();
    articleBox->setPlainText(articles[article].body());
    hintShows = false;
    articleAnnouncer->announce(articleTitle->text());
}

// As large as its text at the window's own size, enlarged, unless the text at the
// zoom takes more.
void ArticleView::sizeTitle()
{
    const QSize ownSize = QFontMetrics(captionFont()).size(Qt::TextSingleLine, articleTitle->text());
    const int zoom = zoomOf(this);
    articleTitle->setFont(captionFont(zoom));
    articleTitle->resize(zoomed(ownSize, zoom).expandedTo(articleTitle->sizeHint()));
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
