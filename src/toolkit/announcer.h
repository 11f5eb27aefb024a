// Tells a screen reader a short text without moving the focus and without drawing
// anything: for what changes elsewhere in the window as the result of a key or a
// click, such as what a search has found.
#pragma once

#include <QTimer>
#include <QWidget>

// Makes announcers notifications to assistive technology; call once the QApplication
// exists, before any window is made.
void installAccessibleAnnouncers();

class Announcer : public QWidget {
    Q_OBJECT
public:
    Announcer(QWidget *parent, const char *name);

    // The text becomes the announcer's accessible name at once, and a reader that
    // listens hears it once the event being handled is done: after the focus has moved
    // wherever that event moves it, so that the text is what the reader says last, and
    // only the last of the texts given meanwhile, so that a key and the click it makes
    // are told once.
    void announce(const QString &text);

private:
    void tell();

    QTimer pending;
};
