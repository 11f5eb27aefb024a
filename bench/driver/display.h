// The X server the programs run on, watched from outside: which top-level window is
// mapped, and when every one of its pixels has been drawn. The server must run no
// window manager, so a program's window is a child of the root window.
#pragma once

#include "process.h"

#include <xcb/xcb.h>

#include <memory>

class Display {
public:
    // Connects to $DISPLAY; throws if there is no server or it lacks DAMAGE.
    Display();
    ~Display();
    Display(const Display &) = delete;
    Display &operator=(const Display &) = delete;

    // Drops whatever the server reported before now.
    void forgetEarlierEvents();

    // Waits until a new top-level window is mapped and its whole area has been drawn
    // (Qt creates its windows without a background, so only the program draws
    // them); returns the window and the moment the drawing completed. Throws if the
    // process ends first or nothing comes before the deadline.
    xcb_window_t waitForFirstFrame(pid_t pid, Clock::time_point deadline, Clock::time_point &painted);

    // Waits until the window has been destroyed, as it is when its program ends.
    void waitUntilDestroyed(xcb_window_t window, Clock::time_point deadline);

    // A click of the first button at a point of the window, sent through XTEST as a
    // real pointer sends it: the move there, the press and the release.
    void click(xcb_window_t window, int x, int y);
    // Whether anything is drawn on the screen before the deadline.
    bool drawsBefore(Clock::time_point deadline);

private:
    std::unique_ptr<xcb_generic_event_t, void (*)(void *)> nextEvent(Clock::time_point deadline);

    xcb_connection_t *connection_;
    xcb_window_t root_;
    std::uint8_t damageEvent_;
};
