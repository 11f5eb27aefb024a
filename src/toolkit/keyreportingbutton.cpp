#include "toolkit/keyreportingbutton.h"

#include <QKeyEvent>

namespace {

bool movesFocus(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}

} // namespace

KeyReportingButton::KeyReportingButton(QWidget *parent, const char *name, const QString &text)
    : QPushButton(text, parent)
{
    setObjectName(QString::fromLatin1(name));
    setAutoDefault(false);
}

// The key event comes first, then whatever click Qt makes of the same key.
void KeyReportingButton::keyPressEvent(QKeyEvent *event)
{
    if (!movesFocus(event))
        emit keyPressed();
    QPushButton::keyPressEvent(event);
}

void KeyReportingButton::keyReleaseEvent(QKeyEvent *event)
{
    if (!movesFocus(event) && !event->isAutoRepeat())
        emit keyReleased();
    QPushButton::keyReleaseEvent(event);
}
