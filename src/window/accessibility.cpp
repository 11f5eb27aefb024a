// What a screen reader says of the window: each cell names its element and tells
// whether the search has marked it, each button says what it does, and the lists and
// the boxes say what they hold. Only accessible names and descriptions are set here,
// and nothing of them is drawn. The card's labels need nothing of their own: they are
// read as the values they show, described by their tooltips, which name the fields.

#include "window/form1.h"

#include "window/combobox.h"
#include "window/commandbutton.h"
#include "window/frame.h"
#include "window/label.h"
#include "window/textbox.h"

#include <QLabel>
#include <QLineEdit>

namespace {

const QString markedDescription = QStringLiteral("Evidenziato dalla ricerca");
const QString unmarkedDescription = QStringLiteral("Non evidenziato dalla ricerca");

// "Ferro (Fe), numero atomico 26": the element's name first, as a reader wants it,
// and the symbol the cell shows, by which a sighted helper points to it.
QString cellName(const Riga &riga)
{
    QString nome = QString::fromLatin1(riga[Colonna::nome]);
    nome[0] = nome[0].toUpper();
    return QStringLiteral("%1 (%2), numero atomico %3")
        .arg(
            nome, QLatin1StringView(riga[Colonna::simbolo]), QLatin1StringView(riga[Colonna::numeroatomico]));
}

// On Linux a list reads out its text as its name and takes its name from the label
// whose buddy it is. No label is drawn beside these lists, so theirs stay hidden.
void labelHidden(ui::ComboBox *list, const QString &name)
{
    auto *label = new QLabel(name, list->parentWidget());
    label->setObjectName(list->objectName() + QStringLiteral("Label"));
    label->setBuddy(list);
    label->hide();
    // The edit field is what is read out while the list has the focus.
    list->lineEdit()->setAccessibleName(name);
}

void describe(QWidget *control, const QString &name, const QString &description = QString())
{
    control->setAccessibleName(name);
    if (!description.isEmpty())
        control->setAccessibleDescription(description);
}

} // namespace

void Form1::buildAccessibility()
{
    // A frame draws its caption itself, where no reader finds it.
    for (ui::Frame *vista : {sistema, elemento, testi, articoli})
        vista->setAccessibleName(vista->caption());

    for (int indice = 1; indice <= lastElement; ++indice) {
        Label1[indice]->setAccessibleName(cellName(catalogueData[indice]));
        describeCell(indice);
    }

    labelHidden(sceglicerca, QStringLiteral("Proprietà da cercare"));
    labelHidden(mum, QStringLiteral("Tipo di confronto"));
    describe(testocerca, QStringLiteral("Valore da cercare"));
    describe(tastocerca, QStringLiteral("Cerca nella tavola"),
        QStringLiteral("Evidenzia nella tavola gli elementi che soddisfano la ricerca"));
    describe(Command2, QStringLiteral("Azzera la ricerca"),
        QStringLiteral("Toglie l'evidenziazione a tutti gli elementi e cancella il valore da cercare"));

    describe(indietro, QStringLiteral("Elemento precedente"),
        QStringLiteral("Mostra nella scheda l'elemento con il numero atomico precedente"));
    describe(avanti, QStringLiteral("Elemento successivo"),
        QStringLiteral("Mostra nella scheda l'elemento con il numero atomico successivo"));
    describe(dom2, QStringLiteral("Suggerimento su questa schermata"),
        QStringLiteral("Mostra per qualche secondo un suggerimento sull'uso della schermata"));
    describe(dom, QStringLiteral("Legenda della scheda"),
        QStringLiteral(
            "Mostra per quattro secondi, al posto dei valori, il nome di ogni campo della scheda"));

    describe(Testox, QStringLiteral("Testo dell'articolo"));
}

// Called whenever the search or "Azzera" changes the cell's look; a description
// that stays as it was is not announced again.
void Form1::describeCell(int indice)
{
    ui::Label *cella = Label1[indice];
    const bool marked = cella->bold() == grass->bold() && cella->foreColor() == grass->foreColor();
    const QString &description = marked ? markedDescription : unmarkedDescription;
    if (cella->accessibleDescription() != description)
        cella->setAccessibleDescription(description);
}

// "Indietro" leads back to where the view came from, and `bottonetesti` reads
// "Testi" on the table and "Tavola" on the titles.
void Form1::nameViewButtons(Vista vista)
{
    switch (vista) {
    case Vista::tabella:
        bottonetesti->setAccessibleName(QStringLiteral("Testi: mostra l'elenco dei testi da leggere"));
        break;
    case Vista::titoli:
        bottonetesti->setAccessibleName(QStringLiteral("Tavola: torna alla tavola periodica"));
        break;
    case Vista::scheda:
        tdietro->setAccessibleName(QStringLiteral("Indietro: torna alla tavola periodica"));
        break;
    case Vista::articolo:
        tdietro->setAccessibleName(QStringLiteral("Indietro: torna all'elenco dei testi"));
        break;
    }
}
