// Which one button of a group a view highlights: the keyboard's while the group has
// the focus, unless the pointer moved over a button since; else the pointer's, and
// none after a move over the panel's background.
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

    // The id of the highlighted button, or none.
    int index() const;

    // The button the keyboard enters the group on, and goes back to when it leaves.
    void setEntry(int index);
    // The keyboard goes to the button and takes the highlight back, also where it
    // stays on the button it is on.
    void moveKeyboardTo(int index);

signals:
    // After every pointer move over the view, and whenever the keyboard moves, comes
    // or goes: index() may differ, or stay as it was.
    void indexMayHaveChanged();

private:
    void pointerOver(int index);
    void pointerOffButtons();
    void keyboardEntered(int index);
    void keyboardLeft();
    void changed(bool pointerOverButton);

    LabelButtonGroup *group;
    int pointer = none;
    int keyboard;
    int entry;
    bool pointerMovedLast = false;
};
