#include "toolkit/accessiblelabel.h"

#include "toolkit/labelbutton.h"
#include "toolkit/labelbuttongroup.h"
#include "toolkit/labelbuttonlist.h"
#include "toolkit/labelbuttontable.h"

AccessibleLabel::AccessibleLabel(LabelButton *button, QAccessible::Role role)
    : QAccessibleWidget(button, role)
    , button(button)
{
}

QString AccessibleLabel::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
        return widget()->property("text").toString();
    return QAccessibleWidget::text(kind);
}

QAccessible::State AccessibleLabel::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    if (button->group())
        state.focusable = true;
    return state;
}

QStringList AccessibleLabel::actionNames() const
{
    if (!offersActions())
        return {};
    return {setFocusAction(), pressAction()};
}

void AccessibleLabel::doAction(const QString &action)
{
    if (!offersActions())
        return;
    if (action == pressAction())
        button->click();
    else if (action == setFocusAction())
        button->labelGroup()->focusButton(button->labelGroup()->id(button));
}

bool AccessibleLabel::offersActions() const
{
    return button->labelGroup() && button->isVisible() && button->isEnabled();
}

namespace {

// The buttons of a table or a list are read as that table or list has them read.
QAccessibleInterface *accessibleLabel(const QString &className, QObject *object)
{
    auto *button = qobject_cast<LabelButton *>(object);
    if (!button || className != QLatin1String(LabelButton::staticMetaObject.className()))
        return nullptr;
    QWidget *holder = button->parentWidget();
    if (qobject_cast<LabelButtonTable *>(holder) || qobject_cast<LabelButtonList *>(holder))
        return nullptr;
    return new AccessibleLabel(button);
}

} // namespace

void installAccessibleLabels()
{
    QAccessible::installFactory(accessibleLabel);
    installAccessibleTables();
    installAccessibleLists();
}
