// How a label button takes the pointer, the keys and the focus, and passes them on
// to its group.
#include "toolkit/labelbutton.h"

#include "toolkit/keyrepeat.h"
#include "toolkit/labelbuttongroup.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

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

void LabelButton::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    if (LabelButtonGroup *labels = labelGroup())
        emit labels->pointerMoved(labels->id(this));
}

// The release goes to the button that the press went to: the click is a release over it.
void LabelButton::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void LabelButton::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        click();
}

void LabelButton::keyPressEvent(QKeyEvent *event)
{
    LabelButtonGroup *labels = labelGroup();
    if (labels && isNavigationKey(event->key())) {
        event->accept();
        emit labels->navigationKey(labels->id(this), event->key());
    } else if (labels && isClickKey(event->key())) {
        event->accept();
        if (!event->isAutoRepeat())
            heldKey = event->key();
    } else if (labels && typesAhead(event)) {
        event->accept();
        emit labels->textTyped(labels->id(this), event->text());
    } else {
        QWidget::keyPressEvent(event);
    }
}

// A key held down sends pairs of release and press, auto-repeats, and one plain
// release at the end.
void LabelButton::keyReleaseEvent(QKeyEvent *event)
{
    if (!labelGroup() || !isClickKey(event->key())) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    event->accept();
    if (event->key() != heldKey || isRepeatsRelease(event))
        return;
    heldKey = 0;
    click();
}

void LabelButton::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    LabelButtonGroup *labels = labelGroup();
    if (!labels || isWindowOrPopupSwitch(event->reason()))
        return;
    labels->hasFocus_ = true;
    emit labels->focusEntered(labels->id(this));
}

// Qt has already given the focus to the control that takes it. A list's drop-down,
// a window of its own, takes it with no reason of a pop-up and gives it back with one.
void LabelButton::focusOutEvent(QFocusEvent *event)
{
    heldKey = 0;
    QWidget::focusOutEvent(event);
    LabelButtonGroup *labels = labelGroup();
    if (!labels || isWindowOrPopupSwitch(event->reason()))
        return;
    const QWidget *taker = QApplication::focusWidget();
    if (taker && taker->window() != window())
        return;
    const auto *next = qobject_cast<const LabelButton *>(taker);
    if (next && next->group() == labels)
        return;
    labels->hasFocus_ = false;
    emit labels->focusLeft();
}
