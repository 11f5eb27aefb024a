// A push button that also reports key down and key up, which Qt's reports only as the
// clicks it makes of some keys: every press that reaches the
// focused button is a key down, auto-repeats included; a release is a key up unless
// it is the release half of an auto-repeat pair. Tab, Backtab and the arrow keys keep
// their usual job of moving the focus, and the modifiers alone (Shift, Control, Alt,
// AltGr, Meta, Super, Hyper, Caps Lock) only change other keys: none of them is a key
// event here, pressed or released.
#pragma once

#include "toolkit/pushbutton.h"

class KeyReportingButton : public PushButton {
    Q_OBJECT
public:
    using PushButton::PushButton;

signals:
    void keyPressed();
    void keyReleased();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
};
