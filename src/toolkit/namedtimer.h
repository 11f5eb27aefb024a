// A QTimer under a name of its own, by which tests find it, ticking every interval
// while it runs.
#pragma once

#include <QTimer>

inline QTimer *namedTimer(QObject *parent, const char *name, int intervalMs)
{
    auto *timer = new QTimer(parent);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(intervalMs);
    return timer;
}
