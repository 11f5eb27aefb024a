#include "window/textbox.h"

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

} // namespace ui
