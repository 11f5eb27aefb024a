#include "search/searchpanel.h"

#include "search/search.h"
#include "table/tableview.h"
#include "toolkit/focuswheelcombobox.h"
#include "toolkit/frame.h"
#include "toolkit/keyreportingbutton.h"
#include "toolkit/messagebox.h"
#include "toolkit/textbox.h"
#include "toolkit/twips.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// On Linux a list reads out its text as its name and takes its name from the label
// whose buddy it is. No label is drawn beside these lists, so theirs stay hidden.
void nameForScreenReaders(ui::FocusWheelComboBox *list, const QString &name)
{
    auto *label = new QLabel(name, list->parentWidget());
    label->setObjectName(list->objectName() + QStringLiteral("Label"));
    label->setBuddy(list);
    label->hide();
    // The edit field is what is read out while the list has the focus.
    list->lineEdit()->setAccessibleName(name);
}

} // namespace

SearchPanel::SearchPanel(ui::Frame *frame, TableView *table)
    : QObject(frame)
    , table(table)
{
    propertyList = new ui::FocusWheelComboBox(frame, "propertyList");
    propertyList->setGeometry(twipsToPixels(120, 3000, 2175, 315));
    propertyList->setText(QStringLiteral("Nome"));
    valueBox = new ui::TextBox(frame, "valueBox");
    valueBox->setGeometry(twipsToPixels(2400, 3000, 2055, 315));
    comparisonList = new ui::FocusWheelComboBox(frame, "comparisonList");
    comparisonList->setGeometry(twipsToPixels(120, 3360, 1335, 315));
    comparisonList->setText(QStringLiteral("Uguale a"));
    comparisonList->hide();
    resetButton = new ui::KeyReportingButton(frame, "resetButton", QStringLiteral("Azzera"));
    resetButton->setGeometry(twipsToPixels(1560, 3360, 735, 315));
    searchButton = new ui::KeyReportingButton(frame, "searchButton", QStringLiteral("cerca"));
    searchButton->setGeometry(twipsToPixels(2400, 3360, 735, 315));

    for (const FieldName &property : fieldNames)
        propertyList->addEntry(property.name.toString());
    for (const ComparisonName &comparison : comparisonNames)
        comparisonList->addEntry(comparison.name.toString());

    nameForScreenReaders(propertyList, QStringLiteral("Proprietà da cercare"));
    nameForScreenReaders(comparisonList, QStringLiteral("Tipo di confronto"));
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
    const std::optional<std::vector<int>> found
        = findElements(catalogue, propertyList->text(), comparisonList->text(), valueBox->text());
    if (!found)
        return;
    for (int element : *found)
        table->markAsFound(element);
    if (found->empty())
        ui::showMessage(valueBox->window(), QStringLiteral("La ricerca non ha dato esiti positivi"));
}

void SearchPanel::reset()
{
    table->clearMarks();
    valueBox->setText(QString());
}
