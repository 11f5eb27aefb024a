#include "toolkit/tooltipescape.h"

#include "toolkit/keyrepeat.h"

#include <QApplication>
#include <QKeyEvent>
#include <QToolTip>

namespace {

class ToolTipEscape : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ApplicationDeactivate)
            spent = false;
        const bool press = event->type() == QEvent::KeyPress;
        if ((!press && event->type() != QEvent::KeyRelease)
            || static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape)
            return QObject::eventFilter(watched, event);
        if (press && !spent && QToolTip::isVisible()) {
            QToolTip::hideText();
            spent = true;
            return true;
        }
        if (!spent)
            return QObject::eventFilter(watched, event);
        if (!press && !isRepeatsRelease(static_cast<QKeyEvent *>(event)))
            spent = false;
        return true;
    }

private:
    // An Escape that hid a tooltip is held, or was until the window lost the keyboard.
    bool spent = false;
};

} // namespace

void letEscapeHideToolTips()
{
    qApp->installEventFilter(new ToolTipEscape(qApp));
}
