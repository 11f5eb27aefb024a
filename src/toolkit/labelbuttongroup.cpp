#include "toolkit/labelbuttongroup.h"

#include "toolkit/keyrepeat.h"
#include "toolkit/labelbutton.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>

#include <algorithm>
#include <array>

namespace {

bool isNavigationKey(int key)
{
    constexpr std::array keys {
        Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End};
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// A letter or a digit typed, with Shift at most: what a group takes as typing ahead.
bool typesAhead(const QKeyEvent *event)
{
    const QString text = event->text();
    return !text.isEmpty() && (event->modifiers() & ~Qt::ShiftModifier & ~Qt::KeypadModifier) == 0
        && std::all_of(text.begin(), text.end(), [](QChar typed) { return typed.isLetterOrNumber(); });
}

bool isClickKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

// The focus goes to another window or a pop-up and comes back to the same control.
bool isWindowOrPopupSwitch(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

} // namespace

void LabelButtonGroup::setTabStop(int id)
{
    QAbstractButton *stop = button(id);
    stop->setFocusPolicy(Qt::TabFocus);
    if (hasFocus_)
        stop->setFocus(Qt::OtherFocusReason);
    for (QAbstractButton *other : buttons())
        if (other != stop)
            other->setFocusPolicy(Qt::NoFocus);
}

void LabelButtonGroup::focusButton(int id)
{
    setTabStop(id);
    button(id)->setFocus(Qt::OtherFocusReason);
}

void LabelButtonGroup::addButton(LabelButton *button, int id)
{
    QButtonGroup::addButton(button, id);
    button->installEventFilter(this);
}

bool LabelButtonGroup::eventFilter(QObject *watched, QEvent *event)
{
    auto *button = qobject_cast<QAbstractButton *>(watched);
    if (!button || button->group() != this)
        return false;
    switch (event->type()) {
    case QEvent::MouseMove:
        emit pointerMoved(id(button));
        return false;
    case QEvent::KeyPress:
        return keyPressed(button, static_cast<QKeyEvent *>(event));
    case QEvent::KeyRelease:
        return keyReleased(button, static_cast<QKeyEvent *>(event));
    case QEvent::FocusIn:
        focusIn(button, static_cast<QFocusEvent *>(event));
        return false;
    case QEvent::FocusOut:
        focusOut(button, static_cast<QFocusEvent *>(event));
        return false;
    default:
        return false;
    }
}

bool LabelButtonGroup::keyPressed(QAbstractButton *button, QKeyEvent *event)
{
    const int key = event->key();
    if (isNavigationKey(key)) {
        emit navigationKey(id(button), key);
    } else if (isClickKey(key)) {
        if (!event->isAutoRepeat())
            heldKey = key;
    } else if (typesAhead(event)) {
        emit textTyped(id(button), event->text());
    } else {
        return false;
    }
    event->accept();
    return true;
}

// A key held down sends pairs of release and press, auto-repeats, and one plain
// release at the end.
bool LabelButtonGroup::keyReleased(QAbstractButton *button, QKeyEvent *event)
{
    if (!isClickKey(event->key()))
        return false;
    event->accept();
    if (event->key() == heldKey && !isRepeatsRelease(event)) {
        heldKey = 0;
        button->click();
    }
    return true;
}

void LabelButtonGroup::focusIn(QAbstractButton *button, const QFocusEvent *event)
{
    if (isWindowOrPopupSwitch(event->reason()))
        return;
    hasFocus_ = true;
    emit focusEntered(id(button));
}

// Qt has already given the focus to the control that takes it. A list's drop-down,
// a window of its own, takes it with no reason of a pop-up and gives it back with one.
void LabelButtonGroup::focusOut(const QAbstractButton *button, const QFocusEvent *event)
{
    heldKey = 0;
    if (isWindowOrPopupSwitch(event->reason()))
        return;
    const QWidget *taker = QApplication::focusWidget();
    if (taker && taker->window() != button->window())
        return;
    const auto *next = qobject_cast<const QAbstractButton *>(taker);
    if (next && next->group() == this)
        return;
    hasFocus_ = false;
    emit focusLeft();
}
