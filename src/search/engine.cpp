// The press on "cerca": one scan of the catalogue, chosen by the property and the
// comparison, that marks every cell it finds in the look of `grass`, and a message
// when it finds nothing. Marks only ever accumulate; "Azzera" takes them off.

#include "window/form1.h"

#include "search/dispatch.h"
#include "search/number.h"
#include "window/combobox.h"
#include "window/label.h"
#include "window/messagebox.h"
#include "window/textbox.h"

namespace {

// The catalogue is plain ASCII.
QLatin1StringView stored(std::string_view text)
{
    return QLatin1StringView(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

void Form1::tastocerca_Click()
{
    trovato = false;
    const std::optional<Search> ricerca = chooseSearch(sceglicerca->text(), mum->text());
    if (!ricerca)
        return;
    if (ricerca->comparison == Comparison::equal)
        equalityScan(ricerca->column);
    else
        comparisonScan(ricerca->column, ricerca->comparison);
    if (!trovato)
        ui::msgBox(this, QStringLiteral("La ricerca non ha dato esiti positivi"));
}

// Exact text: no trimming, same case, so "ferro " finds nothing.
void Form1::equalityScan(Colonna colonna)
{
    const QString valore = testocerca->text();
    for (int riga = 1; riga <= lastElement; ++riga)
        if (stored(catalogo[riga][colonna]) == valore)
            mark(riga);
}

// Stored values and the typed value are compared as the real numbers they are.
// A typed value that is no number marks nothing, and equal is no hit.
void Form1::comparisonScan(Colonna colonna, Comparison comparison)
{
    const std::optional<double> cercato = readItalianNumber(testocerca->text());
    for (int riga = 1; riga <= lastElement; ++riga) {
        usami->setCaption(stored(catalogo[riga][colonna]));
        const QString letto = usami->caption();
        if (letto == u"-")
            continue;
        // Every stored text but "-" reads; one that did not would leave the last value.
        if (const std::optional<double> numero = readItalianNumber(letto))
            valoreletto = *numero;
        if (!cercato)
            continue;
        if (comparison == Comparison::lessThan ? valoreletto < *cercato : valoreletto > *cercato)
            mark(riga);
    }
}

void Form1::mark(int riga)
{
    Label1[riga]->setBold(grass->bold());
    Label1[riga]->setForeColor(grass->foreColor());
    describeCell(riga);
    trovato = true;
}
