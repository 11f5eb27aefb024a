// Which label of a control array a view highlights: the one the keyboard is on while
// the array has the focus, unless the pointer's last move, made after the keyboard's,
// was over one of the labels; else the one the pointer last moved over, and none after
// a move over the view's background. So one label at a time is highlighted, and when
// the focus leaves, only what the pointer chose stays. The keyboard enters the array
// on its entry label, and goes back to it whenever the focus leaves.
#pragma once

#include <QObject>

class TitledPanel;
class LabelArray;

class Highlight : public QObject {
    Q_OBJECT
public:
    static constexpr int none = -1;

    // Follows the pointer over the array's labels and over the frame's background.
    Highlight(LabelArray *array, TitledPanel *panel, int entry);

    // The index of the highlighted label, or none.
    int index() const;

    void setEntry(int index);
    // The keyboard goes to the label and takes the highlight back, also where it
    // stays on the label it is on.
    void moveKeyboardTo(int index);

signals:
    // After every pointer move over the view, and whenever the keyboard moves, comes
    // or goes: index() may differ, or stay as it was.
    void indexMayHaveChanged();

private:
    void pointerOver(int index);
    void pointerOffLabels();
    void keyboardEntered(int index);
    void keyboardLeft();
    void changed(bool pointerOverLabel);

    LabelArray *array;
    int pointer = none;
    int keyboard;
    int entry;
    bool pointerMovedLast = false;
};
