// A group of label buttons that is one stop in the tab order: one button at a time,
// the tab stop, takes the keyboard focus from Tab. Besides QButtonGroup's idClicked(),
// it reports by id the pointer's moves over its buttons, the navigation keys pressed
// on them and the focus coming and going.
#pragma once

#include <QButtonGroup>

class LabelButtonGroup : public QButtonGroup {
    Q_OBJECT
public:
    using QButtonGroup::QButtonGroup;

    // Only the button of this id takes the focus from Tab; if the group has the
    // focus, the button takes it now.
    void setTabStop(int id);
    bool hasFocus() const { return hasFocus_; }

signals:
    void pointerMoved(int id);
    // Qt::Key_Left, Right, Up, Down, Home or End, auto-repeats included.
    void navigationKey(int id, int key);
    // A button of the group took the focus, from outside the group or from another button.
    void focusEntered(int id);
    // The focus went to a control outside the group. The window losing the focus to
    // another window or a pop-up is not reported: the button keeps the window's focus.
    void focusLeft();

private:
    friend class LabelButton;

    bool hasFocus_ = false;
};
