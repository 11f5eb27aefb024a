// Reading a typed or stored text as a number, always in the Italian format the
// catalogue is written in, whatever the user's regional settings are.
#pragma once

#include <QStringView>

#include <compare>
#include <optional>
#include <string>

// A number exactly as it is written, of any length: nothing is rounded and nothing
// overflows. The whole part has no leading zeros and the decimals no trailing ones,
// so zero is empty on both sides and has no sign.
struct ItalianNumber {
    bool negative = false;
    std::string whole;
    std::string decimals;

    friend bool operator==(const ItalianNumber &, const ItalianNumber &) = default;
    friend std::strong_ordering operator<=>(const ItalianNumber &left, const ItalianNumber &right);
};

// Blanks, an optional sign, the whole part, an optional "," followed by digits,
// blanks, and nothing else. The whole part is digits alone, or one to three digits
// followed by groups of a "." and three digits: "55,85" is 55.85 and "1.000" is
// 1000, while "55.85", "2.5", "1.00,5" and "1000.000" are not numbers. A comma needs
// digits on both sides, so ",5" and "5," are not numbers; nor are exponents, "inf"
// or "nan".
std::optional<ItalianNumber> readItalianNumber(QStringView text);
