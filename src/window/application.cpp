#include "window/application.h"

#include "toolkit/appearance.h"
#include "toolkit/tooltipescape.h"
#include "window/bridgewarnings.h"

#include <QApplication>
#include <QTranslator>

void setUpApplication()
{
    keepBridgeGapsOutOfTheLog();
    applyProgramLook();
    letEscapeHideToolTips();
    QApplication::setApplicationName(QStringLiteral("Tavola degli elementi"));
    // Desktops find the program's entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(TAVOLA_ID));
    // The program is Italian whatever the desktop's language, down to Qt's own texts
    // such as the edit fields' context menus. Their translation is built in, and lives
    // as long as the application.
    auto *toolkitTexts = new QTranslator(qApp);
    if (toolkitTexts->load(QStringLiteral(":/translations/qtbase_it.qm")))
        QCoreApplication::installTranslator(toolkitTexts);
}
