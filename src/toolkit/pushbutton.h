// A push button that Return and the keypad's Enter click as Space does: pressed while
// the key is down, clicked as it is let go. Qt's own push button clicks on Return only
// as a dialog's default button, and draws that button apart.
#pragma once

#include <QPushButton>

class PushButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void handleKey(QKeyEvent *event);
};
