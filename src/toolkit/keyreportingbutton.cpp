#include "toolkit/keyreportingbutton.h"

#include "toolkit/keyrepeat.h"

#include <QKeyEvent>

namespace {

// Keys that move the focus, and keys that only change what other keys mean.
bool movesFocusOrModifies(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Mode_switch:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
        return true;
    default:
        return false;
    }
}

} // namespace

// The key event comes first, then whatever click Qt makes of the same key.
void KeyReportingButton::keyPressEvent(QKeyEvent *event)
{
    if (!movesFocusOrModifies(event))
        emit keyPressed();
    PushButton::keyPressEvent(event);
}

// A repeat's release that Qt took for the key let go reaches the button as the repeat
// it is, so that Space does not click before it is let go.
void KeyReportingButton::keyReleaseEvent(QKeyEvent *event)
{
    if (!event->isAutoRepeat() && isRepeatsRelease(event)) {
        QKeyEvent repeat(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
            event->nativeVirtualKey(), event->nativeModifiers(), event->text(), true, event->count());
        PushButton::keyReleaseEvent(&repeat);
        event->setAccepted(repeat.isAccepted());
        return;
    }
    if (!movesFocusOrModifies(event) && !event->isAutoRepeat())
        emit keyReleased();
    PushButton::keyReleaseEvent(event);
}
