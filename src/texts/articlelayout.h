// Where the article view puts the title and the box, and the title's colour.
#pragma once

#include "toolkit/twips.h"

#include <QColor>

// In twips: the title over the box, which sizes itself to its text, and the box.
struct ArticleLayout {
    TwipsPoint title;
    TwipsRect box;
};

inline constexpr ArticleLayout articleLayout {{120, 240}, {120, 480, 4335, 3615}};
inline constexpr QColor titleRed(0xFF, 0x00, 0x00);
