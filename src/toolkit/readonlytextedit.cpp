#include "toolkit/readonlytextedit.h"

#include <QInputMethodEvent>

ReadOnlyTextEdit::ReadOnlyTextEdit(QWidget *parent, const char *name)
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
QVariant ReadOnlyTextEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImEnabled)
        return false;
    return QPlainTextEdit::inputMethodQuery(query);
}

void ReadOnlyTextEdit::inputMethodEvent(QInputMethodEvent *event)
{
    event->ignore();
}
