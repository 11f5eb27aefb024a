// A timer that times out every interval while it runs. Unlike QTimer's, start() on a
// running timer leaves its countdown as it is. Its clock is a child object, where
// tests can reach it.
#pragma once

#include <QObject>
#include <QTimer>

namespace ui {

class Timer : public QObject {
    Q_OBJECT
public:
    Timer(QObject *parent, const char *name, int intervalMs);

    int interval() const { return timer_.interval(); }
    bool isActive() const { return timer_.isActive(); }
    void start();
    void stop() { timer_.stop(); }

signals:
    void timeout();

private:
    QTimer timer_ {this};
};

} // namespace ui
