// What the toolkit under the window does on its own: the context menus of the edit
// fields speak Italian whatever the desktop's language, and the mouse wheel changes a
// list only while that list has the keyboard focus.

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
    void contextMenuInItalian_data();
    void contextMenuInItalian();
    void contextMenusWhateverTheDesktopLanguage_data();
    void contextMenusWhateverTheDesktopLanguage();
    void wheelOverList_data();
    void wheelOverList();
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
    SKIP_WITHOUT_CHILD_PROCESSES();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(locale));
    environment.insert(QStringLiteral("LANG"), QString::fromLatin1(locale));
    environment.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(locale.left(locale.indexOf('.'))));
    QProcess run;
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("contextMenuInItalian")});
    QVERIFY2(run.waitForFinished(60000), qPrintable(run.errorString()));
    const QByteArray output = run.readAll();
    QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, output.constData());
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
