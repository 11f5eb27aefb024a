// A widget that holds label buttons and gives each a row and a column, by which a
// screen reader moves over them as over a table (its accessible object is a table,
// each of its cells holds the button in that row and column, if any). The buttons lie where their geometry
// puts them, which need not be their row and column. It draws nothing, and a pointer move over its background
// goes on to its parent.
#pragma once

#include <QStringList>
#include <QWidget>

#include <map>
#include <utility>

class LabelButton;

// Makes label button tables tables to assistive technology; installAccessibleLabels()
// calls it.
void installAccessibleTables();

class LabelButtonTable : public QWidget {
    Q_OBJECT
public:
    // The rows and the columns, by the names a screen reader gives them.
    LabelButtonTable(
        QWidget *parent, const char *name, const QStringList &rowNames, const QStringList &columnNames);

    // A button made on this table, in its row and column.
    void place(LabelButton *button, int row, int column);

    int rowCount() const { return int(rowNames_.size()); }
    int columnCount() const { return int(columnNames_.size()); }
    QString rowName(int row) const { return rowNames_.value(row); }
    QString columnName(int column) const { return columnNames_.value(column); }
    // The button in the row and column, or none.
    LabelButton *buttonAt(int row, int column) const;
    std::pair<int, int> placeOf(const LabelButton *button) const;

private:
    QStringList rowNames_;
    QStringList columnNames_;
    std::map<std::pair<int, int>, LabelButton *> buttons;
    std::map<const LabelButton *, std::pair<int, int>> places;
};
