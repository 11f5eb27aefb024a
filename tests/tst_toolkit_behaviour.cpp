// What the toolkit under the window does on its own: the context menus of the edit
// fields speak Italian whatever the desktop's language, in English where Qt's
// translation is not installed, and the mouse wheel changes a list only while that
// list has the keyboard focus.

#include "child_processes.h"
#include "harness.h"

#include "toolkit/focuswheelcombobox.h"
#include "toolkit/label.h"

#include <QtTest/qtestspontaneevent.h>

namespace {

// The controls these tests reach, by name.
const QByteArray searchBoxName = "valueBox";
const QByteArray propertyListName = "propertyList";
const QByteArray comparisonListName = "comparisonList";
const QByteArray articleBoxName = "articleBox";

// The entries of the one-line fields' menu, and of the article box's, which is read-only.
const QStringList editFieldEntries {
    "Annulla", "Rifai", "Taglia", "Copia", "Incolla", "Elimina", "Seleziona tutto"};
const QStringList articleBoxEntries {"Copia", "Seleziona tutto"};
// The same in Qt's own English.
const QStringList englishEditFieldEntries {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"};
const QStringList englishArticleBoxEntries {"Copy", "Select All"};

// Qt's Italian texts, where the program reads them.
QString qtsTranslation()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_it.qm");
}

// Runs this test program's context menu test in a process of its own, with the
// environment given, as PROGRAM (this program unless another copy is named); fails
// unless every row passes, and returns what it printed.
QByteArray runContextMenuTest(const QProcessEnvironment &environment, const QString &program = {})
{
    QProcess run;
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(program.isEmpty() ? QCoreApplication::applicationFilePath() : program,
        {QStringLiteral("contextMenu")});
    if (!run.waitForFinished(60000))
        failTest(QStringLiteral("the context menu test did not end within a minute: ") + run.errorString());
    const QByteArray output = run.readAll();
    if (run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0)
        failTest(QString::fromLocal8Bit(output));
    return output;
}

// Shows the control as a user does: the comparison list with a numeric property,
// the article box with the first article.
void bringIntoView(QWidget *window, const QByteArray &name)
{
    if (name == comparisonListName) {
        pick(control<FocusWheelComboBox>(window, propertyListName), QStringLiteral("Numero atomico"));
    } else if (name == articleBoxName) {
        openArticle(window, 0);
    }
    QVERIFY2(shown(control(window, name)), name.constData());
}

// Where a right click lands: the edit field of a list, the page of the article box.
QWidget *clickedPart(QWidget *control)
{
    if (auto *list = qobject_cast<QComboBox *>(control))
        return list->lineEdit();
    if (auto *scrolled = qobject_cast<QAbstractScrollArea *>(control))
        return scrolled->viewport();
    return control;
}

// A right click at the centre of the control, through the window as the pointer
// makes it; the menu it opens is read as shown, without its mnemonics and shortcut
// keys, and closed.
QStringList contextMenuEntries(QWidget *control)
{
    const QWidget *part = clickedPart(control);
    QTest::mouseClick(control->window()->windowHandle(), Qt::RightButton, {}, placeInWindow(part).center());
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        return {QStringLiteral("no menu opened")};
    QStringList entries;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            entries << action->text().section(u'\t', 0, 0).remove(u'&');
    menu->close();
    return entries;
}

// One notch of the wheel rolled towards the user with the pointer at the centre of
// the control, delivered as a mouse delivers it: to the topmost widget there, then to
// its parents for as long as each ignores it.
void rollWheelDown(QWidget *control)
{
    QWidget *window = control->window();
    const QPoint inWindow = placeInWindow(control).center();
    QWidget *under = window->childAt(inWindow);
    const QPoint local = under->mapFrom(window, inWindow);
    QWheelEvent notch(local, under->mapToGlobal(local), QPoint(),
        QPoint(0, -QWheelEvent::DefaultDeltasPerStep), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
        false);
    QSpontaneKeyEvent::setSpontaneous(&notch);
    QApplication::instance()->notify(under, &notch);
}

// Counts the wheel events that reach a control.
class WheelCounter : public QObject {
public:
    explicit WheelCounter(QObject *watched) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::Wheel;
        return false;
    }
};

} // namespace

class ToolkitBehaviour : public QObject {
    Q_OBJECT

private slots:
    void qtsTranslationIsRead();
    void contextMenu_data();
    void contextMenu();
    void contextMenusWhateverTheDesktopLanguage_data();
    void contextMenusWhateverTheDesktopLanguage();
    void contextMenusInEnglishWithoutQtsTranslation();
    void wheelOverList_data();
    void wheelOverList();
};

// The program reads Qt's Italian texts from Qt's translations folder, where this
// system has them.
void ToolkitBehaviour::qtsTranslationIsRead()
{
    QVERIFY2(QFile::exists(qtsTranslation()), qPrintable(qtsTranslation()));
}

// The menus in Italian where Qt's translation is installed, and in Qt's English where
// it is not.
void ToolkitBehaviour::contextMenu_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QStringList>("entries");
    const bool italian = QFile::exists(qtsTranslation());
    const char *language = italian ? "in Italian" : "in English";
    const QStringList &editField = italian ? editFieldEntries : englishEditFieldEntries;
    const QStringList &articleBox = italian ? articleBoxEntries : englishArticleBoxEntries;
    QTest::addRow("%s, search box", language) << searchBoxName << editField;
    QTest::addRow("%s, property list", language) << propertyListName << editField;
    QTest::addRow("%s, comparison list", language) << comparisonListName << editField;
    QTest::addRow("%s, article box", language) << articleBoxName << articleBox;
}

void ToolkitBehaviour::contextMenu()
{
    QFETCH(QByteArray, name);
    QFETCH(QStringList, entries);
    auto window = openWindow();
    bringIntoView(window.get(), name);
    QCOMPARE(contextMenuEntries(control(window.get(), name)), entries);
}

// Qt's translation is loaded once, as the program starts: the menus are checked again
// by this same test program started under each language the desktop may have.
void ToolkitBehaviour::contextMenusWhateverTheDesktopLanguage_data()
{
    addLocaleRows();
}

void ToolkitBehaviour::contextMenusWhateverTheDesktopLanguage()
{
    QFETCH(QByteArray, locale);
    SKIP_WITHOUT_CHILD_PROCESSES();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(locale));
    environment.insert(QStringLiteral("LANG"), QString::fromLatin1(locale));
    environment.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(locale.left(locale.indexOf('.'))));
    const QByteArray output = runContextMenuTest(environment);
    QVERIFY2(output.contains("(in Italian, search box)"), output.constData());
}

// Where Qt's translations folder lacks the Italian file, the program still starts,
// with Qt's texts in English. A copy of this test program runs beside a qt.conf that
// names an empty folder for Qt's translations and every other folder as Qt has it.
void ToolkitBehaviour::contextMenusInEnglishWithoutQtsTranslation()
{
    SKIP_WITHOUT_CHILD_PROCESSES();
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString copy = scratch.filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
    QVERIFY(QDir(scratch.path()).mkdir(QStringLiteral("translations")));
    QFile configuration(scratch.filePath(QStringLiteral("qt.conf")));
    QVERIFY(configuration.open(QIODevice::WriteOnly | QIODevice::Text));
    QTextStream paths(&configuration);
    paths << "[Paths]\n";
    const std::pair<const char *, QLibraryInfo::LibraryPath> kept[] = {{"Prefix", QLibraryInfo::PrefixPath},
        {"ArchData", QLibraryInfo::ArchDataPath}, {"Data", QLibraryInfo::DataPath},
        {"Libraries", QLibraryInfo::LibrariesPath},
        {"LibraryExecutables", QLibraryInfo::LibraryExecutablesPath}, {"Plugins", QLibraryInfo::PluginsPath}};
    for (const auto &[key, path] : kept)
        paths << key << '=' << QLibraryInfo::path(path) << '\n';
    paths << "Translations=" << scratch.filePath(QStringLiteral("translations")) << '\n';
    configuration.close();
    const QByteArray output = runContextMenuTest(QProcessEnvironment::systemEnvironment(), copy);
    QVERIFY2(output.contains("(in English, search box)"), output.constData());
}

void ToolkitBehaviour::wheelOverList_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<QString>("entryAfter");
    QTest::addColumn<bool>("comparisonShownAfter");
    // One notch down from "Nome" would pick a numeric property, which shows the
    // comparison list.
    QTest::newRow("property list, unfocused") << propertyListName << "Nome" << false << "Nome" << false;
    QTest::newRow("property list, focused") << propertyListName << "Nome" << true << "Numero atomico" << true;
    QTest::newRow("comparison list, unfocused")
        << comparisonListName << "Uguale a" << false << "Uguale a" << true;
    QTest::newRow("comparison list, focused")
        << comparisonListName << "Uguale a" << true << "Minore di" << true;
}

void ToolkitBehaviour::wheelOverList()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, entry);
    QFETCH(bool, focused);
    QFETCH(QString, entryAfter);
    QFETCH(bool, comparisonShownAfter);
    auto window = openWindow();
    bringIntoView(window.get(), name);
    auto *list = control<FocusWheelComboBox>(window.get(), name);
    pick(list, entry);
    // The user clicks the list's edit field, or the search box to type a value.
    click(focused ? list->lineEdit() : control(window.get(), searchBoxName));
    QCOMPARE(list->hasFocus(), focused);
    const QWidget *focus = QApplication::focusWidget();

    const WheelCounter behind(list->parentWidget());
    rollWheelDown(list);
    QCOMPARE(QApplication::focusWidget(), focus);
    QCOMPARE(list->text(), entryAfter);
    QCOMPARE(shown(control(window.get(), comparisonListName)), comparisonShownAfter);
    // The list takes the wheel either way: nothing behind it scrolls.
    QCOMPARE(behind.count, 0);
}

TAVOLA_TEST_MAIN(ToolkitBehaviour)

#include "tst_toolkit_behaviour.moc"
