#include "card/cardview.h"

#include "card/cardlayout.h"
#include "catalogue/spoken.h"
#include "toolkit/announcer.h"
#include "toolkit/appearance.h"
#include "toolkit/keyreportingbutton.h"
#include "toolkit/label.h"
#include "toolkit/notetimer.h"
#include "toolkit/pushbutton.h"
#include "toolkit/shapes.h"
#include "toolkit/titledpanel.h"
#include "toolkit/twips.h"
#include "toolkit/widgetlook.h"
#include "toolkit/zoom.h"
#include "views/look.h"

#include <QFrame>
#include <QPushButton>

namespace {

// What a screen reader says of a value: the field it shows, as its tooltip names it,
// and the unit of a value that has one.
QString valueDescription(Field field)
{
    const QString name = fieldNames[int(field)].name.toString();
    const QString unit = unitInWords(field);
    return unit.isEmpty() ? name : QStringLiteral("%1, %2").arg(name, unit);
}

QString legendCaption(const CardField &field)
{
    const Measure *measure = fieldNames[int(field.field)].measure;
    const QString caption = field.legend.toString();
    return measure ? QStringLiteral("%1 (%2)").arg(caption, measure->written) : caption;
}

// The strip's buttons: "<" and ">" either side of the bar and the legend's "?" under
// its right end, with what a screen reader says of each.
struct StripButton {
    const char *name;
    QStringView text;
    TwipsRect place;
    QStringView accessibleName;
    QStringView description;
};

constexpr StripButton previousRow {"previousButton", u"<", previousButtonPlace, u"Elemento precedente",
    u"Mostra nella scheda l'elemento con il numero atomico precedente"};
constexpr StripButton nextRow {"nextButton", u">", nextButtonPlace, u"Elemento successivo",
    u"Mostra nella scheda l'elemento con il numero atomico successivo"};
constexpr StripButton legendRow {"legendButton", u"?", legendButtonPlace, u"Legenda della scheda",
    u"Mostra per quattro secondi, al posto dei valori, il nome di ogni campo della scheda"};

template<class Button = PushButton> Button *stripButton(QWidget *view, const StripButton &row)
{
    auto *button = new Button(row.text.toString(), view);
    button->setObjectName(QString::fromLatin1(row.name));
    button->setAccessibleName(row.accessibleName.toString());
    button->setAccessibleDescription(row.description.toString());
    return button;
}

} // namespace

CardView::CardView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("cardView"));
    cardFrame = new TitledPanel(this, "cardFrame", QStringLiteral("Elemento"), captionFont());
    cardBackground = filledBox(
        cardFrame, "cardBackground", categoryColor(Category::groups13To18), backgroundBorderColor);

    // Made after the background, so they lie on it; being transparent, they let its
    // color show around their text.
    for (const CardField &field : cardFields) {
        auto *value = new Label(cardFrame, field.objectName);
        value->setAlignment(field.look.alignment);
        value->setWordWrap(true);
        value->setToolTip(fieldNames[int(field.field)].name.toString());
        value->setAccessibleDescription(valueDescription(field.field));
        values[int(field.field)] = value;
    }
    values[int(Field::atomicNumber)]->setTextColor(atomicNumberInk);

    cardAnnouncer = new Announcer(this, "cardAnnouncer");
    legendTimer = new NoteTimer(this, "legendTimer", legendMs, cardAnnouncer);
    makeStrip();

    connect(previousButton, &KeyReportingButton::clicked, this, &CardView::stepBack);
    connect(nextButton, &QPushButton::clicked, this, &CardView::stepForward);
    // The release of a key on "<" steps forward: a key held there steps back once per
    // auto-repeat, and a key tapped that does not click leaves the row as it was.
    connect(previousButton, &KeyReportingButton::keyPressed, this, &CardView::keyStepBack);
    connect(previousButton, &KeyReportingButton::keyReleased, this, &CardView::keyStepForward);
    connect(legendButton, &QPushButton::clicked, this, &CardView::showLegend);
    connect(legendTimer, &QTimer::timeout, this, &CardView::hideLegend);

    zoomTo(fullSize);
    fill();
}

void CardView::zoomTo(int percent)
{
    resize(cardViewSize(percent));
    cardFrame->resize(viewFrameSize(percent));
    cardBackground->setGeometry(backgroundPlace.pixels(percent));
    for (const CardField &field : cardFields) {
        Label *value = values[int(field.field)];
        value->setGeometry(field.place.pixels(percent));
        value->setFont(programFont(
            legendShows ? field.look.legendPoints : field.look.points, field.look.bold, false, percent));
    }
    track->setGeometry(trackPlace.pixels(percent));
    thumb->setGeometry(thumbPlace.pixels(percent));
    moveThumb();
    previousButton->setGeometry(previousRow.place.pixels(percent));
    nextButton->setGeometry(nextRow.place.pixels(percent));
    legendButton->setGeometry(legendRow.place.pixels(percent));
}

// "<" and ">" lie over the ends of the bar, which they overlap by a pixel, so that a
// click there reaches the button.
void CardView::makeStrip()
{
    track = filledBox(this, "track", trackColor, trackColor);
    thumb = filledBox(this, "thumb", thumbColor);
    previousButton = stripButton<KeyReportingButton>(this, previousRow);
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
    emit elementShown(current);
    writeValues();
    setPaletteColor(cardBackground, QPalette::Window, categoryColor(catalogue[current].category));
}

void CardView::writeValues()
{
    for (int field = 0; field < fieldCount; ++field)
        values[field]->setText(catalogue[current].text(Field(field)));
}

void CardView::placeThumb()
{
    thumbRow = current;
    moveThumb();
}

// Worked out in whole twips, and only then turned into pixels.
void CardView::moveThumb()
{
    thumb->move(twipsToPixels(thumbOrigin + thumbStep * thumbRow, zoomOf(this)), thumb->y());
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
    legendShows = true;
    for (const CardField &field : cardFields) {
        values[int(field.field)]->setFontSize(field.look.legendPoints * zoomOf(this) / fullSize);
        values[int(field.field)]->setText(legendCaption(field));
    }
    legendTimer->show(legendInWords());
}

// Shows the element on the card at the timeout, which a step may have changed since
// the press.
void CardView::hideLegend()
{
    legendShows = false;
    for (const CardField &field : cardFields)
        values[int(field.field)]->setFontSize(field.look.points * zoomOf(this) / fullSize);
    writeValues();
}

// A key held on "<" steps back at each auto-repeat without a word: the element is told
// as the key is let go, and a screen reader hears only where the card has come to.
void CardView::announceElement()
{
    cardAnnouncer->announce(elementInWords(catalogue[current]));
}
