// The element card: nine property texts of one catalogue row over a background in
// the row's category colour, the "<" and ">" steps through the rows, and the thumb
// of the position bar that marks the row's place.

#include "window/form1.h"

#include "window/appearance.h"
#include "window/commandbutton.h"
#include "window/frame.h"
#include "window/label.h"
#include "window/shape.h"
#include "window/twips.h"

namespace {

constexpr Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
constexpr Qt::Alignment flushLeft = Qt::AlignLeft | Qt::AlignTop;

} // namespace

const std::array<Form1::CardField, textColumns> Form1::cardFields = {{
    {&Form1::tnome, "tnome", twips(120, 240, 4215, 495), 18, false, centred, "Nome", Colonna::nome},
    {&Form1::tnumeroatomico, "tnumeroatomico", twips(240, 840, 1815, 615), 18, true, flushLeft,
        "Numero atomico", Colonna::numeroatomico},
    {&Form1::tsimbolo, "tsimbolo", twips(240, 1440, 1815, 1215), 24, true, flushLeft, "Simbolo",
        Colonna::simbolo},
    {&Form1::tpesoatomico, "tpesoatomico", twips(240, 2640, 1815, 735), 12, false, flushLeft, "Peso atomico",
        Colonna::pesoatomico},
    {&Form1::tnumeridiossidazione, "tnumeridiossidazione", twips(240, 3360, 3975, 615), 12, false, centred,
        "Numeri di ossidazione", Colonna::numeridiossidazione},
    {&Form1::ttemperaturadifusione, "ttemperaturadifusione", twips(2520, 840, 1935, 615), 12, false,
        flushLeft, "Temperatura di fusione", Colonna::temperaturadifusione},
    {&Form1::ttemperaturadiebollizione, "ttemperaturadiebollizione", twips(2520, 1440, 1935, 615), 12, false,
        flushLeft, "Temperatura di ebollizione", Colonna::temperaturadiebollizione},
    {&Form1::tenergiadiionizzazione, "tenergiadiionizzazione", twips(2520, 2040, 1935, 615), 12, false,
        flushLeft, "Energia di ionizzazione", Colonna::energiadiionizzazione},
    {&Form1::telettronegatività, "telettronegatività", twips(2520, 2640, 1935, 735), 12, false, flushLeft,
        "Elettronegatività", Colonna::elettronegativita},
}};

void Form1::buildCard()
{
    sfondo = new ui::Shape(elemento, "sfondo", QColor(0xFF, 0xFF, 0x00));
    sfondo->setBorderColor(Qt::black);
    sfondo->setTwipsGeometry(120, 240, 4335, 3855);

    // Made after the background, so they lie on it; being transparent, they let its
    // colour show around their text.
    for (const CardField &campo : cardFields) {
        auto *etichetta = new ui::Label(elemento, campo.name);
        etichetta->setGeometry(campo.place);
        etichetta->setFont(msSansSerif(campo.points, campo.bold));
        etichetta->setAlignment(campo.alignment);
        etichetta->setWordWrap(true);
        etichetta->setToolTip(QString::fromUtf8(campo.toolTip));
        this->*campo.label = etichetta;
    }
    tnumeroatomico->setForeColor(QColor(0x01, 0x00, 0x00));

    connect(indietro, &ui::CommandButton::clicked, this, &Form1::indietro_Click);
    connect(avanti, &ui::CommandButton::clicked, this, &Form1::avanti_Click);
    connect(indietro, &ui::CommandButton::keyDown, this, &Form1::indietro_KeyDown);
    connect(indietro, &ui::CommandButton::keyUp, this, &Form1::indietro_KeyUp);
}

void Form1::riempi()
{
    writeValues();
    const Riga &riga = catalogo[corrente];
    if (riga.categoria == 1)
        sfondo->setBackColor(col1->backColor());
    if (riga.categoria == 2)
        sfondo->setBackColor(col2->backColor());
    if (riga.categoria == 3)
        sfondo->setBackColor(col3->backColor());
    if (riga.categoria == 4)
        sfondo->setBackColor(col4->backColor());
}

// The nine texts of row `corrente`, as the catalogue stores them.
void Form1::writeValues()
{
    const Riga &riga = catalogo[corrente];
    for (const CardField &campo : cardFields)
        (this->*campo.label)->setCaption(QString::fromLatin1(riga[campo.colonna]));
}

// Worked out in whole twips, and only then turned into pixels.
void Form1::placeThumb()
{
    barra2->setLeft(origine + passo * corrente);
}

void Form1::indietro_Click()
{
    if (corrente > 1)
        --corrente;
    riempi();
    placeThumb();
}

void Form1::avanti_Click()
{
    if (corrente < lastElement)
        ++corrente;
    riempi();
    placeThumb();
}

// Held down, the key steps back once more at every auto-repeat, as far as the
// fictional row 0; the thumb stays where the last click put it.
void Form1::indietro_KeyDown()
{
    if (corrente > 0) {
        --corrente;
        riempi();
    }
}

void Form1::indietro_KeyUp()
{
    if (corrente < lastElement)
        ++corrente;
    riempi();
}
