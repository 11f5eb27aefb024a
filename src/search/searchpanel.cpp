#include "search/searchpanel.h"

#include "search/search.h"
#include "table/tableview.h"
#include "toolkit/announcer.h"
#include "toolkit/focuswheelcombobox.h"
#include "toolkit/frame.h"
#include "toolkit/keyreportingbutton.h"
#include "toolkit/messagebox.h"
#include "toolkit/textbox.h"
#include "toolkit/twips.h"

namespace {

// Where the panel's controls lie, in pixels: the property list and the value box side
// by side, and under them the comparison list, "Azzera" and "cerca".
struct SearchLayout {
    QRect propertyList;
    QRect valueBox;
    QRect comparisonList;
    QRect resetButton;
    QRect searchButton;
};

constexpr SearchLayout searchLayout {
    twipsToPixels(120, 3000, 2175, 315),
    twipsToPixels(2400, 3000, 2055, 315),
    twipsToPixels(120, 3360, 1335, 315),
    twipsToPixels(1560, 3360, 735, 315),
    twipsToPixels(2400, 3360, 735, 315),
};

} // namespace

SearchPanel::SearchPanel(ui::Frame *frame, TableView *table)
    : QObject(frame)
    , table(table)
{
    propertyList = new ui::FocusWheelComboBox(frame, "propertyList");
    propertyList->setGeometry(searchLayout.propertyList);
    propertyList->setText(QStringLiteral("Nome"));
    valueBox = new ui::TextBox(frame, "valueBox");
    valueBox->setGeometry(searchLayout.valueBox);
    comparisonList = new ui::FocusWheelComboBox(frame, "comparisonList");
    comparisonList->setGeometry(searchLayout.comparisonList);
    comparisonList->setText(QStringLiteral("Uguale a"));
    comparisonList->hide();
    resetButton = new ui::KeyReportingButton(frame, "resetButton", QStringLiteral("Azzera"));
    resetButton->setGeometry(searchLayout.resetButton);
    searchButton = new ui::KeyReportingButton(frame, "searchButton", QStringLiteral("cerca"));
    searchButton->setGeometry(searchLayout.searchButton);
    announcer = new ui::Announcer(frame, "searchAnnouncer");

    for (const FieldName &property : fieldNames)
        propertyList->addEntry(property.name.toString());
    for (const ComparisonName &comparison : comparisonNames)
        comparisonList->addEntry(comparison.name.toString());

    propertyList->nameForScreenReaders(QStringLiteral("Proprietà da cercare"));
    comparisonList->nameForScreenReaders(QStringLiteral("Tipo di confronto"));
    valueBox->setAccessibleName(QStringLiteral("Valore da cercare"));
    searchButton->setAccessibleName(QStringLiteral("Cerca nella tavola"));
    searchButton->setAccessibleDescription(
        QStringLiteral("Evidenzia nella tavola gli elementi che soddisfano la ricerca"));
    resetButton->setAccessibleName(QStringLiteral("Azzera la ricerca"));
    resetButton->setAccessibleDescription(
        QStringLiteral("Toglie l'evidenziazione a tutti gli elementi e cancella il valore da cercare"));

    connect(propertyList, &QComboBox::activated, this, &SearchPanel::showComparisonIfNumeric);
    connect(propertyList, &ui::FocusWheelComboBox::textEdited, this, &SearchPanel::showComparisonIfNumeric);
    connect(resetButton, &ui::KeyReportingButton::clicked, this, &SearchPanel::reset);
    connect(searchButton, &ui::KeyReportingButton::clicked, this, &SearchPanel::search);
}

QList<QWidget *> SearchPanel::tabOrder() const
{
    return {valueBox, searchButton, propertyList, resetButton, comparisonList};
}

void SearchPanel::showComparisonIfNumeric()
{
    comparisonList->setVisible(isNumericProperty(propertyList->text()));
}

// Marks only ever accumulate; "Azzera" takes them off.
void SearchPanel::search()
{
    const SearchResult result
        = findElements(catalogue, propertyList->text(), comparisonList->text(), valueBox->text());
    for (int element : result.found)
        table->markAsFound(element);
    if (!result.found.empty())
        announcer->announce(foundInWords(catalogue, result.found));
    if (result.outcome == Outcome::notANumber)
        ui::showMessage(valueBox->window(),
            QStringLiteral("Il valore scritto non è un numero.\n"
                           "Scrivere il numero con la virgola per i decimali, per esempio 2,5"));
    else if (result.outcome == Outcome::searched && result.found.empty())
        ui::showMessage(valueBox->window(), QStringLiteral("La ricerca non ha dato esiti positivi"));
}

void SearchPanel::reset()
{
    table->clearMarks();
    valueBox->setText(QString());
}
