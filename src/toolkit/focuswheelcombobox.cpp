#include "toolkit/focuswheelcombobox.h"

#include "toolkit/textlength.h"

#include <QLabel>
#include <QLineEdit>
#include <QWheelEvent>

FocusWheelComboBox::FocusWheelComboBox(QWidget *parent, const char *name)
    : QComboBox(parent)
{
    setObjectName(QString::fromLatin1(name));
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setMaxVisibleItems(12);
    // Qt would give a list the focus when a wheel rolls over it; a click or the
    // keyboard gives it.
    setFocusPolicy(Qt::StrongFocus);
    uncapTextLength(lineEdit());
    connect(lineEdit(), &QLineEdit::textEdited, this, &FocusWheelComboBox::textEdited);
}

// A wheel rolled over the window on its way elsewhere passes over the lists: an
// unfocused list takes it and does nothing, so no other control scrolls either.
// (The style's SH_ComboBox_AllowWheelScrolling stops the list alone: from Qt 6.11 the
// wheel then goes on to the panel behind it.)
void FocusWheelComboBox::wheelEvent(QWheelEvent *event)
{
    if (hasFocus())
        QComboBox::wheelEvent(event);
    else
        event->accept();
}

// Qt selects the first entry added to an empty list, and shows it.
void FocusWheelComboBox::addEntry(const QString &entry)
{
    const QString shown = text();
    const bool noneSelected = currentIndex() == -1;
    addItem(entry);
    if (noneSelected)
        setText(shown);
}

void FocusWheelComboBox::setText(const QString &text)
{
    setCurrentIndex(-1);
    setEditText(text);
}

// On Linux a list reads out its text as its name and takes its name from the label
// whose buddy it is. No label is drawn beside a list, so its label stays hidden.
void FocusWheelComboBox::nameForScreenReaders(const QString &name)
{
    auto *label = new QLabel(name, parentWidget());
    label->setObjectName(objectName() + QStringLiteral("Label"));
    label->setBuddy(this);
    label->hide();
    lineEdit()->setAccessibleName(name);
}
