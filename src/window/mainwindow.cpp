#include "window/mainwindow.h"

#include "card/cardview.h"
#include "search/searchpanel.h"
#include "table/tableview.h"
#include "texts/articleview.h"
#include "texts/titlesview.h"
#include "toolkit/appearance.h"
#include "toolkit/frame.h"
#include "toolkit/keyreportingbutton.h"
#include "toolkit/label.h"
#include "toolkit/twips.h"
#include "window/icon.h"

namespace {

using View = MainWindow::View;

struct FrameRow {
    const char *name;
    QStringView title;
};

// In the order of View. The frames lie on one another; a screen reader finds their
// titles, which they draw themselves, as their names.
constexpr std::array<FrameRow, 4> frameRows = {{
    {"tableFrame", u"Sistema periodico degli elementi"},
    {"cardFrame", u"Elemento"},
    {"titlesFrame", u"Testi"},
    {"articleFrame", u"Articolo"},
}};

// What each view shows besides its own frame: the card's strip, "?" for a hint, and
// one way out, either "Indietro" back to where the view came from or the texts
// button, which reads "Testi" on the table and "Tavola" on the titles; the way out
// says to a screen reader where it leads.
struct ViewRule {
    bool cardStrip;
    bool hintButton;
    bool textsButton;
    QStringView wayOutText;
    QStringView wayOutName;
};

// In the order of View.
constexpr std::array<ViewRule, 4> viewRules = {{
    {false, true, true, u"Testi", u"Testi: mostra l'elenco dei testi da leggere"},
    {true, false, false, u"Indietro", u"Indietro: torna alla tavola periodica"},
    {false, true, true, u"Tavola", u"Tavola: torna alla tavola periodica"},
    {false, true, false, u"Indietro", u"Indietro: torna all'elenco dei testi"},
}};

// Where the window's own controls lie, in pixels.
struct WindowLayout {
    QSize window;
    QRect frame;
    QRect makersMark;
    QRect backButton;
    QRect textsButton;
    QRect hintButton;
};

constexpr WindowLayout windowLayout {
    QSize(twipsToPixels(4800), twipsToPixels(5010)),
    twipsToPixels(120, 120, 4575, 4215),
    twipsToPixels(360, 4320, 4095, 255),
    twipsToPixels(120, 4680, 855, 255),
    twipsToPixels(3120, 4680, 855, 255),
    twipsToPixels(3960, 4680, 735, 255),
};

ui::KeyReportingButton *button(QWidget *window, const char *name, const QString &text, QRect place)
{
    auto *created = new ui::KeyReportingButton(window, name, text);
    created->setGeometry(place);
    return created;
}

// Tab passes over hidden controls by itself. Qt orders only controls that take the
// focus, so the labels of a control array that do not take it now, all but its focus
// stop, are lent it while they are ordered.
void orderTabs(const QList<QWidget *> &order)
{
    QList<QWidget *> lent;
    for (QWidget *control : order)
        if (control->focusPolicy() == Qt::NoFocus) {
            control->setFocusPolicy(Qt::TabFocus);
            lent << control;
        }
    for (qsizetype at = 1; at < order.size(); ++at)
        QWidget::setTabOrder(order[at - 1], order[at]);
    for (QWidget *control : lent)
        control->setFocusPolicy(Qt::NoFocus);
}

// A window of one fixed size, with a title and a close button only.
constexpr Qt::WindowFlags fixedWindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

} // namespace

MainWindow::MainWindow()
    : QWidget(nullptr, fixedWindowFlags)
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("Tavola degli elementi"));
    setWindowIcon(makersMarkIcon());
    setFixedSize(windowLayout.window);

    for (std::size_t view = 0; view < frames.size(); ++view) {
        const QString title = frameRows[view].title.toString();
        frames[view] = new ui::Frame(this, frameRows[view].name, title, captionFont());
        frames[view]->setGeometry(windowLayout.frame);
        frames[view]->setAccessibleName(title);
    }
    table = new TableView(frames[int(View::table)]);
    search = new SearchPanel(frames[int(View::table)], table);
    titles = new TitlesView(frames[int(View::titles)]);
    article = new ArticleView(frames[int(View::article)]);
    // Made before the card, which lays its position bar under the mark.
    makersMark = new ui::Label(this, "makersMark");
    makersMark->setText(QStringLiteral("Qvl"));
    makersMark->setAlignment(Qt::AlignCenter);
    makersMark->setGeometry(windowLayout.makersMark);
    card = new CardView(frames[int(View::card)], this, makersMark);
    backButton = button(this, "backButton", QStringLiteral("Indietro"), windowLayout.backButton);
    textsButton = button(this, "textsButton", QStringLiteral("Testi"), windowLayout.textsButton);
    hintButton = button(this, "hintButton", QStringLiteral("?"), windowLayout.hintButton);
    hintButton->setAccessibleName(QStringLiteral("Suggerimento su questa schermata"));
    hintButton->setAccessibleDescription(
        QStringLiteral("Mostra per qualche secondo un suggerimento sull'uso della schermata"));

    // The cells and the titles come last on their views, before "Indietro", so that
    // Shift+Tab from the value box reaches the cells, and the focus of "Indietro",
    // when it hides, goes on to the stops it always went to.
    QList<QWidget *> tabs = card->tabOrder();
    tabs << search->tabOrder() << hintButton << article->box() << textsButton << table->tabOrder()
         << titles->tabOrder() << backButton;
    orderTabs(tabs);

    connect(table, &TableView::elementChosen, this, &MainWindow::openCard);
    connect(titles, &TitlesView::articleChosen, this, &MainWindow::openArticle);
    connect(backButton, &ui::KeyReportingButton::clicked, this, &MainWindow::goBack);
    connect(textsButton, &ui::KeyReportingButton::clicked, this, &MainWindow::toggleTexts);
    connect(hintButton, &ui::KeyReportingButton::clicked, this, &MainWindow::showHint);

    switchTo(View::table);
}

void MainWindow::switchTo(View view)
{
    if (view == View::table)
        table->startKeyboardAt(card->element());
    shown = view;
    const ViewRule &rule = viewRules[int(view)];
    for (std::size_t frame = 0; frame < frames.size(); ++frame)
        frames[frame]->setVisible(frame == std::size_t(view));
    backButton->setVisible(!rule.textsButton);
    textsButton->setVisible(rule.textsButton);
    hintButton->setVisible(rule.hintButton);
    card->setStripVisible(rule.cardStrip);
    ui::KeyReportingButton *wayOut = rule.textsButton ? textsButton : backButton;
    wayOut->setText(rule.wayOutText.toString());
    wayOut->setAccessibleName(rule.wayOutName.toString());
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
    if (shown == View::card)
        switchTo(View::table);
    else if (shown == View::article)
        switchTo(View::titles);
}

void MainWindow::toggleTexts()
{
    if (shown == View::table)
        switchTo(View::titles);
    else if (shown == View::titles)
        switchTo(View::table);
}

// The hint button shows on the table, the titles and the article, one at a time.
void MainWindow::showHint()
{
    switch (shown) {
    case View::table:
        table->showHint();
        break;
    case View::titles:
        titles->showHint();
        break;
    case View::article:
        article->showHint();
        break;
    case View::card:
        break;
    }
}
