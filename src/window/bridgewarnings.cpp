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
bool isBridgeGap(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    return type == QtWarningMsg && context.category
        && std::strcmp(context.category, "qt.accessibility.atspi") == 0
        && (text.startsWith(QLatin1String("Subscription string not handled:"))
            || text.startsWith(QLatin1String("AtSpiAdaptor::applicationInterface does not implement")));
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
