#include "toolkit/timer.h"

namespace ui {

Timer::Timer(QObject *parent, const char *name, int intervalMs)
    : QObject(parent)
{
    setObjectName(QString::fromLatin1(name));
    timer_.setInterval(intervalMs);
    connect(&timer_, &QTimer::timeout, this, &Timer::timeout);
}

void Timer::start()
{
    if (!timer_.isActive())
        timer_.start();
}

} // namespace ui
