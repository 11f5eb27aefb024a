#include "window/mainwindow.h"

#include "card/cardview.h"
#include "search/searchpanel.h"
#include "table/tableview.h"
#include "texts/articleview.h"
#include "texts/titlesview.h"
#include "toolkit/announcer.h"
#include "toolkit/label.h"
#include "toolkit/pushbutton.h"
#include "window/icon.h"
#include "window/windowlayout.h"

#include <QAccessibleWidget>
#include <QPushButton>
#include <QRegion>

namespace {

using View = MainWindow::View;

// What the window shows with each view: "?" for a hint, and one button that leaves
// the view, either "Indietro" back to where the view came from or the texts button,
// which reads "Testi" on the table and "Tavola" on the titles; the leaving button says
// to a screen reader where it leads.
struct ViewRule {
    View view;
    bool hintButton;
    bool textsButton;
    QStringView leavingButtonText;
    QStringView leavingButtonName;
};

constexpr std::array<ViewRule, 4> viewRules = {{
    {View::table, true, true, u"Testi", u"Testi: mostra l'elenco dei testi da leggere"},
    {View::card, false, false, u"Indietro", u"Indietro: torna alla tavola periodica"},
    {View::titles, true, true, u"Tavola", u"Tavola: torna alla tavola periodica"},
    {View::article, true, false, u"Indietro", u"Indietro: torna all'elenco dei testi"},
}};

constexpr bool inViewOrder()
{
    for (std::size_t row = 0; row < viewRules.size(); ++row)
        if (viewRules[row].view != View(row))
            return false;
    return true;
}
static_assert(inViewOrder());

QPushButton *button(QWidget *window, const char *name, const QString &text, QRect place)
{
    auto *created = new PushButton(text, window);
    created->setObjectName(QString::fromLatin1(name));
    created->setGeometry(place);
    return created;
}

// Tab passes over hidden controls by itself. Qt orders only controls that take the
// focus, so the buttons of a label button group that do not take it now, all but its
// tab stop, are lent it while they are ordered.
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

// The window reads as a window, a frame to AT-SPI; Qt reads a window of a class of its
// own as a plain widget.
QAccessibleInterface *accessibleMainWindow(const QString &className, QObject *object)
{
    auto *window = qobject_cast<MainWindow *>(object);
    if (window && className == QLatin1String(MainWindow::staticMetaObject.className()))
        return new QAccessibleWidget(window, QAccessible::Window);
    return nullptr;
}

constexpr Qt::WindowFlags fixedWindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

} // namespace

void installAccessibleMainWindow()
{
    QAccessible::installFactory(accessibleMainWindow);
}

MainWindow::MainWindow()
    : QWidget(nullptr, fixedWindowFlags)
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("Tavola degli elementi"));
    setWindowIcon(makersMarkIcon());
    setFixedSize(windowLayout.window);

    tableFrame = new TableView(this);
    searchPanel = new SearchPanel(tableFrame);
    cardView = new CardView(this);
    titlesFrame = new TitlesView(this);
    articleFrame = new ArticleView(this);
    views = {tableFrame, cardView, titlesFrame, articleFrame};
    for (QWidget *view : views)
        view->move(windowLayout.views);
    backButton = button(this, "backButton", QStringLiteral("Indietro"), windowLayout.backButton);
    textsButton = button(this, "textsButton", QStringLiteral("Testi"), windowLayout.textsButton);
    hintButton = button(
        this, "hintButton", QStringLiteral("?"), CardView::legendButtonPlace.translated(windowLayout.views));
    hintButton->setAccessibleName(QStringLiteral("Suggerimento su questa schermata"));
    hintButton->setAccessibleDescription(
        QStringLiteral("Mostra per qualche secondo un suggerimento sull'uso della schermata"));
    // Made last, so that it reads over the card's thumb; "<" and ">" lie over its two
    // end columns, where clicks go through to them.
    makersMark = new Label(this, "makersMark");
    makersMark->setText(QStringLiteral("Qvl"));
    makersMark->setAlignment(Qt::AlignCenter);
    makersMark->setGeometry(CardView::trackPlace.translated(windowLayout.views));
    makersMark->setMask(QRegion(makersMark->rect().adjusted(1, 0, -1, 0)));
    announcer = new Announcer(this, "windowAnnouncer");

    // The cells and the titles come last on their views, before "Indietro", so that
    // Shift+Tab from the value box reaches the cells, and the focus of "Indietro",
    // when it hides, goes on to the stops it always went to.
    QList<QWidget *> tabs = cardView->tabOrder();
    tabs << searchPanel->tabOrder() << hintButton << articleFrame->box() << textsButton
         << tableFrame->tabOrder() << titlesFrame->tabOrder() << backButton;
    orderTabs(tabs);

    connect(tableFrame, &TableView::elementChosen, this, &MainWindow::openCard);
    connect(cardView, &CardView::elementShown, this, [this](int element) { cardElement = element; });
    connect(searchPanel, &SearchPanel::found, tableFrame, &TableView::mark);
    connect(searchPanel, &SearchPanel::reset, tableFrame, &TableView::clearMarks);
    connect(titlesFrame, &TitlesView::articleChosen, this, &MainWindow::openArticle);
    connect(backButton, &QPushButton::clicked, this, &MainWindow::goBack);
    connect(textsButton, &QPushButton::clicked, this, &MainWindow::toggleTexts);
    connect(hintButton, &QPushButton::clicked, this, &MainWindow::showHint);

    switchTo(View::table);
}

void MainWindow::switchTo(View view)
{
    // The keyboard enters the table on the element the card last showed.
    if (view == View::table)
        tableFrame->startKeyboardAt(cardElement);
    shown = view;
    const ViewRule &rule = viewRules[int(view)];
    for (std::size_t other = 0; other < views.size(); ++other)
        views[other]->setVisible(other == std::size_t(view));
    backButton->setVisible(!rule.textsButton);
    textsButton->setVisible(rule.textsButton);
    hintButton->setVisible(rule.hintButton);
    QPushButton *leavingButton = rule.textsButton ? textsButton : backButton;
    leavingButton->setText(rule.leavingButtonText.toString());
    leavingButton->setAccessibleName(rule.leavingButtonName.toString());
}

void MainWindow::openCard(int element)
{
    cardView->open(element);
    switchTo(View::card);
}

void MainWindow::openArticle(int chosen)
{
    articleFrame->open(chosen);
    switchTo(View::article);
}

// A screen reader hears the view that comes back, and the list of texts as it first
// shows; the card and the article tell what they show themselves.
void MainWindow::goBack()
{
    if (shown == View::card) {
        switchTo(View::table);
        announcer->announce(QStringLiteral("È di nuovo mostrata la tavola periodica"));
    } else if (shown == View::article) {
        switchTo(View::titles);
        announcer->announce(QStringLiteral("È di nuovo mostrato l'elenco dei testi"));
    }
}

void MainWindow::toggleTexts()
{
    if (shown == View::table) {
        switchTo(View::titles);
        announcer->announce(QStringLiteral("È mostrato l'elenco dei testi"));
    } else if (shown == View::titles) {
        switchTo(View::table);
        announcer->announce(QStringLiteral("È di nuovo mostrata la tavola periodica"));
    }
}

// The hint button shows on the table, the titles and the article, one at a time.
void MainWindow::showHint()
{
    switch (shown) {
    case View::table:
        tableFrame->showHint();
        break;
    case View::titles:
        titlesFrame->showHint();
        break;
    case View::article:
        articleFrame->showHint();
        break;
    case View::card:
        break;
    }
}
