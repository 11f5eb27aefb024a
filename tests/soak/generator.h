// Random actions for the soak, seeded, weighted towards what a user aims at: the
// controls of the view shown, whole searches, texts of every kind, and the ticks of
// the timers that run.
#pragma once

#include "action.h"

#include <QString>

#include <deque>
#include <random>

class QWidget;
class Session;

class Generator {
public:
    explicit Generator(quint64 seed)
        : random_(seed)
    {
    }

    // The next action for the window as the session has left it.
    Action next(const Session &session);

private:
    quint64 below(quint64 bound) { return random_() % bound; }
    bool chance(int percent) { return below(100) < quint64(percent); }
    QPoint anywhere(const QWidget *window);
    QPoint onControl(const QWidget *window);
    QPoint somewhere(const QWidget *window) { return chance(25) ? anywhere(window) : onControl(window); }
    Action choose(const Session &session);
    BoxPlan boxPlan(const QWidget *window);
    void queueTyping(const QWidget *window, const QString &box, int selectAllPercent = 70);
    void queueSearch(const QWidget *window);
    void queueKeyboardTrip(const QWidget *window);
    void queueShiftTabOverTheCard(const QWidget *window);
    QString text(bool typed, const QString &box = {});
    QString plausible(const QString &box = {});
    QString awkwardPiece();

    std::mt19937_64 random_;
    std::deque<Action> queued_; // the rest of a sequence begun
    QString property_; // the property's text when the action was chosen
};
