#include "toolkit/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <mutex>

namespace {

// A notification to assistive technology: Orca speaks a notification as soon as
// it is reported as shown, whatever has the focus, with its name.
QAccessibleInterface *accessibleAnnouncer(const QString &className, QObject *object)
{
    auto *announcer = qobject_cast<Announcer *>(object);
    if (announcer && className == QLatin1String(Announcer::staticMetaObject.className()))
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget *parent, const char *name)
    : QWidget(parent)
{
    static std::once_flag factoryInstalled;
    std::call_once(factoryInstalled, QAccessible::installFactory, accessibleAnnouncer);
    setObjectName(QString::fromUtf8(name));
    // It never shows on the screen; only its accessible events tell of it.
    hide();
}

// Qt 6.4's bridge to AT-SPI has no call that asks for an announcement, and the name
// changes it reports carry no text that Orca can speak; a notification reported as
// shown, though, is spoken with its name.
void Announcer::announce(const QString &text)
{
    setAccessibleName(text);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
