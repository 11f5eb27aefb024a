// A group of label buttons that is one stop in the tab order: one button at a time,
// the tab stop, takes the keyboard focus from Tab. It watches the events of the
// buttons added to it: a left click, or Enter or Space released where it was pressed,
// clicks a button, and besides QButtonGroup's idClicked() the group reports by id the
// pointer's moves over its buttons, the navigation keys pressed on them, the letters
// and digits typed there and the focus coming and going.
#pragma once

#include <QButtonGroup>

class LabelButton;
class QAbstractButton;
class QFocusEvent;
class QKeyEvent;

class LabelButtonGroup : public QButtonGroup {
    Q_OBJECT
public:
    using QButtonGroup::QButtonGroup;

    // The group takes the button's keys, focus and pointer moves from now on.
    void addButton(LabelButton *button, int id);
    // Only the button of this id takes the focus from Tab; if the group has the
    // focus, the button takes it now.
    void setTabStop(int id);
    // The button of this id becomes the tab stop and takes the focus.
    void focusButton(int id);
    bool hasFocus() const { return hasFocus_; }

signals:
    void pointerMoved(int id);
    // Qt::Key_Left, Right, Up, Down, Home or End, auto-repeats included.
    void navigationKey(int id, int key);
    // The text of a key press that types letters or digits, auto-repeats included.
    void textTyped(int id, const QString &text);
    // A button of the group took the focus, from outside the group or from another button.
    void focusEntered(int id);
    // The focus went to a control outside the group. The window losing the focus to
    // another window or a pop-up is not reported: the button keeps the window's focus.
    void focusLeft();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool keyPressed(QAbstractButton *button, QKeyEvent *event);
    bool keyReleased(QAbstractButton *button, QKeyEvent *event);
    void focusIn(QAbstractButton *button, const QFocusEvent *event);
    void focusOut(const QAbstractButton *button, const QFocusEvent *event);

    bool hasFocus_ = false;
    // Enter or Space, pressed while a button had the focus and not yet released.
    int heldKey = 0;
};
