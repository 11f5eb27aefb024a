/*
 * Shrinks a failing list by replaying ever shorter candidates, each in a new session so that
 * nothing carries over between trials.
 */
#include "shrinker.h"

#include "session.h"

#include <QElapsedTimer>

Failure replay(QList<Action> &actions)
{
    Session session(1);
    for (qsizetype at = 0; at < actions.size(); ++at) {
        const QStringList problems = session.step(actions[at]);
        if (!problems.isEmpty())
            return {at, problems};
    }
    return {};
}

QList<Action> shrink(QList<Action> actions, int seconds)
{
    QElapsedTimer clock;
    clock.start();
    const auto inTime = [&clock, seconds] { return clock.elapsed() < seconds * 1000; };
    qsizetype piece = actions.size() / 2;
    while (piece >= 1 && inTime()) {
        bool dropped = false;
        for (qsizetype start = 0; start < actions.size() && inTime();) {
            QList<Action> shorter = actions.mid(0, start) + actions.mid(start + piece);
            const Failure failure = replay(shorter);
            if (failure.at >= 0) {
                // Any problem counts, not just the original one. `start` stays put, as the
                // following actions have moved into the gap.
                actions = shorter.mid(0, failure.at + 1);
                dropped = true;
            } else {
                start += piece;
            }
        }
        // A size is retried until a full pass drops nothing; 1 then halves to 0, ending the loop.
        if (!dropped)
            piece /= 2;
    }
    return actions;
}
