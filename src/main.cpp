#include "window/application.h"
#include "window/mainwindow.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

constexpr const char *usage = "Uso: tavola [--help | --version]\n"
                              "Apre la tavola periodica interattiva dei 109 elementi in una finestra.\n"
                              "  --help     mostra questo aiuto ed esce\n"
                              "  --version  mostra il nome e la versione del programma ed esce\n"
                              "Ogni altro argomento è ignorato.\n";

bool isSet(const char *variable)
{
    const char *value = std::getenv(variable);
    return value && *value;
}

// Qt's platforms for a desktop, X11's and Wayland's, need its display; the others
// (offscreen, minimal, vnc, ...) draw without one. With no platform chosen, Qt picks
// one of the two.
bool needsDisplay()
{
    const char *variable = std::getenv("QT_QPA_PLATFORM");
    const std::string_view chosen = variable ? variable : "";
    return chosen.empty() || chosen.starts_with("xcb") || chosen.starts_with("wayland");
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
    if (needsDisplay() && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
        std::fputs("tavola: per aprire la sua finestra il programma ha bisogno di un desktop grafico, "
                   "ma non ne trova nessuno (né DISPLAY né WAYLAND_DISPLAY sono impostate)\n",
            stderr);
        return EXIT_FAILURE;
    }
    // Every other argument is ignored: Qt sees only the program's name.
    static int argumentCount = 1;
    QApplication app(argumentCount, argv);
    setUpApplication();
    MainWindow window;
    window.show();
    return app.exec();
}
