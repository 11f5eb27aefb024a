// The length of each article's body as it was written, in characters, in the order of
// the titles, and how far, in percent, the body may stand from it today: a tenth,
// or three twentieths for the bodies whose corrections needed more words. The texts
// test holds the bodies to it.
#pragma once

#include <QString>

#include <array>

inline constexpr std::array<int, 10> articleLengths = {1218, 1724, 2369, 231, 564, 488, 142, 332, 491, 446};
inline constexpr std::array<int, 10> articleLeeways = {10, 10, 15, 15, 15, 15, 10, 15, 15, 15};

inline bool nearItsLength(int article, const QString &body)
{
    const int length = articleLengths[std::size_t(article)];
    const int leeway = articleLeeways[std::size_t(article)];
    return body.length() * 100 >= length * (100 - leeway) && body.length() * 100 <= length * (100 + leeway);
}
