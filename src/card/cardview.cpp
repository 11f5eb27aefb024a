#include "card/cardview.h"

#include "catalogue/colours.h"
#include "toolkit/appearance.h"
#include "toolkit/frame.h"
#include "toolkit/keyreportingbutton.h"
#include "toolkit/label.h"
#include "toolkit/shape.h"
#include "toolkit/timer.h"
#include "toolkit/twips.h"

namespace {

constexpr Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
constexpr Qt::Alignment flushLeft = Qt::AlignLeft | Qt::AlignTop;

// One value label of the card: its place, its look and what the legend shows in it.
// Its tooltip is the name of the field it shows.
struct CardField {
    const char *objectName;
    QRect place;
    double points;
    bool bold;
    Qt::Alignment alignment;
    QStringView legend;
};

// In field order.
constexpr std::array<CardField, fieldCount> cardFields = {{
    {"nameValue", twipsToPixels(120, 240, 4215, 495), 18, false, centred, u"-Nome"},
    {"atomicNumberValue", twipsToPixels(240, 840, 1815, 615), 18, true, flushLeft, u"-Numero atomico"},
    {"symbolValue", twipsToPixels(240, 1440, 1815, 1215), 24, true, flushLeft, u"-Simbolo"},
    {"atomicWeightValue", twipsToPixels(240, 2640, 1815, 735), 12, false, flushLeft, u"-Peso atomico (u)"},
    {"oxidationStatesValue", twipsToPixels(240, 3360, 3975, 615), 12, false, centred,
        u"-Numeri di ossidazione"},
    {"meltingPointValue", twipsToPixels(2520, 840, 1935, 615), 12, false, flushLeft,
        u"-Temperatura di fusione (°C)"},
    {"boilingPointValue", twipsToPixels(2520, 1440, 1935, 615), 12, false, flushLeft,
        u"-Temperatura di ebollizione (°C)"},
    {"ionisationEnergyValue", twipsToPixels(2520, 2040, 1935, 615), 12, false, flushLeft,
        u"-Energia di ioniz- zazione (Kj/mol)"},
    {"electronegativityValue", twipsToPixels(2520, 2640, 1935, 735), 12, false, flushLeft,
        u"-Elettronegatività (secondo Pauling)"},
}};

// The legend's captions are longer than the values, so the two large labels shrink
// while it shows.
constexpr double atomicNumberPoints = 18;
constexpr double symbolPoints = 24;
constexpr double atomicNumberLegendPoints = 12;
constexpr double symbolLegendPoints = 18;

// The thumb's left edge in twips is the origin plus one step per row.
constexpr int thumbOrigin = 360;
constexpr int thumbStep = 36;

} // namespace

CardView::CardView(ui::Frame *frame, const Strip &strip)
    : QObject(frame)
    , strip(strip)
{
    background = new ui::Shape(frame, "cardBackground", categoryColour(Category::groups13To18));
    background->setBorderColour(Qt::black);
    background->setGeometry(twipsToPixels(120, 240, 4335, 3855));

    // Made after the background, so they lie on it; being transparent, they let its
    // colour show around their text.
    for (int field = 0; field < fieldCount; ++field) {
        const CardField &layout = cardFields[field];
        auto *value = new ui::Label(frame, layout.objectName);
        value->setGeometry(layout.place);
        value->setFont(programFont(layout.points, layout.bold));
        value->setAlignment(layout.alignment);
        value->setWordWrap(true);
        value->setToolTip(fieldNames[field].name.toString());
        values[field] = value;
    }
    values[int(Field::atomicNumber)]->setTextColour(atomicNumberInk);

    legendTimer = new ui::Timer(this, "legendTimer", legendMs);

    connect(strip.previousButton, &ui::KeyReportingButton::clicked, this, &CardView::stepBack);
    connect(strip.nextButton, &ui::KeyReportingButton::clicked, this, &CardView::stepForward);
    connect(strip.previousButton, &ui::KeyReportingButton::keyDown, this, &CardView::keyStepBack);
    connect(strip.previousButton, &ui::KeyReportingButton::keyUp, this, &CardView::keyStepForward);
    connect(strip.legendButton, &ui::KeyReportingButton::clicked, this, &CardView::showLegend);
    connect(legendTimer, &ui::Timer::timeout, this, &CardView::hideLegend);

    fill();
}

void CardView::open(int element)
{
    current = element;
    fill();
    placeThumb();
}

void CardView::fill()
{
    writeValues();
    background->setFillColour(categoryColour(catalogue[current].category));
}

// The nine texts of the current row, as the catalogue stores them.
void CardView::writeValues()
{
    for (int field = 0; field < fieldCount; ++field)
        values[field]->setText(catalogue[current].text(Field(field)));
}

// Worked out in whole twips, and only then turned into pixels.
void CardView::placeThumb()
{
    strip.thumb->move(twipsToPixels(thumbOrigin + thumbStep * current), strip.thumb->y());
}

void CardView::stepBack()
{
    if (current > 1)
        --current;
    fill();
    placeThumb();
}

void CardView::stepForward()
{
    if (current < lastElement)
        ++current;
    fill();
    placeThumb();
}

// Held down, a key on "<" steps back once more at every auto-repeat, as far as the
// fictional row 0; the thumb stays where the last click put it.
void CardView::keyStepBack()
{
    if (current > 0) {
        --current;
        fill();
    }
}

void CardView::keyStepForward()
{
    if (current < lastElement)
        ++current;
    fill();
}

void CardView::showLegend()
{
    legendTimer->start();
    values[int(Field::atomicNumber)]->setFontSize(atomicNumberLegendPoints);
    values[int(Field::symbol)]->setFontSize(symbolLegendPoints);
    for (int field = 0; field < fieldCount; ++field)
        values[field]->setText(cardFields[field].legend.toString());
}

// Shows the element on the card at the tick, which a step may have changed since the
// press.
void CardView::hideLegend()
{
    values[int(Field::atomicNumber)]->setFontSize(atomicNumberPoints);
    values[int(Field::symbol)]->setFontSize(symbolPoints);
    writeValues();
    legendTimer->stop();
}
