#include "card/cardview.h"

#include "catalogue/spoken.h"
#include "toolkit/announcer.h"
#include "toolkit/appearance.h"
#include "toolkit/colorbox.h"
#include "toolkit/keyreportingbutton.h"
#include "toolkit/label.h"
#include "toolkit/timer.h"
#include "toolkit/titledpanel.h"
#include "toolkit/twips.h"

namespace {

constexpr Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
constexpr Qt::Alignment flushLeft = Qt::AlignLeft | Qt::AlignTop;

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

constexpr CardLook nameLook {18, 18, false, centred};
constexpr CardLook numberLook {18, 12, true, flushLeft};
constexpr CardLook symbolLook {24, 18, true, flushLeft};
constexpr CardLook valueLook {12, 12, false, flushLeft};
constexpr CardLook centredValueLook {12, 12, false, centred};
constexpr CardLook paulingLook {12, 11.25, false, flushLeft};

// One value label of the card: the field it shows, its place, its look and what the
// legend shows in it. Its tooltip is the name of the field it shows.
struct CardField {
    Field field;
    const char *objectName;
    TwipsRect place;
    CardLook look;
    QStringView legend;
};

using enum Field;

constexpr std::array<CardField, fieldCount> cardFields = {{
    {name, "nameValue", {120, 240, 4215, 495}, nameLook, u"-Nome"},
    {atomicNumber, "atomicNumberValue", {240, 840, 1815, 615}, numberLook, u"-Numero atomico"},
    {symbol, "symbolValue", {240, 1440, 1815, 1215}, symbolLook, u"-Simbolo"},
    {atomicWeight, "atomicWeightValue", {240, 2640, 1815, 735}, valueLook, u"-Peso atomico (u)"},
    {oxidationStates, "oxidationStatesValue", {240, 3360, 3975, 615}, centredValueLook,
        u"-Numeri di ossidazione"},
    {meltingPoint, "meltingPointValue", {2520, 840, 1935, 615}, valueLook, u"-Temperatura di fusione (°C)"},
    {boilingPoint, "boilingPointValue", {2520, 1440, 1935, 615}, valueLook,
        u"-Temperatura di ebollizione (°C)"},
    {ionisationEnergy, "ionisationEnergyValue", {2520, 2040, 1935, 615}, valueLook,
        u"-Energia di ioniz- zazione (kJ/mol)"},
    {electronegativity, "electronegativityValue", {2520, 2640, 1935, 735}, paulingLook,
        u"-Elettronegatività (secondo Pauling)"},
}};

static_assert(inFieldOrder(cardFields));

// The card's atomic number has a fixed color of its own, where the other values take
// the palette's text color: a change of palette leaves it as it is. It is one step of
// red off black, so that it never reads as the default and yet looks black.
constexpr QColor atomicNumberInk(0x01, 0x00, 0x00);
// How long the legend shows, in milliseconds.
constexpr int legendMs = 4000;

// The bar's left edge in twips, where the thumb of row 0 stands; it moves one step
// further right per row.
constexpr int thumbOrigin = 240;
constexpr int thumbStep = 36;

// In twips, on the frame: the background.
constexpr TwipsRect backgroundPlace {120, 240, 4335, 3855};
// In twips, on the view: the thumb.
constexpr TwipsRect thumbPlace {thumbOrigin, 4200, 135, 255};

// The strip's buttons: "<" and ">" either side of the bar and the legend's "?" under
// its right end, with what a screen reader says of each.
struct StripButton {
    const char *name;
    QStringView text;
    QRect place;
    QStringView accessibleName;
    QStringView description;
};

constexpr StripButton previousRow {"previousButton", u"<", TwipsRect {0, 4200, 255, 255}.pixels(),
    u"Elemento precedente", u"Mostra nella scheda l'elemento con il numero atomico precedente"};
constexpr StripButton nextRow {"nextButton", u">", TwipsRect {4320, 4200, 255, 255}.pixels(),
    u"Elemento successivo", u"Mostra nella scheda l'elemento con il numero atomico successivo"};
constexpr StripButton legendRow {"legendButton", u"?", CardView::legendButtonPlace, u"Legenda della scheda",
    u"Mostra per quattro secondi, al posto dei valori, il nome di ogni campo della scheda"};

KeyReportingButton *stripButton(QWidget *view, const StripButton &row)
{
    auto *button = new KeyReportingButton(view, row.name, row.text.toString());
    button->setGeometry(row.place);
    button->setAccessibleName(row.accessibleName.toString());
    button->setAccessibleDescription(row.description.toString());
    return button;
}

} // namespace

CardView::CardView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("cardView"));
    resize(legendButtonPlace.right() + 1, legendButtonPlace.bottom() + 1);
    auto *frame = new TitledPanel(this, "cardFrame", QStringLiteral("Elemento"), captionFont());
    frame->resize(viewFrameSize);
    background = new ColorBox(frame, "cardBackground", categoryColor(Category::groups13To18));
    background->setBorderColor(Qt::black);
    background->setGeometry(backgroundPlace.pixels());

    // Made after the background, so they lie on it; being transparent, they let its
    // color show around their text.
    for (const CardField &field : cardFields) {
        auto *value = new Label(frame, field.objectName);
        value->setGeometry(field.place.pixels());
        value->setFont(programFont(field.look.points, field.look.bold));
        value->setAlignment(field.look.alignment);
        value->setWordWrap(true);
        value->setToolTip(fieldNames[int(field.field)].name.toString());
        values[int(field.field)] = value;
    }
    values[int(Field::atomicNumber)]->setTextColor(atomicNumberInk);

    legendTimer = new Timer(this, "legendTimer", legendMs);
    announcer = new Announcer(this, "cardAnnouncer");
    makeStrip();

    connect(previousButton, &KeyReportingButton::clicked, this, &CardView::stepBack);
    connect(nextButton, &KeyReportingButton::clicked, this, &CardView::stepForward);
    // The release of a key on "<" steps forward: a key held there steps back once per
    // auto-repeat, and a key tapped that does not click leaves the row as it was.
    connect(previousButton, &KeyReportingButton::keyPressed, this, &CardView::keyStepBack);
    connect(previousButton, &KeyReportingButton::keyReleased, this, &CardView::keyStepForward);
    connect(legendButton, &KeyReportingButton::clicked, this, &CardView::showLegend);
    connect(legendTimer, &Timer::timeout, this, &CardView::hideLegend);

    fill();
}

// "<" and ">" lie over the ends of the bar, which they overlap by a pixel, so that a
// click there reaches the button.
void CardView::makeStrip()
{
    track = new ColorBox(this, "track", QColor(0xE0, 0xE0, 0xE0));
    track->setBorderColor(QColor(0xE0, 0xE0, 0xE0));
    track->setGeometry(trackPlace);
    thumb = new ColorBox(this, "thumb", QColor(0x80, 0x80, 0x80));
    thumb->setGeometry(thumbPlace.pixels());
    previousButton = stripButton(this, previousRow);
    nextButton = stripButton(this, nextRow);
    legendButton = stripButton(this, legendRow);
}

QList<QWidget *> CardView::tabOrder() const
{
    return {previousButton, nextButton, legendButton};
}

void CardView::open(int element)
{
    current = element;
    fill();
    placeThumb();
    announceElement();
}

void CardView::fill()
{
    writeValues();
    background->setFillColor(categoryColor(catalogue[current].category));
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
    thumb->move(twipsToPixels(thumbOrigin + thumbStep * current), thumb->y());
}

void CardView::stepBack()
{
    if (current > 1)
        --current;
    fill();
    placeThumb();
    announceElement();
}

void CardView::stepForward()
{
    if (current < lastElement)
        ++current;
    fill();
    placeThumb();
    announceElement();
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
    announceElement();
}

void CardView::showLegend()
{
    legendTimer->startIfIdle();
    for (const CardField &field : cardFields) {
        values[int(field.field)]->setFontSize(field.look.legendPoints);
        values[int(field.field)]->setText(field.legend.toString());
    }
    announcer->announce(legendInWords());
}

// Shows the element on the card at the timeout, which a step may have changed since
// the press.
void CardView::hideLegend()
{
    for (const CardField &field : cardFields)
        values[int(field.field)]->setFontSize(field.look.points);
    writeValues();
    legendTimer->stop();
}

// A key held on "<" steps back at each auto-repeat without a word: the element is told
// as the key is let go, and a screen reader hears only where the card has come to.
void CardView::announceElement()
{
    announcer->announce(elementInWords(catalogue[current]));
}
