#pragma once

class QWidget;

// Asks the window manager to leave the window out of the task bar. Works under X11
// before the window is first shown; elsewhere it does nothing.
void keepOffTaskbar(QWidget *window);
