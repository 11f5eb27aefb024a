// Which button of a group the pointer is on, and which the keyboard: the pointer's is
// the one it last moved over, none after a move over the panel's background; the
// keyboard's is the one it is on while the group has the focus, none otherwise.
#pragma once

#include <QObject>

class LabelButtonGroup;
class TitledPanel;

class Highlight : public QObject {
    Q_OBJECT
public:
    static constexpr int none = -1;

    // Follows the pointer over the group's buttons and over the panel's background.
    Highlight(LabelButtonGroup *group, TitledPanel *panel, int entry);

    // The button the keyboard enters the group on, and goes back to when it leaves.
    void setEntry(int index);
    // The keyboard goes to the button, also where it stays on the button it is on.
    void moveKeyboardTo(int index);

signals:
    // After every pointer move over the view, with the pointer's button, which may be
    // the one it was on.
    void pointerMoved(int index);
    // Whenever the keyboard moves, comes or goes, with the keyboard's button.
    void keyboardMoved(int index);

private:
    int keyboardIndex() const;
    void pointerOver(int index);
    void pointerOffButtons();
    void keyboardEntered(int index);
    void keyboardLeft();

    LabelButtonGroup *group;
    int pointer = none;
    int keyboard;
    int entry;
};
