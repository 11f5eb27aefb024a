/*
 * Reads the trimmed text in one forward pass, with a cursor that digitsFrom moves along, and
 * strips needless zeros from both digit strings at the end. The ordering depends on that stripped
 * form, since it compares lengths and characters and converts nothing to a floating type. A value
 * filled in by hand must therefore be stripped in the same way before it is compared.
 */
#include "search/number.h"

namespace {

// ASCII digits only: QChar::isDigit also accepts digits of other scripts, which would not survive
// the cast to char in digitsFrom.
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The digits from `at` on, as far as they go.
std::string digitsFrom(QStringView text, qsizetype &at)
{
    std::string digits;
    for (; at < text.size() && isDigit(text[at]); ++at)
        digits += static_cast<char>(text[at].unicode());
    return digits;
}

} // namespace

std::strong_ordering operator<=>(const ItalianNumber &left, const ItalianNumber &right)
{
    if (left.negative != right.negative)
        return left.negative ? std::strong_ordering::less : std::strong_ordering::greater;
    // With no leading zeros, the longer whole part is the larger; with no trailing
    // zeros, decimals compare as text.
    std::strong_ordering magnitude = left.whole.size() <=> right.whole.size();
    if (magnitude == 0)
        magnitude = left.whole <=> right.whole;
    if (magnitude == 0)
        magnitude = left.decimals <=> right.decimals;
    // Swaps less and greater for two negatives: -3 against -2 has the greater magnitude and so
    // comes out less.
    return left.negative ? 0 <=> magnitude : magnitude;
}

std::optional<ItalianNumber> readItalianNumber(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    const QStringView number = text.sliced(begin, end - begin);

    ItalianNumber read;
    qsizetype at = 0;
    if (at < number.size() && (number[at] == u'+' || number[at] == u'-')) {
        read.negative = number[at] == u'-';
        ++at;
    }
    read.whole = digitsFrom(number, at);
    if (read.whole.empty())
        return std::nullopt;
    if (at < number.size() && number[at] == u'.') {
        if (read.whole.size() > 3)
            return std::nullopt;
        while (at < number.size() && number[at] == u'.') {
            ++at;
            const std::string group = digitsFrom(number, at);
            if (group.size() != 3)
                return std::nullopt;
            read.whole += group;
        }
    }
    if (at < number.size() && number[at] == u',') {
        ++at;
        read.decimals = digitsFrom(number, at);
        if (read.decimals.empty())
            return std::nullopt;
    }
    if (at != number.size())
        return std::nullopt;

    read.whole.erase(0, read.whole.find_first_not_of('0'));
    // When no other digit than zero is found the result is npos, and npos + 1 wraps to 0, so the
    // whole string goes; "50" keeps one character and becomes "5".
    read.decimals.erase(read.decimals.find_last_not_of('0') + 1);
    // The sign takes part in both comparisons, so without this "-0" would be less than "0".
    if (read.whole.empty() && read.decimals.empty())
        read.negative = false;
    return read;
}
