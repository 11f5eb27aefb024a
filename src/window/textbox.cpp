#include "window/textbox.h"

namespace ui {

TextBox::TextBox(QWidget *parent, const char *name)
    : QLineEdit(parent)
{
    setObjectName(QString::fromLatin1(name));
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
