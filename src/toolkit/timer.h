// A timer that times out every interval while it runs, and that a second start
// leaves counting from the first. Its clock is a child object, where tests can reach it.
#pragma once

#include <QObject>
#include <QTimer>

class Timer : public QObject {
    Q_OBJECT
public:
    Timer(QObject *parent, const char *name, int intervalMs);

    int interval() const { return timer_.interval(); }
    bool isActive() const { return timer_.isActive(); }
    // Unlike QTimer::start(), leaves a running timer as it is.
    void startIfIdle();
    void stop() { timer_.stop(); }

signals:
    void timeout();

private:
    QTimer timer_ {this};
};
