#include "toolkit/notetimer.h"

#include "toolkit/announcer.h"

NoteTimer::NoteTimer(QObject *parent, const char *name, int durationMs, Announcer *announcer)
    : QTimer(parent)
    , announcer(announcer)
{
    setObjectName(QString::fromLatin1(name));
    setInterval(durationMs);
    setSingleShot(true);
}

void NoteTimer::show(const QString &text)
{
    if (!isActive())
        start();
    announcer->announce(text);
}
