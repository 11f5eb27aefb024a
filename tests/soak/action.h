// The soak's actions are data, so that a run can be written down, shortened and run
// again: what the user does (pointer moves, clicks, drags and the wheel anywhere,
// keys held and repeated on whatever has the focus, text typed, pasted and composed,
// list entries picked, a timer's tick), and how the user answers the search's box or
// a menu should one open during the action.
#pragma once

#include <QPoint>
#include <QString>

#include <algorithm>
#include <array>
#include <optional>

// A name for each value of an enum, in the enum's order: a table with a value missing,
// out of order or unnamed does not compile.
template<class Enum> struct Named {
    Enum value;
    const char *name;
};

template<class Enum, std::size_t count>
constexpr bool namesEveryValueInOrder(const std::array<Named<Enum>, count> &names)
{
    for (std::size_t at = 0; at < count; ++at)
        if (names[at].value != Enum(at) || names[at].name == nullptr)
            return false;
    return true;
}

template<class Enum, std::size_t count>
const char *nameOf(const std::array<Named<Enum>, count> &names, Enum value)
{
    return names[std::size_t(value)].name;
}

// The value of that name, if any.
template<class Enum, std::size_t count>
std::optional<Enum> valueNamed(const std::array<Named<Enum>, count> &names, QStringView name)
{
    for (const Named<Enum> &entry : names)
        if (name == QLatin1String(entry.name))
            return entry.value;
    return std::nullopt;
}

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

inline constexpr std::array<Named<Kind>, int(Kind::tick) + 1> kindNames = {{
    {Kind::move, "move"},
    {Kind::click, "click"},
    {Kind::doubleClick, "double"},
    {Kind::drag, "drag"},
    {Kind::wheel, "wheel"},
    {Kind::press, "press"},
    {Kind::repeat, "repeat"},
    {Kind::release, "release"},
    {Kind::type, "type"},
    {Kind::paste, "paste"},
    {Kind::compose, "compose"},
    {Kind::pick, "pick"},
    {Kind::tick, "tick"},
}};
static_assert(namesEveryValueInOrder(kindNames));

struct Key {
    const char *name;
    Qt::Key code;
    char16_t text; // what the key types alone; 0 for none
    bool modifier;
};

inline constexpr std::array<Key, 37> keys = {{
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
    {"AltGr", Qt::Key_AltGr, 0, true},
    {"Meta", Qt::Key_Meta, 0, true},
    {"Super", Qt::Key_Super_L, 0, true},
    {"Hyper", Qt::Key_Hyper_L, 0, true},
    {"CapsLock", Qt::Key_CapsLock, 0, true},
}};

// The place of the key in `keys`.
constexpr int keyIndex(Qt::Key code)
{
    return int(std::find_if(keys.begin(), keys.end(), [code](const Key &key) { return key.code == code; })
        - keys.begin());
}

// The program's five timers. They never tick by themselves in the soak: each tick is
// an action.
enum class Clock { legend, tableHint, credit, titlesHint, articleHint };
inline constexpr std::array<Named<Clock>, int(Clock::articleHint) + 1> timerNames = {{
    {Clock::legend, "legendTimer"},
    {Clock::tableHint, "tableHintTimer"},
    {Clock::credit, "creditTimer"},
    {Clock::titlesHint, "titlesHintTimer"},
    {Clock::articleHint, "articleHintTimer"},
}};
static_assert(namesEveryValueInOrder(timerNames));

enum class Answer { okButton, returnKey, spaceKey, escapeKey };
inline constexpr std::array<Named<Answer>, int(Answer::escapeKey) + 1> answerNames = {{
    {Answer::okButton, "ok"},
    {Answer::returnKey, "return"},
    {Answer::spaceKey, "space"},
    {Answer::escapeKey, "escape"},
}};
static_assert(namesEveryValueInOrder(answerNames));

// What the user does when the search's box opens during an action: perhaps a timer
// ticks first, perhaps a click lands on the window behind the box, then the answer.
struct BoxPlan {
    QString tickFirst;
    std::optional<QPoint> clickBehind;
    Answer answer = Answer::okButton;
};

struct Action {
    Kind kind = Kind::move;
    QPoint at;
    QPoint to; // the end of a drag
    Qt::MouseButton button = Qt::LeftButton;
    int delta = 0; // wheel
    int key = 0; // into keys
    QString text; // typed, pasted or composed; the list picked from; the timer
    int entry = 0; // picked
    BoxPlan box;
    bool boxOpened = false;
    // A menu that opens (a right click on a box or a scroll bar) gets its item of
    // this number among those it shows, or Escape when there is no such item.
    int menuItem = 0;
    bool menuOpened = false;
};
