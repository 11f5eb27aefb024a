#include "toolkit/accessiblelabel.h"

#include "toolkit/label.h"
#include "toolkit/labelbutton.h"

#include <QAccessibleWidget>

#include <mutex>

namespace {

// What Qt's own interface for labels reports of a text label (read-only static text,
// named by the accessible name or else by the text, described by the accessible
// description or the tooltip, focusable and focused as the widget is); a label button
// in a group also offers Qt's set-focus on its tab stop, and the press. Those actions
// are offered and done only while the button is on screen, where a click can reach it.
class AccessibleLabel : public QAccessibleWidget {
public:
    AccessibleLabel(QWidget *widget, LabelButton *button)
        : QAccessibleWidget(widget, QAccessible::StaticText)
        , button(button)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return widget()->property("text").toString();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }

    QStringList actionNames() const override
    {
        if (!offersActions())
            return {};
        return QAccessibleWidget::actionNames() << pressAction();
    }

    void doAction(const QString &action) override
    {
        if (!offersActions())
            return;
        if (action == pressAction())
            button->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    bool offersActions() const
    {
        return button && button->group() && button->isVisible() && button->isEnabled();
    }

    LabelButton *button;
};

QAccessibleInterface *accessibleLabel(const QString &className, QObject *object)
{
    if (className == QLatin1String(LabelButton::staticMetaObject.className()))
        if (auto *button = qobject_cast<LabelButton *>(object))
            return new AccessibleLabel(button, button);
    if (className == QLatin1String(Label::staticMetaObject.className()))
        if (auto *label = qobject_cast<Label *>(object))
            return new AccessibleLabel(label, nullptr);
    return nullptr;
}

} // namespace

void installAccessibleLabels()
{
    static std::once_flag installed;
    std::call_once(installed, QAccessible::installFactory, accessibleLabel);
}
