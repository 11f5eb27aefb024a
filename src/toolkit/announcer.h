// Tells a screen reader a short text without moving the focus and without drawing
// anything: for what changes elsewhere in the window as the result of a key or a
// click, such as what a search has found.
#pragma once

#include <QWidget>

class Announcer : public QWidget {
    Q_OBJECT
public:
    Announcer(QWidget *parent, const char *name);

    // The text becomes the announcer's accessible name, and a reader that listens
    // hears it at once.
    void announce(const QString &text);
};
