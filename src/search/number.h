// Reading a typed or stored text as a number, always in the Italian format the
// catalogue is written in, whatever the user's regional settings are.
#pragma once

#include <QStringView>

#include <optional>

// Blanks, an optional sign, digits in which "." (the thousands grouping) is passed
// over, an optional "," followed by digits, blanks, and nothing else: "55,85" is
// 55.85, "1.000" is 1000, and "55.85" is 5585. A comma needs digits on both sides,
// so ",5" and "5," are not numbers. Exponents, "inf", "nan" and values beyond the
// range of a double are not numbers either; a value too small for a double is 0.
std::optional<double> readItalianNumber(QStringView text);
