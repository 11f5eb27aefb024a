// The bare window holds the program's window as it opens: every control the program
// shows has its twin in the bare window, of the same class or one it derives from, at
// the same place in the window, shown or hidden alike, in the same font, palette and
// frame, with the same text; only the card's values, which the bare window leaves
// empty, and what the program makes for screen readers alone are left out. And the
// bare window runs nothing: it has no timer.
#include "bare/barewindow.h"
#include "card/cardlayout.h"
#include "toolkit/titledpanel.h"
#include "window/application.h"
#include "window/mainwindow.h"

#include <QtTest>
#include <QtWidgets>

#include <algorithm>

namespace {

// What the program makes only for a screen reader to read: never shown, no place;
// or, as the table of the cells that a reader moves over by period and group and the
// list of the titles, drawing nothing of their own.
const QStringList forScreenReadersAlone
    = {QStringLiteral("searchAnnouncer"), QStringLiteral("tableAnnouncer"), QStringLiteral("cardAnnouncer"),
        QStringLiteral("titlesAnnouncer"), QStringLiteral("articleAnnouncer"),
        QStringLiteral("windowAnnouncer"), QStringLiteral("propertyListLabel"),
        QStringLiteral("comparisonListLabel"), QStringLiteral("cellTable"), QStringLiteral("titleList")};

// The window's controls by name. Qt names some of the parts its widgets are made of;
// those come with the widget.
QMultiMap<QString, QWidget *> namedControls(QWidget *window)
{
    QMultiMap<QString, QWidget *> controls;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        const QString name = control->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
            controls.insert(name, control);
    }
    return controls;
}

QStringList namesGivenTwice(const QMultiMap<QString, QWidget *> &controls)
{
    QStringList twice;
    for (const QString &name : controls.uniqueKeys())
        if (controls.count(name) > 1)
            twice << name;
    return twice;
}

QRect placeInWindow(const QWidget *control)
{
    return QRect(control->mapTo(control->window(), QPoint(0, 0)), control->size());
}

QString shownText(const QWidget *control)
{
    if (auto *panel = qobject_cast<const TitledPanel *>(control))
        return panel->title();
    for (const char *property : {"text", "currentText", "plainText"}) {
        const QVariant text = control->property(property);
        if (text.isValid())
            return text.toString();
    }
    return QString();
}

bool isCardValue(const QString &name)
{
    return std::any_of(cardFields.begin(), cardFields.end(),
        [&](const CardField &field) { return name == QLatin1String(field.objectName); });
}

} // namespace

class tst_BareLayout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void window();
    void eachNameOnce();
    void programControlsAreInTheBareWindow();
    void control_data();
    void control();
    void runsNoTimer();

private:
    MainWindow program;
    BareWindow bare;
    QMultiMap<QString, QWidget *> programControls;
    QMultiMap<QString, QWidget *> bareControls;
};

void tst_BareLayout::initTestCase()
{
    program.show();
    bare.show();
    QVERIFY(QTest::qWaitForWindowExposed(&program));
    QVERIFY(QTest::qWaitForWindowExposed(&bare));
    programControls = namedControls(&program);
    bareControls = namedControls(&bare);
}

void tst_BareLayout::window()
{
    QCOMPARE(bare.size(), program.size());
    QCOMPARE(bare.windowTitle(), program.windowTitle());
    QCOMPARE(bare.windowFlags(), program.windowFlags());
}

void tst_BareLayout::eachNameOnce()
{
    QCOMPARE(namesGivenTwice(programControls), QStringList());
    QCOMPARE(namesGivenTwice(bareControls), QStringList());
}

void tst_BareLayout::programControlsAreInTheBareWindow()
{
    QStringList missing;
    for (const QString &name : programControls.uniqueKeys())
        if (!bareControls.contains(name) && !forScreenReadersAlone.contains(name))
            missing << name;
    QCOMPARE(missing, QStringList());
}

void tst_BareLayout::control_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : bareControls.uniqueKeys())
        QTest::newRow(qPrintable(name)) << name;
}

void tst_BareLayout::control()
{
    QFETCH(QString, name);
    QWidget *twin = bareControls.value(name);
    QWidget *original = programControls.value(name);
    QVERIFY2(original, "the program has no such control");
    const QString originalClass = QString::fromLatin1(original->metaObject()->className());
    QVERIFY2(original->inherits(twin->metaObject()->className()),
        qPrintable(QStringLiteral("a %1 in the program").arg(originalClass)));
    QCOMPARE(placeInWindow(twin), placeInWindow(original));
    QCOMPARE(twin->isVisible(), original->isVisible());
    QCOMPARE(twin->isHidden(), original->isHidden());
    QCOMPARE(twin->font(), original->font());
    QCOMPARE(twin->palette().color(QPalette::Window), original->palette().color(QPalette::Window));
    QCOMPARE(twin->palette().color(QPalette::WindowText), original->palette().color(QPalette::WindowText));
    QCOMPARE(twin->palette(), original->palette());
    QCOMPARE(twin->autoFillBackground(), original->autoFillBackground());
    if (auto *frame = qobject_cast<QFrame *>(twin))
        QCOMPARE(frame->frameStyle(), qobject_cast<QFrame *>(original)->frameStyle());
    if (auto *label = qobject_cast<QLabel *>(twin)) {
        QCOMPARE(label->alignment(), qobject_cast<QLabel *>(original)->alignment());
        QCOMPARE(label->wordWrap(), qobject_cast<QLabel *>(original)->wordWrap());
    }
    if (isCardValue(name))
        QCOMPARE(shownText(twin), QString());
    else
        QCOMPARE(shownText(twin), shownText(original));
}

void tst_BareLayout::runsNoTimer()
{
    QCOMPARE(bare.findChildren<QTimer *>().size(), 0);
    QVERIFY(!program.findChildren<QTimer *>().isEmpty());
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication();
    tst_BareLayout test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_bare_layout.moc"
