// The search panel under the table's grid: the property list, the comparison list that
// only the numeric properties show, the value box, "cerca", which reports what it
// found, tells a screen reader which, or says that it found none, and "Azzera", which
// empties the value box.
#pragma once

#include <QList>
#include <QWidget>

#include <vector>

class Announcer;
class FocusWheelComboBox;
class QLineEdit;
class QPushButton;

class SearchPanel : public QWidget {
    Q_OBJECT
public:
    // Lies on the table's frame, its parent.
    explicit SearchPanel(QWidget *parent);

    // The panel's controls in the order Tab visits them.
    QList<QWidget *> tabOrder() const;
    // Places the panel and its controls again at the zoom.
    void zoomTo(int percent);

signals:
    // The elements the search found, none included; found elements stay marked until
    // a reset.
    void found(const std::vector<int> &elements);
    void reset();

private:
    void showComparisonIfNumeric();
    void search();
    void resetSearch();

    FocusWheelComboBox *propertyList = nullptr;
    QLineEdit *valueBox = nullptr;
    FocusWheelComboBox *comparisonList = nullptr;
    QPushButton *resetButton = nullptr;
    QPushButton *searchButton = nullptr;
    // Tells a screen reader what a search found, where the marks alone show it.
    Announcer *searchAnnouncer = nullptr;
};
