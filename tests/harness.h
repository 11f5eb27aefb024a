// What every window test shares: the application set up as the program sets it up,
// the real window shown on the offscreen platform, and the ways a user reaches it.
#pragma once

#include "catalogue/catalogue.h"
#include "locales.h"
#include "toolkit/appearance.h"
#include "window/application.h"
#include "window/mainwindow.h"

#include <QtTest>
#include <QtWidgets>

#include <functional>
#include <memory>
#include <source_location>
#include <type_traits>

class QKeyEvent;
class LabelButton;

// Like QTEST_MAIN, with the program's style, palette and fonts.
#define TAVOLA_TEST_MAIN(TestClass)                                                                          \
    int main(int argc, char *argv[])                                                                         \
    {                                                                                                        \
        QApplication app(argc, argv);                                                                        \
        setUpApplication();                                                                                  \
        TestClass test;                                                                                      \
        return QTest::qExec(&test, argc, argv);                                                              \
    }

// A failure of the test function that runs, at the place in the test that called the
// harness; the function goes on, and the program's other test functions run. Outside
// a test function there is none to fail, and the program stops.
void failTest(const QString &message, std::source_location where = std::source_location::current());

// A control of the type asked for, for a test that failed at a missing control to go
// on with rather than crash: it belongs to no window, is never shown, and lives as long
// as the window that lacked the control.
template<class Control> Control *standIn(const QObject *window)
{
    Control *made = nullptr;
    if constexpr (std::is_default_constructible_v<Control>)
        made = new Control;
    else if constexpr (std::is_constructible_v<Control, std::nullptr_t, const char *>)
        made = new Control(nullptr, "standIn");
    else if constexpr (std::is_constructible_v<Control, std::nullptr_t, const char *, QColor>)
        made = new Control(nullptr, "standIn", QColor());
    else if constexpr (std::is_constructible_v<Control, std::nullptr_t, const char *, int>)
        made = new Control(nullptr, "standIn", 1000);
    else if constexpr (std::is_constructible_v<Control, std::nullptr_t, const char *, QString>)
        made = new Control(nullptr, "standIn", QString());
    else
        made = new Control(nullptr, "standIn", QString(), QFont());
    QObject::connect(window, &QObject::destroyed, [made] { delete made; });
    return made;
}

// A new window, shown and exposed, as the program opens it.
std::unique_ptr<MainWindow> openWindow(std::source_location where = std::source_location::current());

// The control of that name; if there is none, the test fails and goes on with a stand-in.
template<class Control = QWidget>
Control *control(
    const QWidget *window, const char *name, std::source_location where = std::source_location::current())
{
    if (auto *found = window->findChild<Control *>(QString::fromUtf8(name)))
        return found;
    failTest(QStringLiteral("no control named %1").arg(QString::fromUtf8(name)), where);
    return standIn<Control>(window);
}

// A cell of the table (1 to 109), a title (0 to 9) and a timer, each failing the test
// as control() does.
LabelButton *cell(
    const QWidget *window, int index, std::source_location where = std::source_location::current());
LabelButton *title(
    const QWidget *window, int index, std::source_location where = std::source_location::current());
QTimer *timer(
    const QWidget *window, const char *name, std::source_location where = std::source_location::current());
// The names of the window's timers that are enabled, in a fixed order.
QStringList enabledTimers(const QWidget *window);

// Shown on screen as far as the window goes: its own flag and its frame's.
bool shown(const QWidget *control);
// The control's rectangle in the window's client area, in pixels.
QRect placeInWindow(const QWidget *control);

void click(QWidget *control);
// Clicks the button and answers every message box the click opens with its OK
// button, after showing each box to `look` if given; returns the boxes' texts, none
// if no box opened.
QStringList clickAndAnswer(QWidget *button, const std::function<void(QMessageBox *)> &look = {});
// A pointer move to the centre of the control, or to a point of the window, as a
// real pointer makes it (with the enter and leave events it causes).
void moveOver(QWidget *control, QPoint offset = {});
void moveTo(QWidget *window, QPoint inWindow);
// A point of the table view's background, in the window, that no control covers:
// between period 7 and the lanthanides.
inline constexpr QPoint tableBackground {150, 156};
// A point of the titles view's background, in the window, that no title covers: to
// the right of the fourth title.
inline constexpr QPoint titlesBackground {258, 108};

// One key event to whatever has the focus, with or without the auto-repeat flag; with
// no widget focused the test fails.
void pressKey(
    Qt::Key key, bool autoRepeat = false, std::source_location where = std::source_location::current());
void releaseKey(
    Qt::Key key, bool autoRepeat = false, std::source_location where = std::source_location::current());

// A key pressed and released as the keyboard sends it, through the window to whatever
// has the focus (shortcuts first, Tab and Shift+Tab moving the focus).
void typeKey(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A key held down to whatever has the focus: one press, then `repeats` pairs of release
// and press flagged as auto-repeats, then the final release.
void holdKey(Qt::Key key, int repeats, std::source_location where = std::source_location::current());
// Data rows of the keys that do what a click does on a cell or a title, in columns
// "key" and "repeats": Return, Enter on the keypad and Space, pressed once, and Return
// and Space held down. pressRow() presses the row's key as the row says.
void addClickingKeyRows();
void pressRow(QWidget *window, int key, int repeats);
// What has the keyboard focus, by its name ("cell26", "title0", "valueBox"), or
// "none" where nothing has it.
QString focused();
// Reaches the cells from the value box with Shift+Tab, after opening the card of the
// element and going back, as the keyboard enters on the element the card last showed.
void enterCells(QWidget *window, int element);

// Replaces the text of a text box or an editable list as a user does: selects all,
// then types one key per character (a character beyond 16 bits in one key event, as
// an input method sends it). Keys type no control characters, as on a keyboard.
void typeInto(QWidget *box, const QString &text);
// Selects all and pastes the text from the clipboard, control characters included.
void pasteInto(QWidget *box, const QString &text);
// Opens the list's drop-down and clicks the entry; the test fails if there is none.
void pick(
    QComboBox *list, const QString &entry, std::source_location where = std::source_location::current());

// Types the text into the box, or pastes it where no key types it: a control
// character, or a text so long that typing it key by key would be slow.
void enter(QWidget *box, const QString &text);
// Picks the entry when the list has it, as a user would, and enters any other text.
void choose(QComboBox *list, const QString &text);
// Chooses the property, then the comparison if its list is shown, enters the value
// and presses "cerca"; returns the texts of the boxes the press opened.
QStringList search(
    const QWidget *window, const QString &property, const QString &comparison, const QString &value);

// Lets an enabled timer's interval run out now, and waits for its tick; a disabled
// timer fails the test and does not tick.
void tick(const QWidget *window, const char *timerName,
    std::source_location where = std::source_location::current());

// Where a label or a label button draws its text, in the window, in pixels.
QRect textPlace(const QLabel *label);
QRect textPlace(const LabelButton *button);
// Where the window draws text, with a pixel to spare around it: text is drawn at
// each screen's own density, so its edges differ from one ratio to the other.
QRegion textAreas(const QWidget *window);

// The color of the window's pixel at a point, as grabbed from the screen.
QColor pixel(QWidget *window, QPoint inWindow);

// Which view the shown controls make up, by the window's visibility table: "table",
// "card", "titles" or "article"; anything else describes what does not fit.
QString viewShown(const QWidget *window);

// Everything a view switch must leave alone, as text to compare: captions, colors,
// fonts and visibility of every label, shape, button, list and text box, except the
// visibility of the controls that belong to a view.
QStringList snapshot(const QWidget *window);

// The colors of the four categories, written out here rather than taken from the
// program: code 1 (hydrogen, helium and groups 13 to 18) to 4 (the lanthanides and
// actinides drawn apart), or a catalogue row's category.
QColor colorOfCategory(int code);
QColor colorOfCategory(Category category);

// The names of the card's nine value labels, and their captions, name first, in the
// order the card fills them.
inline const QStringList cardValueLabels {"nameValue", "atomicNumberValue", "symbolValue",
    "atomicWeightValue", "oxidationStatesValue", "meltingPointValue", "boilingPointValue",
    "ionisationEnergyValue", "electronegativityValue"};
QStringList cardCaptions(const QWidget *window);

// The ways a user reaches each view: the card of an element by its cell on the table
// (row 0, which has no cell, from row 1 with a key held on "<"); the titles by "Testi"
// on the table; an article by its title, from the table or the titles. openView()
// reaches "table", "card" (of iron), "titles" or "article" (the first) from the table,
// by the same clicks as the screenshot tool; "table after the card" and "table after
// the titles" go there and back, and a view "with the hint" has "?" pressed on it.
void openCard(QWidget *window, int element);
void openTitles(QWidget *window);
void openArticle(QWidget *window, int index);
void openView(QWidget *window, const QString &view);

// The text the article box shows.
QString articleText(const QWidget *window);

// The texts of the "?" help and the card's legend, written out here rather than taken
// from the program.
inline const QString tableHintText = QStringLiteral("Seleziona un elemento per vederne le caratteristiche "
                                                    "oppure attua una ricerca mirata. Zoom: Ctrl++ Ctrl+-");
inline const QString creditText = QStringLiteral("Programma ideato e realizzato da Qvl");
inline const QString titlesHintText = QStringLiteral("Seleziona un argomento per approfondirlo");
inline const QString articleHintText = QStringLiteral("Leggi questi articoli per approfondire un argomento");
inline const QStringList legendCaptions {"-Nome", "-Numero atomico", "-Simbolo", "-Peso atomico (u)",
    "-Numeri di ossidazione", "-Temperatura di fusione (°C)", "-Temperatura di ebollizione (°C)",
    "-Energia di ioniz- zazione (kJ/mol)", "-Elettronegatività (secondo Pauling)"};

// What of the help the user sees: "table hint", "credit line", "titles hint",
// "article hint", "legend", or a description of a hint label that shows another
// text; none while no help shows.
QStringList helpShown(const QWidget *window);
