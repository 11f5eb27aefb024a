// The random-action soak: a seeded run of random user actions on the real window
// (pointer moves, clicks and drags anywhere, keys held and repeated on whatever has
// the focus, text of every kind typed, pasted and composed, list entries picked,
// timer ticks in any order, the search's box answered) with the program's invariants
// checked after every action. On a failure it prints the seed and the shortest list
// of actions it could find that still fails, and saves that list for SOAK_REPLAY.
//
//   SOAK_SEED=n          the seed (default 1); "random" takes one from the clock
//   SOAK_ACTIONS=n       how many actions (default 3000)
//   SOAK_REPLAY=file     runs a saved list of actions instead
//   SOAK_SHRINK_SECONDS  how long a failure may spend looking for a shorter list (120)
//
// QtTest stops a test function after five minutes; a long run needs a larger
// QTEST_FUNCTION_TIMEOUT (in milliseconds).

#include "harness.h"
#include "reference.h"

#include "texts/articles.h"
#include "toolkit/combobox.h"
#include "toolkit/label.h"
#include "toolkit/shape.h"
#include "toolkit/textbox.h"
#include "toolkit/timer.h"
#include "toolkit/twips.h"

#include <QElapsedTimer>

#include <cstdio>
#include <deque>
#include <map>
#include <random>
#include <set>
#include <vector>

namespace {

// The red that checkTable and checkHints look for. At most one cell and one title may have it at a
// time.
const QColor red(0xFF, 0x00, 0x00);
// The text colour of a marked cell. checkTable counts a cell as marked only when it is also bold
// and not italic.
const QColor magenta(0xFF, 0x00, 0xFF);
// The only text a search's box may show. pressed() compares it exactly, so a changed letter in the
// program's message fails the run.
const QString notFound = QStringLiteral("La ricerca non ha dato esiti positivi");
const QString tableHint
    = QStringLiteral("Seleziona un elemento per vederne le caratteristiche oppure attua una ricerca mirata");
const QString titlesHint = QStringLiteral("Seleziona un argomento per approfondirlo");
const QString articleHint = QStringLiteral("Leggi questi articoli per approfondire un argomento");
// checkCard compares this list whole with what cardCaptions returns, so the order, the count and
// even the break inside "ioniz- zazione" have to match the card.
const QStringList legend {"-Nome", "-Numero atomico", "-Simbolo", "-Peso atomico (u)",
    "-Numeri di ossidazione", "-Temperatura di fusione (°C)", "-Temperatura di ebollizione (°C)",
    "-Energia di ioniz- zazione (Kj/mol)", "-Elettronegatività (secondo Pauling)"};
// The names a tick may carry, in an action or in a box's plan. choose() picks among those enabled
// at that moment, while plan() picks any of them and answer() checks later whether it is enabled.
const QStringList timers {
    "legendTimer", "tableHintTimer", "creditTimer", "titlesHintTimer", "articleHintTimer"};
const QStringList lists {"propertyList", "comparisonList"};
// The boxes queueTyping may click into. The two lists are here as well because they are given
// typed text, besides having entries picked.
const QStringList editable {"propertyList", "comparisonList", "valueBox"};

// An action is data, so that a run can be written down, shortened and run again.

enum class Kind {
    move,
    click,
    doubleClick,
    drag,
    wheel,
    press,
    repeat,
    release,
    type,
    paste,
    compose,
    pick,
    tick
};

// In the order of Kind: describe() uses the kind as an index here and parse() turns the position
// found back into a kind. A new kind needs its name at the same place in both. No name may hold a
// space, since parse() ends the name at the first one.
const std::array<const char *, 13> kindNames {"move", "click", "double", "drag", "wheel", "press", "repeat",
    "release", "type", "paste", "compose", "pick", "tick"};

// One key the soak can hold down. The name is what a saved list shows, so it must be unique and
// without spaces.
struct Key {
    const char *name;
    Qt::Key code;
    char16_t text; // what the key types alone; 0 for none
    // True for Shift, Control and Alt. lastHeld() leaves these out, so they are not chosen for
    // repeating.
    bool modifier;
};

// Action::key is a position in this table, but a saved line carries the name. Moving a row
// therefore keeps saved lists readable, yet changes which key a given seed presses.
const std::array<Key, 32> keys = {{
    {"A", Qt::Key_A, u'a', false},
    {"V", Qt::Key_V, u'v', false},
    {"C", Qt::Key_C, u'c', false},
    {"X", Qt::Key_X, u'x', false},
    {"Z", Qt::Key_Z, u'z', false},
    {"Y", Qt::Key_Y, u'y', false},
    {"1", Qt::Key_1, u'1', false},
    {"5", Qt::Key_5, u'5', false},
    {"Comma", Qt::Key_Comma, u',', false},
    {"Period", Qt::Key_Period, u'.', false},
    {"Minus", Qt::Key_Minus, u'-', false},
    {"Space", Qt::Key_Space, u' ', false},
    {"Return", Qt::Key_Return, u'\r', false},
    {"Enter", Qt::Key_Enter, u'\r', false},
    {"Escape", Qt::Key_Escape, u'\x1b', false},
    {"Tab", Qt::Key_Tab, u'\t', false},
    {"Backspace", Qt::Key_Backspace, u'\b', false},
    {"Delete", Qt::Key_Delete, u'\x7f', false},
    {"Left", Qt::Key_Left, 0, false},
    {"Right", Qt::Key_Right, 0, false},
    {"Up", Qt::Key_Up, 0, false},
    {"Down", Qt::Key_Down, 0, false},
    {"Home", Qt::Key_Home, 0, false},
    {"End", Qt::Key_End, 0, false},
    {"PageUp", Qt::Key_PageUp, 0, false},
    {"PageDown", Qt::Key_PageDown, 0, false},
    {"F4", Qt::Key_F4, 0, false},
    {"Menu", Qt::Key_Menu, 0, false},
    {"Insert", Qt::Key_Insert, 0, false},
    {"Shift", Qt::Key_Shift, 0, true},
    {"Control", Qt::Key_Control, 0, true},
    {"Alt", Qt::Key_Alt, 0, true},
}};

// The order is that of answerNames, which is used by position both ways, in describe() and in
// parse().
enum class Answer { okButton, returnKey, spaceKey, escapeKey };
const std::array<const char *, 4> answerNames {"ok", "return", "space", "escape"};

// What the user does when the search's box opens during an action: perhaps a timer
// ticks first, perhaps a click lands on the window behind the box, then the answer.
struct BoxPlan {
    // Empty for no tick.
    QString tickFirst;
    // In the window's coordinates, not the box's.
    std::optional<QPoint> clickBehind;
    Answer answer = Answer::okButton;
};

// Plain data that can be copied, cut from a list and run again. The generator fills in the
// intentions, and perform() writes back into boxOpened and menuOpened what really happened, so it
// needs the action itself and not a copy.
struct Action {
    Kind kind = Kind::move;
    // In pixels from the window's top left corner; read by the pointer kinds only.
    QPoint at;
    QPoint to; // the end of a drag
    Qt::MouseButton button = Qt::LeftButton;
    int delta = 0; // wheel
    int key = 0; // into keys
    QString text; // typed, pasted or composed; the list picked from; the timer
    int entry = 0; // picked
    BoxPlan box;
    // Set by answer() while the action runs and cleared when perform() starts. It decides whether
    // describe() writes the box's plan, so a printed list shows plans only where they mattered.
    bool boxOpened = false;
    // A menu that opens (a right click on a box or a scroll bar) gets its item of
    // this number among those it shows, or Escape when there is no such item.
    int menuItem = 0;
    // The same as boxOpened, for the menu's item.
    bool menuOpened = false;
};

// Texts are written between quotes with "\" escapes, so any text fits on one line
// and reads back the same: \\, \", \u{hex} for a character that prints badly, and
// \*n* before a character that repeats n times.
QString quoted(const QString &text)
{
    QString out = QStringLiteral("\"");
    // Writes one character, given as one UTF-16 unit or as a surrogate pair of two.
    const auto writeOne = [&out](QStringView one) {
        const char32_t point = one.size() == 2 ? QChar::surrogateToUcs4(one[0], one[1]) : one[0].unicode();
        const QChar::Category category = QChar::category(point);
        if (one == u"\\" || one == u"\"")
            out += u'\\' + one.toString();
        else if (point != u' '
            && (category <= QChar::Mark_Enclosing
                || (category >= QChar::Separator_Space && category <= QChar::Other_NotAssigned)))
            out += QStringLiteral("\\u{%1}").arg(static_cast<uint>(point), 0, 16);
        else
            out += one;
    };
    qsizetype at = 0;
    while (at < text.size()) {
        // A proper pair is taken as one character of two units. Half a pair on its own counts as
        // one unit and goes out as an escape, which keeps it intact through UTF-8.
        const qsizetype width
            = text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate() ? 2 : 1;
        const QStringView one = QStringView(text).mid(at, width);
        qsizetype repeats = 1;
        // Counts how many equal characters follow one another. The bound keeps the slice compared
        // within the text, so a shorter rest at the end is never taken for a repeat.
        while (at + (repeats + 1) * width <= text.size()
            && QStringView(text).mid(at + repeats * width, width) == one)
            ++repeats;
        // Three in a row are written out and four are counted: "aaa" stays as it is, and "aaaa"
        // becomes \*4*a. A pasted text of 100000 equal characters thus stays a short line.
        if (repeats > 3) {
            out += QStringLiteral("\\*%1*").arg(repeats);
            writeOne(one);
        } else {
            for (qsizetype copy = 0; copy < repeats; ++copy)
                writeOne(one);
        }
        at += repeats * width;
    }
    return out + u'"';
}

// Reads a quoted text from `line` at `at`, leaving `at` after the closing quote.
std::optional<QString> unquoted(const QString &line, qsizetype &at)
{
    // The caller must leave `at` on the opening quote. After a failure `at` may stand anywhere, so
    // it is of use only when a text came back.
    if (at >= line.size() || line[at] != u'"')
        return std::nullopt;
    QString text;
    ++at;
    // Holds the count of a \*n* until the next character is read, then falls back to 1.
    qsizetype repeats = 1;
    // Stops at a quote that no backslash precedes. An escaped quote never gets tested here,
    // because its backslash takes it along below.
    while (at < line.size() && line[at] != u'"') {
        QString one;
        if (line[at] == u'\\' && at + 1 < line.size()) {
            const QChar escaped = line[at + 1];
            if (escaped == u'*') {
                const qsizetype end = line.indexOf(u'*', at + 2);
                if (end < 0)
                    return std::nullopt;
                // With \*12*a, `at` is on the backslash, the digits begin at at + 2 and `end` is
                // the second star, so the length is end - at - 2, here 2. The character itself is
                // read in the next round, which may be another escape.
                repeats = line.mid(at + 2, end - at - 2).toLongLong();
                at = end + 1;
                continue;
            }
            if (escaped == u'u') {
                const qsizetype end = line.indexOf(u'}', at);
                if (end < 0)
                    return std::nullopt;
                const char32_t point = line.mid(at + 3, end - at - 3).toUInt(nullptr, 16);
                one = point > 0xFFFF ? QString::fromUcs4(&point, 1) : QString(QChar(char16_t(point)));
                at = end + 1;
            } else {
                one = escaped;
                at += 2;
            }
        } else {
            // quoted() escapes lone halves, so in a line it wrote a high surrogate seen here has
            // its other half next to it.
            const qsizetype width = line[at].isHighSurrogate() ? 2 : 1;
            one = line.mid(at, width);
            at += width;
        }
        text += one.repeated(repeats);
        repeats = 1;
    }
    // The line ended before the closing quote.
    if (at >= line.size())
        return std::nullopt;
    ++at;
    return text;
}

QString point(QPoint at)
{
    // No space after the comma, since parse() splits the line into words at spaces.
    return QStringLiteral("%1,%2").arg(at.x()).arg(at.y());
}

QString buttonName(Qt::MouseButton button)
{
    return button == Qt::LeftButton ? QStringLiteral("left")
        : button == Qt::RightButton ? QStringLiteral("right")
                                    : QStringLiteral("middle");
}

// With `plans`, what the action would do with a box or a menu, whether one opened or not.
QString describe(const Action &action, bool plans = false)
{
    // The line is the kind, its arguments and then up to two parts that begin with a bar, as in
    // "click 10,20 left | box tick legendTimer answer ok | menu 3". parse() reads this format, so
    // the two change together.
    QString line = QString::fromLatin1(kindNames[static_cast<int>(action.kind)]);
    switch (action.kind) {
    case Kind::move:
        line += u' ' + point(action.at);
        break;
    case Kind::click:
    case Kind::doubleClick:
        line += u' ' + point(action.at) + u' ' + buttonName(action.button);
        break;
    case Kind::drag:
        line += u' ' + point(action.at) + u' ' + point(action.to) + u' ' + buttonName(action.button);
        break;
    case Kind::wheel:
        line += u' ' + point(action.at) + u' ' + QString::number(action.delta);
        break;
    case Kind::press:
    case Kind::repeat:
    case Kind::release:
        line += u' ' + QString::fromLatin1(keys[action.key].name);
        break;
    case Kind::type:
    case Kind::paste:
    case Kind::compose:
        line += u' ' + quoted(action.text);
        break;
    case Kind::pick:
        line += u' ' + action.text + u' ' + QString::number(action.entry);
        break;
    case Kind::tick:
        line += u' ' + action.text;
        break;
    }
    // The flags are known only after the action has run. The log is written before, so it asks for
    // the plans of every action.
    if (action.boxOpened || plans) {
        line += QStringLiteral(" | box");
        if (!action.box.tickFirst.isEmpty())
            line += QStringLiteral(" tick ") + action.box.tickFirst;
        if (action.box.clickBehind)
            line += QStringLiteral(" behind ") + point(*action.box.clickBehind);
        line += QStringLiteral(" answer ")
            + QString::fromLatin1(answerNames[static_cast<int>(action.box.answer)]);
    }
    if (action.menuOpened || plans)
        line += QStringLiteral(" | menu %1").arg(action.menuItem);
    return line;
}

std::optional<QPoint> readPoint(const QString &word)
{
    // Takes exactly two whole numbers, as in "10,20" or "-3,7". Anything else gives no point.
    const QStringList xy = word.split(u',');
    bool xOk = false;
    bool yOk = false;
    if (xy.size() != 2)
        return std::nullopt;
    const QPoint at(xy[0].toInt(&xOk), xy[1].toInt(&yOk));
    return xOk && yOk ? std::optional(at) : std::nullopt;
}

std::optional<Action> parse(const QString &line)
{
    Action action;
    // The end of the kind's name. A line with no space is refused below, as every kind has at
    // least one argument.
    qsizetype at = line.indexOf(u' ');
    const QString kind = line.left(at);
    const auto found = std::find(kindNames.begin(), kindNames.end(), kind);
    if (found == kindNames.end() || at < 0)
        return std::nullopt;
    action.kind = static_cast<Kind>(found - kindNames.begin());
    ++at;
    QStringList words;
    // A quoted text may hold spaces and bars of its own, so it is read by unquoted(), which leaves
    // `at` after the closing quote. Splitting at spaces or bars first would cut it apart.
    if (action.kind == Kind::type || action.kind == Kind::paste || action.kind == Kind::compose) {
        const std::optional<QString> text = unquoted(line, at);
        if (!text)
            return std::nullopt;
        action.text = *text;
    } else {
        // The other kinds hold no bar in their arguments, so these run to the first " |" or,
        // without one, to the end of the line. `at` then stands where the parts about a box or a
        // menu begin.
        const qsizetype bar = line.indexOf(QStringLiteral(" |"), at);
        words = line.mid(at, bar < 0 ? -1 : bar - at).split(u' ', Qt::SkipEmptyParts);
        at = bar < 0 ? line.size() : bar;
    }
    const auto button = [](const QString &name) {
        return name == u"right" ? Qt::RightButton : name == u"middle" ? Qt::MiddleButton : Qt::LeftButton;
    };
    // Gives an empty string past the last word, so a missing argument needs no check of the list's
    // size.
    const auto wordAt = [&words](qsizetype index) { return words.value(index); };
    // Tried for every kind, though only the pointer kinds look at it. For a key or a timer it is
    // simply empty.
    std::optional<QPoint> first = readPoint(wordAt(0));
    switch (action.kind) {
    case Kind::move:
    case Kind::click:
    case Kind::doubleClick:
    case Kind::wheel:
        if (!first)
            return std::nullopt;
        action.at = *first;
        // The second word is a button for a click and a number for the wheel, and both readings
        // are made. "-120" gives the left button, which the wheel does not use, and "right" gives
        // a delta of 0, which a click does not use.
        action.button = button(wordAt(1));
        action.delta = wordAt(1).toInt();
        break;
    case Kind::drag: {
        const std::optional<QPoint> second = readPoint(wordAt(1));
        if (!first || !second)
            return std::nullopt;
        action.at = *first;
        action.to = *second;
        action.button = button(wordAt(2));
        break;
    }
    case Kind::press:
    case Kind::repeat:
    case Kind::release: {
        // Looked up by name. An unknown name refuses the whole line rather than pressing some
        // other key.
        const auto key = std::find_if(keys.begin(), keys.end(),
            [&words](const Key &k) { return words.value(0) == QLatin1String(k.name); });
        if (key == keys.end())
            return std::nullopt;
        action.key = static_cast<int>(key - keys.begin());
        break;
    }
    case Kind::pick:
        action.text = wordAt(0);
        action.entry = wordAt(1).toInt();
        break;
    case Kind::tick:
        action.text = wordAt(0);
        break;
    case Kind::type:
    case Kind::paste:
    case Kind::compose:
        break;
    }
    // What is left is nothing or parts such as " | box answer ok | menu 3". A part present means
    // that the box or the menu opened, so its flag is set, and describing the action again gives
    // the same line.
    for (const QString &part : line.mid(at).split(u'|', Qt::SkipEmptyParts)) {
        const QStringList words = part.split(u' ', Qt::SkipEmptyParts);
        if (words.value(0) == u"menu") {
            action.menuOpened = true;
            action.menuItem = words.value(1).toInt();
        }
        if (words.value(0) != u"box")
            continue;
        action.boxOpened = true;
        // After "box" the words go in pairs, a name and its value: in "box tick legendTimer answer
        // ok" the pairs are words 1 and 2, then 3 and 4. Pairs left out keep the defaults of
        // BoxPlan.
        for (qsizetype word = 1; word + 1 < words.size(); word += 2) {
            if (words[word] == u"tick")
                action.box.tickFirst = words[word + 1];
            else if (words[word] == u"behind")
                action.box.clickBehind = readPoint(words[word + 1]);
            else if (words[word] == u"answer")
                action.box.answer = static_cast<Answer>(
                    std::find(answerNames.begin(), answerNames.end(), words[word + 1]) - answerNames.begin());
        }
    }
    return action;
}

// One window under random use, and what it must always show.

QString body(int article)
{
    // The pieces are joined with nothing between them. The article box must hold exactly this
    // text.
    QString whole;
    for (std::string_view piece : articles[article].pieces)
        whole += QString::fromUtf8(piece);
    return whole;
}

QStringList rowTexts(int row)
{
    // The texts in the order of Field, which has to be the order cardCaptions gives, as checkCard
    // compares the two lists whole.
    QStringList texts;
    for (int column = 0; column < fieldCount; ++column)
        texts << QString(catalogue[row].text(static_cast<Field>(column)));
    return texts;
}

// Holds the window and a small model of what it should show: the rows found, the row on the card
// and the keys down. perform() drives the window, the event filter and the two click handlers keep
// the model up to date during the action, and problems() compares the two afterwards.
class Session : public QObject {
public:
    // The screen is compared with the cells after every `screenEvery` actions on the
    // table view.
    explicit Session(int screenEvery = 250);
    ~Session() override;

    QWidget *window() const { return window_.get(); }
    bool holding(int key) const { return held_.count(key) > 0; }
    std::optional<int> lastHeld() const;
    // Positions in keys, not Qt key codes.
    const std::set<int> &held() const { return held_; }

    void perform(Action &action);
    // Performs the action and returns what is wrong afterwards, an exception included.
    QStringList step(Action &action);
    // What the run went through, to show that it reached every corner.
    QString tally() const;
    // Everything wrong with the window now, and with what the last action did.
    QStringList problems();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void key(QEvent::Type type, int index, bool autoRepeat);
    void typeText(const QString &text);
    void answer(QPointer<QMessageBox> box);
    void answer(QPointer<QMenu> menu);
    void pressed();
    void resetPressed();
    void checkCard(QStringList &wrong);
    void checkTable(QStringList &wrong);
    void checkHints(QStringList &wrong);

    std::unique_ptr<MainWindow> window_;
    std::set<int> held_;
    // Stays set after the key is released, so lastHeld() also asks whether it is still held. -1
    // until the first press.
    int lastPressed_ = -1;
    // The action being performed, null between actions. answer() takes its plan from here and sets
    // its flags through it.
    Action *current_ = nullptr;
    // The texts of the boxes shown since the action began or since the last press of the search
    // button, whichever came later.
    QStringList boxTexts_;
    QStringList happened_; // what went wrong during the action itself
    std::set<int> found_; // the rows found by every search since the last reset
    int lastRow_ = 1; // the row the card last showed
    // How often each thing named happened, for tally() only, except for the counts per view, which
    // also decide when the screen is compared.
    std::map<QString, int> seen_;
    int screenEvery_;
};

Session::Session(int screenEvery)
    : window_(openWindow())
    , screenEvery_(screenEvery)
{
    // On the application, since boxes and menus are made by the window's code while an action runs
    // and there is no object to watch beforehand.
    qApp->installEventFilter(this);
    connect(control<QPushButton>(window(), "searchButton"), &QPushButton::clicked, this, &Session::pressed);
    connect(
        control<QPushButton>(window(), "resetButton"), &QPushButton::clicked, this, &Session::resetPressed);
}

Session::~Session()
{
    // Done before the members are destroyed, since the window can still cause events on its way
    // out and the filter works with the members.
    qApp->removeEventFilter(this);
}

std::optional<int> Session::lastHeld() const
{
    // Only the key pressed last can repeat, as on a keyboard. Once it is released nothing repeats,
    // even if an older key is still down.
    if (lastPressed_ >= 0 && holding(lastPressed_) && !keys[lastPressed_].modifier)
        return lastPressed_;
    return std::nullopt;
}

// Real timers never tick here: every tick is an action, fired when its timer is
// enabled. The search's box and menus are answered as they show, since either may
// hold the action until it is.
bool Session::eventFilter(QObject *watched, QEvent *event)
{
    // The event goes to a child of a ui::Timer, hence the look at the parent. Returning true stops
    // it there, so only tick actions fire these timers and a run does not depend on how long it
    // takes.
    if (event->type() == QEvent::Timer && qobject_cast<ui::Timer *>(watched->parent()))
        return true;
    if (event->type() == QEvent::Show) {
        if (auto *box = qobject_cast<QMessageBox *>(watched)) {
            // Read now, because the box may be gone by the time pressed() compares the texts.
            boxTexts_ << box->text();
            // Queued, because at this event the box is only just being shown. The call runs from
            // whichever event loop is next, that of the box itself when it holds the action up.
            // The QPointer turns null if the box is destroyed first.
            QMetaObject::invokeMethod(
                this, [this, box = QPointer<QMessageBox>(box)] { answer(box); }, Qt::QueuedConnection);
        }
        if (auto *menu = qobject_cast<QMenu *>(watched))
            QMetaObject::invokeMethod(
                this, [this, menu = QPointer<QMenu>(menu)] { answer(menu); }, Qt::QueuedConnection);
    }
    return false;
}

// Chooses the planned item or closes the menu. Either way the menu must be gone at the end, or the
// run could not go on.
void Session::answer(QPointer<QMenu> menu)
{
    if (!menu || !menu->isVisible())
        return;
    // -1, which no item has, leads straight to Escape.
    const int item = current_ ? current_->menuItem : -1;
    if (current_)
        current_->menuOpened = true;
    // menuItem counts only the entries a user sees. With "Undo", a separator and "Cut", item 1 is
    // "Cut".
    QList<QAction *> items;
    for (QAction *entry : menu->actions())
        if (entry->isVisible() && !entry->isSeparator())
            items << entry;
    if (item >= 0 && item < items.size())
        QTest::mouseClick(
            menu->windowHandle(), Qt::LeftButton, {}, menu->actionGeometry(items[item]).center());
    // A disabled item leaves the menu open; the user then closes it.
    if (menu && menu->isVisible())
        QTest::keyClick(menu->windowHandle(), Qt::Key_Escape);
    // Noted as a failure, then closed by force so that the action can end and the failure be
    // reported.
    if (menu && menu->isVisible()) {
        happened_ << QStringLiteral("a menu stayed open after Escape");
        menu->close();
    }
}

// Carries out the plan in the order of a user's moves: a timer's tick, a click behind the box,
// then the answer.
void Session::answer(QPointer<QMessageBox> box)
{
    if (!box)
        return;
    // A box that shows outside an action gets the default plan, which clicks OK.
    const BoxPlan plan = current_ ? current_->box : BoxPlan {};
    if (current_)
        current_->boxOpened = true;
    // The plan was made before the action ran, so whether the timer is enabled can be known only
    // now.
    if (!plan.tickFirst.isEmpty() && timer(window(), qPrintable(plan.tickFirst))->isEnabled())
        tick(window(), qPrintable(plan.tickFirst));
    // Sent to the window itself while the box is up. Whatever it changes is judged by problems()
    // after the action, like any other change.
    if (plan.clickBehind)
        QTest::mouseClick(window()->windowHandle(), Qt::LeftButton, {}, *plan.clickBehind);
    ++seen_[QStringLiteral("boxes answered by ")
        + QString::fromLatin1(answerNames[static_cast<int>(plan.answer)])];
    QAbstractButton *ok = box->button(QMessageBox::Ok);
    // A key reaches the box once the box has the focus, which the platform gives it
    // a moment after it shows. (Qt counts the box active while its parent has the focus.)
    if (plan.answer != Answer::okButton
        && !QTest::qWaitFor([box] { return !box || QGuiApplication::focusWindow() == box->windowHandle(); }))
        happened_ << QStringLiteral("the box never took the focus");
    // The wait runs the event loop, in which the box may have closed and been destroyed.
    if (!box)
        return;
    switch (plan.answer) {
    case Answer::okButton:
        // The click goes to the box's window, so the button's centre is translated from the
        // button's coordinates to the box's.
        QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {}, ok->mapTo(box, ok->rect().center()));
        break;
    case Answer::returnKey:
        QTest::keyClick(box->windowHandle(), Qt::Key_Return);
        break;
    case Answer::spaceKey:
        QTest::keyClick(box->windowHandle(), Qt::Key_Space);
        break;
    case Answer::escapeKey:
        QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
        break;
    }
    // An answer that does not close the box is a failure. OK is then clicked in code, so that the
    // action does not wait on the box for good.
    if (box && box->isVisible()) {
        happened_ << QStringLiteral("the box stayed open after the answer %1")
                         .arg(answerNames[static_cast<int>(plan.answer)]);
        box->button(QMessageBox::Ok)->click();
    }
}

// Runs after the window's own handler of the same click, with the texts it read.
void Session::pressed()
{
    // A list gives its current text, typed or picked. Any other name passed here must be a line
    // edit, as the cast is not checked.
    const auto text = [this](const char *name) {
        const QWidget *widget = control(window(), name);
        if (const auto *list = qobject_cast<const QComboBox *>(widget))
            return list->currentText();
        return static_cast<const QLineEdit *>(widget)->text();
    };
    // The expected result, worked out by the reference from the same three texts. It tells whether
    // the press scans the catalogue at all and which rows it finds.
    const reference::Press press
        = reference::press(text("propertyList"), text("comparisonList"), text("valueBox"));
    // Added to the earlier rows, not put in their place: marks stay on the table until a reset,
    // and checkTable expects the union of all searches.
    found_.insert(press.rows.begin(), press.rows.end());
    ++seen_[press.scans ? press.rows.isEmpty() ? "searches finding nothing" : "searches finding"
                        : "presses with no scan"];
    // One box with the message when a scan found nothing, and no box in any other case. Comparing
    // whole lists also catches a second box or another text.
    const QStringList expected
        = press.scans && press.rows.isEmpty() ? QStringList {notFound} : QStringList {};
    if (boxTexts_ != expected)
        happened_ << QStringLiteral("a press that should show %1 showed %2")
                         .arg(expected.join(u'/'), boxTexts_.join(u'/'));
    // A double click can press the button twice in one action. The second press is then compared
    // with its own boxes only.
    boxTexts_.clear();
}

void Session::resetPressed()
{
    ++seen_["resets"];
    // After a reset checkTable expects no cell to be marked.
    found_.clear();
    if (!control<QLineEdit>(window(), "valueBox")->text().isEmpty())
        happened_ << QStringLiteral("Azzera left a search value");
}

void Session::key(QEvent::Type type, int index, bool autoRepeat)
{
    // Built from the keys held before this event, since perform() adds a key after its press and
    // removes it after its release. The press of Shift therefore carries no Shift, and its release
    // does.
    Qt::KeyboardModifiers modifiers;
    for (int down : held_) {
        if (keys[down].code == Qt::Key_Shift)
            modifiers |= Qt::ShiftModifier;
        if (keys[down].code == Qt::Key_Control)
            modifiers |= Qt::ControlModifier;
        if (keys[down].code == Qt::Key_Alt)
            modifiers |= Qt::AltModifier;
    }
    const Key &pressed = keys[index];
    Qt::Key code = pressed.code;
    QString text;
    if (pressed.text) {
        QChar typed(pressed.text);
        // Letters only change here: "a" gives "A", while "1" stays "1" instead of the sign above
        // it on some keyboard.
        if (modifiers & Qt::ShiftModifier)
            typed = typed.toUpper();
        // Control with a letter types a control character: "c" is 0x63, less 0x61 plus 1 is 3.
        // Lowering the letter first gives the same result with Shift down.
        if (modifiers & Qt::ControlModifier && typed.isLetter())
            typed = QChar(char16_t(typed.toLower().unicode() - u'a' + 1));
        text = typed;
    }
    // As X11 reports it.
    if (code == Qt::Key_Tab && modifiers & Qt::ShiftModifier) {
        code = Qt::Key_Backtab;
        text.clear();
    }
    // Sent to the window, so Qt passes it to whatever has the focus, as it does with a real key.
    QTest::simulateEvent(
        window()->windowHandle(), type == QEvent::KeyPress, code, modifiers, text, autoRepeat, 1);
}

// One key event per character, as a keyboard and an input method type them.
void Session::typeText(const QString &text)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        // A surrogate pair goes in one event, so a box never sees half a character.
        const qsizetype width = text[at].isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
        const QString one = text.mid(at, width);
        // The text alone tells what was typed. There is no key code and no modifier, so the typing
        // does not turn into a shortcut even while Control is held.
        QTest::simulateEvent(window()->windowHandle(), true, Qt::Key_unknown, {}, one, false, 1);
        QTest::simulateEvent(window()->windowHandle(), false, Qt::Key_unknown, {}, one, false, 1);
        // The loop adds the other one.
        at += width - 1;
    }
}

// Runs one action and leaves the window with the focus again. An action that makes no sense at the
// moment, such as repeating a key not held or picking from a hidden list, does nothing instead of
// failing, which lets shrink() drop earlier actions freely.
void Session::perform(Action &action)
{
    // From here until it is cleared, answer() finds the plan for a box or a menu in this action.
    current_ = &action;
    action.boxOpened = false;
    action.menuOpened = false;
    boxTexts_.clear();
    QWindow *handle = window()->windowHandle();
    // Clicks, drags and the wheel carry the modifiers Qt knows to be down, so a held Shift or
    // Control counts for them.
    Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
    switch (action.kind) {
    case Kind::move:
        QTest::mouseMove(handle, action.at);
        break;
    case Kind::click:
        QTest::mouseClick(handle, action.button, modifiers, action.at);
        break;
    case Kind::doubleClick:
        QTest::mouseDClick(handle, action.button, modifiers, action.at);
        break;
    case Kind::drag:
        QTest::mousePress(handle, action.button, modifiers, action.at);
        // By way of the middle, so that what is under the pointer sees a move with the button down
        // before the end is reached.
        QTest::mouseMove(handle, (action.at + action.to) / 2);
        QTest::mouseMove(handle, action.to);
        QTest::mouseRelease(handle, action.button, modifiers, action.to);
        break;
    case Kind::wheel: {
        // A vertical turn given as an angle, with no pixel distance. It is sent directly and not
        // queued, and the events it leaves behind are then run, so their effects belong to this
        // action.
        QWheelEvent wheel(action.at, handle->mapToGlobal(action.at), QPoint(), QPoint(0, action.delta),
            Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(handle, &wheel);
        QCoreApplication::processEvents();
        break;
    }
    case Kind::press:
        key(QEvent::KeyPress, action.key, false);
        // After the event and not before, so that key() does not count a modifier as held during
        // its own press.
        held_.insert(action.key);
        lastPressed_ = action.key;
        break;
    case Kind::repeat:
        // A repeat is a release followed by a press, both marked as repeats, and the key stays
        // held. The test matters for shortened lists, where the press may have been dropped.
        if (holding(action.key)) {
            key(QEvent::KeyRelease, action.key, true);
            key(QEvent::KeyPress, action.key, true);
        }
        break;
    case Kind::release:
        // Sent even for a key that is not held, which the generator asks for now and then. Erasing
        // it from held_ then changes nothing.
        key(QEvent::KeyRelease, action.key, false);
        held_.erase(action.key);
        break;
    case Kind::type:
        typeText(action.text);
        break;
    case Kind::paste:
        // The text goes through the real clipboard, and the key click carries Control itself,
        // whichever keys are held.
        QGuiApplication::clipboard()->setText(action.text);
        QTest::keyClick(handle, Qt::Key_V, Qt::ControlModifier);
        break;
    case Kind::compose:
        if (QObject *focus = QGuiApplication::focusObject()) {
            QInputMethodQueryEvent query(Qt::ImEnabled);
            QCoreApplication::sendEvent(focus, &query);
            // An input method writes only where it is accepted, so the object with the focus is
            // asked first. It then gets the first two units as a preview, followed by the whole
            // text as the final one.
            if (query.value(Qt::ImEnabled).toBool()) {
                QInputMethodEvent preedit(action.text.left(2), {});
                QCoreApplication::sendEvent(focus, &preedit);
                QInputMethodEvent commit;
                commit.setCommitString(action.text);
                QCoreApplication::sendEvent(focus, &commit);
                QCoreApplication::processEvents();
            }
        }
        break;
    case Kind::pick: {
        auto *list = control<QComboBox>(window(), qPrintable(action.text));
        // A list that is hidden, covered by a popup or shorter than the entry is left alone.
        if (shown(list) && !QApplication::activePopupWidget() && action.entry < list->count())
            pick(list, list->itemText(action.entry));
        break;
    }
    case Kind::tick:
        if (timer(window(), qPrintable(action.text))->isEnabled())
            tick(window(), qPrintable(action.text));
        break;
    }
    // A box or a menu that shows from here on is closed with the default answers and marks no
    // action.
    current_ = nullptr;
    // As a window manager would, give the window the focus back once no popup is open:
    // offscreen hands it to a popup that has closed already.
    QCoreApplication::processEvents();
    // Skipped while a popup is open, as taking the focus then could close it, and popups may stay
    // open from one action to the next.
    if (!QApplication::activePopupWidget() && QGuiApplication::focusWindow() != handle) {
        window()->activateWindow();
        if (!QTest::qWaitFor([handle] { return QGuiApplication::focusWindow() == handle; }))
            happened_ << QStringLiteral("the window never took the focus back");
    }
    ++seen_[QStringLiteral("action ") + QString::fromLatin1(kindNames[static_cast<int>(action.kind)])];
}

// An exception is reported alone, with no check of the window, since the action broke off at an
// unknown point.
QStringList Session::step(Action &action)
{
    try {
        perform(action);
    } catch (const std::exception &thrown) {
        return {QStringLiteral("the action threw ") + QString::fromLocal8Bit(thrown.what())};
    }
    return problems();
}

void Session::checkCard(QStringList &wrong)
{
    const bool legendTime = timer(window(), "legendTimer")->isEnabled();
    const QStringList captions = cardCaptions(window());
    // The card shows either the legend or the texts of one row, never a mixture. The legend is
    // allowed only while legendTimer runs, but a running timer does not require it.
    if (captions == legend) {
        if (!legendTime)
            wrong << QStringLiteral("the card shows the legend with legendTimer stopped");
    } else {
        // Searches from row 0, which the card can show too. When the legend is up, lastRow_ keeps
        // the row shown before it, and the background is still checked against that row.
        int row = 0;
        while (row <= lastElement && rowTexts(row) != captions)
            ++row;
        if (row > lastElement)
            wrong << QStringLiteral("the card shows no row of the catalogue: ") + captions.join(u'|');
        else
            lastRow_ = row;
    }
    const QColor background = control<ui::Shape>(window(), "cardBackground")->backColor();
    if (background != colourOfCategory(catalogue[lastRow_].category))
        wrong << QStringLiteral("the card of row %1 is on %2").arg(lastRow_).arg(background.name());
    const double number = control<ui::Label>(window(), "atomicNumberValue")->fontSize();
    const double symbol = control<ui::Label>(window(), "symbolValue")->fontSize();
    // The sizes follow the timer and not the captions: 12 and 18 points while it runs, 18 and 24
    // when it is stopped.
    if (number != (legendTime ? 12 : 18) || symbol != (legendTime ? 18 : 24))
        wrong << QStringLiteral("the card's number and symbol are at %1 and %2 points with legendTimer %3")
                     .arg(number)
                     .arg(symbol)
                     .arg(legendTime ? "running" : "stopped");
    const int thumb = placeInWindow(control(window(), "thumb")).left();
    bool onARow = false;
    // The thumb may stand only where some row puts it. Row 0 is at 360 twips, row 1 at 396 and row
    // 10 at 720. Whether that is the row on the card is not checked.
    for (int row = 0; row <= lastElement; ++row)
        onARow = onARow || thumb == twips(360 + 36 * row);
    if (!onARow)
        wrong << QStringLiteral("the thumb stands at pixel %1").arg(thumb);
}

void Session::checkTable(QStringList &wrong)
{
    int reds = 0;
    std::set<int> marked;
    // The table's cells are checked from row 1; row 0 matters to the card only.
    for (int row = 1; row <= lastElement; ++row) {
        const ui::Label *label = cell(window(), row);
        const QColor back = label->backColor();
        // Red stands in for the category's colour in one cell at most. The others must have the
        // colour of their category.
        if (back == red)
            ++reds;
        else if (back != colourOfCategory(catalogue[row].category))
            wrong << QStringLiteral("cell %1 is on %2").arg(row).arg(back.name());
        // A cell is either marked, which is bold, magenta and upright, or plain, which is upright,
        // black and not bold. Anything between, such as bold black, is reported.
        const bool italic = label->font().italic();
        if (!italic && label->bold() && label->foreColor() == magenta)
            marked.insert(row);
        else if (italic || label->bold() || label->foreColor() != QColor(Qt::black))
            wrong << QStringLiteral("cell %1 is neither marked nor plain").arg(row);
    }
    if (reds > 1)
        wrong << QStringLiteral("%1 cells are red").arg(reds);
    // Both differences are listed, since a mark too many and a mark missing point to different
    // mistakes.
    if (marked != found_) {
        QStringList extra;
        QStringList missing;
        for (int row : marked)
            if (!found_.count(row))
                extra << QString::number(row);
        for (int row : found_)
            if (!marked.count(row))
                missing << QString::number(row);
        wrong << QStringLiteral("marked but never found: %1; found but not marked: %2")
                     .arg(extra.join(u' '), missing.join(u' '));
    }
    const QString property = control<QComboBox>(window(), "propertyList")->currentText();
    // The comparison box shows exactly when the property is numeric. Hidden and numeric being
    // equal, both true or both false, is the error.
    if (control(window(), "comparisonList")->isHidden() == reference::isNumeric(property))
        wrong << QStringLiteral("comparisonList is %1 with the property %2")
                     .arg(control(window(), "comparisonList")->isHidden() ? "hidden" : "shown",
                         quoted(property));
}

void Session::checkHints(QStringList &wrong)
{
    const auto running = [this](const char *name) { return timer(window(), name)->isEnabled(); };
    const auto *tableLabel = control<ui::Label>(window(), "tableHint");
    // Checked one way only: a hint on show needs one of its two timers running, but a running
    // timer does not need the hint on show.
    if (!tableLabel->isHidden() && !running("tableHintTimer") && !running("creditTimer"))
        wrong << QStringLiteral("the table hint shows with its timers stopped");
    if (tableLabel->caption() != tableHint && !tableLabel->caption().contains(u"Qvl"))
        wrong << QStringLiteral("the table hint reads ") + quoted(tableLabel->caption());
    const auto *titlesLabel = control<ui::Label>(window(), "titlesHint");
    // Here it goes both ways: hidden and running have to differ, so the hint shows exactly as long
    // as its timer runs.
    if (titlesLabel->isHidden() == running("titlesHintTimer"))
        wrong << QStringLiteral("the titles hint is %1 with titlesHintTimer %2")
                     .arg(titlesLabel->isHidden() ? "hidden" : "shown",
                         running("titlesHintTimer") ? "running" : "stopped");
    if (!titlesLabel->isHidden() && titlesLabel->caption() != titlesHint)
        wrong << QStringLiteral("the titles hint reads ") + quoted(titlesLabel->caption());

    const QString shownTitle = control<ui::Label>(window(), "articleTitle")->caption();
    const QString article = control<ui::LockedTextBox>(window(), "articleBox")->text();
    // The article whose title stands in the heading, or -1 when there is none.
    int open = -1;
    int reds = 0;
    for (int index = 0; index < articleCount; ++index) {
        if (title(window(), index)->caption() == shownTitle)
            open = index;
        // The comparison adds 1 for a red title and 0 for any other.
        reds += title(window(), index)->foreColor() == red;
    }
    if (reds > 1)
        wrong << QStringLiteral("%1 titles are red").arg(reds);
    // With no article open, the heading is "Titolo" and the box is empty. With one open, the box
    // holds its whole body.
    const bool asOpened = open < 0 ? shownTitle == u"Titolo" && article.isEmpty() : article == body(open);
    // The one exception is the hint in place of either text, and only while its timer runs.
    if (!asOpened && !(article == articleHint && running("articleHintTimer")))
        wrong << QStringLiteral("under the title %1 the article box holds %2")
                     .arg(quoted(shownTitle), quoted(article.left(60)));
}

QStringList Session::problems()
{
    // Taken over and cleared, so that what went wrong during an action is reported once.
    QStringList wrong = happened_;
    happened_.clear();
    const QString view = viewShown(window());
    const QStringList views {"table", "card", "titles", "article"};
    if (!views.contains(view))
        wrong << QStringLiteral("no view is shown whole: ") + view;
    const QString toggle = control<QPushButton>(window(), "textsButton")->text();
    // The button is checked on the table and on the titles. Its text on the other two views is
    // left open.
    if ((view == u"table" && toggle != u"Testi") || (view == u"titles" && toggle != u"Tavola"))
        wrong << QStringLiteral("textsButton reads %1 on the %2 view").arg(toggle, view);
    // answer() should have closed every box before perform() returned.
    if (QApplication::activeModalWidget())
        wrong << QStringLiteral("a modal box is still open");
    checkCard(wrong);
    checkTable(wrong);
    checkHints(wrong);
    // Now and then, that the screen shows the cells' colours too.
    const int onThisView = ++seen_[QStringLiteral("on the ") + view + QStringLiteral(" view")];
    if (view == u"table" && onThisView % screenEvery_ == 0) {
        const QImage screen = window()->grab().toImage();
        for (int row = 1; row <= lastElement; ++row) {
            const QColor back = cell(window(), row)->backColor();
            // One pixel, 2 to the right and 2 down from the cell's corner. Window coordinates are
            // used as they are, so one pixel of the window must be one pixel of the image.
            const QColor drawn
                = screen.pixelColor(placeInWindow(cell(window(), row)).topLeft() + QPoint(2, 2));
            if (drawn != back)
                wrong << QStringLiteral("cell %1 shows %2 for %3").arg(row).arg(drawn.name(), back.name());
        }
    }
    if (!found_.empty())
        ++seen_["with marks"];
    if (QApplication::activePopupWidget())
        ++seen_["with a popup open"];
    if (timer(window(), "legendTimer")->isEnabled() && cardCaptions(window()) == legend)
        ++seen_["with the legend shown"];
    if (lastRow_ == 0 || lastRow_ == lastElement)
        ++seen_["with the first or the last row on the card"];
    if (control<QLineEdit>(window(), "valueBox")->text().size() > 10000)
        ++seen_["with a long search value"];
    // Keeps a broken window from filling the report. Nine problems become the first five and "4
    // more", while six are shown in full.
    if (wrong.size() > 6) {
        const qsizetype more = wrong.size() - 5;
        wrong.resize(5);
        wrong << QStringLiteral("%1 more").arg(more);
    }
    return wrong;
}

QString Session::tally() const
{
    QStringList counts;
    for (const auto &[what, count] : seen_)
        counts << QStringLiteral("%1 %2").arg(count).arg(what);
    return counts.join(QStringLiteral(", "));
}

// Random actions, weighted towards what a user aims at.

class Generator {
public:
    // The seed alone does not fix the actions: the choices also depend on which controls are
    // shown, which keys are held and which timers run. A seed repeats a run as long as the window
    // behaves the same.
    explicit Generator(quint64 seed)
        : random_(seed)
    {
    }

    Action next(const Session &session);

private:
    // A number from 0 to bound - 1. The bound must not be 0.
    quint64 below(quint64 bound) { return random_() % bound; }
    // 100 is certain and 0 impossible.
    bool chance(int percent) { return below(100) < quint64(percent); }
    QPoint anywhere(const QWidget *window);
    QPoint onControl(const QWidget *window);
    QPoint somewhere(const QWidget *window) { return chance(25) ? anywhere(window) : onControl(window); }
    QString text(bool typed, const QString &box = {});
    Action choose(const Session &session);
    BoxPlan plan(const QWidget *window);
    void queueTyping(const QWidget *window, const QString &box, int selectAllPercent = 70);
    void queueSearch(const QWidget *window);
    QString plausible(const QString &box = {});
    QString piece();

    // The standard fixes the numbers this engine gives for a seed, while it leaves the results of
    // its distributions to each library. below() works with a plain remainder.
    std::mt19937_64 random_;
    // choose() empties this before it thinks of anything new, so a sequence runs without other
    // actions in between.
    std::deque<Action> then_; // the rest of a sequence begun
    // Lets plausible() give a value that suits the property. queueSearch sets it ahead to the
    // property about to be picked.
    QString property_; // the property text when the action was chosen
};

QPoint Generator::anywhere(const QWidget *window)
{
    // Leaves out the outermost pixels: with a width of 800 the result goes from 1 to 798.
    return QPoint(
        1 + int(below(quint64(window->width() - 2))), 1 + int(below(quint64(window->height() - 2))));
}

// Mostly a control on the view shown, as a user aims; buttons and the search panel
// more often than any one cell, so that searches, views and hints come round often.
QPoint Generator::onControl(const QWidget *window)
{
    // The number is the weight of a name, shared out among the widgets that have it.
    static const std::array<std::pair<const char *, int>, 20> weighted = {{
        {"searchButton", 30},
        {"resetButton", 6},
        {"textsButton", 10},
        {"backButton", 25},
        {"legendButton", 8},
        {"hintButton", 8},
        {"previousButton", 12},
        {"nextButton", 12},
        {"propertyList", 10},
        {"comparisonList", 10},
        {"valueBox", 10},
        {"articleBox", 3},
        {"articleTitle", 1},
        {"makersMark", 2},
        {"tableHint", 2},
        {"titlesHint", 2},
        {"thumb", 2},
        {"tableFrame", 2},
        {"cells", 25},
        {"titles", 15},
    }};
    // In the remaining 15 cases hidden controls are candidates too, so the point may land on
    // whatever now stands where such a control lies.
    const bool aimed = chance(85);
    std::vector<std::pair<const QWidget *, int>> candidates;
    int total = 0;
    for (const auto &[name, weight] : weighted) {
        QList<const QWidget *> members;
        // These two names belong to many widgets, so all of them are collected. The other names
        // are looked up one by one.
        if (qstrcmp(name, "cells") == 0 || qstrcmp(name, "titles") == 0) {
            for (const QWidget *member : window->findChildren<QWidget *>(QString::fromLatin1(name)))
                members << member;
        } else {
            members << control(window, name);
        }
        for (const QWidget *member : members)
            if (!aimed || shown(member)) {
                // Rounded down but never to nothing. A weight of 25 over 50 widgets would give 0
                // each and gets 1, so the group then weighs 50 in all.
                const int share = std::max(1, weight / int(members.size()));
                candidates.emplace_back(member, share);
                total += share;
            }
    }
    if (candidates.empty())
        return anywhere(window);
    // Walks along the weights until the number falls inside one. With weights 30, 6 and 10, a
    // choice of 33 passes the first, leaving 3, and stops at the second. The total is the sum of
    // the same shares, so the walk ends on a candidate.
    int choice = int(below(quint64(total)));
    const QWidget *target = nullptr;
    for (const auto &[candidate, weight] : candidates) {
        target = candidate;
        if (choice < weight)
            break;
        choice -= weight;
    }
    // Cut to the inside of the window, as a control may lie partly or wholly outside it. If
    // nothing is left, any point of the window will do.
    const QRect place
        = placeInWindow(target).intersected(QRect(1, 1, window->width() - 2, window->height() - 2));
    if (place.isEmpty() || chance(50))
        return place.isEmpty() ? anywhere(window) : place.center();
    return place.topLeft() + QPoint(int(below(quint64(place.width()))), int(below(quint64(place.height()))));
}

// The texts a user of the search would type, most often the right kind for the box:
// a property, a comparison, or a value of the property chosen or a number.
QString Generator::plausible(const QString &box)
{
    // When the chance fails, the box gets a text from the general mix below, which may suit
    // another box.
    if (box == u"propertyList" && chance(60))
        return QString::fromUtf16(reference::properties[below(reference::properties.size())].text);
    if (box == u"comparisonList" && chance(60))
        return QString::fromUtf16(reference::comparisons[below(reference::comparisons.size())]);
    if (box == u"valueBox" && chance(70)) {
        if (chance(50)) {
            // From -300 to 4099, and half the time with a decimal comma and up to two digits, as
            // in "12,7".
            const QString number = QString::number(qint64(below(4400)) - 300);
            return chance(50) ? number : number + u',' + QString::number(below(100));
        }
        // Null when the box holds no known property, as after random typing. The value then comes
        // from any column.
        const reference::Property *chosen = reference::property(property_);
        const auto column = chosen ? chosen->column : static_cast<Field>(below(fieldCount));
        // Rows 1 to lastElement.
        return QString(catalogue[1 + below(lastElement)].text(column));
    }
    // Right answers together with near misses: another case, a name cut short, spaces around a
    // number, a point for the comma, signs, exponents, and a number too long for 64 bits.
    static const QStringList others {"Nome", "Numero atomico", "Simbolo", "Peso atomico",
        "Numeri di ossidazione", "Temperatura di fusione", "Temperatura di ebollizione",
        "Energia di ionizzazione", "Elettronegatività", "Uguale a", "Minore di", "Maggiore di", "nome",
        "Peso atomic", "Minore", "2,5", "1.000", "3.000", "0,8", "-7", "  56 ", "55.85", "0", "-", "1,2,3",
        "1e3", "2,", ",5", "+3", "178,5", "99999999999999999999"};
    if (chance(50))
        return others[qsizetype(below(quint64(others.size())))];
    return QString(catalogue[1 + below(lastElement)].text(static_cast<Field>(below(fieldCount))));
}

QString Generator::piece()
{
    // Awkward pieces: surrogate pairs, joined emoji, right-to-left text, stacked accents,
    // invisible characters, digits of other scripts, a null character, line ends and lone
    // surrogate halves, with a few ordinary words among them.
    static const QStringList pieces {QString::fromUtf8("😀"), QString::fromUtf8("👩‍👩‍👧"),
        QString::fromUtf8("🇮🇹"), QString::fromUtf8("שלום"), QString::fromUtf8("مرحبا"),
        QString::fromUtf8("\u202Eabc\u202C"), QString::fromUtf8("e\u0301"),
        QString::fromUtf8("a\u0300\u0301\u0302\u0303\u0304\u0305\u0306\u0307"), QString::fromUtf8("\u200B"),
        QString(QChar(0xFEFF)), QString::fromUtf8("\u00A0"), QString::fromUtf8("５６"),
        QString::fromUtf8("٥٦"), QString::fromUtf8("元素"), QString::fromUtf8("ß"), QString::fromUtf8("𝟓"),
        QString(QChar(0)), QStringLiteral("\t"), QStringLiteral("\n"), QStringLiteral("\r\n"),
        QString(QChar(0x85)), QString(QChar(0x2028)), QString(QChar(0x1B)), QString(QChar(0xD800)),
        QString(QChar(0xDFFF)), QString(QChar(0xFFFE)), QString(QChar(0x2212)) + "5", QStringLiteral(" "),
        QStringLiteral("ferro"), QStringLiteral("Fe"), QStringLiteral("26"), QStringLiteral(","),
        QStringLiteral(".")};
    return chance(40) ? plausible() : pieces[qsizetype(below(quint64(pieces.size())))];
}

// Keys type no control characters and no halves of a surrogate pair; pastes and
// input methods bring in anything.
QString Generator::text(bool typed, const QString &box)
{
    QString made;
    if (chance(50)) {
        made = plausible(box);
    } else if (chance(8)) {
        const QString repeated = piece();
        // The greatest length in UTF-16 units. Typing sends two events per character, so it stays
        // at 300, while a paste may reach 100000. A piece of 2 units typed is repeated 1 to 150
        // times.
        const qsizetype longest = typed ? 300 : chance(20) ? 100000 : 2000;
        made = repeated.repeated(
            1 + qsizetype(below(quint64(std::max<qsizetype>(1, longest / repeated.size())))));
    } else {
        const int count = 1 + int(below(8));
        for (int part = 0; part < count; ++part)
            made += piece();
    }
    if (!typed)
        return made;
    // Whole pairs pass, while lone halves and control characters are dropped. The result can be
    // empty, when the text was made of nothing else.
    QString clean;
    for (qsizetype at = 0; at < made.size(); ++at) {
        const QChar one = made[at];
        if (one.isHighSurrogate() && at + 1 < made.size() && made[at + 1].isLowSurrogate()) {
            clean += made.mid(at, 2);
            ++at;
        } else if (!one.isSurrogate() && one.category() != QChar::Other_Control) {
            clean += one;
        }
    }
    return clean;
}

Action keyAction(Kind kind, Qt::Key code)
{
    // The code must be one of those in keys, as the position found is used without a check.
    Action step;
    step.kind = kind;
    step.key = int(std::find_if(keys.begin(), keys.end(), [code](const Key &k) { return k.code == code; })
        - keys.begin());
    return step;
}

// A click into one of the boxes, often all of its text selected with Control+A, then
// the typing.
void Generator::queueTyping(const QWidget *window, const QString &box, int selectAllPercent)
{
    // The actions are only queued here. The click's place is worked out from the layout as it is
    // now.
    Action click;
    click.kind = Kind::click;
    const QRect place = placeInWindow(control(window, qPrintable(box)));
    // At half the height, from 4 pixels in to a little past the middle. A box 100 wide gives 4 to
    // 53, so the click stays away from its right end.
    click.at = place.topLeft() + QPoint(4 + int(below(quint64(place.width() / 2))), place.height() / 2);
    then_.push_back(click);
    if (chance(selectAllPercent)) {
        // Pressed and released as separate actions, so the keys pass through held_ and key() adds
        // Control to the A.
        then_.push_back(keyAction(Kind::press, Qt::Key_Control));
        then_.push_back(keyAction(Kind::press, Qt::Key_A));
        then_.push_back(keyAction(Kind::release, Qt::Key_A));
        then_.push_back(keyAction(Kind::release, Qt::Key_Control));
    }
    Action typing;
    // In all, 75 in 100 are typed, 15 pasted and 10 composed.
    typing.kind = chance(75) ? Kind::type : chance(60) ? Kind::paste : Kind::compose;
    typing.text = text(typing.kind == Kind::type, box);
    then_.push_back(typing);
}

// A whole search as a user makes one: back to the table, the property, the
// comparison, the value, "cerca".
void Generator::queueSearch(const QWidget *window)
{
    const auto clickOn = [window](const char *name) {
        Action click;
        click.kind = Kind::click;
        click.at = placeInWindow(control(window, name)).center();
        return click;
    };
    const QString view = viewShown(window);
    // From an article the way back takes two clicks, first to the titles and then to the table.
    // From the card or from the titles one is enough, and on the table none is queued.
    if (view == u"card" || view == u"article")
        then_.push_back(clickOn("backButton"));
    if (view == u"titles" || view == u"article")
        then_.push_back(clickOn("textsButton"));
    Action property;
    property.kind = Kind::pick;
    property.text = QStringLiteral("propertyList");
    // The entry is a position in the window's list and, below, in the reference's, so both must
    // have the same order.
    property.entry = int(below(reference::properties.size()));
    then_.push_back(property);
    Action comparison = property;
    comparison.text = QStringLiteral("comparisonList");
    comparison.entry = int(below(reference::comparisons.size()));
    then_.push_back(comparison);
    // The pick has not run yet, so the box still shows the old property. Set by hand here, it lets
    // the value below suit the new one.
    property_ = QString::fromUtf16(reference::properties[property.entry].text);
    queueTyping(window, QStringLiteral("valueBox"), 100);
    // The typing is still the last action queued, so this must stay between queueTyping and the
    // click on the button. It raises the share of searches with a sensible value.
    if (chance(70))
        then_.back().text = plausible(QStringLiteral("valueBox"));
    then_.push_back(clickOn("searchButton"));
}

BoxPlan Generator::plan(const QWidget *window)
{
    // Made for every action, as nobody can tell beforehand whether a box will open.
    BoxPlan plan;
    plan.answer = static_cast<Answer>(below(answerNames.size()));
    if (chance(15))
        plan.tickFirst = timers[qsizetype(below(timers.size()))];
    if (chance(10))
        plan.clickBehind = somewhere(window);
    return plan;
}

Action Generator::next(const Session &session)
{
    Action action = choose(session);
    action.box = plan(session.window());
    // From -1 to 10. -1 means Escape, and so does a number beyond the items the menu shows.
    action.menuItem = int(below(12)) - 1;
    return action;
}

Action Generator::choose(const Session &session)
{
    const QWidget *window = session.window();
    // Read afresh for each action, as the action before may have changed it.
    property_ = control<QComboBox>(window, "propertyList")->currentText();
    // Goes round again when the choice is impossible at the moment, or when it has queued a
    // sequence, whose first action is then taken at the top.
    for (;;) {
        if (!then_.empty()) {
            Action queued = then_.front();
            then_.pop_front();
            return queued;
        }
        Action action;
        const int choice = int(below(100));
        // The limits add up: 28 in 100 are moves, 20 clicks, 2 each double clicks, drags and wheel
        // turns, 9 presses, 4 repeats, 7 releases, 5 typing, 3 searches, 1 a paste or composition
        // wherever the focus is, 6 picks, and 11 ticks.
        if (choice < 28) {
            action.kind = Kind::move;
            action.at = somewhere(window);
        } else if (choice < 48) {
            action.kind = Kind::click;
            action.at = somewhere(window);
            action.button = chance(94) ? Qt::LeftButton : chance(70) ? Qt::RightButton : Qt::MiddleButton;
        } else if (choice < 50) {
            action.kind = Kind::doubleClick;
            action.at = somewhere(window);
        } else if (choice < 52) {
            action.kind = Kind::drag;
            action.at = somewhere(window);
            action.to = somewhere(window);
            action.button = chance(90) ? Qt::LeftButton : Qt::RightButton;
        } else if (choice < 54) {
            action.kind = Kind::wheel;
            action.at = somewhere(window);
            action.delta = chance(50) ? 120 : -120;
        } else if (choice < 63) {
            action.kind = Kind::press;
            action.key = int(below(keys.size()));
            // A key already down cannot go down again; its repeats are a kind of their own.
            if (session.holding(action.key))
                continue;
        } else if (choice < 67) {
            if (!session.lastHeld())
                continue;
            action.kind = Kind::repeat;
            action.key = *session.lastHeld();
        } else if (choice < 74) {
            // Mostly a key held down; now and then one that is not, as when a key
            // went down in another window.
            action.kind = Kind::release;
            // Copied because a set cannot be indexed. Its order is fixed, so the same seed
            // releases the same key.
            const std::vector<int> held(session.held().begin(), session.held().end());
            if (held.empty() && !chance(5))
                continue;
            action.key = held.empty() ? int(below(keys.size())) : held[below(held.size())];
        } else if (choice < 79) {
            queueTyping(window, editable[qsizetype(below(editable.size()))]);
            continue;
        } else if (choice < 82) {
            queueSearch(window);
            continue;
        } else if (choice < 83) {
            action.kind = chance(50) ? Kind::paste : Kind::compose;
            action.text = text(false);
        } else if (choice < 89) {
            action.kind = Kind::pick;
            action.text = lists[qsizetype(below(lists.size()))];
            // The two lists differ in length: 3 entries for the comparisons and 9 for the
            // properties.
            action.entry = int(below(action.text == u"comparisonList" ? 3 : 9));
        } else {
            // Only enabled timers are offered, as a tick on a stopped one does nothing.
            QStringList enabled;
            for (const QString &name : timers)
                if (timer(window, qPrintable(name))->isEnabled())
                    enabled << name;
            if (enabled.isEmpty())
                continue;
            action.kind = Kind::tick;
            action.text = enabled[qsizetype(below(enabled.size()))];
        }
        return action;
    }
}

// Runs of actions, and the search for a shorter list that still fails.

struct Failure {
    // A position from 0, and -1 for a run without a failure.
    qsizetype at = -1; // the action after which the problems showed
    QStringList problems;
};

// Runs the actions on a new window, stopping at the first action that leaves a problem;
// the screen is compared after every action.
Failure replay(QList<Action> &actions)
{
    // A new window for each replay, so nothing is left over from an earlier one.
    Session session(1);
    for (qsizetype at = 0; at < actions.size(); ++at) {
        // Works on the caller's list and not on a copy, so its flags tell afterwards which boxes
        // and menus opened this time.
        const QStringList wrong = session.step(actions[at]);
        if (!wrong.isEmpty())
            return {at, wrong};
    }
    return {};
}

// Drops pieces of the list, smaller and smaller, while what is left still fails.
QList<Action> shrink(QList<Action> actions, int seconds)
{
    // The time is looked at between replays, so the last one begun is finished even past the
    // limit.
    QElapsedTimer clock;
    clock.start();
    qsizetype piece = actions.size() / 2;
    while (piece >= 1 && clock.elapsed() < seconds * 1000) {
        bool dropped = false;
        for (qsizetype start = 0; start < actions.size() && clock.elapsed() < seconds * 1000;) {
            // Leaves out `piece` actions from `start` on, or fewer at the end of the list.
            QList<Action> shorter = actions.mid(0, start) + actions.mid(start + piece);
            // Any problem counts, even another than the first one. The shorter list may thus end
            // in a different failure.
            const Failure failure = replay(shorter);
            if (failure.at >= 0) {
                // What comes after the failing action is dropped as well. `start` stays, because
                // the actions behind the gap have moved up to it. If 8 actions lose the first 4
                // and the rest fails at its third, 3 are left.
                actions = shorter.mid(0, failure.at + 1);
                dropped = true;
            } else {
                start += piece;
            }
        }
        // The same size is tried again as long as it removes something, since one removal can make
        // another possible. After a round without any the size is halved, and from 1 it goes to 0
        // and ends the search.
        if (!dropped)
            piece /= 2;
    }
    return actions;
}

QString listing(const QList<Action> &actions)
{
    QString lines;
    // Without the plans, so a box or a menu appears only where one opened in the last run of the
    // list.
    for (const Action &action : actions)
        lines += describe(action) + u'\n';
    return lines;
}

quint64 seedFromEnvironment()
{
    // Unset or empty means 1. The clock's seed is printed by randomActions, so such a run can be
    // repeated.
    const QByteArray given = qgetenv("SOAK_SEED");
    if (given == "random")
        return quint64(QDateTime::currentMSecsSinceEpoch());
    return given.isEmpty() ? 1 : given.toULongLong();
}

int numberFromEnvironment(const char *name, int otherwise)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    // The default also stands in for a value that is not a whole number.
    return ok ? value : otherwise;
}

// The handler that was in place before quietPopups. It receives every message that is not held
// back.
QtMessageHandler testLog = nullptr;

// Popups ask the offscreen platform for things it cannot do, and it says so at every
// popup; everything else goes to the test's log.
void quietPopups(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Whole messages are compared, so a warning that differs in a single character still reaches
    // the log.
    if (message == u"This plugin does not support raise()"
        || message == u"This plugin does not support grabbing the keyboard"
        || message == u"This plugin does not support propagateSizeHints()")
        return;
    testLog(type, context, message);
}

} // namespace

class tst_Soak : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void randomActions();
    void savedActionsReadBack();

private:
    QString report(const QString &what, QList<Action> actions, const Failure &failure);
};

void tst_Soak::initTestCase()
{
    testLog = qInstallMessageHandler(quietPopups);
}

void tst_Soak::cleanup()
{
    // Closing a popup may leave the one that opened it, so this goes on until none is left and the
    // next test starts without any.
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
}

// Prints the failure, the shortest list of actions found that still fails, and saves
// that list; returns the message to fail with.
QString tst_Soak::report(const QString &what, QList<Action> actions, const Failure &failure)
{
    // The actions after the failure never ran or do not matter.
    actions = actions.mid(0, failure.at + 1);
    const QList<Action> shortest = shrink(actions, numberFromEnvironment("SOAK_SHRINK_SECONDS", 120));
    QList<Action> shown = shortest;
    // Run once more, so that the flags and the problems printed belong to this very list, and not
    // to the first run or to a list tried on the way.
    const Failure again = replay(shown);
    QFile saved(QStringLiteral("soak-failure.txt"));
    // If the file cannot be written, the list still goes to the error output below.
    if (saved.open(QIODevice::WriteOnly | QIODevice::Text))
        saved.write(listing(shown).toUtf8());
    // Two reports: first the original failure with its place in the full run, then the short list
    // with the problems it gives, which may differ.
    std::fprintf(stderr, "%s: after action %lld: %s\n", qPrintable(what),
        static_cast<long long>(failure.at + 1), qPrintable(failure.problems.join(QStringLiteral("; "))));
    std::fprintf(stderr, "%lld actions that still fail (%s), saved in %s for SOAK_REPLAY:\n%s",
        static_cast<long long>(shown.size()), qPrintable(again.problems.join(QStringLiteral("; "))),
        qPrintable(QFileInfo(saved).absoluteFilePath()), qPrintable(listing(shown)));
    return what + QStringLiteral(": ") + failure.problems.join(QStringLiteral("; "));
}

void tst_Soak::randomActions()
{
    const QByteArray replayFile = qgetenv("SOAK_REPLAY");
    if (!replayFile.isEmpty()) {
        QFile file(QString::fromLocal8Bit(replayFile));
        QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), replayFile.constData());
        QList<Action> actions;
        for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
            const std::optional<Action> action = parse(line);
            // One unreadable line stops the test before any action runs, since a list with a gap
            // would be another run.
            QVERIFY2(action, qPrintable("cannot read the action " + line));
            actions << *action;
        }
        const Failure failure = replay(actions);
        if (failure.at >= 0)
            QFAIL(qPrintable(report(QStringLiteral("the saved actions fail"), actions, failure)));
        return;
    }

    const quint64 seed = seedFromEnvironment();
    const int count = numberFromEnvironment("SOAK_ACTIONS", 3000);
    qInfo("soak: seed %llu, %d actions", static_cast<unsigned long long>(seed), count);
    QElapsedTimer clock;
    clock.start();
    Generator generator(seed);
    QList<Action> actions;
    actions.reserve(count);
    Failure failure;
    // Written before each action runs, so that a crash or a hang leaves the list too.
    QFile log(QStringLiteral("soak-actions.txt"));
    QVERIFY(log.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Unbuffered));
    qInfo("soak: the actions go to %s as they run", qPrintable(QFileInfo(log).absoluteFilePath()));
    {
        // In a block of its own, so that this window and its event filter are gone before report()
        // replays the actions on new ones. Two sessions at once would each see the other's boxes
        // and menus.
        Session session;
        for (int at = 0; at < count && failure.at < 0; ++at) {
            actions << generator.next(session);
            // With the plans, as the action has not run yet. A list cut off by a crash thus says
            // what was to happen to a box, whether or not one opened.
            log.write((describe(actions.last(), true) + u'\n').toUtf8());
            const QStringList wrong = session.step(actions.last());
            if (!wrong.isEmpty())
                failure = {at, wrong};
            if ((at + 1) % 10000 == 0)
                qInfo("soak: %d actions in %.1f s", at + 1, clock.elapsed() / 1000.0);
        }
        qInfo("soak: %s", qPrintable(session.tally()));
    }
    // The count given is that of the actions up to the failure, so running the seed again stops
    // right after it.
    if (failure.at >= 0)
        QFAIL(qPrintable(report(QStringLiteral("seed %1 (SOAK_SEED=%1 SOAK_ACTIONS=%2 runs it again)")
                                    .arg(seed)
                                    .arg(failure.at + 1),
            actions, failure)));
    qInfo("soak: seed %llu, %d actions passed in %.1f s", static_cast<unsigned long long>(seed), count,
        clock.elapsed() / 1000.0);
}

// Every kind of action, and every awkward text, reads back from its line unchanged.
void tst_Soak::savedActionsReadBack()
{
    // A fixed seed, so this test checks the same texts and actions at each run.
    Generator generator(7);
    // Only lends the generator a window to aim at. The actions are described and read back but not
    // performed.
    Session session;
    for (int made = 0; made < 2000; ++made) {
        Action action = generator.next(session);
        // Set by hand, since nothing runs here that could open a box. The two remainders give
        // lines with either part, both or neither.
        action.boxOpened = made % 3 == 0;
        action.menuOpened = made % 5 == 0;
        for (bool plans : {false, true}) {
            const QString line = describe(action, plans);
            const std::optional<Action> back = parse(line);
            QVERIFY2(back, qPrintable(line));
            // The lines are compared, not the fields, which leaves out what a kind does not write.
            // With the plans, the action read back has both flags set, and its line is still the
            // same.
            QCOMPARE(describe(*back, plans), line);
            // The text is also compared by itself, as the line shows it only in its escaped form.
            QCOMPARE(back->text, action.text);
        }
    }
}

TAVOLA_TEST_MAIN(tst_Soak)
#include "tst_soak.moc"
