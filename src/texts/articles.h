// The ten reading texts, in the order of the list of titles. The three longest bodies
// are kept in pieces: each piece after the first begins with the blank that separates
// it from the piece before, so joining them adds nothing. The other bodies are a
// single piece. Everything is UTF-8.
// Why pieces: the long bodies were written as runs of whole sentences of at most about
// a thousand bytes, each a string of its own that can be read and mended apart, and
// they are kept as written; body() joins them once, when an article is opened.
#pragma once

#include <QString>

#include <array>
#include <span>
#include <string_view>

inline constexpr int articleCount = 10;

struct Article {
    std::string_view title;
    std::span<const std::string_view> pieces;

    QString body() const;
};

extern const std::array<Article, articleCount> articles;
