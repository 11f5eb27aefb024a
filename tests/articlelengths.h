// The length of each article's body as it was written, in characters, in the order of
// the titles: the texts test and the facts test both hold the bodies within a tenth
// of it.
#pragma once

#include <QString>

#include <array>

inline constexpr std::array<int, 10> articleLengths = {1218, 1724, 2369, 231, 564, 488, 142, 332, 491, 446};

inline bool nearItsLength(int article, const QString &body)
{
    const int length = articleLengths[std::size_t(article)];
    return body.length() >= length * 0.9 && body.length() <= length * 1.1;
}
