// Where the element card puts its values and its strip, and in which fonts and
// colours.
#pragma once

#include "catalogue/catalogue.h"
#include "toolkit/twips.h"

#include <QColor>
#include <QRect>
#include <QStringView>

#include <array>

inline constexpr Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
inline constexpr Qt::Alignment flushLeft = Qt::AlignLeft | Qt::AlignTop;

// How a value label looks: its size in points, with the value and with the legend,
// its weight and its alignment. The legend's captions are longer than the values, so
// the two large labels shrink while it shows, and so does the legend's widest line,
// "(secondo Pauling)", a little, to end short of the card's border at every density.
struct CardLook {
    double points;
    double legendPoints;
    bool bold;
    Qt::Alignment alignment;
};

inline constexpr CardLook nameLook {18, 18, false, centred};
inline constexpr CardLook numberLook {18, 12, true, flushLeft};
inline constexpr CardLook symbolLook {24, 18, true, flushLeft};
inline constexpr CardLook valueLook {12, 12, false, flushLeft};
inline constexpr CardLook centredValueLook {12, 12, false, centred};
inline constexpr CardLook paulingLook {12, 11.25, false, flushLeft};

// One value label of the card: the field it shows, its place, its look and the
// field's name as the legend shows it, before its unit. Its tooltip is the name of
// the field it shows.
struct CardField {
    Field field;
    const char *objectName;
    TwipsRect place;
    CardLook look;
    QStringView legend;
};

inline constexpr std::array<CardField, fieldCount> cardFields = {{
    {Field::name, "nameValue", {120, 240, 4215, 495}, nameLook, u"-Nome"},
    {Field::atomicNumber, "atomicNumberValue", {240, 840, 1815, 615}, numberLook, u"-Numero atomico"},
    {Field::symbol, "symbolValue", {240, 1440, 1815, 1215}, symbolLook, u"-Simbolo"},
    {Field::atomicWeight, "atomicWeightValue", {240, 2640, 1815, 735}, valueLook, u"-Peso atomico"},
    {Field::oxidationStates, "oxidationStatesValue", {240, 3360, 3975, 615}, centredValueLook,
        u"-Numeri di ossidazione"},
    {Field::meltingPoint, "meltingPointValue", {2520, 840, 1935, 615}, valueLook, u"-Temperatura di fusione"},
    {Field::boilingPoint, "boilingPointValue", {2520, 1440, 1935, 615}, valueLook,
        u"-Temperatura di ebollizione"},
    {Field::ionisationEnergy, "ionisationEnergyValue", {2520, 2040, 1935, 615}, valueLook,
        u"-Energia di ioniz- zazione"},
    {Field::electronegativity, "electronegativityValue", {2520, 2640, 1935, 735}, paulingLook,
        u"-Elettronegatività"},
}};

static_assert(inFieldOrder(cardFields));

// The card's atomic number has a fixed color of its own, where the other values take
// the palette's text color: a change of palette leaves it as it is. It is one step of
// red off black, so that it never reads as the default and yet looks black.
inline constexpr QColor atomicNumberInk(0x01, 0x00, 0x00);
// The bar's left edge in twips, where the thumb of row 0 stands; it moves one step
// further right per row.
inline constexpr int thumbOrigin = 240;
inline constexpr int thumbStep = 36;

// In twips, on the frame: the background.
inline constexpr TwipsRect backgroundPlace {120, 240, 4335, 3855};
// In twips, on the view, the strip under the frame: the position bar's track with
// "<" and ">" either side of it, the thumb on the track, and the legend's "?" under
// its right end, whose bottom right corner is the view's.
inline constexpr TwipsRect previousButtonPlace {0, 4200, 255, 255};
inline constexpr TwipsRect trackPlace {240, 4200, 4095, 255};
inline constexpr TwipsRect nextButtonPlace {4320, 4200, 255, 255};
inline constexpr TwipsRect thumbPlace {thumbOrigin, 4200, 135, 255};
inline constexpr TwipsRect legendButtonPlace {3840, 4560, 735, 255};

// The view's size at a zoom, in pixels.
constexpr QSize cardViewSize(int percent)
{
    const QRect legend = legendButtonPlace.pixels(percent);
    return QSize(legend.right() + 1, legend.bottom() + 1);
}

// The background's border, and the position bar's track and thumb.
inline constexpr QColor backgroundBorderColor(0x00, 0x00, 0x00);
inline constexpr QColor trackColor(0xE0, 0xE0, 0xE0);
inline constexpr QColor thumbColor(0x80, 0x80, 0x80);
