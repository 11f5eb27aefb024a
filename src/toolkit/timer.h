// A timer that ticks every interval while enabled. Enabling a running timer leaves
// its countdown as it is. Its clock is a child object, where tests can reach it.
#pragma once

#include <QObject>
#include <QTimer>

namespace ui {

class Timer : public QObject {
    Q_OBJECT
public:
    Timer(QObject *parent, const char *name, int intervalMs);

    int interval() const { return timer_.interval(); }
    bool isEnabled() const { return timer_.isActive(); }
    void setEnabled(bool enabled);

signals:
    void tick();

private:
    QTimer timer_ {this};
};

} // namespace ui
