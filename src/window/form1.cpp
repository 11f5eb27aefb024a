/*
 * Builds the window's controls, loads its starting state and switches between the four views. The
 * constructor makes the frames first, then what goes in and around them, and only then runs
 * Form_Load, which reads controls already built. mostraVista decides which frame and which buttons
 * are shown. The click handlers keep no separate record of the current view: they read it back
 * from which frame is hidden.
 */
#include "window/form1.h"

#include "window/appearance.h"
#include "window/combobox.h"
#include "window/commandbutton.h"
#include "window/frame.h"
#include "window/icon.h"
#include "window/label.h"
#include "window/shape.h"
#include "window/taskbar.h"
#include "window/textbox.h"
#include "window/twips.h"

namespace {

// All four views get this same place and cover one another, so mostraVista must leave just one
// showing.
ui::Frame *view(QWidget *window, const char *name, const QString &caption)
{
    auto *frame = new ui::Frame(window, name, caption, msSansSerif(9.75));
    frame->setGeometry(twips(120, 120, 4575, 4215));
    return frame;
}

ui::CommandButton *button(QWidget *window, const char *name, const QString &caption, QRect place)
{
    auto *created = new ui::CommandButton(window, name, caption);
    created->setGeometry(place);
    return created;
}

ui::Shape *swatch(QWidget *window, const char *name, QColor colour)
{
    auto *created = new ui::Shape(window, name, colour);
    created->hide();
    return created;
}

ui::Label *hiddenLabel(QWidget *window, const char *name, const QFont &font)
{
    auto *created = new ui::Label(window, name);
    created->setFont(font);
    created->hide();
    return created;
}

} // namespace

Form1::Form1()
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                  | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tavola degli elementi"));
    setWindowIcon(qvlIcon());
    setFixedSize(twips(4800), twips(5010));

    sistema = view(this, "sistema", QStringLiteral("Sistema periodico degli elementi"));
    elemento = view(this, "elemento", QStringLiteral("Elemento"));
    testi = view(this, "testi", QStringLiteral("Testi"));
    articoli = view(this, "articoli", QStringLiteral("Articolo"));
    buildTable();
    buildSearchPanel();
    buildTexts();
    buildWindowControls();
    // buildCard connects indietro and avanti, which buildWindowControls makes, and
    // buildAccessibility compares the cells with grass from buildTemplates, so both must come
    // after those calls.
    buildCard();
    buildTemplates();
    buildHelp();
    buildAccessibility();
    orderTabs({indietro, avanti, dom, testocerca, tastocerca, sceglicerca, Command2, mum, dom2, Testox,
        bottonetesti, tdietro});

    Form_Load();
    mostraVista(Vista::tabella);
    keepOffTaskbar(this);
}

void Form1::buildWindowControls()
{
    indietro = button(this, "indietro", QStringLiteral("<"), twips(120, 4320, 255, 255));
    // The track, the thumb and the maker's mark share one strip, stacked in this
    // order, so the mark reads over the bar.
    barra1 = new ui::Shape(this, "barra1", QColor(0xE0, 0xE0, 0xE0));
    barra1->setBorderColor(QColor(0xE0, 0xE0, 0xE0));
    barra1->setTwipsGeometry(360, 4320, 4095, 255);
    barra2 = new ui::Shape(this, "barra2", QColor(0x80, 0x80, 0x80));
    barra2->setTwipsGeometry(360, 4320, 135, 255);
    Label2 = new ui::Label(this, "Label2");
    Label2->setCaption(QStringLiteral("Qvl"));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setGeometry(twips(360, 4320, 4095, 255));
    avanti = button(this, "avanti", QStringLiteral(">"), twips(4440, 4320, 255, 255));
    // indietro is made before the strip and ends at 120 + 255 = 375, past the strip's start at
    // 360, so it has to be raised to lie on top. avanti overlaps the strip too, from 4440 to 4455,
    // but is made after it and needs no raising.
    indietro->raise();
    tdietro = button(this, "tdietro", QStringLiteral("Indietro"), twips(120, 4680, 855, 255));
    bottonetesti = button(this, "bottonetesti", QStringLiteral("Testi"), twips(3120, 4680, 855, 255));
    // dom2 and dom share one place: mostraVista shows dom on the card and dom2 on the other views.
    dom2 = button(this, "dom2", QStringLiteral("?"), twips(3960, 4680, 735, 255));
    dom = button(this, "dom", QStringLiteral("?"), twips(3960, 4680, 735, 255));

    connect(tdietro, &ui::CommandButton::clicked, this, &Form1::tdietro_Click);
    connect(bottonetesti, &ui::CommandButton::clicked, this, &Form1::bottonetesti_Click);
}

void Form1::buildTemplates()
{
    col1 = swatch(this, "col1", QColor(0xFF, 0xFF, 0x00));
    col2 = swatch(this, "col2", QColor(0xFF, 0x80, 0x00));
    col3 = swatch(this, "col3", QColor(0xFF, 0xC0, 0xC0));
    col4 = swatch(this, "col4", QColor(0x00, 0xC0, 0xC0));

    // describeCell counts a cell as marked when its boldness and text colour equal those of grass,
    // so a change here also changes which cells are read out as found.
    grass = hiddenLabel(this, "grass", msSansSerif(8.25, true, true));
    grass->setForeColor(QColor(0xFF, 0x00, 0xFF));
    grass->setGeometry(twips(2760, 4680, 255, 255));
    grass2 = hiddenLabel(this, "grass2", font());
    grass2->setGeometry(twips(3120, 4680, 375, 255));
    usami = hiddenLabel(this, "usami", font());
    usami->setGeometry(twips(3600, 4680, 615, 255));

    oknum1 = hiddenLabel(this, "oknum1", msSansSerif(18, true));
    oksim1 = hiddenLabel(this, "oksim1", msSansSerif(24, true));
    oknum2 = hiddenLabel(this, "oknum2", msSansSerif(12, true));
    oksim2 = hiddenLabel(this, "oksim2", msSansSerif(18, true));
}

// Tab passes over hidden controls by itself.
void Form1::orderTabs(std::initializer_list<QWidget *> order)
{
    QWidget *previous = nullptr;
    for (QWidget *next : order) {
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

void Form1::Form_Load()
{
    fillSearchLists();
    passo = 36;
    // Read before placeThumb first moves the bar, since later places are counted from here: 360 +
    // 36 * 1 = 396 for row 1, 360 + 36 * 109 = 4284 for row 109.
    origine = barra2->left();
    elementi();
    tavolozza();
    // riempi reads catalogo[corrente], so both must be set before it runs; row 0 is fictional,
    // hence the start at 1.
    corrente = 1;
    riempi();
}

void Form1::elementi()
{
    // catalogo is a span, so the rows are not copied and must outlive the window's use of them.
    catalogo = catalogueData;
}

void Form1::mostraVista(Vista vista)
{
    const bool tabella = vista == Vista::tabella;
    const bool scheda = vista == Vista::scheda;
    const bool titoli = vista == Vista::titoli;
    const bool articolo = vista == Vista::articolo;

    sistema->setVisible(tabella);
    elemento->setVisible(scheda);
    testi->setVisible(titoli);
    articoli->setVisible(articolo);
    tdietro->setVisible(scheda || articolo);
    indietro->setVisible(scheda);
    avanti->setVisible(scheda);
    barra1->setVisible(scheda);
    barra2->setVisible(scheda);
    bottonetesti->setVisible(tabella || titoli);
    dom2->setVisible(!scheda);
    dom->setVisible(scheda);
    nameViewButtons(vista);
}

void Form1::tdietro_Click()
{
    // The card leads back to the table, an article to the titles. Showing the table leaves
    // articoli hidden, so the second test does not fire after the first.
    if (!elemento->isHidden())
        mostraVista(Vista::tabella);
    if (!articoli->isHidden())
        mostraVista(Vista::titoli);
    tdietro->hide();
}

void Form1::bottonetesti_Click()
{
    // The else matters: showing the titles unhides testi, and a second independent test would then
    // switch straight back to the table.
    if (!sistema->isHidden()) {
        mostraVista(Vista::titoli);
        bottonetesti->setText(QStringLiteral("Tavola"));
    } else if (!testi->isHidden()) {
        mostraVista(Vista::tabella);
        bottonetesti->setText(QStringLiteral("Testi"));
    }
}
