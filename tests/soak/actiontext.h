// The saved form of the soak's actions: one line per action, which reads back as the
// same action. Texts go between quotes with "\" escapes, so that any text fits on one
// line: \\, \", \u{hex} for a character that prints badly, and \*n* before a
// character that repeats n times.
#pragma once

#include "action.h"

#include <QList>
#include <QString>

#include <optional>

QString quoted(const QString &text);

// With `withPlans`, also what the action would do with a box or a menu, whether one
// opened or not.
QString describe(const Action &action, bool withPlans = false);
std::optional<Action> parse(const QString &line);

// One line per action.
QString listing(const QList<Action> &actions);

// The actions of a saved list, or the first line that reads as none.
struct ReadActions {
    QList<Action> actions;
    QString unreadable;
};
ReadActions readActions(const QString &lines);
