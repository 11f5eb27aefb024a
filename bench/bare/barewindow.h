// The benchmarks' reference: a window with the program's controls at the program's
// places, in the same fonts and colors, built from the same toolkit classes, and
// nothing else. No handler is connected, no start-up step runs and no timer exists,
// so whatever the program costs beyond it is the cost of its behaviour.
#pragma once

#include <QWidget>

class BareWindow : public QWidget {
public:
    BareWindow();
};
