#include "toolkit/textbox.h"

#include <QInputMethodEvent>

#include <limits>

namespace ui {

TextBox::TextBox(QWidget *parent, const char *name)
    : QLineEdit(parent)
{
    setObjectName(QString::fromLatin1(name));
    // Qt would cut the text at 32767 characters; it reads back as typed, however long.
    setMaxLength(std::numeric_limits<int>::max());
}

LockedTextBox::LockedTextBox(QWidget *parent, const char *name)
    : QPlainTextEdit(parent)
{
    setObjectName(QString::fromLatin1(name));
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// Qt writes what an input method commits into a read-only box whose text can be
// selected, and tells input methods that it takes their text: it takes none.
QVariant LockedTextBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImEnabled)
        return false;
    return QPlainTextEdit::inputMethodQuery(query);
}

void LockedTextBox::inputMethodEvent(QInputMethodEvent *event)
{
    event->ignore();
}

} // namespace ui
