// Fuzzes the reading of numbers. Whatever the text, reading it must not crash, must
// agree with the reading worked out apart in tests/reference.h, and every number it
// accepts must keep its value when written back in the Italian format and read again,
// with its blanks, its sign and its thousands points as the format allows them.

#include "reference.h"
#include "search/number.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

// The value in the Italian format: "," before the decimals and "." between groups of
// three digits.
QString italian(double value)
{
    std::string plain(1100, '\0');
    const auto written
        = std::to_chars(plain.data(), plain.data() + plain.size(), value, std::chars_format::fixed);
    plain.resize(static_cast<std::size_t>(written.ptr - plain.data()));
    std::string sign;
    if (plain.front() == '-') {
        sign = "-";
        plain.erase(0, 1);
    }
    const std::size_t point = plain.find('.');
    std::string whole = plain.substr(0, point);
    const std::string decimals = point == std::string::npos ? std::string() : plain.substr(point + 1);
    for (std::size_t at = whole.size(); at > 3; at -= 3)
        whole.insert(at - 3, ".");
    std::string text = sign + whole;
    if (!decimals.empty())
        text += "," + decimals;
    return QString::fromStdString(text);
}

bool same(std::optional<double> left, std::optional<double> right)
{
    if (left.has_value() != right.has_value())
        return false;
    return !left || (*left == *right && std::signbit(*left) == std::signbit(*right));
}

QByteArray shown(std::optional<double> value)
{
    return value ? QByteArray::number(*value, 'g', 17) : QByteArrayLiteral("no number");
}

[[noreturn]] void fail(
    const char *what, const QString &text, std::optional<double> got, std::optional<double> wanted)
{
    std::fprintf(stderr, "%s: %s reads as %s, expected %s\n", what, text.left(200).toUtf8().constData(),
        shown(got).constData(), shown(wanted).constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = decode(data, size);
    const std::optional<double> read = readItalianNumber(text);
    const std::optional<double> expected = reference::italianNumber(text);
    if (!same(read, expected))
        fail("the reading differs from the reference", text, read, expected);

    const QString padded = QStringLiteral("  ") + text + QStringLiteral(" ");
    if (!same(readItalianNumber(padded), read))
        fail("blanks around change the reading", padded, readItalianNumber(padded), read);
    if (!read)
        return 0;

    const QString written = italian(*read);
    if (!same(readItalianNumber(written), read))
        fail("the Italian writing does not read back", written, readItalianNumber(written), read);
    const qsizetype comma = text.indexOf(u',');
    QString withoutPoints = text.left(comma < 0 ? text.size() : comma);
    withoutPoints.remove(u'.');
    withoutPoints += text.mid(comma < 0 ? text.size() : comma);
    if (!same(readItalianNumber(withoutPoints), read))
        fail(
            "the thousands points change the reading", withoutPoints, readItalianNumber(withoutPoints), read);
    return 0;
}
