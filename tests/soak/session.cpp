#include "session.h"

#include "toolkit/twips.h"

#include "actiontext.h"
#include "harness.h"
#include "reference.h"

#include "toolkit/label.h"
#include "toolkit/labelbutton.h"

#include <algorithm>
#include <array>

namespace {

// A cell wears it as its background and a title as its text color, so the two checks look for it
// in different properties.
const QColor hoverColor(0xFF, 0x00, 0x00);
const QString notFound = QStringLiteral("La ricerca non ha dato esiti positivi");

// The keys that move the focus from a button, and the modifiers alone: no key event
// on "<", pressed or released.
bool isTheToolkits(int key)
{
    // The size must follow the list: with too small a number it does not compile, and with too
    // large a one the spare places hold 0, which would then match a key code of 0.
    static constexpr std::array<int, 17> toolkitKeys
        = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Shift,
            Qt::Key_Control, Qt::Key_Alt, Qt::Key_AltGr, Qt::Key_Mode_switch, Qt::Key_Meta, Qt::Key_Super_L,
            Qt::Key_Super_R, Qt::Key_Hyper_L, Qt::Key_Hyper_R, Qt::Key_CapsLock};
    return std::find(toolkitKeys.begin(), toolkitKeys.end(), key) != toolkitKeys.end();
}

// The largest step at which the window with its frame fits in the screen's free area,
// from the window's sizes at each step, written out here.
int largestZoomOnScreen(const QWidget *window)
{
    const QList<std::pair<int, QSize>> sizes {{125, {400, 418}}, {150, {480, 501}}, {200, {640, 668}},
        {250, {800, 835}}, {300, {960, 1002}}, {400, {1280, 1336}}};
    const QSize frame = window->frameGeometry().size() - window->size();
    const QSize room = window->screen()->availableGeometry().size();
    int largest = 100;
    for (const auto &[step, size] : sizes)
        if ((size + frame).width() <= room.width() && (size + frame).height() <= room.height())
            largest = step;
    return largest;
}

} // namespace

Session::Session(int screenEvery)
    : window_(openWindow())
    , controls_(window_.get())
    , previousButton_(control(window_.get(), "previousButton"))
    , screenEvery_(screenEvery)
{
    qApp->installEventFilter(this);
    const auto tellModel = [this](const char *button, void (Model::*clicked)()) {
        connect(control<QPushButton>(window(), button), &QAbstractButton::clicked, this,
            [this, clicked] { (model_.*clicked)(); });
    };
    tellModel("previousButton", &Model::clickPrevious);
    tellModel("nextButton", &Model::clickNext);
    tellModel("backButton", &Model::clickBack);
    tellModel("textsButton", &Model::clickTexts);
    tellModel("hintButton", &Model::clickHint);
    tellModel("legendButton", &Model::clickLegend);
    const auto tellModelOfTheZoom = [this](const char *action, void (Model::*zoomed)()) {
        connect(window()->findChild<QAction *>(QString::fromLatin1(action)), &QAction::triggered, this,
            [this, zoomed] { (model_.*zoomed)(); });
    };
    tellModelOfTheZoom("zoomInAction", &Model::zoomIn);
    tellModelOfTheZoom("zoomOutAction", &Model::zoomOut);
    tellModelOfTheZoom("resetZoomAction", &Model::resetZoom);
    model_.setLargestZoom(largestZoomOnScreen(window()));
    connect(control<QPushButton>(window(), "searchButton"), &QAbstractButton::clicked, this,
        &Session::searchClicked);
    connect(control<QPushButton>(window(), "resetButton"), &QAbstractButton::clicked, this,
        &Session::resetClicked);
}

Session::~Session()
{
    // Done before the members are destroyed: taking the window down can still send events, and the
    // filter would pass them to a model and controls that may be gone.
    qApp->removeEventFilter(this);
}

QWidget *Session::window() const
{
    return window_.get();
}

std::optional<int> Session::lastHeld() const
{
    // The sign is tested first because lastPressed_ indexes keys. Only the latest press counts:
    // once a modifier is pressed after a letter the result is empty, even while the letter is
    // still down.
    if (lastPressed_ >= 0 && holding(lastPressed_) && !keys[lastPressed_].modifier)
        return lastPressed_;
    return std::nullopt;
}

namespace {

// One of the timers the views name, as QTimer children of theirs.
bool isProgramTimer(const QObject *watched)
{
    return qobject_cast<const QTimer *>(watched) && !watched->objectName().isEmpty()
        && qobject_cast<const QWidget *>(watched->parent());
}

} // namespace

// The program's timers never tick here by themselves: every tick is an action, fired
// when its timer is enabled. The search's box and menus are answered as they show, since either may
// hold the action until it is. Keys that reach "<" and left releases on cells and
// titles go to the model before the window handles them.
bool Session::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Timer:
        return !ticking_ && isProgramTimer(watched);
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (watched == previousButton_)
            keyReachedPrevious(static_cast<const QKeyEvent *>(event));
        reachedCellsOrTitles(watched, event);
        break;
    case QEvent::MouseButtonRelease:
        releaseReachedLabel(watched, static_cast<const QMouseEvent *>(event));
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::MouseMove:
        reachedCellsOrTitles(watched, event);
        break;
    case QEvent::Wheel:
        wheelReached(watched, static_cast<const QWheelEvent *>(event));
        break;
    case QEvent::Show:
        if (auto *box = qobject_cast<QMessageBox *>(watched)) {
            boxTexts_ << box->text();
            QMetaObject::invokeMethod(
                this, [this, box = QPointer<QMessageBox>(box)] { answerBox(box); }, Qt::QueuedConnection);
        }
        if (auto *menu = qobject_cast<QMenu *>(watched))
            QMetaObject::invokeMethod(
                this, [this, menu = QPointer<QMenu>(menu)] { answerMenu(menu); }, Qt::QueuedConnection);
        break;
    default:
        break;
    }
    return false;
}

// Ctrl with the wheel, reaching any control of the window, zooms a step for a notch.
void Session::wheelReached(QObject *watched, const QWheelEvent *wheel)
{
    const auto *over = qobject_cast<const QWidget *>(watched);
    if (!over || over->window() != window() || !(wheel->modifiers() & Qt::ControlModifier))
        return;
    ++tally_[QStringLiteral("zooms by the wheel")];
    if (wheel->angleDelta().y() > 0)
        model_.zoomIn();
    else if (wheel->angleDelta().y() < 0)
        model_.zoomOut();
}

// Every key event that reaches the focused "<" is a key down, auto-repeats included,
// and every release that is not half of an auto-repeat pair a key up, but for the
// keys that move the focus and the modifiers alone.
void Session::keyReachedPrevious(const QKeyEvent *event)
{
    if (isTheToolkits(event->key()))
        return;
    // A key held through two repeats and then let go makes three key downs and one key up: the
    // release halves of the repeats are marked as auto-repeats and fall through both branches.
    if (event->type() == QEvent::KeyPress) {
        model_.keyDownOnPrevious();
        ++tally_["key downs on <"];
    } else if (!event->isAutoRepeat()) {
        model_.keyUpOnPrevious();
        ++tally_["key ups on <"];
    }
}

// The cells' area or the titles', for a label button.
Model::Area Session::areaOf(const LabelButton *label) const
{
    // The group is what tells them apart: a label button outside the group of cell 1 counts as a
    // title, so a third set of label buttons would need a case of its own here.
    return label->group() == controls_.cells[1]->group() ? Model::Area::cells : Model::Area::titles;
}

// A cell's atomic number or a title's index; the group's lookup takes no const button.
int Session::idOf(const LabelButton *label)
{
    return label->group()->id(const_cast<LabelButton *>(label));
}

// A cell or a title is chosen by a left button released within it, which is where
// it was pressed: the release goes to the control the press went to.
void Session::releaseReachedLabel(QObject *watched, const QMouseEvent *event)
{
    const auto *label = qobject_cast<const LabelButton *>(watched);
    // The position is in the label's own coordinates. A press on a cell that is dragged off it and
    // released still sends the release to that cell, but with a point outside its rectangle, and
    // so chooses nothing.
    if (!label || event->button() != Qt::LeftButton || !label->rect().contains(event->position().toPoint()))
        return;
    const int id = idOf(label);
    if (areaOf(label) == Model::Area::cells) {
        model_.chooseCell(id);
        ++tally_["cells chosen"];
    } else {
        model_.chooseTitle(id);
        ++tally_["titles chosen"];
    }
}

// The focus, the keys and the pointer moves that reach the cells and the titles,
// before the window handles them: what the model keeps the keyboard's and the
// pointer's labels by.
void Session::reachedCellsOrTitles(QObject *watched, const QEvent *event)
{
    if (!watched->isWidgetType())
        return;
    const auto *label = qobject_cast<const LabelButton *>(watched);
    const QString name = watched->objectName();
    const Model::Area area = label ? areaOf(label) : Model::Area::elsewhere;
    switch (event->type()) {
    case QEvent::FocusIn: {
        // A list's drop-down takes the focus in a window of its own, and gives it back.
        const Qt::FocusReason reason = static_cast<const QFocusEvent *>(event)->reason();
        const bool inAPopup = static_cast<const QWidget *>(watched)->window()->windowType() == Qt::Popup;
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !inAPopup)
            model_.focusMovedTo(area);
        break;
    }
    case QEvent::FocusOut:
        if (area != Model::Area::elsewhere)
            model_.focusLeftLabel(area);
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (area != Model::Area::elsewhere) {
            const auto *key = static_cast<const QKeyEvent *>(event);
            const QString viewBefore = model_.viewName();
            model_.keyReached(area, key->key(), event->type() == QEvent::KeyPress, key->isAutoRepeat(),
                key->text(), key->modifiers());
            ++tally_[area == Model::Area::cells ? "keys on cells" : "keys on titles"];
            if (model_.viewName() != viewBefore)
                ++tally_[area == Model::Area::cells ? "cells opened by a key" : "titles opened by a key"];
        }
        break;
    default:
        if (area != Model::Area::elsewhere)
            model_.pointerMoved(area, idOf(label));
        else if (name == u"tableFrame" || name == u"titlesFrame")
            model_.pointerMoved(name == u"tableFrame" ? Model::Area::cells : Model::Area::titles, -1);
        break;
    }
}

void Session::answerMenu(QPointer<QMenu> menu)
{
    if (!menu || !menu->isVisible())
        return;
    // With -1, the plan's own or the one used outside an action, no item is clicked and the menu
    // is just closed with Escape.
    const int item = performing_ ? performing_->menuItem : -1;
    if (performing_)
        performing_->menuOpened = true;
    // The plan's number counts visible entries without the separators: with two entries, a
    // separator and a third entry, item 2 is the third. Disabled entries keep their number. One
    // past the end clicks nothing.
    QList<QAction *> items;
    for (QAction *entry : menu->actions())
        if (entry->isVisible() && !entry->isSeparator())
            items << entry;
    if (item >= 0 && item < items.size())
        QTest::mouseClick(
            menu->windowHandle(), Qt::LeftButton, {}, menu->actionGeometry(items[item]).center());
    // A disabled item leaves the menu open; the user then closes it.
    if (menu && menu->isVisible())
        QTest::keyClick(menu->windowHandle(), Qt::Key_Escape);
    // Closed by force after it is reported, since an open menu could hold up the action and take
    // the input of the following ones.
    if (menu && menu->isVisible()) {
        actionProblems_ << QStringLiteral("a menu stayed open after Escape");
        menu->close();
    }
}

void Session::answerBox(QPointer<QMessageBox> box)
{
    if (!box)
        return;
    // A box answered when no action is under way, as in the event processing after perform() has
    // cleared performing_, gets the default plan.
    const BoxPlan plan = performing_ ? performing_->box : BoxPlan {};
    if (performing_)
        performing_->boxOpened = true;
    // Both extras happen while the box is still open and before its answer: first the tick, then
    // the click on the window behind. The click goes to the main window's handle, and the model
    // hears of it only if a control there receives it.
    if (!plan.tickFirst.isEmpty())
        tickIfRunning(plan.tickFirst);
    if (plan.clickBehind)
        QTest::mouseClick(window()->windowHandle(), Qt::LeftButton, {}, *plan.clickBehind);
    ++tally_[QStringLiteral("boxes answered by ") + QString::fromLatin1(nameOf(answerNames, plan.answer))];
    QAbstractButton *ok = box->button(QMessageBox::Ok);
    // A key reaches the box once the box has the focus, which the platform gives it
    // a moment after it shows. (Qt counts the box active while its parent has the focus.)
    if (plan.answer != Answer::okButton
        && !QTest::qWaitFor([box] { return !box || QGuiApplication::focusWindow() == box->windowHandle(); }))
        actionProblems_ << QStringLiteral("the box never took the focus");
    // The wait runs the event loop, in which the box may close and be destroyed. The OK button
    // belongs to the box, so it too is used only after this test.
    if (!box)
        return;
    switch (plan.answer) {
    case Answer::okButton:
        QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {}, ok->mapTo(box, ok->rect().center()));
        break;
    case Answer::returnKey:
        QTest::keyClick(box->windowHandle(), Qt::Key_Return);
        break;
    case Answer::spaceKey:
        QTest::keyClick(box->windowHandle(), Qt::Key_Space);
        break;
    case Answer::escapeKey:
        QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
        break;
    }
    // The problem is noted and the button then clicked directly, without a window event; otherwise
    // the box would go on holding the search, and the action with it.
    if (box && box->isVisible()) {
        actionProblems_ << QStringLiteral("the box stayed open after the answer %1")
                               .arg(nameOf(answerNames, plan.answer));
        box->button(QMessageBox::Ok)->click();
    }
}

// Runs after the window's own handler of the same click, with the texts it read, and
// after the box it showed, if any.
void Session::searchClicked()
{
    const reference::Press found = model_.clickSearch(controls_.propertyList->currentText(),
        controls_.comparisonList->currentText(), controls_.valueBox->text());
    const bool findsNothing = found.scans && found.rows.isEmpty();
    // The order matters: no number is counted first, whatever the scan says, then a scan by
    // whether it found rows, and the rest are presses with no search.
    ++tally_[found.notANumber ? "searches for no number"
            : found.scans     ? findsNothing ? "searches finding nothing" : "searches finding"
                              : "presses with no search"];
    // An empty list means that no box should have shown. boxTexts_ is cleared after the comparison
    // as well as at the start of an action, so that a second press within one action is judged by
    // its own boxes.
    const QStringList expected = reference::messages(found);
    if (boxTexts_ != expected)
        actionProblems_ << QStringLiteral("a press that should show %1 showed %2")
                               .arg(expected.join(u'/'), boxTexts_.join(u'/'));
    boxTexts_.clear();
}

void Session::resetClicked()
{
    ++tally_["resets"];
    model_.clickReset();
    // The window's own handler was connected earlier and has run by now, so the value has to be
    // gone already.
    if (!controls_.valueBox->text().isEmpty())
        actionProblems_ << QStringLiteral("Azzera left a search value");
}

void Session::tickIfRunning(const QString &timerName)
{
    if (!timer(window(), qPrintable(timerName))->isActive())
        return;
    ticking_ = true;
    tick(window(), qPrintable(timerName));
    ticking_ = false;
    model_.tick(timerName);
    ++tally_[QStringLiteral("ticks of ") + timerName];
}

// The modifiers come from held_, which perform() changes only after sending. A press of Shift thus
// carries no Shift modifier and its release does, as X11 reports the state from before each event.
void Session::sendKey(bool press, int index, bool autoRepeat)
{
    Qt::KeyboardModifiers modifiers;
    for (int down : held_) {
        if (keys[down].code == Qt::Key_Shift)
            modifiers |= Qt::ShiftModifier;
        if (keys[down].code == Qt::Key_Control)
            modifiers |= Qt::ControlModifier;
        if (keys[down].code == Qt::Key_Alt)
            modifiers |= Qt::AltModifier;
        if (keys[down].code == Qt::Key_Meta || keys[down].code == Qt::Key_Super_L)
            modifiers |= Qt::MetaModifier;
    }
    const Key &key = keys[index];
    Qt::Key code = key.code;
    QString text;
    // A key with no character sends an empty text. toUpper() changes letters only, so a digit with
    // Shift keeps its digit.
    if (key.text) {
        QChar typed(key.text);
        if (modifiers & Qt::ShiftModifier)
            typed = typed.toUpper();
        // Control with a letter from a to z types a control character: for v, 'v' - 'a' + 1 is 22.
        // The lower case undoes a Shift applied just above.
        if (modifiers & Qt::ControlModifier && typed.isLetter())
            typed = QChar(char16_t(typed.toLower().unicode() - u'a' + 1));
        text = typed;
    }
    // As X11 reports it.
    if (code == Qt::Key_Tab && modifiers & Qt::ShiftModifier) {
        code = Qt::Key_Backtab;
        text.clear();
    }
    QTest::simulateEvent(window()->windowHandle(), press, code, modifiers, text, autoRepeat, 1);
}

// One key event per character, as a keyboard and an input method type them.
void Session::typeText(const QString &text)
{
    // A character outside the basic plane is two UTF-16 units and has to go in one event. For a
    // letter followed by such a character the size is 3: the first turn takes one unit, the second
    // takes two, and the extra step at the end skips the second half.
    for (qsizetype at = 0; at < text.size(); ++at) {
        const qsizetype width = text[at].isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
        const QString one = text.mid(at, width);
        QTest::simulateEvent(window()->windowHandle(), true, Qt::Key_unknown, {}, one, false, 1);
        QTest::simulateEvent(window()->windowHandle(), false, Qt::Key_unknown, {}, one, false, 1);
        at += width - 1;
    }
}

void Session::perform(Action &action)
{
    // From here to the end of the switch, the answers to boxes and menus find their plan in this
    // action and set its two flags, which start out false each time it is performed.
    performing_ = &action;
    action.boxOpened = false;
    action.menuOpened = false;
    boxTexts_.clear();
    QWindow *handle = window()->windowHandle();
    Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
    switch (action.kind) {
    case Kind::move:
        QTest::mouseMove(handle, action.at);
        break;
    case Kind::click:
        QTest::mouseClick(handle, action.button, modifiers, action.at);
        break;
    case Kind::doubleClick:
        QTest::mouseDClick(handle, action.button, modifiers, action.at);
        break;
    case Kind::drag:
        // Qt sends the release to the control that took the press, so a left drag that ends within
        // the label where it began still chooses it, and one that ends elsewhere does not.
        QTest::mousePress(handle, action.button, modifiers, action.at);
        QTest::mouseMove(handle, (action.at + action.to) / 2);
        QTest::mouseMove(handle, action.to);
        QTest::mouseRelease(handle, action.button, modifiers, action.to);
        break;
    case Kind::wheel: {
        // The delta is vertical, in eighths of a degree: 120 is one notch of 15 degrees on a
        // common wheel. The pixel delta is left empty, as from a plain mouse.
        QWheelEvent wheel(action.at, handle->mapToGlobal(action.at), QPoint(), QPoint(0, action.delta),
            Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(handle, &wheel);
        QCoreApplication::processEvents();
        break;
    }
    case Kind::press:
        sendKey(true, action.key, false);
        held_.insert(action.key);
        lastPressed_ = action.key;
        break;
    case Kind::repeat:
        // A repeat is a release and a press, both marked as auto-repeats, and makes sense only for
        // a key still down. If it was let go in the meantime, nothing is sent.
        if (holding(action.key)) {
            sendKey(false, action.key, true);
            sendKey(true, action.key, true);
        }
        break;
    case Kind::release:
        sendKey(false, action.key, false);
        held_.erase(action.key);
        break;
    case Kind::type:
        typeText(action.text);
        break;
    case Kind::paste:
        // The text replaces what the clipboard held. The shortcut goes wherever the focus is, so
        // on a cell or a title it reaches the model as an ordinary key.
        QGuiApplication::clipboard()->setText(action.text);
        QTest::keyClick(handle, Qt::Key_V, Qt::ControlModifier);
        break;
    case Kind::compose:
        if (QObject *focus = QGuiApplication::focusObject()) {
            QInputMethodQueryEvent query(Qt::ImEnabled);
            QCoreApplication::sendEvent(focus, &query);
            // The control with the focus is asked first whether it takes an input method, since
            // these events are sent to it directly. It then gets up to two units of the text as a
            // preedit, and the commit replaces them with the whole text.
            if (query.value(Qt::ImEnabled).toBool()) {
                QInputMethodEvent preedit(action.text.left(2), {});
                QCoreApplication::sendEvent(focus, &preedit);
                QInputMethodEvent commit;
                commit.setCommitString(action.text);
                QCoreApplication::sendEvent(focus, &commit);
                QCoreApplication::processEvents();
            }
        }
        break;
    case Kind::pick: {
        // Here the action's text is the name of the list, as for a tick it is the name of the
        // timer. The pick is skipped if the list is not on screen, a popup is open or the list has
        // too few entries.
        auto *list = control<QComboBox>(window(), qPrintable(action.text));
        if (shown(list) && !QApplication::activePopupWidget() && action.entry < list->count())
            pick(list, list->itemText(action.entry));
        break;
    }
    case Kind::tick:
        tickIfRunning(action.text);
        break;
    }
    performing_ = nullptr;
    // As a window manager would, give the window the focus back once no popup is open:
    // offscreen hands it to a popup that has closed already.
    QCoreApplication::processEvents();
    if (!QApplication::activePopupWidget() && QGuiApplication::focusWindow() != handle) {
        window()->activateWindow();
        if (!QTest::qWaitFor([handle] { return QGuiApplication::focusWindow() == handle; }))
            actionProblems_ << QStringLiteral("the window never took the focus back");
    }
    // This counts the action even if its case found nothing to do, such as a repeat of a key no
    // longer down.
    ++tally_[QStringLiteral("action ") + QString::fromLatin1(nameOf(kindNames, action.kind))];
}

QStringList Session::step(Action &action)
{
    try {
        perform(action);
    } catch (const std::exception &thrown) {
        // The window is not compared with the model after a throw; problems already noted during
        // the action stay for the next call of problems().
        return {QStringLiteral("the action threw ") + QString::fromLocal8Bit(thrown.what())};
    }
    return problems();
}

// One cell at most is red, under the pointer, and the others are in their
// categories' colors.
void Session::checkCells(QStringList &problems)
{
    int reds = 0;
    for (int row = 1; row <= lastElement; ++row) {
        const LabelButton *label = controls_.cells[row];
        const QColor back = label->backgroundColor();
        if (back == hoverColor)
            ++reds;
        else if (back != colorOfCategory(catalogue[row].category))
            problems << QStringLiteral("cell %1 is on %2").arg(row).arg(back.name());
    }
    if (reds > 1)
        problems << QStringLiteral("%1 cells are red").arg(reds);
    const QString property = controls_.propertyList->currentText();
    // Equality is the fault here: the list must be hidden just when the property is not numeric.
    // isHidden() tells the list's own state even on another view, where isVisible() would be false
    // for every control of the table.
    if (controls_.comparisonList->isHidden() == reference::isNumeric(property))
        problems << QStringLiteral("comparisonList is %1 with the property %2")
                        .arg(controls_.comparisonList->isHidden() ? "hidden" : "shown", quoted(property));
}

void Session::checkTitles(QStringList &problems)
{
    int reds = 0;
    // The comparison adds 1 for a red title and 0 for another.
    for (const LabelButton *title : controls_.titles)
        reds += title->textColor() == hoverColor;
    if (reds > 1)
        problems << QStringLiteral("%1 titles are red").arg(reds);
}

// That the screen shows the cells' colors too: in the row of pixels just under the
// keyboard's frame (two pixels wide at 100 %, and as much wider as the zoom), above
// the symbol, some pixel of each cell has its background colour; a marked symbol's
// ring, or the separator along the left edge of some cells, may cover the others.
void Session::checkScreen(QStringList &problems)
{
    const QImage screen = window()->grab().toImage();
    const int inside = zoomed(2, model_.zoom());
    for (int row = 1; row <= lastElement; ++row) {
        const QColor back = controls_.cells[row]->backgroundColor();
        const QRect place = placeInWindow(controls_.cells[row]);
        bool shown = false;
        for (int x = place.left(); x <= place.right() && !shown; ++x)
            shown = screen.pixelColor(x, place.top() + inside) == back;
        if (!shown)
            problems << QStringLiteral("cell %1 shows %2 for %3")
                            .arg(row)
                            .arg(screen.pixelColor(place.topLeft() + QPoint(inside, inside)).name(),
                                back.name());
    }
}

QStringList Session::problems()
{
    QStringList problems = actionProblems_;
    // Taken and cleared together, so that a problem is reported once, with the step it belongs to.
    actionProblems_.clear();
    problems << model_.differences(controls_);
    const QString view = model_.viewName();
    const QString toggle = controls_.textsButton->text();
    // The button's text is checked on these two views only; on the card and the article any text
    // passes.
    if ((view == u"table" && toggle != u"Testi") || (view == u"titles" && toggle != u"Tavola"))
        problems << QStringLiteral("textsButton reads %1 on the %2 view").arg(toggle, view);
    if (QApplication::activeModalWidget())
        problems << QStringLiteral("a modal box is still open");
    checkCells(problems);
    checkTitles(problems);
    // The count includes this step, so with screenEvery_ at 50 the screen is grabbed on the 50th
    // and the 100th step that ends on the table.
    const int onThisView = ++tally_[QStringLiteral("on the ") + view + QStringLiteral(" view")];
    if (view == u"table" && onThisView % screenEvery_ == 0)
        checkScreen(problems);
    if (model_.hasMarks())
        ++tally_["with marks"];
    if (model_.legendShown())
        ++tally_["with the legend shown"];
    if (QApplication::activePopupWidget())
        ++tally_["with a popup open"];
    if (model_.row() == 0 || model_.row() == lastElement)
        ++tally_["with row 0 or the last row on the card"];
    if (controls_.valueBox->text().size() > 10000)
        ++tally_["with a long search value"];
    // Six problems are listed in full; seven become the first five and "2 more", so the list never
    // exceeds six lines.
    if (problems.size() > 6) {
        const qsizetype more = problems.size() - 5;
        problems.resize(5);
        problems << QStringLiteral("%1 more").arg(more);
    }
    return problems;
}

QString Session::tally() const
{
    QStringList counts;
    for (const auto &[what, count] : tally_)
        counts << QStringLiteral("%1 %2").arg(count).arg(what);
    return counts.join(QStringLiteral(", "));
}
