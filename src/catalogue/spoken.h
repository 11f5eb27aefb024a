// What a screen reader says of the card: the element it shows and its legend, in
// words that read well aloud, where the card itself shows captions made for the eye.
#pragma once

#include "catalogue/catalogue.h"

#include <QString>

// Each value after its field, with its unit: "ferro, numero atomico 26, simbolo Fe,
// peso atomico 55,85, numeri di ossidazione +2 +3, temperatura di fusione 1535 gradi
// Celsius, ...". A value that is not given is said so.
QString elementInWords(const Element &element);

// The fields in the order the legend shows them, each with its unit or its scale.
QString legendInWords();

// The unit a field's values are measured in, in words ("in gradi Celsius"); empty for
// a field whose values have no unit.
QString unitInWords(Field field);
