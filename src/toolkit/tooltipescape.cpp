#include "toolkit/tooltipescape.h"

#include <QApplication>
#include <QKeyEvent>
#include <QToolTip>

namespace {

class ToolTipEscape : public QObject {
public:
    using QObject::QObject;

protected:
    // The release of the Escape that hid the tooltip goes where it would have gone.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape
            && QToolTip::isVisible()) {
            QToolTip::hideText();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void letEscapeHideToolTips()
{
    qApp->installEventFilter(new ToolTipEscape(qApp));
}
