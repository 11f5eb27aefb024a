#include "search/number.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

std::optional<double> readItalianNumber(QStringView text)
{
    qsizetype at = 0;
    qsizetype end = text.size();
    while (at < end && text[at] == u' ')
        ++at;
    while (end > at && text[end - 1] == u' ')
        --end;

    // The same number in the form std::from_chars reads, which no locale affects.
    std::string plain;
    plain.reserve(static_cast<std::size_t>(end - at) + 1);
    if (at < end && (text[at] == u'+' || text[at] == u'-')) {
        if (text[at] == u'-')
            plain += '-';
        ++at;
    }
    bool wholeDigits = false;
    bool wholeIsZero = true;
    for (; at < end && text[at] != u','; ++at) {
        if (text[at] == u'.')
            continue;
        if (!isDigit(text[at]))
            return std::nullopt;
        plain += static_cast<char>(text[at].unicode());
        wholeDigits = true;
        wholeIsZero = wholeIsZero && text[at] == u'0';
    }
    if (!wholeDigits)
        return std::nullopt;
    if (at < end) {
        ++at;
        if (at == end)
            return std::nullopt;
        plain += '.';
        for (; at < end; ++at) {
            if (!isDigit(text[at]))
                return std::nullopt;
            plain += static_cast<char>(text[at].unicode());
        }
    }

    double value = 0;
    const char *last = plain.data() + plain.size();
    const auto [stop, error] = std::from_chars(plain.data(), last, value);
    if (stop != last)
        return std::nullopt;
    // Out of range below one is a value too close to zero for a double; above one,
    // a value too large.
    if (error == std::errc::result_out_of_range && wholeIsZero)
        return plain.front() == '-' ? -0.0 : 0.0;
    if (error != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return value;
}
