#include "actiontext.h"

#include <QStringList>

namespace {

void writeCharacter(QString &out, QStringView one)
{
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
}

// Reads a quoted text from `line` at `at`, leaving `at` after the closing quote.
std::optional<QString> unquoted(const QString &line, qsizetype &at)
{
    if (at >= line.size() || line[at] != u'"')
        return std::nullopt;
    QString text;
    ++at;
    qsizetype repeats = 1;
    while (at < line.size() && line[at] != u'"') {
        QString one;
        if (line[at] == u'\\' && at + 1 < line.size()) {
            const QChar escaped = line[at + 1];
            if (escaped == u'*') {
                const qsizetype end = line.indexOf(u'*', at + 2);
                if (end < 0)
                    return std::nullopt;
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
            const qsizetype width = line[at].isHighSurrogate() ? 2 : 1;
            one = line.mid(at, width);
            at += width;
        }
        text += one.repeated(repeats);
        repeats = 1;
    }
    if (at >= line.size())
        return std::nullopt;
    ++at;
    return text;
}

QString pointText(QPoint at)
{
    return QStringLiteral("%1,%2").arg(at.x()).arg(at.y());
}

std::optional<QPoint> readPoint(const QString &word)
{
    const QStringList xy = word.split(u',');
    bool xOk = false;
    bool yOk = false;
    if (xy.size() != 2)
        return std::nullopt;
    const QPoint at(xy[0].toInt(&xOk), xy[1].toInt(&yOk));
    return xOk && yOk ? std::optional(at) : std::nullopt;
}

QString buttonName(Qt::MouseButton button)
{
    return button == Qt::LeftButton ? QStringLiteral("left")
        : button == Qt::RightButton ? QStringLiteral("right")
                                    : QStringLiteral("middle");
}

Qt::MouseButton readButton(const QString &name)
{
    return name == u"right" ? Qt::RightButton : name == u"middle" ? Qt::MiddleButton : Qt::LeftButton;
}

bool isTimerName(const QString &word)
{
    return valueNamed(timerNames, word).has_value();
}

bool carriesText(Kind kind)
{
    return kind == Kind::type || kind == Kind::paste || kind == Kind::compose;
}

// The words after the kind, up to the plans; true if they make an action of its kind.
bool readWords(Action &action, const QStringList &words)
{
    const std::optional<QPoint> first = readPoint(words.value(0));
    switch (action.kind) {
    case Kind::move:
    case Kind::click:
    case Kind::doubleClick:
    case Kind::wheel:
        if (!first)
            return false;
        action.at = *first;
        action.button = readButton(words.value(1));
        action.delta = words.value(1).toInt();
        return true;
    case Kind::drag: {
        const std::optional<QPoint> second = readPoint(words.value(1));
        if (!first || !second)
            return false;
        action.at = *first;
        action.to = *second;
        action.button = readButton(words.value(2));
        return true;
    }
    case Kind::press:
    case Kind::repeat:
    case Kind::release: {
        const auto key = std::find_if(keys.begin(), keys.end(),
            [&words](const Key &k) { return words.value(0) == QLatin1String(k.name); });
        action.key = static_cast<int>(key - keys.begin());
        return key != keys.end();
    }
    case Kind::pick:
        action.text = words.value(0);
        action.entry = words.value(1).toInt();
        return true;
    case Kind::tick:
        action.text = words.value(0);
        return isTimerName(action.text);
    case Kind::type:
    case Kind::paste:
    case Kind::compose:
        return true;
    }
    return false;
}

// " | box tick NAME behind X,Y answer ANSWER | menu N", each part optional; false if
// the box's timer or answer is none.
bool readPlans(Action &action, const QString &plans)
{
    for (const QString &part : plans.split(u'|', Qt::SkipEmptyParts)) {
        const QStringList words = part.split(u' ', Qt::SkipEmptyParts);
        if (words.value(0) == u"menu") {
            action.menuOpened = true;
            action.menuItem = words.value(1).toInt();
        }
        if (words.value(0) != u"box")
            continue;
        action.boxOpened = true;
        for (qsizetype word = 1; word + 1 < words.size(); word += 2) {
            if (words[word] == u"tick")
                action.box.tickFirst = words[word + 1];
            else if (words[word] == u"behind")
                action.box.clickBehind = readPoint(words[word + 1]);
            else if (words[word] == u"answer") {
                const std::optional<Answer> answer = valueNamed(answerNames, words[word + 1]);
                if (!answer)
                    return false;
                action.box.answer = *answer;
            }
        }
    }
    return action.box.tickFirst.isEmpty() || isTimerName(action.box.tickFirst);
}

} // namespace

QString quoted(const QString &text)
{
    QString out = QStringLiteral("\"");
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype width
            = text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate() ? 2 : 1;
        const QStringView one = QStringView(text).mid(at, width);
        qsizetype repeats = 1;
        while (at + (repeats + 1) * width <= text.size()
            && QStringView(text).mid(at + repeats * width, width) == one)
            ++repeats;
        if (repeats > 3) {
            out += QStringLiteral("\\*%1*").arg(repeats);
            writeCharacter(out, one);
        } else {
            for (qsizetype copy = 0; copy < repeats; ++copy)
                writeCharacter(out, one);
        }
        at += repeats * width;
    }
    return out + u'"';
}

QString describe(const Action &action, bool withPlans)
{
    QString line = QString::fromLatin1(nameOf(kindNames, action.kind));
    switch (action.kind) {
    case Kind::move:
        line += u' ' + pointText(action.at);
        break;
    case Kind::click:
    case Kind::doubleClick:
        line += u' ' + pointText(action.at) + u' ' + buttonName(action.button);
        break;
    case Kind::drag:
        line += u' ' + pointText(action.at) + u' ' + pointText(action.to) + u' ' + buttonName(action.button);
        break;
    case Kind::wheel:
        line += u' ' + pointText(action.at) + u' ' + QString::number(action.delta);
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
    if (action.boxOpened || withPlans) {
        line += QStringLiteral(" | box");
        if (!action.box.tickFirst.isEmpty())
            line += QStringLiteral(" tick ") + action.box.tickFirst;
        if (action.box.clickBehind)
            line += QStringLiteral(" behind ") + pointText(*action.box.clickBehind);
        line += QStringLiteral(" answer ") + QString::fromLatin1(nameOf(answerNames, action.box.answer));
    }
    if (action.menuOpened || withPlans)
        line += QStringLiteral(" | menu %1").arg(action.menuItem);
    return line;
}

std::optional<Action> parse(const QString &line)
{
    Action action;
    qsizetype at = line.indexOf(u' ');
    const std::optional<Kind> kind = valueNamed(kindNames, line.left(at));
    if (!kind || at < 0)
        return std::nullopt;
    action.kind = *kind;
    ++at;
    QStringList words;
    if (carriesText(action.kind)) {
        const std::optional<QString> text = unquoted(line, at);
        if (!text)
            return std::nullopt;
        action.text = *text;
    } else {
        const qsizetype bar = line.indexOf(QStringLiteral(" |"), at);
        words = line.mid(at, bar < 0 ? -1 : bar - at).split(u' ', Qt::SkipEmptyParts);
        at = bar < 0 ? line.size() : bar;
    }
    if (!readWords(action, words) || !readPlans(action, line.mid(at)))
        return std::nullopt;
    return action;
}

QString listing(const QList<Action> &actions)
{
    QString lines;
    for (const Action &action : actions)
        lines += describe(action) + u'\n';
    return lines;
}

ReadActions readActions(const QString &lines)
{
    ReadActions read;
    for (const QString &line : lines.split(u'\n', Qt::SkipEmptyParts)) {
        const std::optional<Action> action = parse(line);
        if (!action) {
            read.unreadable = line;
            break;
        }
        read.actions << *action;
    }
    return read;
}
