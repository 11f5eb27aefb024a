#include "toolkit/labelbuttontable.h"

#include "toolkit/accessiblelabel.h"
#include "toolkit/labelbutton.h"

#include <QPointer>

namespace {

// A place of a LabelButtonTable: a cell of its table, in its row and column, which
// holds the button that stands there, or nothing. The button, not the cell, takes
// the focus, so that a screen reader that reads a whole row where a cell of another
// row is focused reads the button alone, while its table commands still move from
// cell to cell.
class AccessiblePlace : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    AccessiblePlace(LabelButtonTable *table, int row, int column)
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
    QAccessibleInterface *childAt(int x, int y) const override
    {
        QAccessibleInterface *held = child(0);
        return held && held->rect().contains(x, y) ? held : nullptr;
    }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(table_); }
    QAccessibleInterface *child(int index) const override
    {
        LabelButton *held = button();
        return index == 0 && held ? QAccessible::queryAccessibleInterface(held) : nullptr;
    }
    int childCount() const override { return button() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && button() && child->object() == button() ? 0 : -1;
    }
    // Read by its button's name.
    QString text(QAccessible::Text kind) const override
    {
        QAccessibleInterface *held = kind == QAccessible::Name ? child(0) : nullptr;
        return held ? held->text(kind) : QString();
    }
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override
    {
        QAccessibleInterface *held = child(0);
        return held ? held->rect() : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        LabelButton *held = button();
        state.invisible = !table_ || !table_->isVisible() || (held && !held->isVisible());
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
    LabelButton *button() const { return table_ ? table_->buttonAt(row, column) : nullptr; }

    QPointer<LabelButtonTable> table_;
    int row;
    int column;
};

// A label button of a LabelButtonTable, held by the cell of its place.
class AccessibleTableButton : public AccessibleLabel {
public:
    AccessibleTableButton(LabelButton *button, LabelButtonTable *table)
        : AccessibleLabel(button, QAccessible::Button)
        , table_(table)
    {
    }

    QAccessibleInterface *parent() const override
    {
        const auto [row, column] = table_->placeOf(labelButton());
        return QAccessible::queryAccessibleInterface(table_)->tableInterface()->cellAt(row, column);
    }

private:
    LabelButtonTable *table_;
};

// A LabelButtonTable: a table whose children are its cells, row by row, each row as
// long as the table is wide. Nothing in it is selected, and no row or column can be.
class AccessibleTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit AccessibleTable(LabelButtonTable *table)
        : QAccessibleWidget(table, QAccessible::Table)
        , table_(table)
    {
    }

    ~AccessibleTable() override
    {
        for (const auto &[place, id] : places)
            QAccessible::deleteAccessibleInterface(id);
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return rowCount() * columnCount(); }
    // The cell of the button drawn on top where two overlap.
    QAccessibleInterface *childAt(int x, int y) const override
    {
        auto *found = qobject_cast<LabelButton *>(table_->childAt(table_->mapFromGlobal(QPoint(x, y))));
        if (!found)
            return nullptr;
        const auto [row, column] = table_->placeOf(found);
        return cellAt(row, column);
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
        auto &id = places[{row, column}];
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(new AccessiblePlace(table_, row, column));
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
    mutable std::map<std::pair<int, int>, QAccessible::Id> places;
};

QAccessibleInterface *accessibleTable(const QString &className, QObject *object)
{
    if (className == QLatin1String(LabelButton::staticMetaObject.className()))
        if (auto *button = qobject_cast<LabelButton *>(object))
            if (auto *table = qobject_cast<LabelButtonTable *>(button->parentWidget()))
                return new AccessibleTableButton(button, table);
    if (className == QLatin1String(LabelButtonTable::staticMetaObject.className()))
        if (auto *table = qobject_cast<LabelButtonTable *>(object))
            return new AccessibleTable(table);
    return nullptr;
}

} // namespace

void installAccessibleTables()
{
    QAccessible::installFactory(accessibleTable);
}

LabelButtonTable::LabelButtonTable(
    QWidget *parent, const char *name, const QStringList &rowNames, const QStringList &columnNames)
    : QWidget(parent)
    , rowNames_(rowNames)
    , columnNames_(columnNames)
{
    setObjectName(QString::fromLatin1(name));
    // Moves over the background arrive, and QWidget leaves them to the parent.
    setMouseTracking(true);
}

void LabelButtonTable::place(LabelButton *button, int row, int column)
{
    buttons[{row, column}] = button;
    places[button] = {row, column};
}

LabelButton *LabelButtonTable::buttonAt(int row, int column) const
{
    const auto found = buttons.find({row, column});
    return found == buttons.end() ? nullptr : found->second;
}

std::pair<int, int> LabelButtonTable::placeOf(const LabelButton *button) const
{
    return places.at(button);
}
