#include "generator.h"

#include "harness.h"
#include "reference.h"
#include "session.h"

#include "texts/articles.h"
#include "toolkit/labelbutton.h"

#include <vector>

namespace {

const QStringList pickableLists {"propertyList", "comparisonList"};
const QStringList editableControls {"propertyList", "comparisonList", "valueBox"};

Action keyAction(Kind kind, Qt::Key code)
{
    Action step;
    step.kind = kind;
    step.key = keyIndex(code);
    return step;
}

Action clickOn(const QWidget *window, const char *name)
{
    Action click;
    click.kind = Kind::click;
    click.at = placeInWindow(control(window, name)).center();
    return click;
}

} // namespace

QPoint Generator::anywhere(const QWidget *window)
{
    return QPoint(
        1 + int(below(quint64(window->width() - 2))), 1 + int(below(quint64(window->height() - 2))));
}

// Mostly a control on the view shown, as a user aims; buttons and the search panel
// more often than any one cell, so that searches, views and hints come round often.
QPoint Generator::onControl(const QWidget *window)
{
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
    const bool aimed = chance(85);
    std::vector<std::pair<const QWidget *, int>> candidates;
    int total = 0;
    for (const auto &[name, weight] : weighted) {
        QList<const QWidget *> members;
        if (qstrcmp(name, "cells") == 0) {
            for (int element = 1; element <= lastElement; ++element)
                members << cell(window, element);
        } else if (qstrcmp(name, "titles") == 0) {
            for (int article = 0; article < articleCount; ++article)
                members << title(window, article);
        } else {
            members << control(window, name);
        }
        for (const QWidget *member : members)
            if (!aimed || shown(member)) {
                const int share = std::max(1, weight / int(members.size()));
                candidates.emplace_back(member, share);
                total += share;
            }
    }
    if (candidates.empty())
        return anywhere(window);
    int choice = int(below(quint64(total)));
    const QWidget *target = nullptr;
    for (const auto &[candidate, weight] : candidates) {
        target = candidate;
        if (choice < weight)
            break;
        choice -= weight;
    }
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
    if (box == u"propertyList" && chance(60))
        return QString::fromUtf16(reference::properties[below(reference::properties.size())].text);
    if (box == u"comparisonList" && chance(60))
        return QString::fromUtf16(reference::comparisons[below(reference::comparisons.size())]);
    if (box == u"valueBox" && chance(70)) {
        if (chance(50)) {
            const QString number = QString::number(qint64(below(4400)) - 300);
            return chance(50) ? number : number + u',' + QString::number(below(100));
        }
        const reference::Property *chosen = reference::property(property_);
        const auto column = chosen ? chosen->column : static_cast<Field>(below(fieldCount));
        return QString(catalogue[1 + below(lastElement)].text(column));
    }
    static const QStringList others {"Nome", "Numero atomico", "Simbolo", "Peso atomico",
        "Numeri di ossidazione", "Temperatura di fusione", "Temperatura di ebollizione",
        "Energia di ionizzazione", "Elettronegatività", "Uguale a", "Minore di", "Maggiore di", "nome",
        "Peso atomic", "Minore", "2,5", "1.000", "3.000", "0,8", "-7", "  56 ", "55.85", "0", "-", "1,2,3",
        "1e3", "2,", ",5", "+3", "178,5", "99999999999999999999"};
    if (chance(50))
        return others[qsizetype(below(quint64(others.size())))];
    return QString(catalogue[1 + below(lastElement)].text(static_cast<Field>(below(fieldCount))));
}

// Scripts, joiners, marks, controls, halves of surrogate pairs and the like, or now
// and then a plausible text.
QString Generator::awkwardPiece()
{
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
        const QString repeated = awkwardPiece();
        const qsizetype longest = typed ? 300 : chance(20) ? 100000 : 2000;
        made = repeated.repeated(
            1 + qsizetype(below(quint64(std::max<qsizetype>(1, longest / repeated.size())))));
    } else {
        const int count = 1 + int(below(8));
        for (int part = 0; part < count; ++part)
            made += awkwardPiece();
    }
    if (!typed)
        return made;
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

// A click into one of the boxes, often all of its text selected with Control+A, then
// the typing.
void Generator::queueTyping(const QWidget *window, const QString &box, int selectAllPercent)
{
    Action click;
    click.kind = Kind::click;
    const QRect place = placeInWindow(control(window, qPrintable(box)));
    click.at = place.topLeft() + QPoint(4 + int(below(quint64(place.width() / 2))), place.height() / 2);
    queued_.push_back(click);
    if (chance(selectAllPercent)) {
        queued_.push_back(keyAction(Kind::press, Qt::Key_Control));
        queued_.push_back(keyAction(Kind::press, Qt::Key_A));
        queued_.push_back(keyAction(Kind::release, Qt::Key_A));
        queued_.push_back(keyAction(Kind::release, Qt::Key_Control));
    }
    Action typing;
    typing.kind = chance(75) ? Kind::type : chance(60) ? Kind::paste : Kind::compose;
    typing.text = text(typing.kind == Kind::type, box);
    queued_.push_back(typing);
}

// A whole search as a user makes one: back to the table, the property, the
// comparison, the value, "cerca".
void Generator::queueSearch(const QWidget *window)
{
    const QString view = viewShown(window);
    if (view == u"card" || view == u"article")
        queued_.push_back(clickOn(window, "backButton"));
    if (view == u"titles" || view == u"article")
        queued_.push_back(clickOn(window, "textsButton"));
    Action property;
    property.kind = Kind::pick;
    property.text = QStringLiteral("propertyList");
    property.entry = int(below(reference::properties.size()));
    queued_.push_back(property);
    Action comparison = property;
    comparison.text = QStringLiteral("comparisonList");
    comparison.entry = int(below(reference::comparisons.size()));
    queued_.push_back(comparison);
    property_ = QString::fromUtf16(reference::properties[property.entry].text);
    queueTyping(window, QStringLiteral("valueBox"), 100);
    if (chance(70))
        queued_.back().text = plausible(QStringLiteral("valueBox"));
    queued_.push_back(clickOn(window, "searchButton"));
}

// Into the cells with Shift+Tab from the value box, or into the titles from "?", a
// few of the keys that move among them, now and then held, on the cells now and then
// a letter or a digit typed ahead and the end of the typing, the pointer now and then
// moving over a cell or a title meanwhile, and now and then Return, Enter or Space to
// open what the keyboard is on, as often held as not.
void Generator::queueKeyboardTrip(const QWidget *window)
{
    const QString view = viewShown(window);
    if (view != u"table" && view != u"titles")
        return;
    queued_.push_back(clickOn(window, view == u"table" ? "valueBox" : "hintButton"));
    queued_.push_back(keyAction(Kind::press, Qt::Key_Shift));
    queued_.push_back(keyAction(Kind::press, Qt::Key_Tab));
    queued_.push_back(keyAction(Kind::release, Qt::Key_Tab));
    queued_.push_back(keyAction(Kind::release, Qt::Key_Shift));
    const auto holdDown = [this](Qt::Key key, int heldPercent) {
        queued_.push_back(keyAction(Kind::press, key));
        for (int repeat = chance(heldPercent) ? 1 + int(below(4)) : 0; repeat > 0; --repeat)
            queued_.push_back(keyAction(Kind::repeat, key));
        queued_.push_back(keyAction(Kind::release, key));
    };
    static constexpr std::array<Qt::Key, 6> moves {
        Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End};
    static constexpr std::array<Qt::Key, 6> typed {
        Qt::Key_F, Qt::Key_E, Qt::Key_C, Qt::Key_1, Qt::Key_2, Qt::Key_5};
    for (int step = 1 + int(below(8)); step > 0; --step) {
        if (chance(25)) {
            Action move;
            move.kind = Kind::move;
            const QRect place = view == u"table" ? placeInWindow(cell(window, 1 + int(below(lastElement))))
                                                 : placeInWindow(title(window, int(below(articleCount))));
            move.at = place.topLeft()
                + QPoint(int(below(quint64(place.width()))), int(below(quint64(place.height()))));
            queued_.push_back(move);
        }
        if (view == u"table" && chance(30)) {
            const Qt::Key letterOrDigit = typed[below(typed.size())];
            queued_.push_back(keyAction(Kind::press, letterOrDigit));
            queued_.push_back(keyAction(Kind::release, letterOrDigit));
            if (chance(30)) {
                Action reset;
                reset.kind = Kind::tick;
                reset.text = QStringLiteral("typeAheadTimer");
                queued_.push_back(reset);
            }
        } else {
            holdDown(moves[below(moves.size())], 20);
        }
    }
    // Held, half the time, so that a click before the key is let go shows.
    if (chance(40))
        holdDown(chance(50) ? Qt::Key_Return : chance(50) ? Qt::Key_Space : Qt::Key_Enter, 50);
}

// On the card, or on a cell's card from the table: ">" and then Shift+Tab onto "<"
// as a keyboard sends it (Shift down, Tab down, Tab up, Shift up), now and then a
// key held on "<" after it.
void Generator::queueShiftTabOverTheCard(const QWidget *window)
{
    const QString view = viewShown(window);
    if (view == u"table") {
        Action click;
        click.kind = Kind::click;
        click.at = placeInWindow(cell(window, 1 + int(below(lastElement)))).center();
        queued_.push_back(click);
    } else if (view != u"card") {
        return;
    }
    queued_.push_back(clickOn(window, "nextButton"));
    queued_.push_back(keyAction(Kind::press, Qt::Key_Shift));
    queued_.push_back(keyAction(Kind::press, Qt::Key_Tab));
    queued_.push_back(keyAction(Kind::release, Qt::Key_Tab));
    queued_.push_back(keyAction(Kind::release, Qt::Key_Shift));
    if (chance(30)) {
        queued_.push_back(keyAction(Kind::press, Qt::Key_A));
        queued_.push_back(keyAction(Kind::release, Qt::Key_A));
    }
}

BoxPlan Generator::boxPlan(const QWidget *window)
{
    BoxPlan plan;
    plan.answer = static_cast<Answer>(below(answerNames.size()));
    if (chance(15))
        plan.tickFirst = QString::fromLatin1(timerNames[below(timerNames.size())].name);
    if (chance(10))
        plan.clickBehind = somewhere(window);
    return plan;
}

Action Generator::next(const Session &session)
{
    Action action = choose(session);
    action.box = boxPlan(session.window());
    action.menuItem = int(below(12)) - 1;
    return action;
}

Action Generator::choose(const Session &session)
{
    const QWidget *window = session.window();
    property_ = control<QComboBox>(window, "propertyList")->currentText();
    for (;;) {
        if (!queued_.empty()) {
            Action queued = queued_.front();
            queued_.pop_front();
            return queued;
        }
        Action action;
        const int choice = int(below(100));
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
            const std::vector<int> held(session.held().begin(), session.held().end());
            if (held.empty() && !chance(5))
                continue;
            action.key = held.empty() ? int(below(keys.size())) : held[below(held.size())];
        } else if (choice < 79) {
            queueTyping(window, editableControls[qsizetype(below(editableControls.size()))]);
            continue;
        } else if (choice < 82) {
            queueSearch(window);
            continue;
        } else if (choice < 83) {
            action.kind = chance(50) ? Kind::paste : Kind::compose;
            action.text = text(false);
        } else if (choice < 84) {
            queueKeyboardTrip(window);
            continue;
        } else if (choice < 85) {
            queueShiftTabOverTheCard(window);
            continue;
        } else if (choice < 89) {
            action.kind = Kind::pick;
            action.text = pickableLists[qsizetype(below(pickableLists.size()))];
            action.entry = int(below(action.text == u"comparisonList" ? 3 : 9));
        } else {
            QStringList running;
            for (const auto &[clock, name] : timerNames)
                if (timer(window, name)->isActive())
                    running << QString::fromLatin1(name);
            if (running.isEmpty())
                continue;
            action.kind = Kind::tick;
            action.text = running[qsizetype(below(running.size()))];
        }
        return action;
    }
}
