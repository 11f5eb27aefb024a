#include "window/bridgewarnings.h"

#include <QString>
#include <QtGlobal>

#include <cstring>

namespace {

QtMessageHandler passOn = nullptr;

// Screen readers newer than Qt's bridge ask for what it does not know: Orca 48 and
// later subscribe to the destruction of windows, an event the bridge never sends
// ("Subscription string not handled"), and Orca 51 asks the program for a bus of its
// own, which the bridge does not offer ("does not implement"), and then keeps to the
// accessibility bus, as with any program that has none. The bridge warns of each at
// every start, and nothing is amiss.
bool isUnservedRequest(const QMessageLogContext &context, const QString &text)
{
    return context.category && std::strcmp(context.category, "qt.accessibility.atspi") == 0
        && (text.startsWith(QLatin1String("Subscription string not handled:"))
            || text.startsWith(QLatin1String("AtSpiAdaptor::applicationInterface does not implement")));
}

// The bridge hands every key to the screen reader first and waits a tenth of a second
// for its answer; a reader slower than that (a busy machine) makes the bridge warn of
// each key, and of each answer come too late, and it delivers the key all the same.
// Its category is "default" or "qt.accessibility.atspi", by Qt's version.
bool isSlowReader(const QString &text)
{
    return text.startsWith(QLatin1String("QSpiApplication::keyEventError"))
        || text.startsWith(
            QLatin1String("QSpiApplication::notifyKeyboardListenerCallback with no queued key"));
}

bool isBridgeGap(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    return type == QtWarningMsg && (isUnservedRequest(context, text) || isSlowReader(text));
}

void leaveOutBridgeGaps(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (!isBridgeGap(type, context, text))
        passOn(type, context, text);
}

} // namespace

void keepBridgeGapsOutOfTheLog()
{
    passOn = qInstallMessageHandler(leaveOutBridgeGaps);
}
