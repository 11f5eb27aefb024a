// Fuzzes the reading of numbers. Whatever the text, reading it must not crash, must
// agree with the reading worked out apart in tests/reference.h, and every number it
// accepts must keep its value when written back in the Italian format and read again,
// with its blanks, its sign and its thousands points as the format allows them, and
// must stand below itself with one more digit at the end if positive, above if negative.

#include "reference.h"
#include "search/number.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// The bytes as UTF-8, or after a leading 0xFE as UTF-16 code units, so that lone
// surrogates come in too.
QString decode(const std::uint8_t *data, std::size_t size)
{
    if (size > 0 && data[0] == 0xFE) {
        QString units;
        for (std::size_t at = 1; at + 1 < size; at += 2)
            units += QChar(char16_t(data[at] | data[at + 1] << 8));
        return units;
    }
    return QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

// The number in the Italian format: "," before the decimals and "." between groups
// of three digits.
QString italian(const ItalianNumber &number)
{
    std::string whole = number.whole.empty() ? std::string("0") : number.whole;
    for (std::size_t at = whole.size(); at > 3; at -= 3)
        whole.insert(at - 3, ".");
    std::string text = (number.negative ? "-" : "") + whole;
    if (!number.decimals.empty())
        text += "," + number.decimals;
    return QString::fromStdString(text);
}

// Both readings as sign, whole part and decimals, to compare and to show.
QString shown(const std::optional<ItalianNumber> &number)
{
    if (!number)
        return QStringLiteral("no number");
    return QString::fromStdString((number->negative ? "-" : "+") + number->whole + "." + number->decimals);
}

QString shown(const std::optional<reference::Number> &number)
{
    if (!number)
        return QStringLiteral("no number");
    return (number->negative ? u'-' : u'+') + number->whole + u'.' + number->decimals;
}

[[noreturn]] void fail(const char *what, const QString &text, const QString &got, const QString &wanted)
{
    std::fprintf(stderr, "%s: %s reads as %s, expected %s\n", what, text.left(200).toUtf8().constData(),
        got.left(200).toUtf8().constData(), wanted.left(200).toUtf8().constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = decode(data, size);
    const std::optional<ItalianNumber> read = readItalianNumber(text);
    if (shown(read) != shown(reference::italianNumber(text)))
        fail("the reading differs from the reference", text, shown(read),
            shown(reference::italianNumber(text)));

    const QString padded = QStringLiteral("  ") + text + QStringLiteral(" ");
    if (readItalianNumber(padded) != read)
        fail("blanks around change the reading", padded, shown(readItalianNumber(padded)), shown(read));
    if (!read)
        return 0;

    const QString written = italian(*read);
    if (readItalianNumber(written) != read)
        fail("the Italian writing does not read back", written, shown(readItalianNumber(written)),
            shown(read));
    const qsizetype comma = text.indexOf(u',');
    QString withoutPoints = text.left(comma < 0 ? text.size() : comma);
    withoutPoints.remove(u'.');
    withoutPoints += text.mid(comma < 0 ? text.size() : comma);
    if (readItalianNumber(withoutPoints) != read)
        fail("the thousands points change the reading", withoutPoints,
            shown(readItalianNumber(withoutPoints)), shown(read));

    // One more unit in the last decimal place, or in the units, is a larger number,
    // for the program and the reference alike.
    const QString larger = written + (read->decimals.empty() ? QStringLiteral(",1") : QStringLiteral("1"));
    const std::optional<ItalianNumber> next = readItalianNumber(larger);
    const int order
        = reference::compare(*reference::italianNumber(written), *reference::italianNumber(larger));
    if (!next || (*read < *next) != !read->negative || (order < 0) != !read->negative)
        fail("a digit more does not order", larger, shown(next), shown(read));
    return 0;
}
