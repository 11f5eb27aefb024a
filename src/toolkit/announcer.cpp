#include "toolkit/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QtGlobal>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif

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

void installAccessibleAnnouncers()
{
    QAccessible::installFactory(accessibleAnnouncer);
}

Announcer::Announcer(QWidget *parent, const char *name)
    : QWidget(parent)
{
    setObjectName(QString::fromUtf8(name));
    // It never shows on the screen; only its accessible events tell of it.
    hide();
    pending.setSingleShot(true);
    pending.setInterval(0);
    connect(&pending, &QTimer::timeout, this, &Announcer::tell);
}

void Announcer::announce(const QString &text)
{
    setAccessibleName(text);
    pending.start();
}

// Qt 6.4's bridge to AT-SPI has no call that asks for an announcement, and the name
// changes it reports carry no text that Orca can speak; a notification reported as
// shown, though, is spoken with its name (by Orca 43 as "notification" and the
// name). From Qt 6.8 on the bridge sends announcements, which Orca 48 speaks as the
// text alone.
void Announcer::tell()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(this, accessibleName());
    QAccessible::updateAccessibility(&announcement);
#else
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
}
