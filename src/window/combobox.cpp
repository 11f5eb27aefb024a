/*
 * An editable list that adds no typed text to its items and passes on picks and typing as clicked
 * and changed.
 */
#include "window/combobox.h"

#include <QLineEdit>

namespace ui {

ComboBox::ComboBox(QWidget *parent, const char *name)
    : QComboBox(parent)
{
    setObjectName(QString::fromLatin1(name));
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setMaxVisibleItems(12);
    connect(this, &QComboBox::activated, this, &ComboBox::clicked);
    connect(lineEdit(), &QLineEdit::textEdited, this, &ComboBox::changed);
}

void ComboBox::setText(const QString &text)
{
    // Clearing the choice also empties the edit field, so the text must be set after it.
    setCurrentIndex(-1);
    setEditText(text);
}

} // namespace ui
