#include "window/application.h"

#include "toolkit/accessiblelabel.h"
#include "toolkit/announcer.h"
#include "toolkit/appearance.h"
#include "toolkit/tooltipescape.h"
#include "window/bridgewarnings.h"
#include "window/mainwindow.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

void setUpApplication()
{
    keepBridgeGapsOutOfTheLog();
    applyProgramLook();
    installAccessibleLabels();
    installAccessibleAnnouncers();
    installAccessibleMainWindow();
    letEscapeHideToolTips();
    QApplication::setApplicationName(QStringLiteral("Tavola degli elementi"));
    // Desktops find the program's entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(TAVOLA_ID));
    // The program is Italian whatever the desktop's language, down to Qt's own texts
    // such as the edit fields' context menus, read from Qt's translations folder
    // (Debian's qt6-translations-l10n); without that file they stay in English. The
    // translation lives as long as the application.
    auto *toolkitTexts = new QTranslator(qApp);
    if (toolkitTexts->load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(toolkitTexts);
}
