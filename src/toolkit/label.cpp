#include "toolkit/label.h"

#include <QMouseEvent>

Label::Label(QWidget *parent, const char *name)
    : LabelLook(parent)
{
    setObjectName(QString::fromUtf8(name));
    setTextFormat(Qt::PlainText);
    // Moves arrive without a button held, and stop here: the panel behind a label
    // never sees a move over the label.
    setMouseTracking(true);
}

void Label::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}

void Label::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

Label *hiddenNote(QWidget *parent, const char *name)
{
    auto *note = new Label(parent, name);
    note->setAlignment(Qt::AlignCenter);
    note->setWordWrap(true);
    note->hide();
    return note;
}
