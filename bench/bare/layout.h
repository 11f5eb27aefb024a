// The reference windows' layout: the program's controls, each on the control that
// holds it in the program and at its place, in its font and colours, with what it
// shows at start-up; for the bare window, made of the toolkit's classes, and for the
// plain window, made of Qt's own widgets. The places, fonts and colours are read from
// the views' own layout tables; what is written here is which control lies on which,
// of what kind it is and its text (tst_bare_layout holds them to the program's).
#pragma once

#include "card/cardlayout.h"
#include "catalogue/catalogue.h"
#include "search/searchlayout.h"
#include "table/tablelayout.h"
#include "texts/articlelayout.h"
#include "texts/titleslayout.h"
#include "toolkit/appearance.h"
#include "views/look.h"
#include "window/windowlayout.h"

#include <QColor>
#include <QRect>
#include <QWidget>

#include <algorithm>
#include <array>

namespace layout {

// The window and the controls that hold others, in the order they are made in.
enum Holder { window, tableFrame, searchPanel, cardView, cardFrame, titlesFrame, articleFrame, holderCount };

// A holder with a caption is a frame, drawn with its caption; the others are plain.
struct HolderRow {
    Holder holder;
    Holder parent;
    const char *name;
    QRect place;
    const char *caption;
    bool shown;
};

inline constexpr QRect viewPlace(windowLayout.views.pixels(), viewFrameSize());

inline constexpr std::array<HolderRow, holderCount - 1> holders = {{
    {tableFrame, window, "tableFrame", viewPlace, "Sistema periodico degli elementi", true},
    {searchPanel, tableFrame, "searchPanel", searchLayout.panel.pixels(), nullptr, true},
    {cardView, window, "cardView", QRect(windowLayout.views.pixels(), cardViewSize(fullSize)), nullptr,
        false},
    {cardFrame, cardView, "cardFrame", QRect(QPoint(0, 0), viewFrameSize()), "Elemento", true},
    {titlesFrame, window, "titlesFrame", viewPlace, "Testi", false},
    {articleFrame, window, "articleFrame", viewPlace, "Articolo", false},
}};

enum class Kind { label, note, button, list, lineBox, lockedBox, shape };

// One control besides the table's cells and the titles: on which holder it lies, its
// place there in pixels (a label with no size is as large as its text), what it
// shows at start-up and how.
struct Control {
    Kind kind = Kind::label;
    const char *name = "";
    Holder holder = window;
    QRect place;
    const char *caption = "";
    bool shown = true;
    double points = defaultPoints;
    bool bold = false;
    Qt::Alignment alignment = {}; // none for the widget's own
    bool wrapped = false;
    QColor color = {}; // a label's text or a shape's fill; none for the default
    QColor border = {}; // a shape's
};

// The card's values, as the card lays them out; they show no value here.
constexpr Control value(const CardField &field)
{
    return {Kind::label, field.objectName, cardFrame, field.place.pixels(), "", true, field.look.points,
        field.look.bold, field.look.alignment, true,
        field.field == Field::atomicNumber ? atomicNumberInk : QColor()};
}

// In the order the program makes them: the card's values after its background, on
// which they lie.
inline constexpr auto controls = [] {
    constexpr std::array<Control, 7> before = {{
        {Kind::note, "tableHint", tableFrame, tableLayout.hint.pixels(),
            "Seleziona un elemento per vederne le caratteristiche oppure attua una ricerca mirata. Zoom: "
            "Ctrl++ Ctrl+-",
            false},
        {Kind::list, "propertyList", searchPanel, searchLayout.propertyList.pixels(), "Nome"},
        {Kind::lineBox, "valueBox", searchPanel, searchLayout.valueBox.pixels()},
        {Kind::list, "comparisonList", searchPanel, searchLayout.comparisonList.pixels(), "Uguale a", false},
        {Kind::button, "resetButton", searchPanel, searchLayout.resetButton.pixels(), "Azzera"},
        {Kind::button, "searchButton", searchPanel, searchLayout.searchButton.pixels(), "cerca"},
        {.kind = Kind::shape,
            .name = "cardBackground",
            .holder = cardFrame,
            .place = backgroundPlace.pixels(),
            .color = categoryColor(catalogue[1].category),
            .border = backgroundBorderColor},
    }};
    constexpr std::array<Control, 12> after = {{
        {.kind = Kind::shape,
            .name = "track",
            .holder = cardView,
            .place = trackPlace.pixels(),
            .color = trackColor,
            .border = trackColor},
        {.kind = Kind::shape,
            .name = "thumb",
            .holder = cardView,
            .place = thumbPlace.pixels(),
            .color = thumbColor},
        {Kind::button, "previousButton", cardView, previousButtonPlace.pixels(), "<"},
        {Kind::button, "nextButton", cardView, nextButtonPlace.pixels(), ">"},
        {Kind::button, "legendButton", cardView, legendButtonPlace.pixels(), "?"},
        {Kind::note, "titlesHint", titlesFrame, titlesLayout.hint.pixels(), "", false},
        {.kind = Kind::label,
            .name = "articleTitle",
            .holder = articleFrame,
            .place = QRect(articleLayout.title.pixels(), QSize()),
            .caption = "Titolo",
            .points = captionPoints,
            .color = titleRed},
        {Kind::lockedBox, "articleBox", articleFrame, articleLayout.box.pixels()},
        {Kind::button, "backButton", window, windowLayout.backButton.pixels(), "Indietro", false},
        {Kind::button, "textsButton", window, windowLayout.textsButton.pixels(), "Testi"},
        {Kind::button, "hintButton", window,
            legendButtonPlace.pixels().translated(windowLayout.views.pixels()), "?"},
        {.kind = Kind::label,
            .name = "makersMark",
            .place = trackPlace.pixels().translated(windowLayout.views.pixels()),
            .caption = "Qvl",
            .alignment = Qt::AlignCenter},
    }};
    std::array<Control, before.size() + fieldCount + after.size()> all {};
    auto *next = std::copy(before.begin(), before.end(), all.begin());
    for (const CardField &field : cardFields)
        *next++ = value(field);
    std::copy(after.begin(), after.end(), next);
    return all;
}();

// Puts a control at its place; one with no size there is as large as its text.
inline void putAt(QWidget *control, const QRect &place)
{
    if (place.isEmpty()) {
        control->move(place.topLeft());
        control->adjustSize();
    } else {
        control->setGeometry(place);
    }
}

} // namespace layout
