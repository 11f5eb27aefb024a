// The timer of a note that shows for a while, such as a hint, which tells the note to
// a screen reader as it shows: the view draws the note and hides it at the timeout.
#pragma once

#include <QString>
#include <QTimer>

class Announcer;

class NoteTimer : public QTimer {
    Q_OBJECT
public:
    // Named for tests to find it by; it times out once per start.
    NoteTimer(QObject *parent, const char *name, int durationMs, Announcer *announcer);

    // Tells the text; the note's time starts unless it runs already, so that a second
    // press does not lengthen it.
    void show(const QString &text);

private:
    Announcer *announcer = nullptr;
};
