// A note that shows for a while and is told to a screen reader as it shows, such as a
// hint: the view draws it, this keeps its time and tells it.
#pragma once

#include <QObject>
#include <QString>

class Announcer;
class QTimer;

class TimedNote : public QObject {
    Q_OBJECT
public:
    // The timer that keeps the note's time has the name given, by which tests find it.
    TimedNote(QObject *parent, const char *timerName, int durationMs, Announcer *announcer);

    // Tells the text; the note's time starts unless it runs already, so that a second
    // press does not lengthen it.
    void show(const QString &text);

signals:
    // The note's time is up.
    void ended();

private:
    QTimer *timer = nullptr;
    Announcer *announcer = nullptr;
};
