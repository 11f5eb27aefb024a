// Context help: "?" on the table, titles and article views shows a hint for a few
// seconds, and on the table a credit line after it; "?" on the card swaps the nine
// values for a legend of the fields for four seconds. Every delay is a timer that
// stops itself at its first tick.

#include "window/form1.h"

#include "window/commandbutton.h"
#include "window/frame.h"
#include "window/label.h"
#include "window/textbox.h"
#include "window/timer.h"
#include "window/twips.h"

namespace {

const QString suggerimentoTavola
    = QStringLiteral("Seleziona un elemento per vederne le caratteristiche oppure attua una ricerca mirata");
const QString suggerimentoTitoli = QStringLiteral("Seleziona un argomento per approfondirlo");
const QString suggerimentoArticolo = QStringLiteral("Leggi questi articoli per approfondire un argomento");
const QString crediti = QStringLiteral("Programma ideato e realizzato da Qvl");

// In the order the card fills its nine labels.
constexpr std::array<const char *, textColumns> legenda = {
    "-Nome",
    "-Numero atomico",
    "-Simbolo",
    "-Peso atomico (u)",
    "-Numeri di ossidazione",
    "-Temperatura di fusione (°C)",
    "-Temperatura di ebollizione (°C)",
    "-Energia di ioniz- zazione (Kj/mol)",
    "-Elettronegatività (secondo Pauling)",
};

} // namespace

void Form1::buildHelp()
{
    Label3 = new ui::Label(sistema, "Label3");
    Label3->setGeometry(twips(360, 3720, 3855, 375));
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setWordWrap(true);
    Label3->setCaption(suggerimentoTavola);
    Label3->hide();
    polko = new ui::Label(testi, "polko");
    polko->setGeometry(twips(120, 3720, 4335, 255));
    polko->setAlignment(Qt::AlignCenter);
    polko->setWordWrap(true);
    polko->hide();

    Timer1 = new ui::Timer(this, "Timer1", 4000);
    Timer2 = new ui::Timer(this, "Timer2", 5000);
    Timer3 = new ui::Timer(this, "Timer3", 5000);
    Timer4 = new ui::Timer(this, "Timer4", 4000);
    Timer5 = new ui::Timer(this, "Timer5", 4000);

    connect(dom2, &ui::CommandButton::clicked, this, &Form1::dom2_Click);
    connect(dom, &ui::CommandButton::clicked, this, &Form1::dom_Click);
    connect(Timer1, &ui::Timer::tick, this, &Form1::Timer1_Timer);
    connect(Timer2, &ui::Timer::tick, this, &Form1::Timer2_Timer);
    connect(Timer3, &ui::Timer::tick, this, &Form1::Timer3_Timer);
    connect(Timer4, &ui::Timer::tick, this, &Form1::Timer4_Timer);
    connect(Timer5, &ui::Timer::tick, this, &Form1::Timer5_Timer);
}

void Form1::dom2_Click()
{
    if (!sistema->isHidden()) {
        Timer2->setEnabled(true);
        Label3->setCaption(suggerimentoTavola);
        Label3->show();
    }
    if (!testi->isHidden()) {
        Timer4->setEnabled(true);
        polko->show();
        polko->setCaption(suggerimentoTitoli);
    }
    if (!articoli->isHidden()) {
        Timer5->setEnabled(true);
        // A second press while the hint shows keeps the article saved at the first.
        if (Testox->text() != suggerimentoArticolo)
            testosalvato = Testox->text();
        Testox->setText(suggerimentoArticolo);
    }
}

void Form1::Timer2_Timer()
{
    Label3->setCaption(crediti);
    Timer2->setEnabled(false);
    Timer3->setEnabled(true);
}

void Form1::Timer3_Timer()
{
    Label3->hide();
    Timer3->setEnabled(false);
}

void Form1::Timer4_Timer()
{
    polko->hide();
    Timer4->setEnabled(false);
}

// An article opened while the hint showed has replaced the hint already, and stays.
void Form1::Timer5_Timer()
{
    if (Testox->text() == suggerimentoArticolo)
        Testox->setText(testosalvato);
    Timer5->setEnabled(false);
}

void Form1::dom_Click()
{
    Timer1->setEnabled(true);
    tnome->setCaption(QString::fromUtf8(legenda[0]));
    tnumeroatomico->setFontSize(oknum2->fontSize());
    tsimbolo->setFontSize(oksim2->fontSize());
    for (std::size_t campo = 1; campo < cardFields.size(); ++campo)
        (this->*cardFields[campo].label)->setCaption(QString::fromUtf8(legenda[campo]));
}

// Shows the element on the card at the tick, which a step may have changed since the press.
void Form1::Timer1_Timer()
{
    tnumeroatomico->setFontSize(oknum1->fontSize());
    tsimbolo->setFontSize(oksim1->fontSize());
    writeValues();
    Timer1->setEnabled(false);
}
