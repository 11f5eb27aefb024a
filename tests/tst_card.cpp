// The element card: its labels and background, what it shows for a row, the steps
// of "<" and ">" by mouse and by keyboard, and the thumb of the position bar.

#include "harness.h"

#include "toolkit/label.h"
#include "toolkit/labelbutton.h"

class tst_Card : public QObject {
    Q_OBJECT
private slots:
    void filledForHydrogenAtStartUp();
    void escapeHidesAValuesTooltip_data();
    void escapeHidesAValuesTooltip();
    void labels_data();
    void labels();
    void background();
    void labelsBreakLongTextAtBlanks();
    void showsTheRow_data();
    void showsTheRow();
    void steps_data();
    void steps();
    void keysOfTheToolkitLeaveTheCard_data();
    void keysOfTheToolkitLeaveTheCard();
    void stepsLieOverTheEndsOfTheBar_data();
    void stepsLieOverTheEndsOfTheBar();
};

namespace {

constexpr QRect cardBackgroundInWindow(16, 24, 289, 257);

int thumbLeft(const QWidget *window)
{
    return placeInWindow(control(window, "thumb")).left();
}

// Where the card's own color shows: inside the border, clear of every text.
QColor cardColorOnScreen(QWidget *window)
{
    return pixel(window, cardBackgroundInWindow.bottomRight() - QPoint(3, 3));
}

// What the card shows for a catalogue row, as the catalogue stores it, in field order.
QStringList rowCaptions(int row)
{
    QStringList captions;
    for (int field = 0; field < fieldCount; ++field)
        captions << QString(catalogue[row].text(Field(field)));
    return captions;
}

} // namespace

void tst_Card::filledForHydrogenAtStartUp()
{
    auto window = openWindow();
    QVERIFY(!shown(control(window.get(), "cardFrame")));
    QCOMPARE(cardCaptions(window.get()),
        QStringList({"idrogeno", "1", "H", "1,008", "-1+1", "-259", "-253", "1312", "2,1"}));
    QCOMPARE(control<QFrame>(window.get(), "cardBackground")->palette().color(QPalette::Window),
        QColor(0xFF, 0xFF, 0x00));
    QCOMPARE(thumbLeft(window.get()), 24);
}

// One value label as the card of iron shows it: its place in the window, its font,
// its alignment and the tooltip that names its field.
struct LabelRow {
    const char *name;
    QRect pixels;
    int pixelSize;
    bool bold;
    bool centred;
    const char *toolTip;
};

void tst_Card::labels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("toolTip");
    const LabelRow rows[] = {
        {"nameValue", QRect(16, 24, 281, 33), 24, false, true, "Nome"},
        {"atomicNumberValue", QRect(24, 64, 121, 41), 24, true, false, "Numero atomico"},
        {"symbolValue", QRect(24, 104, 121, 81), 32, true, false, "Simbolo"},
        {"atomicWeightValue", QRect(24, 184, 121, 49), 16, false, false, "Peso atomico"},
        {"oxidationStatesValue", QRect(24, 232, 265, 41), 16, false, true, "Numeri di ossidazione"},
        {"meltingPointValue", QRect(176, 64, 129, 41), 16, false, false, "Temperatura di fusione"},
        {"boilingPointValue", QRect(176, 104, 129, 41), 16, false, false, "Temperatura di ebollizione"},
        {"ionisationEnergyValue", QRect(176, 144, 129, 41), 16, false, false, "Energia di ionizzazione"},
        {"electronegativityValue", QRect(176, 184, 129, 49), 16, false, false, "Elettronegatività"},
    };
    for (const LabelRow &row : rows) {
        const int alignment = (row.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop;
        QTest::newRow(row.name) << QString(row.name) << row.pixels << row.pixelSize << row.bold << alignment
                                << QString(row.toolTip);
    }
}

void tst_Card::labels()
{
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(int, alignment);
    QFETCH(QString, toolTip);
    auto window = openWindow();
    click(cell(window.get(), 26));
    auto *label = control<Label>(window.get(), qPrintable(name));
    QCOMPARE(placeInWindow(label), pixels);
    const QFontInfo font(label->font());
    QCOMPARE(font.family(), QString("Liberation Sans"));
    QCOMPARE(font.pixelSize(), pixelSize);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(int(label->alignment()), alignment);
    QCOMPARE(label->toolTip(), toolTip);
    const QColor text = name == "atomicNumberValue" ? QColor(0x01, 0x00, 0x00) : QColor(Qt::black);
    QCOMPARE(label->textColor(), text);
    // Transparent: the card's color shows in the corner that the text leaves free.
    QCOMPARE(pixel(window.get(), pixels.bottomRight() - QPoint(2, 2)), QColor(0xFF, 0xC0, 0xC0));
    const QWidgetList onCard = control(window.get(), "cardFrame")->findChildren<QWidget *>();
    QVERIFY(onCard.indexOf(control(window.get(), "cardBackground")) < onCard.indexOf(label));
}

void tst_Card::background()
{
    auto window = openWindow();
    click(cell(window.get(), 26));
    QCOMPARE(placeInWindow(control(window.get(), "cardBackground")), cardBackgroundInWindow);
    QCOMPARE(pixel(window.get(), cardBackgroundInWindow.topLeft()), QColor(Qt::black));
    QCOMPARE(pixel(window.get(), cardBackgroundInWindow.bottomRight()), QColor(Qt::black));
    QCOMPARE(pixel(window.get(), cardBackgroundInWindow.topLeft() + QPoint(1, 1)), QColor(0xFF, 0xC0, 0xC0));
}

void tst_Card::labelsBreakLongTextAtBlanks()
{
    auto window = openWindow();
    click(cell(window.get(), 26));
    auto *label = control<Label>(window.get(), "ionisationEnergyValue");
    label->setText("-Energia di ioniz- zazione (kJ/mol)");
    const QImage drawn = label->grab().toImage();
    const auto inked = [&drawn](int y) {
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixelColor(x, y).lightness() < 100)
                return true;
        return false;
    };
    int lines = 0;
    for (int y = 0; y < drawn.height(); ++y)
        lines += inked(y) && (y == 0 || !inked(y - 1));
    QCOMPARE(lines, 2);
}

// A row as the card must show it, written out here rather than taken from the
// catalogue: each value mended so far, its neighbour it was copied from, one row of
// each category and the rows at the ends. `category` is the colour's code, as in
// colorOfCategory(); `thumb` the thumb's left pixel.
struct CardRow {
    const char *why;
    int row;
    int category;
    int thumb;
    std::array<const char *, 9> values;
};

void tst_Card::showsTheRow_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("thumb");
    const CardRow rows[] = {
        {"0 zefirio, by the keys", 0, 4, 26, {"zefirio", "1", "Z", "54", "+100", "0", "0", "100", "0"}},
        {"1 hydrogen, in the colour of groups 13 to 18", 1, 1, 26,
            {"idrogeno", "1", "H", "1,008", "-1+1", "-259", "-253", "1312", "2,1"}},
        {"11 sodium, groups 1 and 2", 11, 2, 50,
            {"sodio", "11", "Na", "22,99", "+1", "98", "883", "496", "0,9"}},
        {"26 iron, transition", 26, 3, 86,
            {"ferro", "26", "Fe", "55,85", "+2+3", "1535", "2750", "759", "1,8"}},
        {"58 cerium, a lanthanide drawn apart", 58, 4, 163,
            {"cerio", "58", "Ce", "140,1", "+3+4", "798", "3257", "528", "1,1"}},
        {"6 carbon, no boiling point", 6, 1, 38,
            {"carbonio", "6", "C", "12,01", "-4+2+4", "3652", "-", "1086", "2,5"}},
        {"35 bromine, below zero", 35, 1, 108,
            {"bromo", "35", "Br", "79,90", "-1+1+5", "-7", "59", "1140", "2,8"}},
        {"86 radon, noble gas", 86, 1, 230, {"radon", "86", "Rn", "222,0", "-", "-71", "-62", "1037", "-"}},
        {"3 lithium", 3, 2, 31, {"litio", "3", "Li", "6,941", "+1", "181", "1342", "520", "1,0"}},
        {"87 francium", 87, 2, 233, {"francio", "87", "Fr", "223,0", "+1", "27", "677", "-", "0,7"}},
        {"57 lanthanum, in the main grid", 57, 3, 161,
            {"lantanio", "57", "La", "138,9", "+3", "920", "3454", "538", "1,1"}},
        {"109 meitnerium, rightmost", 109, 3, 286, {"meitnerio", "109", "Mt", "-", "-", "-", "-", "-", "-"}},
        {"27 cobalt, whose atomic weight nickel had", 27, 3, 89,
            {"cobalto", "27", "Co", "58,93", "+2+3", "1495", "2870", "758", "1,8"}},
        {"28 nickel, its atomic weight mended", 28, 3, 91,
            {"nichel", "28", "Ni", "58,69", "+2+3", "1453", "2732", "737", "1,8"}},
        {"39 yttrium, its electronegativity mended", 39, 3, 118,
            {"ittrio", "39", "Y", "88,91", "+3", "1523", "3337", "616", "1,2"}},
        {"89 actinium, its ionisation energy mended", 89, 3, 238,
            {"attinio", "89", "Ac", "227,0", "+3", "1050", "3200", "519", "1,1"}},
        {"45 rhodium, three values mended", 45, 3, 132,
            {"rodio", "45", "Rh", "102,9", "+3", "1966", "3727", "720", "2,2"}},
        {"83 bismuth, its name mended", 83, 1, 223,
            {"bismuto", "83", "Bi", "209,0", "+3+5", "271", "1560", "703", "1,9"}},
        {"106 seaborgium, its name mended", 106, 3, 278,
            {"seaborgio", "106", "Sg", "-", "-", "-", "-", "-", "-"}},
        {"59 praseodymium, its melting point mended", 59, 4, 166,
            {"praseodimio", "59", "Pr", "140,9", "+3", "931", "3212", "523", "1,1"}},
        {"91 protactinium", 91, 4, 242,
            {"protoattinio", "91", "Pa", "231,0", "+4+5", "1600", "-", "-", "1,5"}},
        {"99 einsteinium, its name mended", 99, 4, 262,
            {"einsteinio", "99", "Es", "252,1", "+3", "-", "-", "-", "-"}},
        {"103 lawrencium", 103, 4, 271, {"laurenzio", "103", "Lr", "260,1", "+3", "-", "-", "-", "-"}},
    };
    for (const CardRow &row : rows) {
        QStringList values;
        for (const char *value : row.values)
            values << QString::fromUtf8(value);
        QTest::newRow(row.why) << row.row << values << row.category << row.thumb;
    }
}

void tst_Card::showsTheRow()
{
    QFETCH(int, row);
    QFETCH(QStringList, values);
    QFETCH(int, category);
    QFETCH(int, thumb);
    auto window = openWindow();
    openCard(window.get(), row);
    QCOMPARE(viewShown(window.get()), QString("card"));
    QCOMPARE(cardCaptions(window.get()), values);
    const QColor color = colorOfCategory(category);
    QCOMPARE(control<QFrame>(window.get(), "cardBackground")->palette().color(QPalette::Window), color);
    QCOMPARE(cardColorOnScreen(window.get()), color);
    QCOMPARE(thumbLeft(window.get()), thumb);
}

// Each step is a key event on the focused button, "press", "repeat" (the release
// and press of one auto-repeat) or "release", or a click on "<" or ">"; `rows` and
// `thumbs` give the row on the card and the thumb's left pixel after each step.
void tst_Card::steps_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QList<int>>("thumbs");
    QTest::addColumn<QString>("focusAfter");
    const QStringList held {"press", "repeat", "repeat", "release"};
    const QStringList tap {"press", "release"};
    const auto still = [](const QStringList &steps, int thumb) { return QList<int>(steps.size(), thumb); };
    const auto pressAndRepeats = [](int repeats) {
        return QStringList {"press"} + QStringList(repeats, "repeat") + QStringList {"release"};
    };
    const QStringList previous {"<"};
    const QStringList next {">"};
    QTest::newRow("< from 26") << 26 << "previousButton" << int(Qt::Key_A) << previous << QList<int> {25}
                               << QList<int> {84} << "previousButton";
    QTest::newRow("> from 26") << 26 << "nextButton" << int(Qt::Key_A) << next << QList<int> {27}
                               << QList<int> {89} << "nextButton";
    QTest::newRow("< from 2") << 2 << "previousButton" << int(Qt::Key_A) << previous << QList<int> {1}
                              << QList<int> {26} << "previousButton";
    QTest::newRow("< stops at 1") << 1 << "previousButton" << int(Qt::Key_A) << previous << QList<int> {1}
                                  << QList<int> {26} << "previousButton";
    QTest::newRow("> from 108") << 108 << "nextButton" << int(Qt::Key_A) << next << QList<int> {109}
                                << QList<int> {286} << "nextButton";
    QTest::newRow("> stops at 109") << 109 << "nextButton" << int(Qt::Key_A) << next << QList<int> {109}
                                    << QList<int> {286} << "nextButton";
    QTest::newRow("held from 26, two repeats")
        << 26 << "previousButton" << int(Qt::Key_A) << held << QList<int> {25, 24, 23, 24} << still(held, 86)
        << "previousButton";
    QTest::newRow("held from 3 down to row 0")
        << 3 << "previousButton" << int(Qt::Key_A) << pressAndRepeats(5) << QList<int> {2, 1, 0, 0, 0, 0, 1}
        << still(pressAndRepeats(5), 31) << "previousButton";
    QTest::newRow("tap on row 1 shows row 0 while down")
        << 1 << "previousButton" << int(Qt::Key_A) << tap << QList<int> {0, 1} << still(tap, 26)
        << "previousButton";
    QTest::newRow("Escape only steps") << 26 << "previousButton" << int(Qt::Key_Escape) << tap
                                       << QList<int> {25, 26} << still(tap, 86) << "previousButton";
    QTest::newRow("Shift alone is no key event") << 26 << "previousButton" << int(Qt::Key_Shift) << tap
                                                 << QList<int> {26, 26} << still(tap, 86) << "previousButton";
    // Space steps back at the press, forward at the key-up, then clicks.
    QTest::newRow("Space tap") << 26 << "previousButton" << int(Qt::Key_Space) << tap << QList<int> {25, 25}
                               << QList<int> {86, 84} << "previousButton";
    QTest::newRow("Space held") << 26 << "previousButton" << int(Qt::Key_Space) << held
                                << QList<int> {25, 24, 23, 23} << QList<int> {86, 86, 86, 79}
                                << "previousButton";
    // Return and the keypad's Enter click as Space does.
    QTest::newRow("Return tap") << 26 << "previousButton" << int(Qt::Key_Return) << tap << QList<int> {25, 25}
                                << QList<int> {86, 84} << "previousButton";
    QTest::newRow("Return held") << 26 << "previousButton" << int(Qt::Key_Return) << held
                                 << QList<int> {25, 24, 23, 23} << QList<int> {86, 86, 86, 79}
                                 << "previousButton";
    QTest::newRow("Enter tap") << 26 << "previousButton" << int(Qt::Key_Enter) << tap << QList<int> {25, 25}
                               << QList<int> {86, 84} << "previousButton";
    QTest::newRow("Return on > steps forward") << 26 << "nextButton" << int(Qt::Key_Return) << tap
                                               << QList<int> {26, 27} << QList<int> {86, 89} << "nextButton";
    QTest::newRow("key-up on 109 stays")
        << 109 << "previousButton" << int(Qt::Key_A) << QStringList {"release"} << QList<int> {109}
        << QList<int> {286} << "previousButton";
    QTest::newRow("> has no key rule") << 26 << "nextButton" << int(Qt::Key_A) << held
                                       << QList<int> {26, 26, 26, 26} << still(held, 86) << "nextButton";
    QTest::newRow("Tab moves on") << 26 << "previousButton" << int(Qt::Key_Tab) << tap << QList<int> {26, 26}
                                  << still(tap, 86) << "nextButton";
    QTest::newRow("Shift+Tab moves back") << 26 << "previousButton" << int(Qt::Key_Backtab) << tap
                                          << QList<int> {26, 26} << still(tap, 86) << "backButton";
    QTest::newRow("Right moves on") << 26 << "previousButton" << int(Qt::Key_Right) << tap
                                    << QList<int> {26, 26} << still(tap, 86) << "nextButton";
    QTest::newRow("Down moves on") << 26 << "previousButton" << int(Qt::Key_Down) << tap
                                   << QList<int> {26, 26} << still(tap, 86) << "nextButton";
    QTest::newRow("Up moves back") << 26 << "previousButton" << int(Qt::Key_Up) << tap << QList<int> {26, 26}
                                   << still(tap, 86) << "backButton";
    // These keys are released on "<", where the focus has moved to.
    QTest::newRow("Left from > onto <") << 26 << "nextButton" << int(Qt::Key_Left) << tap
                                        << QList<int> {26, 26} << still(tap, 86) << "previousButton";
    QTest::newRow("Shift+Tab from > onto <") << 26 << "nextButton" << int(Qt::Key_Backtab) << tap
                                             << QList<int> {26, 26} << still(tap, 86) << "previousButton";
    QTest::newRow("Tab from Indietro onto <") << 26 << "backButton" << int(Qt::Key_Tab) << tap
                                              << QList<int> {26, 26} << still(tap, 86) << "previousButton";
    // A click starts from the row on the card, not from the thumb.
    QTest::newRow("> after key steps")
        << 26 << "previousButton" << int(Qt::Key_A) << QStringList {"press", "repeat", "release", ">", ">"}
        << QList<int> {25, 24, 25, 26, 27} << QList<int> {86, 86, 86, 86, 89} << "nextButton";
    QTest::newRow("clicks from row 0")
        << 1 << "previousButton" << int(Qt::Key_A) << QStringList {"press", "<", ">"} << QList<int> {0, 0, 1}
        << QList<int> {26, 24, 26} << "nextButton";
}

void tst_Card::steps()
{
    QFETCH(int, from);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QStringList, steps);
    QFETCH(QList<int>, rows);
    QFETCH(QList<int>, thumbs);
    QFETCH(QString, focusAfter);
    auto window = openWindow();
    openCard(window.get(), from);
    control(window.get(), qPrintable(focus))->setFocus();
    const auto onCard = [&window] { return cardCaptions(window.get()); };
    for (qsizetype step = 0; step < steps.size(); ++step) {
        const QStringList before = onCard();
        if (steps[step] == "press") {
            pressKey(Qt::Key(key));
        } else if (steps[step] == "repeat") {
            releaseKey(Qt::Key(key), true);
            QCOMPARE(onCard(), before);
            pressKey(Qt::Key(key), true);
        } else if (steps[step] == "release") {
            releaseKey(Qt::Key(key));
        } else {
            click(control(window.get(), steps[step] == "<" ? "previousButton" : "nextButton"));
        }
        QCOMPARE(onCard(), rowCaptions(rows[step]));
        QCOMPARE(cardColorOnScreen(window.get()), colorOfCategory(catalogue[rows[step]].category));
        QCOMPARE(thumbLeft(window.get()), thumbs[step]);
    }
    QCOMPARE(QApplication::focusWidget()->objectName(), focusAfter);
}

// A key with its modifiers as a keyboard sends them, through the window: the
// modifiers' presses, the key's press, then the key's release and the modifiers'
// releases. `rows` gives the row on the card after the presses and after the
// releases. Moving the focus and the modifiers alone change nothing on the card;
// every other key keeps its rule on "<", modifiers held or not.
void tst_Card::keysOfTheToolkitLeaveTheCard_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QString>("focusAfter");
    const QList<int> still {26, 26};
    const int shift = Qt::ShiftModifier;
    QTest::newRow("Shift+Tab from > onto <")
        << "nextButton" << int(Qt::Key_Backtab) << shift << still << "previousButton";
    QTest::newRow("Shift+Tab, sent as Tab, from > onto <")
        << "nextButton" << int(Qt::Key_Tab) << shift << still << "previousButton";
    QTest::newRow("Shift+Tab from < onto Indietro")
        << "previousButton" << int(Qt::Key_Backtab) << shift << still << "backButton";
    QTest::newRow("Tab from Indietro onto <")
        << "backButton" << int(Qt::Key_Tab) << 0 << still << "previousButton";
    QTest::newRow("Tab from < onto >") << "previousButton" << int(Qt::Key_Tab) << 0 << still << "nextButton";
    const std::array<std::pair<const char *, Qt::Key>, 11> modifiersAlone = {{
        {"Shift", Qt::Key_Shift},
        {"Control", Qt::Key_Control},
        {"Alt", Qt::Key_Alt},
        {"AltGr", Qt::Key_AltGr},
        {"Mode switch", Qt::Key_Mode_switch},
        {"Meta", Qt::Key_Meta},
        {"left Super", Qt::Key_Super_L},
        {"right Super", Qt::Key_Super_R},
        {"left Hyper", Qt::Key_Hyper_L},
        {"right Hyper", Qt::Key_Hyper_R},
        {"Caps Lock", Qt::Key_CapsLock},
    }};
    for (const auto &[name, key] : modifiersAlone)
        QTest::addRow("%s alone on <", name)
            << "previousButton" << int(key) << 0 << still << "previousButton";
    QTest::newRow("Control+A on < steps") << "previousButton" << int(Qt::Key_A) << int(Qt::ControlModifier)
                                          << QList<int> {25, 26} << "previousButton";
    QTest::newRow("Shift+A on < steps")
        << "previousButton" << int(Qt::Key_A) << shift << QList<int> {25, 26} << "previousButton";
    QTest::newRow("Alt+Shift+Z on < steps")
        << "previousButton" << int(Qt::Key_Z) << int(Qt::AltModifier | Qt::ShiftModifier)
        << QList<int> {25, 26} << "previousButton";
}

void tst_Card::keysOfTheToolkitLeaveTheCard()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QList<int>, rows);
    QFETCH(QString, focusAfter);
    auto window = openWindow();
    openCard(window.get(), 26);
    control(window.get(), qPrintable(focus))->setFocus();
    QCOMPARE(cardCaptions(window.get()).first(), QString("ferro"));
    const auto checkRow = [&window](int shown) { QCOMPARE(cardCaptions(window.get()), rowCaptions(shown)); };
    // QTest's keyPress names no text for the modifier keys; its sendKeyEvent, under
    // keyPress and keyRelease, takes the text as the key types it.
    const QString text = key >= Qt::Key_A && key <= Qt::Key_Z ? QString(QChar(key)) : QString();
    QTest::sendKeyEvent(
        QTest::Press, window->windowHandle(), Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
    checkRow(rows[0]);
    QTest::sendKeyEvent(
        QTest::Release, window->windowHandle(), Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
    checkRow(rows[1]);
    QCOMPARE(QApplication::focusWidget()->objectName(), focusAfter);
    QCOMPARE(thumbLeft(window.get()), 86);
}

// "<" and ">" each share a column of pixels with the bar and the maker's mark on it;
// a click there is the button's.
void tst_Card::stepsLieOverTheEndsOfTheBar_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("name");
    QTest::newRow("<") << QPoint(24, 296) << "lantanio";
    QTest::newRow(">") << QPoint(296, 296) << "praseodimio";
}

void tst_Card::stepsLieOverTheEndsOfTheBar()
{
    QFETCH(QPoint, point);
    QFETCH(QString, name);
    auto window = openWindow();
    openCard(window.get(), 58);
    QVERIFY(placeInWindow(control(window.get(), "makersMark")).contains(point));
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, point);
    QCOMPARE(cardCaptions(window.get()).first(), name);
}

// The pointer rests on a value until its tooltip, the field's name, shows; Escape,
// tapped or held with `repeats` auto-repeats, through the window to each of the card's
// buttons, hides it, and changes nothing else: neither its press nor its repeats nor
// its release step the card from "<". The next Escape on "<" is a key again, which
// steps back while it is down and forward at its release.
void tst_Card::escapeHidesAValuesTooltip_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("repeats");
    const std::array<std::pair<const char *, const char *>, 3> values = {{
        {"nameValue", "Nome"},
        {"meltingPointValue", "Temperatura di fusione"},
        {"electronegativityValue", "Elettronegatività"},
    }};
    for (const auto &[value, tip] : values) {
        for (const char *focus : {"previousButton", "nextButton", "backButton"}) {
            QTest::addRow("%s, focus on %s, tapped", value, focus) << value << tip << focus << 0;
            QTest::addRow("%s, focus on %s, held", value, focus) << value << tip << focus << 3;
        }
    }
}

void tst_Card::escapeHidesAValuesTooltip()
{
    QFETCH(QString, value);
    QFETCH(QString, tip);
    QFETCH(QString, focus);
    QFETCH(int, repeats);
    auto window = openWindow();
    openCard(window.get(), 26);
    control(window.get(), qPrintable(focus))->setFocus();
    const QStringList before = snapshot(window.get());
    moveOver(control(window.get(), qPrintable(value)));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), tip);
    const auto escape = [&window](bool press, bool repeat) {
        QTest::simulateEvent(
            window->windowHandle(), press, Qt::Key_Escape, Qt::NoModifier, QString(), repeat);
    };
    escape(true, false);
    QCOMPARE(cardCaptions(window.get()), rowCaptions(26));
    QTRY_VERIFY(!QToolTip::isVisible());
    for (int repeat = 0; repeat < repeats; ++repeat) {
        escape(false, true);
        escape(true, true);
        QCOMPARE(cardCaptions(window.get()), rowCaptions(26));
    }
    escape(false, false);
    QCOMPARE(cardCaptions(window.get()), rowCaptions(26));
    QCOMPARE(focused(), focus);
    QCOMPARE(snapshot(window.get()), before);
    QCOMPARE(viewShown(window.get()), QString("card"));
    QCOMPARE(thumbLeft(window.get()), 86);

    control(window.get(), "previousButton")->setFocus();
    escape(true, false);
    QCOMPARE(cardCaptions(window.get()), rowCaptions(25));
    escape(false, false);
    QCOMPARE(cardCaptions(window.get()), rowCaptions(26));
}

TAVOLA_TEST_MAIN(tst_Card)
#include "tst_card.moc"
