#include "search/searchpanel.h"

#include "search/search.h"
#include "search/searchlayout.h"
#include "toolkit/announcer.h"
#include "toolkit/focuswheelcombobox.h"
#include "toolkit/messagebox.h"
#include "toolkit/pushbutton.h"
#include "toolkit/textlength.h"
#include "toolkit/twips.h"

#include <QLineEdit>
#include <QPushButton>

SearchPanel::SearchPanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("searchPanel"));
    // A pointer move between the controls goes on to the frame, as if the panel were
    // not there.
    setMouseTracking(true);
    propertyList = new FocusWheelComboBox(this, "propertyList");
    propertyList->setText(QStringLiteral("Nome"));
    valueBox = new QLineEdit(this);
    valueBox->setObjectName(QStringLiteral("valueBox"));
    uncapTextLength(valueBox);
    comparisonList = new FocusWheelComboBox(this, "comparisonList");
    comparisonList->setText(QStringLiteral("Uguale a"));
    comparisonList->hide();
    resetButton = new PushButton(QStringLiteral("Azzera"), this);
    resetButton->setObjectName(QStringLiteral("resetButton"));
    searchButton = new PushButton(QStringLiteral("cerca"), this);
    searchButton->setObjectName(QStringLiteral("searchButton"));
    searchAnnouncer = new Announcer(this, "searchAnnouncer");
    zoomTo(fullSize);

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
    connect(propertyList, &FocusWheelComboBox::textEdited, this, &SearchPanel::showComparisonIfNumeric);
    connect(resetButton, &QPushButton::clicked, this, &SearchPanel::resetSearch);
    connect(searchButton, &QPushButton::clicked, this, &SearchPanel::search);
}

void SearchPanel::zoomTo(int percent)
{
    setGeometry(searchLayout.panel.pixels(percent));
    propertyList->setGeometry(searchLayout.propertyList.pixels(percent));
    valueBox->setGeometry(searchLayout.valueBox.pixels(percent));
    comparisonList->setGeometry(searchLayout.comparisonList.pixels(percent));
    resetButton->setGeometry(searchLayout.resetButton.pixels(percent));
    searchButton->setGeometry(searchLayout.searchButton.pixels(percent));
}

// Differs from the order of creation, which Qt would otherwise follow. The comparison list is
// included even while hidden, as Qt's Tab handling passes over hidden widgets.
QList<QWidget *> SearchPanel::tabOrder() const
{
    return {valueBox, searchButton, propertyList, resetButton, comparisonList};
}

// Hiding leaves the comparison text as it was: "Minore di" is back when a numeric property
// returns, and chooseSearch ignores it in between.
void SearchPanel::showComparisonIfNumeric()
{
    comparisonList->setVisible(isNumericProperty(propertyList->text()));
}

void SearchPanel::search()
{
    const SearchResult result
        = findElements(catalogue, propertyList->text(), comparisonList->text(), valueBox->text());
    emit found(result.found);
    if (!result.found.empty())
        searchAnnouncer->announce(foundInWords(catalogue, result.found));
    if (result.outcome == Outcome::notANumber)
        showMessage(window(),
            QStringLiteral("Il valore scritto non è un numero.\n"
                           "Scrivere il numero con la virgola per i decimali, per esempio 2,5"));
    else if (result.outcome == Outcome::searched && result.found.empty())
        showMessage(window(), QStringLiteral("La ricerca non ha dato esiti positivi"));
}

// The chosen property and comparison stay, ready for another value.
void SearchPanel::resetSearch()
{
    emit reset();
    valueBox->setText(QString());
}
