// Runs of saved actions on a new window, and the search for a shorter list that
// still fails.
#pragma once

#include "action.h"

#include <QList>
#include <QStringList>

struct Failure {
    qsizetype at = -1; // the action after which the problems showed; -1 if none did
    QStringList problems;
};

// Runs the actions on a new window, stopping at the first action that leaves a
// problem; the screen is compared after every action. The actions take down whether
// a box or a menu opened.
Failure replay(QList<Action> &actions);

// Drops pieces of the list, smaller and smaller, while what is left still fails,
// for at most `seconds`.
QList<Action> shrink(QList<Action> actions, int seconds);
