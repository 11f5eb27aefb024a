// The reference windows' layout: the program's controls at the program's places, in
// its fonts and colors, written out once for the bare window, made of the toolkit's
// classes, and for the plain window, made of Qt's own widgets.
#pragma once

#include "catalogue/catalogue.h"
#include "toolkit/appearance.h"
#include "toolkit/twips.h"

#include <QColor>
#include <QRect>
#include <QStringList>

#include <array>

namespace layout {

// The table as it reads, one string per row of cells, "-" for an empty column.
inline constexpr std::array<std::pair<int, const char *>, 9> grid = {{
    {480, "-  -  -  H  -  -  -  -  -  -  -  -  -  -  -  -  -  He"},
    {720, "Li Be -  -  -  -  -  -  -  -  -  -  B  C  N  O  F  Ne"},
    {960, "Na Mg -  -  -  -  -  -  -  -  -  -  Al Si P  S  Cl Ar"},
    {1200, "K  Ca Sc Ti V  Cr Mn Fe Co Ni Cu Zn Ga Ge As Se Br Kr"},
    {1440, "Rb Sr Y  Zr Nb Mo Tc Ru Rh Pd Ag Cd In Sn Sb Te I  Xe"},
    {1680, "Cs Ba La Hf Ta W  Re Os Ir Pt Au Hg Tl Pb Bi Po At Rn"},
    {1920, "Fr Ra Ac Rf Db Sg Bh Hs Mt"},
    {2280, "-  -  -  -  Ce Pr Nd Pm Sm Eu Gd Tb Dy Ho Er Tm Yb Lu"},
    {2520, "-  -  -  -  Th Pa U  Np Pu Am Cm Bk Cf Es Fm Md No Lr"},
}};

inline std::array<QRect, catalogueRows> cellPlaces()
{
    std::array<QRect, catalogueRows> places {};
    for (const auto &[top, row] : grid) {
        const QStringList symbols = QString::fromLatin1(row).split(u' ', Qt::SkipEmptyParts);
        for (int column = 0; column < symbols.size(); ++column)
            for (int index = 1; index <= lastElement; ++index)
                if (symbols[column] == catalogue[index].text(Field::symbol))
                    places[index] = TwipsRect {120 + 240 * column, top, 255, 255}.pixels();
    }
    return places;
}

enum class Kind { label, button, list, lineBox, lockedBox, shape };

// One control outside the table's cells: where it lies (in twips, in its frame or,
// with no frame, in the window), what it shows at start-up and in which font.
struct Control {
    Kind kind;
    const char *name;
    int frame; // -1 for the window itself
    TwipsRect place;
    const char *caption;
    bool shown;
    double points = 0; // 0 for the default font
    bool bold = false;
    bool centred = false;
    QColor color = {}; // a label's text or a shape's fill; none for the default
};

enum View { tableView, cardView, titlesView, articleView };

inline constexpr Control controls[] = {
    {Kind::list, "propertyList", tableView, {120, 3000, 2175, 315}, "Nome", true},
    {Kind::lineBox, "valueBox", tableView, {2400, 3000, 2055, 315}, "", true},
    {Kind::list, "comparisonList", tableView, {120, 3360, 1335, 315}, "Uguale a", false},
    {Kind::button, "resetButton", tableView, {1560, 3360, 735, 315}, "Azzera", true},
    {Kind::button, "searchButton", tableView, {2400, 3360, 735, 315}, "cerca", true},
    {Kind::label, "tableHint", tableView, {360, 3720, 3855, 375},
        "Seleziona un elemento per vederne le caratteristiche oppure attua una ricerca mirata", false, 0,
        false, true},
    {Kind::shape, "cardBackground", cardView, {120, 240, 4335, 3855}, "", true, 0, false, false,
        {0xFF, 0xFF, 0x00}},
    {Kind::label, "nameValue", cardView, {120, 240, 4215, 495}, "", true, 18, false, true},
    {Kind::label, "atomicNumberValue", cardView, {240, 840, 1815, 615}, "", true, 18, true, false,
        {0x01, 0x00, 0x00}},
    {Kind::label, "symbolValue", cardView, {240, 1440, 1815, 1215}, "", true, 24, true},
    {Kind::label, "atomicWeightValue", cardView, {240, 2640, 1815, 735}, "", true, 12},
    {Kind::label, "oxidationStatesValue", cardView, {240, 3360, 3975, 615}, "", true, 12, false, true},
    {Kind::label, "meltingPointValue", cardView, {2520, 840, 1935, 615}, "", true, 12},
    {Kind::label, "boilingPointValue", cardView, {2520, 1440, 1935, 615}, "", true, 12},
    {Kind::label, "ionisationEnergyValue", cardView, {2520, 2040, 1935, 615}, "", true, 12},
    {Kind::label, "electronegativityValue", cardView, {2520, 2640, 1935, 735}, "", true, 12},
    {Kind::label, "titles", titlesView, {120, 600, 3030, 240}, "La tavola periodica degli elementi", true,
        9.75},
    {Kind::label, "titles", titlesView, {120, 840, 645, 240}, "Periodi", true, 9.75},
    {Kind::label, "titles", titlesView, {120, 1080, 600, 240}, "Gruppi", true, 9.75},
    {Kind::label, "titles", titlesView, {120, 1320, 1995, 240}, "Elementi di transizione", true, 9.75},
    {Kind::label, "titles", titlesView, {120, 1560, 2880, 240}, "Serie dei lantanidi e degli attinidi", true,
        9.75},
    {Kind::label, "titles", titlesView, {120, 1800, 585, 240}, "Metalli", true, 9.75},
    {Kind::label, "titles", titlesView, {120, 2040, 1305, 240}, "Serie di attività", true, 9.75},
    {Kind::label, "titles", titlesView, {120, 2280, 2025, 240}, "Metalli allo stato nativo", true, 9.75},
    {Kind::label, "titles", titlesView, {120, 2520, 870, 240}, "Metalloidi", true, 9.75},
    {Kind::label, "titles", titlesView, {120, 2760, 570, 240}, "Leghe", true, 9.75},
    {Kind::label, "titlesHint", titlesView, {120, 3720, 4335, 255}, "", false, 0, false, true},
    {Kind::label, "articleTitle", articleView, {120, 240, 555, 240}, "Titolo", true, 9.75, false, false,
        {0xFF, 0x00, 0x00}},
    {Kind::lockedBox, "articleBox", articleView, {120, 480, 4335, 3615}, "", true},
    {Kind::button, "previousButton", -1, {120, 4320, 255, 255}, "<", false},
    {Kind::shape, "track", -1, {360, 4320, 4095, 255}, "", false, 0, false, false, {0xE0, 0xE0, 0xE0}},
    {Kind::shape, "thumb", -1, {360, 4320, 135, 255}, "", false, 0, false, false, {0x80, 0x80, 0x80}},
    {Kind::label, "makersMark", -1, {360, 4320, 4095, 255}, "Qvl", true, 0, false, true},
    {Kind::button, "nextButton", -1, {4440, 4320, 255, 255}, ">", false},
    {Kind::button, "backButton", -1, {120, 4680, 855, 255}, "Indietro", false},
    {Kind::button, "textsButton", -1, {3120, 4680, 855, 255}, "Testi", true},
    {Kind::button, "hintButton", -1, {3960, 4680, 735, 255}, "?", true},
    {Kind::button, "legendButton", -1, {3960, 4680, 735, 255}, "?", false},
};

struct FrameRow {
    View view;
    const char *name;
    const char *caption;
};

inline constexpr std::array<FrameRow, 4> frames = {{
    {tableView, "tableFrame", "Sistema periodico degli elementi"},
    {cardView, "cardFrame", "Elemento"},
    {titlesView, "titlesFrame", "Testi"},
    {articleView, "articleFrame", "Articolo"},
}};

inline constexpr QSize windowSize(twipsToPixels(4800), twipsToPixels(5010));
inline constexpr QRect framePlace = TwipsRect {120, 120, 4575, 4215}.pixels();
inline constexpr TwipsPoint separatorFrom {860, 1680};
inline constexpr TwipsPoint separatorTo {860, 2160};
inline constexpr int separatorWidth = 2; // in pixels
inline constexpr double captionPoints = 9.75;

} // namespace layout
