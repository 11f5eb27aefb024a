// The titles view, whose titles light up under the pointer, and the article view,
// which shows the title last clicked and its body.

#include "window/form1.h"

#include "texts/bodies.h"
#include "window/appearance.h"
#include "window/frame.h"
#include "window/label.h"
#include "window/textbox.h"
#include "window/twips.h"

namespace {

constexpr std::array<std::string_view, articleCount> captions = {
    "La tavola periodica degli elementi",
    "Periodi",
    "Gruppi",
    "Elementi di transizione",
    "Serie dei lantanidi e degli attinidi",
    "Metalli",
    "Serie di attività",
    "Metalli allo stato nativo",
    "Metalloidi",
    "Leghe",
};

constexpr std::array<int, articleCount> comparisonOrder = {0, 2, 3, 4, 1, 5, 6, 7, 8, 9};

constexpr QColor nero(0x00, 0x00, 0x00);
constexpr QColor rosso(0xFF, 0x00, 0x00);

void paintBlack(const std::array<ui::Label *, articleCount> &titles)
{
    for (ui::Label *title : titles)
        title->setForeColor(nero);
}

void putBody(ui::LockedTextBox *box, int article)
{
    const std::span<const std::string_view> pieces = bodyPieces(article);
    box->setText(QString::fromUtf8(pieces.front()));
    for (std::string_view piece : pieces.subspan(1))
        box->setText(box->text() + QString::fromUtf8(piece));
}

} // namespace

void Form1::buildTexts()
{
    // A title keeps the toolkit's text colour until the pointer first moves over the view.
    for (int indice = 0; indice < articleCount; ++indice) {
        auto *label = new ui::Label(testi, "Label4", indice);
        label->setFont(msSansSerif(9.75));
        label->move(twips(120), twips(600 + 240 * indice));
        label->setCaption(QString::fromUtf8(captions[indice]));
        label->setAutoSize(true);
        // Titles stand one under the other with no gap, so the pointer passes from
        // one straight to the next.
        label->resize(label->width(), twips(240));
        connect(label, &ui::Label::clicked, this, &Form1::Label4_Click);
        connect(label, &ui::Label::mouseMoved, this, &Form1::Label4_MouseMove);
        Label4[indice] = label;
    }
    connect(testi, &ui::Frame::mouseMoved, this, &Form1::testi_MouseMove);

    titolo = new ui::Label(articoli, "titolo");
    titolo->setFont(msSansSerif(9.75));
    titolo->setForeColor(rosso);
    titolo->move(twips(120), twips(240));
    titolo->setAutoSize(true);
    titolo->setCaption(QStringLiteral("Titolo"));
    Testox = new ui::LockedTextBox(articoli, "Testox");
    Testox->setGeometry(twips(120, 480, 4335, 3615));
}

void Form1::Label4_Click(int indice)
{
    titolo->setCaption(Label4[indice]->caption());
    for (int articolo : comparisonOrder)
        if (titolo->caption() == Label4[articolo]->caption())
            putBody(Testox, articolo);
    mostraVista(Vista::articolo);
}

void Form1::Label4_MouseMove(int indice)
{
    paintBlack(Label4);
    Label4[indice]->setForeColor(rosso);
}

void Form1::testi_MouseMove()
{
    paintBlack(Label4);
}
