// The search panel below the grid: the property list, the comparison list that only
// the numeric properties show, the value box, "cerca", which marks on the table the
// elements it finds, and tells a screen reader which, or says that it found none, and
// "Azzera", which takes every mark off and empties the value box.
#pragma once

#include <QList>
#include <QObject>

class QWidget;
class TableView;
namespace ui {
class Announcer;
class FocusWheelComboBox;
class KeyReportingButton;
class Frame;
class TextBox;
} // namespace ui

class SearchPanel : public QObject {
    Q_OBJECT
public:
    SearchPanel(ui::Frame *frame, TableView *table);

    // The panel's controls in the order Tab visits them.
    QList<QWidget *> tabOrder() const;

private:
    void showComparisonIfNumeric();
    void search();
    void reset();

    TableView *table;
    ui::FocusWheelComboBox *propertyList = nullptr;
    ui::TextBox *valueBox = nullptr;
    ui::FocusWheelComboBox *comparisonList = nullptr;
    ui::KeyReportingButton *resetButton = nullptr;
    ui::KeyReportingButton *searchButton = nullptr;
    // Tells a screen reader what a search found, where the marks alone show it.
    ui::Announcer *announcer = nullptr;
};
