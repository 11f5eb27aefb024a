#include "toolkit/timer.h"

Timer::Timer(QObject *parent, const char *name, int intervalMs)
    : QObject(parent)
{
    setObjectName(QString::fromLatin1(name));
    timer_.setInterval(intervalMs);
    connect(&timer_, &QTimer::timeout, this, &Timer::timeout);
}

void Timer::startIfIdle()
{
    if (!timer_.isActive())
        timer_.start();
}
