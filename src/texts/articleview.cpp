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
    title = new Label(this, "articleTitle");
    title->setTextColor(titleRed);
    title->setText(QStringLiteral("Titolo"));
    articleBox = new ReadOnlyTextEdit(this, "articleBox");
    articleBox->setAccessibleName(QStringLiteral("Testo dell'articolo"));

    announcer = new Announcer(this, "articleAnnouncer");
    hintNote = new TimedNote(this, "articleHintTimer", textsHintMs, announcer);
    connect(hintNote, &TimedNote::ended, this, &ArticleView::hideHint);
    zoomTo(fullSize);
}

void ArticleView::zoomTo(int percent)
{
    resize(viewFrameSize(percent));
    zoom = percent;
    title->move(articleLayout.title.pixels(percent));
    sizeTitle();
    articleBox->setGeometry(articleLayout.box.pixels(percent));
}

QWidget *ArticleView::box() const
{
    return articleBox;
}

void ArticleView::open(int article)
{
    title->setText(QString::fromUtf8(articles[article].title));
    sizeTitle();
    articleBox->setPlainText(articles[article].body());
    hintShows = false;
    announcer->announce(title->text());
}

// As large as its text at the window's own size, enlarged, unless the text at the
// zoom takes more.
void ArticleView::sizeTitle()
{
    const QSize ownSize = QFontMetrics(captionFont()).size(Qt::TextSingleLine, title->text());
    title->setFont(captionFont(zoom));
    title->resize(zoomed(ownSize, zoom).expandedTo(title->sizeHint()));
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
