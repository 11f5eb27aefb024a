// The bodies of the ten articles, in UTF-8, one per title and in the titles' order.
// The three longest are kept in pieces that the article view puts together: each
// piece after the first begins with the blank that separates it from the piece before,
// so joining them adds nothing. The other bodies are a single piece.
#pragma once

#include <span>
#include <string_view>

inline constexpr int articleCount = 10;

std::span<const std::string_view> bodyPieces(int article);
