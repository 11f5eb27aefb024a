// The search panel below the grid: the property list, the comparison list that only
// the numeric properties show, the value, "cerca" and "Azzera".

#include "window/form1.h"

#include "search/dispatch.h"
#include "window/combobox.h"
#include "window/commandbutton.h"
#include "window/frame.h"
#include "window/label.h"
#include "window/textbox.h"
#include "window/twips.h"

// The lists get their entries later, from fillSearchLists. The starting texts are written out here
// and must match table entries exactly, or a press before the user changes them would pick no
// scan.
void Form1::buildSearchPanel()
{
    sceglicerca = new ui::ComboBox(sistema, "sceglicerca");
    sceglicerca->setGeometry(twips(120, 3000, 2175, 315));
    sceglicerca->setText(QStringLiteral("Nome"));
    testocerca = new ui::TextBox(sistema, "testocerca");
    testocerca->setGeometry(twips(2400, 3000, 2055, 315));
    mum = new ui::ComboBox(sistema, "mum");
    mum->setGeometry(twips(120, 3360, 1335, 315));
    mum->setText(QStringLiteral("Uguale a"));
    // "Nome" is not numeric, so hidden is the state sceglicerca_Click would give as well.
    mum->hide();
    Command2 = new ui::CommandButton(sistema, "Command2", QStringLiteral("Azzera"));
    Command2->setGeometry(twips(1560, 3360, 735, 315));
    tastocerca = new ui::CommandButton(sistema, "tastocerca", QStringLiteral("cerca"));
    tastocerca->setGeometry(twips(2400, 3360, 735, 315));

    connect(sceglicerca, &ui::ComboBox::clicked, this, &Form1::sceglicerca_Click);
    connect(sceglicerca, &ui::ComboBox::changed, this, &Form1::sceglicerca_Change);
    connect(Command2, &ui::CommandButton::clicked, this, &Form1::Command2_Click);
    connect(tastocerca, &ui::CommandButton::clicked, this, &Form1::tastocerca_Click);
}

void Form1::fillSearchLists()
{
    // The entries come from the tables that chooseSearch matches against, so list and lookup
    // cannot drift apart.
    for (const Property &property : properties)
        sceglicerca->addEntry(property.text.toString());
    for (const ComparisonEntry &comparison : comparisons)
        mum->addEntry(comparison.text.toString());
}

void Form1::sceglicerca_Click()
{
    mum->setVisible(isNumericProperty(sceglicerca->text()));
}

// A partly written "Peso atomic" matches no entry and hides the comparison list; the complete name
// shows it again.
void Form1::sceglicerca_Change()
{
    mum->setVisible(isNumericProperty(sceglicerca->text()));
}

void Form1::Command2_Click()
{
    // Goes over every row because no record is kept of which cells mark() changed; trovato only
    // tells whether the last press found something.
    for (int riga = 1; riga <= lastElement; ++riga) {
        Label1[riga]->setForeColor(grass2->foreColor());
        Label1[riga]->setBold(grass2->bold());
        describeCell(riga);
    }
    testocerca->setText(QString());
}
