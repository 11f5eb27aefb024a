#include "toolkit/labelbuttonlist.h"

#include "toolkit/accessiblelabel.h"
#include "toolkit/labelbutton.h"

namespace {

// The list holds its buttons alone, so that each item's place is counted among them.
QAccessibleInterface *accessibleList(const QString &className, QObject *object)
{
    if (className == QLatin1String(LabelButtonList::staticMetaObject.className()))
        if (auto *list = qobject_cast<LabelButtonList *>(object))
            return new QAccessibleWidget(list, QAccessible::List);
    if (className == QLatin1String(LabelButton::staticMetaObject.className()))
        if (auto *button = qobject_cast<LabelButton *>(object))
            if (qobject_cast<LabelButtonList *>(button->parentWidget()))
                return new AccessibleLabel(button, QAccessible::ListItem);
    return nullptr;
}

} // namespace

void installAccessibleLists()
{
    QAccessible::installFactory(accessibleList);
}

LabelButtonList::LabelButtonList(QWidget *parent, const char *name)
    : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    // Moves over the background arrive, and QWidget leaves them to the parent.
    setMouseTracking(true);
}
