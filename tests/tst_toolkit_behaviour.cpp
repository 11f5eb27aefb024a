// What the toolkit under the window does on its own: the context menus of the edit
// fields speak Italian whatever the desktop's language.

#include "harness.h"

#include "window/combobox.h"
#include "window/label.h"

namespace {

// The controls these tests reach, by name.
const QByteArray searchBoxName = "testocerca";
const QByteArray propertyListName = "sceglicerca";
const QByteArray comparisonListName = "mum";
const QByteArray articleBoxName = "Testox";
const QByteArray textsButtonName = "bottonetesti";

// The entries of the one-line fields' menu, and of the article box's, which is read-only.
const QStringList editFieldEntries {
    "Annulla", "Rifai", "Taglia", "Copia", "Incolla", "Elimina", "Seleziona tutto"};
const QStringList articleBoxEntries {"Copia", "Seleziona tutto"};

// Shows the control as a user does: the comparison list with a numeric property,
// the article box with the first article.
void bringIntoView(const QWidget *window, const QByteArray &name)
{
    if (name == comparisonListName) {
        pick(control<ui::ComboBox>(window, propertyListName), QStringLiteral("Numero atomico"));
    } else if (name == articleBoxName) {
        click(control(window, textsButtonName));
        click(title(window, 0));
    }
    if (!shown(control(window, name)))
        qFatal("%s is not shown", name.constData());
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

} // namespace

class ToolkitBehaviour : public QObject {
    Q_OBJECT

private slots:
    void contextMenuInItalian_data();
    void contextMenuInItalian();
    void contextMenusWhateverTheDesktopLanguage_data();
    void contextMenusWhateverTheDesktopLanguage();
};

void ToolkitBehaviour::contextMenuInItalian_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("search box") << searchBoxName << editFieldEntries;
    QTest::newRow("property list") << propertyListName << editFieldEntries;
    QTest::newRow("comparison list") << comparisonListName << editFieldEntries;
    QTest::newRow("article box") << articleBoxName << articleBoxEntries;
}

void ToolkitBehaviour::contextMenuInItalian()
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
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(locale));
    environment.insert(QStringLiteral("LANG"), QString::fromLatin1(locale));
    environment.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(locale.left(locale.indexOf('.'))));
    QProcess run;
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("contextMenuInItalian")});
    QVERIFY(run.waitForFinished(60000));
    const QByteArray output = run.readAll();
    QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, output.constData());
}

TAVOLA_TEST_MAIN(ToolkitBehaviour)

#include "tst_toolkit_behaviour.moc"
