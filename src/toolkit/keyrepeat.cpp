#include "toolkit/keyrepeat.h"

#include <QGuiApplication>
#include <QKeyEvent>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#endif

namespace {

// The X server's key map of the keys down now, one bit for each key code, which is
// what Qt gives as the native scan code on X11. Anywhere else there is none to ask,
// and Qt's flag is right.
bool stillDownOnTheXServer(const QKeyEvent *release)
{
#if QT_CONFIG(xcb)
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    const quint32 code = release->nativeScanCode();
    if (!x11 || code == 0 || code > 255)
        return false;
    xcb_connection_t *connection = x11->connection();
    const std::unique_ptr<xcb_query_keymap_reply_t, decltype(&std::free)> keys(
        xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr), &std::free);
    return keys && (keys->keys[code / 8] & (1U << (code % 8)));
#else
    Q_UNUSED(release);
    return false;
#endif
}

} // namespace

bool isRepeatsRelease(const QKeyEvent *release)
{
    return release->isAutoRepeat() || stillDownOnTheXServer(release);
}
