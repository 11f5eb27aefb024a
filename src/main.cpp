#include "toolkit/zoom.h"
#include "window/application.h"
#include "window/mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPluginLoader>
#include <QString>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include <unistd.h>

namespace {

constexpr const char *usage
    = "Uso: tavola [--help | --version | --zoom PERCENTUALE]\n"
      "Apre la tavola periodica interattiva dei 109 elementi in una finestra.\n"
      "  --help              mostra questo aiuto ed esce\n"
      "  --version           mostra il nome e la versione del programma ed esce\n"
      "  --zoom PERCENTUALE  apre la finestra ingrandita: 100, 125, 150, 200, 250, 300 o 400\n"
      "Nella finestra Ctrl++ e Ctrl+- (o Ctrl con la rotellina del mouse) ingrandiscono e\n"
      "riducono tutto, Ctrl+0 torna al 100 %.\n"
      "Ogni altro argomento è ignorato.\n";

constexpr const char *badZoom = "tavola: --zoom vuole uno di questi ingrandimenti, in percentuale: "
                                "100, 125, 150, 200, 250, 300, 400\n";

constexpr const char *noDisplay
    = "tavola: per aprire la sua finestra il programma ha bisogno di un desktop grafico, "
      "ma non ne trova nessuno (né DISPLAY né WAYLAND_DISPLAY portano a uno schermo aperto)\n";

constexpr const char *noWaylandPlugin
    = "tavola: il desktop grafico è Wayland (WAYLAND_DISPLAY), ma il modulo di Qt per Wayland "
      "non è installato: serve il pacchetto qt6-wayland\n";

[[noreturn]] void endWith(const char *message, int status = EXIT_FAILURE)
{
    std::fputs(message, stderr);
    std::fflush(stderr);
    std::_Exit(status);
}

// The zoom the arguments ask for: the last --zoom's, which must be one of the steps.
int zoomAskedFor(int argc, char *argv[])
{
    int asked = fullSize;
    for (int at = 1; at < argc; ++at) {
        if (std::strcmp(argv[at], "--zoom") != 0)
            continue;
        const auto isNext
            = [&](int percent) { return at + 1 < argc && std::to_string(percent) == argv[at + 1]; };
        const auto step = std::find_if(zoomSteps.begin(), zoomSteps.end(), isNext);
        if (step == zoomSteps.end())
            endWith(badZoom, 2);
        asked = *step;
        ++at;
    }
    return asked;
}

bool isSet(const char *variable)
{
    const char *value = std::getenv(variable);
    return value && *value;
}

std::string_view chosenPlatform()
{
    const char *variable = std::getenv("QT_QPA_PLATFORM");
    return variable ? variable : "";
}

// Qt's platforms for a desktop, X11's and Wayland's, need its display; the others
// (offscreen, minimal, vnc, ...) draw without one. With no platform chosen, Qt picks
// one of the two.
bool needsDisplay()
{
    const std::string_view chosen = chosenPlatform();
    return chosen.empty() || chosen.starts_with("xcb") || chosen.starts_with("wayland");
}

// Wayland is the one way to the desktop: its display is named, and X11's is not, or
// the platform chosen leaves X11 out.
bool onlyWaylandLeadsToTheDesktop()
{
    const std::string_view chosen = chosenPlatform();
    return isSet("WAYLAND_DISPLAY")
        && (!isSet("DISPLAY") || (!chosen.empty() && chosen.find("xcb") == std::string_view::npos));
}

// Whether one of the platform plugins where Qt looks for them is Wayland's, as the
// plugins' own metadata name them (Qt's Wayland plugins come in several files, whose
// names change between versions). Asked only once Qt has looked, so that its search
// path is the one it used.
bool hasWaylandPlugin()
{
    QStringList folders;
    if (isSet("QT_QPA_PLATFORM_PLUGIN_PATH"))
        folders.append(qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"));
    for (const QString &path : QCoreApplication::libraryPaths())
        folders.append(path + QStringLiteral("/platforms"));
    for (const QString &folder : std::as_const(folders)) {
        const QDir plugins(folder);
        for (const QString &file : plugins.entryList(QDir::Files)) {
            const QJsonObject metadata = QPluginLoader(plugins.filePath(file)).metaData();
            const QJsonArray keys
                = metadata.value(QLatin1String("MetaData")).toObject().value(QLatin1String("Keys")).toArray();
            for (const QJsonValue &key : keys) {
                if (key.toString().compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0)
                    return true;
            }
        }
    }
    return false;
}

[[noreturn]] void endForWantOfADisplay()
{
    endWith(noDisplay);
}

// No platform could start: where Wayland alone led to the desktop and Qt has no plugin
// for it, the plugin is what is missing, not the desktop.
[[noreturn]] void endForWantOfAPlatform()
{
    endWith(onlyWaylandLeadsToTheDesktop() && !hasWaylandPlugin() ? noWaylandPlugin : noDisplay);
}

// What Qt logs while it starts its platform is held back. When no platform can start
// (a display named but not there, no plugin for it), Qt ends in a fatal message and
// an abort; the program ends instead with its own line and status 1, and Qt's English
// never reaches the user. Once the platform is up, what was held back goes on to
// Qt's log as usual.
struct HeldMessage {
    QtMsgType type;
    const char *category;
    QString text;
};

QList<HeldMessage> heldMessages;

void holdBack(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg)
        endForWantOfAPlatform();
    heldMessages.append({type, context.category, text});
}

// What Qt said of the platform plugins it passed over before the one that started
// (Wayland's, missing on a desktop that offers X11 too) is no news to the user, and is
// dropped.
void passOn(QtMessageHandler log)
{
    for (const HeldMessage &held : std::as_const(heldMessages)) {
        if (!held.category || std::strcmp(held.category, "qt.qpa.plugin") != 0)
            log(held.type, QMessageLogContext(nullptr, 0, nullptr, held.category), held.text);
    }
    heldMessages.clear();
}

// A display that takes the connection and never answers would keep Qt waiting for
// ever as it starts its platform: past ten seconds the program gives up on it, with
// only what is safe in a signal handler.
void giveUpOnTheDisplay(int)
{
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, noDisplay, std::strlen(noDisplay));
    _exit(EXIT_FAILURE);
}

void watchTheStart()
{
    struct sigaction giveUp = {};
    giveUp.sa_handler = giveUpOnTheDisplay;
    giveUp.sa_flags = SA_RESTART;
    sigaction(SIGALRM, &giveUp, nullptr);
    alarm(10);
}

void stopWatchingTheStart()
{
    alarm(0);
    std::signal(SIGALRM, SIG_DFL);
}

} // namespace

int main(int argc, char *argv[])
{
    for (int at = 1; at < argc; ++at) {
        if (std::strcmp(argv[at], "--help") == 0) {
            std::fputs(usage, stdout);
            return EXIT_SUCCESS;
        }
        if (std::strcmp(argv[at], "--version") == 0) {
            std::puts("Tavola degli elementi " TAVOLA_VERSION);
            return EXIT_SUCCESS;
        }
    }
    const int zoom = zoomAskedFor(argc, argv);
    if (needsDisplay() && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY"))
        endForWantOfADisplay();
    // Every other argument is ignored: Qt sees only the program's name.
    static int argumentCount = 1;
    const QtMessageHandler log = qInstallMessageHandler(holdBack);
    watchTheStart();
    QApplication app(argumentCount, argv);
    stopWatchingTheStart();
    qInstallMessageHandler(log);
    passOn(log);
    setUpApplication();
    MainWindow window;
    if (zoom != fullSize)
        window.zoomTo(zoom);
    window.show();
    return app.exec();
}
