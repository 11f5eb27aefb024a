#include "toolkit/pushbutton.h"

#include <QKeyEvent>

namespace {

bool isReturn(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// The same key event as Space, so that Qt's button presses and clicks as for Space.
QKeyEvent asSpace(const QKeyEvent *event)
{
    return QKeyEvent(event->type(), Qt::Key_Space, event->modifiers(), event->nativeScanCode(),
        event->nativeVirtualKey(), event->nativeModifiers(), QStringLiteral(" "), event->isAutoRepeat(),
        event->count());
}

} // namespace

void PushButton::keyPressEvent(QKeyEvent *event)
{
    handleKey(event);
}

void PushButton::keyReleaseEvent(QKeyEvent *event)
{
    handleKey(event);
}

void PushButton::handleKey(QKeyEvent *event)
{
    const auto handleAsQt = [this](QKeyEvent *key) {
        if (key->type() == QEvent::KeyPress)
            QPushButton::keyPressEvent(key);
        else
            QPushButton::keyReleaseEvent(key);
    };
    if (!isReturn(event)) {
        handleAsQt(event);
        return;
    }
    QKeyEvent space = asSpace(event);
    handleAsQt(&space);
    event->setAccepted(space.isAccepted());
}
