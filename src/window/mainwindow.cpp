#include "window/mainwindow.h"

#include "card/cardlayout.h"
#include "card/cardview.h"
#include "search/searchpanel.h"
#include "table/tableview.h"
#include "texts/articleview.h"
#include "texts/titlesview.h"
#include "toolkit/announcer.h"
#include "toolkit/appearance.h"
#include "toolkit/label.h"
#include "toolkit/pushbutton.h"
#include "toolkit/zoom.h"
#include "window/icon.h"
#include "window/windowlayout.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QWheelEvent>

#include <algorithm>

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

QPushButton *button(QWidget *window, const char *name, const QString &text)
{
    auto *created = new PushButton(text, window);
    created->setObjectName(QString::fromLatin1(name));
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

// The keys of the zoom: on a keyboard whose "+" takes Shift, Ctrl++ comes with Shift;
// where "=" shares the key, Ctrl+= is the same key without it.
const QList<QKeySequence> zoomInKeys {QKeySequence(Qt::CTRL | Qt::Key_Plus),
    QKeySequence(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Plus),
    QKeySequence(Qt::CTRL | Qt::Key_Equal),
    QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus)};
const QList<QKeySequence> zoomOutKeys {QKeySequence(Qt::CTRL | Qt::Key_Minus),
    QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus)};
const QList<QKeySequence> resetZoomKeys {
    QKeySequence(Qt::CTRL | Qt::Key_0), QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_0)};

// One notch of a mouse wheel, in eighths of a degree.
constexpr int wheelNotch = 120;

QAction *zoomAction(QWidget *window, const char *name, const QList<QKeySequence> &keys)
{
    auto *action = new QAction(window);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    return action;
}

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

    tableFrame = new TableView(this);
    searchPanel = new SearchPanel(tableFrame);
    cardView = new CardView(this);
    titlesFrame = new TitlesView(this);
    articleFrame = new ArticleView(this);
    views = {tableFrame, cardView, titlesFrame, articleFrame};
    backButton = button(this, "backButton", QStringLiteral("Indietro"));
    textsButton = button(this, "textsButton", QStringLiteral("Testi"));
    hintButton = button(this, "hintButton", QStringLiteral("?"));
    hintButton->setAccessibleName(QStringLiteral("Suggerimento su questa schermata"));
    hintButton->setAccessibleDescription(
        QStringLiteral("Mostra per qualche secondo un suggerimento sull'uso della schermata"));
    // Made last, so that it reads over the card's thumb; "<" and ">" lie over its two
    // end columns, where clicks go through to them.
    makersMark = new Label(this, "makersMark");
    makersMark->setText(QStringLiteral("Qvl"));
    makersMark->setAlignment(Qt::AlignCenter);
    announcer = new Announcer(this, "windowAnnouncer");
    placeControls();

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
    connect(zoomAction(this, "zoomInAction", zoomInKeys), &QAction::triggered, this, &MainWindow::zoomIn);
    connect(zoomAction(this, "zoomOutAction", zoomOutKeys), &QAction::triggered, this, &MainWindow::zoomOut);
    connect(zoomAction(this, "resetZoomAction", resetZoomKeys), &QAction::triggered, this,
        [this] { zoomTo(fullSize); });
    // Ctrl with the wheel zooms wherever the pointer is over the window, before the
    // control under it scrolls.
    qApp->installEventFilter(this);

    switchTo(View::table);
}

// The window's own size and its controls' places at the zoom; the views place theirs.
void MainWindow::placeControls()
{
    setFixedSize(windowSize(zoom_));
    const QPoint viewsCorner = windowLayout.views.pixels(zoom_);
    for (QWidget *view : views)
        view->move(viewsCorner);
    backButton->setGeometry(windowLayout.backButton.pixels(zoom_));
    textsButton->setGeometry(windowLayout.textsButton.pixels(zoom_));
    hintButton->setGeometry(legendButtonPlace.pixels(zoom_).translated(viewsCorner));
    makersMark->setGeometry(trackPlace.pixels(zoom_).translated(viewsCorner));
    const int edge = zoomed(1, zoom_);
    makersMark->setMask(QRegion(makersMark->rect().adjusted(edge, 0, -edge, 0)));
}

void MainWindow::zoomTo(int percent)
{
    // Steps are tried from the one asked for down: 100 % always fits.
    auto step = std::find(zoomSteps.rbegin(), zoomSteps.rend(), percent);
    while (step != zoomSteps.rend() && *step != fullSize && !fitsOnScreen(*step))
        ++step;
    const int fitting = step == zoomSteps.rend() ? fullSize : *step;
    announcer->announce(QStringLiteral("Ingrandimento %1 %").arg(fitting));
    if (fitting == zoom_)
        return;
    const QPoint corner = frameGeometry().topLeft();
    zoom_ = fitting;
    setZoomOf(this, zoom_);
    setFont(programFont(defaultPoints, false, false, zoom_));
    tableFrame->zoomTo(zoom_);
    searchPanel->zoomTo(zoom_);
    cardView->zoomTo(zoom_);
    titlesFrame->zoomTo(zoom_);
    articleFrame->zoomTo(zoom_);
    placeControls();
    // Qt's controls keep some of the style's lengths, such as their frames' widths,
    // until told that the style changed; they work them out on their new sizes.
    for (QWidget *control : findChildren<QWidget *>()) {
        QEvent styleChange(QEvent::StyleChange);
        QApplication::sendEvent(control, &styleChange);
    }
    keepOnScreen(corner);
}

void MainWindow::zoomIn()
{
    const auto larger = std::upper_bound(zoomSteps.begin(), zoomSteps.end(), zoom_);
    if (larger != zoomSteps.end() && fitsOnScreen(*larger))
        zoomTo(*larger);
    else
        zoomTo(zoom_);
}

void MainWindow::zoomOut()
{
    const auto smaller = std::lower_bound(zoomSteps.begin(), zoomSteps.end(), zoom_);
    zoomTo(smaller == zoomSteps.begin() ? zoom_ : *std::prev(smaller));
}

// The window with its frame, as the desktop draws it, within the screen's free area.
bool MainWindow::fitsOnScreen(int percent) const
{
    const QSize frame = frameGeometry().size() - size();
    const QSize room = screen()->availableGeometry().size();
    return (windowSize(percent) + frame).boundedTo(room) == windowSize(percent) + frame;
}

// The window grows from its top left corner, and moves back in where it would reach
// past the screen's free area; a desktop that places windows itself may ignore it.
void MainWindow::keepOnScreen(QPoint corner)
{
    const QRect room = screen()->availableGeometry();
    const QSize frame = frameGeometry().size();
    const QPoint fitting(
        std::clamp(corner.x(), room.left(), std::max(room.left(), room.right() + 1 - frame.width())),
        std::clamp(corner.y(), room.top(), std::max(room.top(), room.bottom() + 1 - frame.height())));
    if (fitting != frameGeometry().topLeft())
        move(fitting);
}

// Ctrl with the wheel anywhere over the window: a notch up zooms in, a notch down out.
bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel)
        return false;
    auto *wheel = static_cast<QWheelEvent *>(event);
    const auto *over = qobject_cast<const QWidget *>(watched);
    if (!(wheel->modifiers() & Qt::ControlModifier) || !over || over->window() != this)
        return false;
    wheelTurned += wheel->angleDelta().y();
    for (; wheelTurned >= wheelNotch; wheelTurned -= wheelNotch)
        zoomIn();
    for (; wheelTurned <= -wheelNotch; wheelTurned += wheelNotch)
        zoomOut();
    return true;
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
