// The program's only window: it owns every control and all the state, and its
// handlers are the program's behaviour. The handlers of each view live beside the
// view: table.cpp, card.cpp, the search panel in search/, titles and articles in
// texts/, the "?" hints in help/.
#pragma once

#include "catalogue/catalogo.h"
#include "texts/bodies.h"

#include <QWidget>

#include <array>
#include <span>

namespace ui {
class ComboBox;
class CommandButton;
class Frame;
class Label;
class Line;
class LockedTextBox;
class Shape;
class TextBox;
class Timer;
} // namespace ui

enum class Comparison : std::uint8_t;

class Form1 : public QWidget {
    Q_OBJECT
public:
    Form1();

private:
    enum class Vista { tabella, scheda, titoli, articolo };

    void buildWindowControls();
    void buildTemplates();
    void buildTable();
    void buildSearchPanel();
    void buildTexts();
    void buildHelp();
    void buildCard();
    void buildAccessibility();
    void orderTabs(std::initializer_list<QWidget *> order);

    void Form_Load();
    void elementi();
    void mostraVista(Vista vista);

    void tdietro_Click();
    void bottonetesti_Click();

    void Label4_Click(int indice);
    void Label4_MouseMove(int indice);
    void testi_MouseMove();

    void tavolozza();
    void sistema_MouseMove();
    void Label1_MouseMove(int indice);
    void Label1_Click(int indice);

    void riempi();
    void writeValues();
    void placeThumb();
    void indietro_Click();
    void avanti_Click();
    void indietro_KeyDown();
    void indietro_KeyUp();

    void dom2_Click();
    void dom_Click();
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void Timer4_Timer();
    void Timer5_Timer();

    void describeCell(int indice);
    void nameViewButtons(Vista vista);

    // One value label of the card: its name, place, look, tooltip and the catalogue
    // column it shows. The card is built and filled by walking `cardFields`, which
    // holds the nine in the order the card fills them.
    struct CardField {
        ui::Label *Form1::*label;
        const char *name;
        QRect place;
        double points;
        bool bold;
        Qt::Alignment alignment;
        const char *toolTip;
        Colonna colonna;
    };
    static const std::array<CardField, textColumns> cardFields;

    void fillSearchLists();
    void sceglicerca_Click();
    void sceglicerca_Change();
    void Command2_Click();
    void tastocerca_Click();
    void equalityScan(Colonna colonna);
    void comparisonScan(Colonna colonna, Comparison comparison);
    void mark(int riga);

    // State, as the window holds it for as long as it lives.
    std::span<const Riga> catalogo;
    qint16 corrente = 0;
    qint32 passo = 0;
    qint32 origine = 0;
    QString testosalvato;
    double valoreletto = 0;
    bool trovato = false;

    // The four views, one shown at a time.
    ui::Frame *sistema;
    ui::Frame *elemento;
    ui::Frame *testi;
    ui::Frame *articoli;

    // The table view.
    std::array<ui::Label *, catalogueRows> Label1 {}; // 1 to 109
    ui::Line *Line1;

    // The titles view and the article view.
    std::array<ui::Label *, articleCount> Label4 {};
    ui::Label *titolo;
    ui::LockedTextBox *Testox;

    // The "?" hints: a label on the table view, one on the titles view, and the
    // timers that end them.
    ui::Label *Label3;
    ui::Label *polko;
    ui::Timer *Timer1;
    ui::Timer *Timer2;
    ui::Timer *Timer3;
    ui::Timer *Timer4;
    ui::Timer *Timer5;

    // The card view.
    ui::Shape *sfondo;
    ui::Label *tnome;
    ui::Label *tnumeroatomico;
    ui::Label *tsimbolo;
    ui::Label *tpesoatomico;
    ui::Label *tnumeridiossidazione;
    ui::Label *ttemperaturadifusione;
    ui::Label *ttemperaturadiebollizione;
    ui::Label *tenergiadiionizzazione;
    ui::Label *telettronegatività;

    // The search panel, on the table view.
    ui::ComboBox *sceglicerca;
    ui::TextBox *testocerca;
    ui::ComboBox *mum;
    ui::CommandButton *Command2;
    ui::CommandButton *tastocerca;

    // Outside the frames.
    ui::CommandButton *indietro;
    ui::Shape *barra1;
    ui::Shape *barra2;
    ui::Label *Label2;
    ui::CommandButton *avanti;
    ui::CommandButton *tdietro;
    ui::CommandButton *bottonetesti;
    ui::CommandButton *dom2;
    ui::CommandButton *dom;

    // Hidden templates: colours, styles and sizes that handlers copy.
    ui::Shape *col1;
    ui::Shape *col2;
    ui::Shape *col3;
    ui::Shape *col4;
    ui::Label *grass;
    ui::Label *grass2;
    ui::Label *usami;
    ui::Label *oknum1;
    ui::Label *oksim1;
    ui::Label *oknum2;
    ui::Label *oksim2;
};
