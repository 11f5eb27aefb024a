#include "toolkit/accessiblelabel.h"

#include "toolkit/labelbutton.h"
#include "toolkit/labelbuttongroup.h"
#include "toolkit/labelbuttontable.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <map>

namespace {

// A label button, read as Qt reads a label (read-only static text, named by the
// accessible name or else by the text, described by the accessible description or the
// tooltip, focused as the widget is); in a group it can take the focus, which moves
// the group's keyboard onto it, and offers Qt's set-focus and the press. Those actions
// are offered and done only while the button is on screen, where a click can reach it.
class AccessibleLabel : public QAccessibleWidget {
public:
    explicit AccessibleLabel(LabelButton *button, QAccessible::Role role = QAccessible::StaticText)
        : QAccessibleWidget(button, role)
        , button(button)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return widget()->property("text").toString();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        if (button->group())
            state.focusable = true;
        return state;
    }

    QStringList actionNames() const override
    {
        if (!offersActions())
            return {};
        return {setFocusAction(), pressAction()};
    }

    void doAction(const QString &action) override
    {
        if (!offersActions())
            return;
        if (action == pressAction())
            button->click();
        else if (action == setFocusAction())
            button->labelGroup()->focusButton(button->labelGroup()->id(button));
    }

protected:
    LabelButton *labelButton() const { return button; }

private:
    bool offersActions() const { return button->labelGroup() && button->isVisible() && button->isEnabled(); }

    LabelButton *button;
};

// A label button in a LabelButtonTable: a cell of its table, in the row and the
// column the table gives it.
class AccessibleCell : public AccessibleLabel, public QAccessibleTableCellInterface {
public:
    AccessibleCell(LabelButton *button, LabelButtonTable *table)
        : AccessibleLabel(button, QAccessible::Cell)
        , table_(table)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface *>(this);
        return AccessibleLabel::interface_cast(type);
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return table_->placeOf(labelButton()).second; }
    int rowIndex() const override { return table_->placeOf(labelButton()).first; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return QAccessible::queryAccessibleInterface(table_); }

private:
    LabelButtonTable *table_;
};

// A place of the table that holds no button: an empty cell, with no name and no
// place on screen, so that every row and column of the table can be asked for.
class EmptyCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    EmptyCell(LabelButtonTable *table, int row, int column)
        : table_(table)
        , row(row)
        , column(column)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface *>(this)
                                                       : nullptr;
    }

    bool isValid() const override { return !table_.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return table_ ? table_->window()->windowHandle() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(table_); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text) const override { return {}; }
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column; }
    int rowIndex() const override { return row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    QPointer<LabelButtonTable> table_;
    int row;
    int column;
};

// A LabelButtonTable: a table whose children are its cells, row by row, each row as
// long as the table is wide, an empty cell where no button stands. Nothing in it is
// selected, and no row or column can be.
class AccessibleTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit AccessibleTable(LabelButtonTable *table)
        : QAccessibleWidget(table, QAccessible::Table)
        , table_(table)
    {
    }

    ~AccessibleTable() override
    {
        for (const auto &[place, id] : emptyCells)
            QAccessible::deleteAccessibleInterface(id);
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return rowCount() * columnCount(); }
    // The button drawn on top where two overlap.
    QAccessibleInterface *childAt(int x, int y) const override
    {
        QWidget *found = table_->childAt(table_->mapFromGlobal(QPoint(x, y)));
        return found ? QAccessible::queryAccessibleInterface(found) : nullptr;
    }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        return cellAt(index / columnCount(), index % columnCount());
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        QAccessibleTableCellInterface *cell
            = child ? const_cast<QAccessibleInterface *>(child)->tableCellInterface() : nullptr;
        if (!cell || child->parent() != this)
            return -1;
        return cell->rowIndex() * columnCount() + cell->columnIndex();
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
            return nullptr;
        if (LabelButton *button = table_->buttonAt(row, column))
            return QAccessible::queryAccessibleInterface(button);
        auto &id = emptyCells[{row, column}];
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(new EmptyCell(table_, row, column));
        return QAccessible::accessibleInterface(id);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override { return table_->columnName(column); }
    QString rowDescription(int row) const override { return table_->rowName(row); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return table_->columnCount(); }
    int rowCount() const override { return table_->rowCount(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override { }

private:
    LabelButtonTable *table_;
    mutable std::map<std::pair<int, int>, QAccessible::Id> emptyCells;
};

QAccessibleInterface *accessibleLabel(const QString &className, QObject *object)
{
    if (className == QLatin1String(LabelButton::staticMetaObject.className()))
        if (auto *button = qobject_cast<LabelButton *>(object)) {
            if (auto *table = qobject_cast<LabelButtonTable *>(button->parentWidget()))
                return new AccessibleCell(button, table);
            return new AccessibleLabel(button);
        }
    if (className == QLatin1String(LabelButtonTable::staticMetaObject.className()))
        if (auto *table = qobject_cast<LabelButtonTable *>(object))
            return new AccessibleTable(table);
    return nullptr;
}

} // namespace

void installAccessibleLabels()
{
    QAccessible::installFactory(accessibleLabel);
}
