#include "toolkit/timednote.h"

#include "toolkit/announcer.h"
#include "toolkit/namedtimer.h"

TimedNote::TimedNote(QObject *parent, const char *timerName, int durationMs, Announcer *announcer)
    : QObject(parent)
    , timer(namedTimer(this, timerName, durationMs))
    , announcer(announcer)
{
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, &TimedNote::ended);
}

void TimedNote::show(const QString &text)
{
    if (!timer->isActive())
        timer->start();
    announcer->announce(text);
}
