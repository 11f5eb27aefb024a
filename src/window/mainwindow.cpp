#include "window/mainwindow.h"

#include "card/cardview.h"
#include "search/searchpanel.h"
#include "table/tableview.h"
#include "texts/articleview.h"
#include "texts/titlesview.h"
#include "toolkit/appearance.h"
#include "toolkit/commandbutton.h"
#include "toolkit/frame.h"
#include "toolkit/label.h"
#include "toolkit/shape.h"
#include "toolkit/twips.h"
#include "window/icon.h"

namespace {

// The frames lie on one another; a screen reader finds their captions, which they
// draw themselves, as their names.
ui::Frame *viewFrame(QWidget *window, const char *name, const QString &caption)
{
    auto *frame = new ui::Frame(window, name, caption, msSansSerif(9.75));
    frame->setGeometry(twips(120, 120, 4575, 4215));
    frame->setAccessibleName(caption);
    return frame;
}

ui::CommandButton *button(QWidget *window, const char *name, const QString &caption, QRect place)
{
    auto *created = new ui::CommandButton(window, name, caption);
    created->setGeometry(place);
    return created;
}

void describe(QWidget *control, const QString &name, const QString &description)
{
    control->setAccessibleName(name);
    control->setAccessibleDescription(description);
}

// Tab passes over hidden controls by itself.
void orderTabs(const QList<QWidget *> &order)
{
    for (qsizetype at = 1; at < order.size(); ++at)
        QWidget::setTabOrder(order[at - 1], order[at]);
}

} // namespace

MainWindow::MainWindow()
    : QWidget(nullptr,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
            | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("Tavola degli elementi"));
    setWindowIcon(qvlIcon());
    setFixedSize(twips(4800), twips(5010));

    tableFrame = viewFrame(this, "tableFrame", QStringLiteral("Sistema periodico degli elementi"));
    cardFrame = viewFrame(this, "cardFrame", QStringLiteral("Elemento"));
    titlesFrame = viewFrame(this, "titlesFrame", QStringLiteral("Testi"));
    articleFrame = viewFrame(this, "articleFrame", QStringLiteral("Articolo"));
    table = new TableView(tableFrame);
    search = new SearchPanel(tableFrame, table);
    titles = new TitlesView(titlesFrame);
    article = new ArticleView(articleFrame);
    makeStrip();
    card = new CardView(cardFrame, {previousButton, nextButton, thumb, legendButton});
    describeStrip();

    QList<QWidget *> tabs {previousButton, nextButton, legendButton};
    tabs << search->tabOrder() << hintButton << article->box() << textsButton << backButton;
    orderTabs(tabs);

    connect(table, &TableView::elementChosen, this, &MainWindow::openCard);
    connect(titles, &TitlesView::articleChosen, this, &MainWindow::openArticle);
    connect(backButton, &ui::CommandButton::clicked, this, &MainWindow::goBack);
    connect(textsButton, &ui::CommandButton::clicked, this, &MainWindow::toggleTexts);
    connect(hintButton, &ui::CommandButton::clicked, this, &MainWindow::showHint);

    switchTo(View::table);
}

void MainWindow::makeStrip()
{
    previousButton = button(this, "previousButton", QStringLiteral("<"), twips(120, 4320, 255, 255));
    // The track, the thumb and the maker's mark share one strip, stacked in this
    // order, so the mark reads over the bar.
    track = new ui::Shape(this, "track", QColor(0xE0, 0xE0, 0xE0));
    track->setBorderColor(QColor(0xE0, 0xE0, 0xE0));
    track->setGeometry(twips(360, 4320, 4095, 255));
    thumb = new ui::Shape(this, "thumb", QColor(0x80, 0x80, 0x80));
    thumb->setGeometry(twips(360, 4320, 135, 255));
    makersMark = new ui::Label(this, "makersMark");
    makersMark->setCaption(QStringLiteral("Qvl"));
    makersMark->setAlignment(Qt::AlignCenter);
    makersMark->setGeometry(twips(360, 4320, 4095, 255));
    nextButton = button(this, "nextButton", QStringLiteral(">"), twips(4440, 4320, 255, 255));
    previousButton->raise();
    backButton = button(this, "backButton", QStringLiteral("Indietro"), twips(120, 4680, 855, 255));
    textsButton = button(this, "textsButton", QStringLiteral("Testi"), twips(3120, 4680, 855, 255));
    hintButton = button(this, "hintButton", QStringLiteral("?"), twips(3960, 4680, 735, 255));
    legendButton = button(this, "legendButton", QStringLiteral("?"), twips(3960, 4680, 735, 255));
}

void MainWindow::describeStrip()
{
    describe(previousButton, QStringLiteral("Elemento precedente"),
        QStringLiteral("Mostra nella scheda l'elemento con il numero atomico precedente"));
    describe(nextButton, QStringLiteral("Elemento successivo"),
        QStringLiteral("Mostra nella scheda l'elemento con il numero atomico successivo"));
    describe(hintButton, QStringLiteral("Suggerimento su questa schermata"),
        QStringLiteral("Mostra per qualche secondo un suggerimento sull'uso della schermata"));
    describe(legendButton, QStringLiteral("Legenda della scheda"),
        QStringLiteral(
            "Mostra per quattro secondi, al posto dei valori, il nome di ogni campo della scheda"));
}

void MainWindow::switchTo(View view)
{
    const bool onTable = view == View::table;
    const bool onCard = view == View::card;
    const bool onTitles = view == View::titles;
    const bool onArticle = view == View::article;

    tableFrame->setVisible(onTable);
    cardFrame->setVisible(onCard);
    titlesFrame->setVisible(onTitles);
    articleFrame->setVisible(onArticle);
    backButton->setVisible(onCard || onArticle);
    previousButton->setVisible(onCard);
    nextButton->setVisible(onCard);
    track->setVisible(onCard);
    thumb->setVisible(onCard);
    textsButton->setVisible(onTable || onTitles);
    hintButton->setVisible(!onCard);
    legendButton->setVisible(onCard);
    nameViewButtons(view);
}

// "Indietro" leads back to where the view came from, and the texts button reads
// "Testi" on the table and "Tavola" on the titles.
void MainWindow::nameViewButtons(View view)
{
    if (view == View::table || view == View::titles)
        textsButton->setAccessibleName(view == View::table
                ? QStringLiteral("Testi: mostra l'elenco dei testi da leggere")
                : QStringLiteral("Tavola: torna alla tavola periodica"));
    else
        backButton->setAccessibleName(view == View::card
                ? QStringLiteral("Indietro: torna alla tavola periodica")
                : QStringLiteral("Indietro: torna all'elenco dei testi"));
}

void MainWindow::openCard(int element)
{
    card->open(element);
    switchTo(View::card);
}

void MainWindow::openArticle(int chosen)
{
    article->open(chosen);
    switchTo(View::article);
}

void MainWindow::goBack()
{
    if (!cardFrame->isHidden())
        switchTo(View::table);
    if (!articleFrame->isHidden())
        switchTo(View::titles);
    backButton->hide();
}

void MainWindow::toggleTexts()
{
    if (!tableFrame->isHidden()) {
        switchTo(View::titles);
        textsButton->setText(QStringLiteral("Tavola"));
    } else if (!titlesFrame->isHidden()) {
        switchTo(View::table);
        textsButton->setText(QStringLiteral("Testi"));
    }
}

// The hint button shows on the table, the titles and the article, one at a time.
void MainWindow::showHint()
{
    if (!tableFrame->isHidden())
        table->showHint();
    if (!titlesFrame->isHidden())
        titles->showHint();
    if (!articleFrame->isHidden())
        article->showHint();
}
