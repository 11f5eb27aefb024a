#include "toolkit/highlight.h"

#include "toolkit/label.h"
#include "toolkit/titledpanel.h"

Highlight::Highlight(LabelArray *array, TitledPanel *panel, int entry)
    : QObject(array)
    , array(array)
    , keyboard(entry)
    , entry(entry)
{
    connect(array, &LabelArray::mouseMoved, this, &Highlight::pointerOver);
    connect(panel, &TitledPanel::mouseMoved, this, &Highlight::pointerOffLabels);
    connect(array, &LabelArray::focusEntered, this, &Highlight::keyboardEntered);
    connect(array, &LabelArray::focusLeft, this, &Highlight::keyboardLeft);
    array->setFocusStop(entry);
}

int Highlight::index() const
{
    return array->hasFocus() && !pointerMovedLast ? keyboard : pointer;
}

void Highlight::setEntry(int index)
{
    entry = index;
    if (!array->hasFocus()) {
        keyboard = entry;
        array->setFocusStop(keyboard);
    }
}

void Highlight::moveKeyboardTo(int index)
{
    keyboard = index;
    array->setFocusStop(keyboard);
    changed(false);
}

void Highlight::pointerOver(int index)
{
    pointer = index;
    changed(true);
}

void Highlight::pointerOffLabels()
{
    pointer = none;
    changed(false);
}

void Highlight::keyboardEntered(int index)
{
    keyboard = index;
    changed(false);
}

void Highlight::keyboardLeft()
{
    setEntry(entry);
    emit indexMayHaveChanged();
}

// The pointer's label is highlighted while the last move was the pointer's, over a
// label; a move over the background, like a keyboard move, gives the highlight back to
// the keyboard's label.
void Highlight::changed(bool pointerOverLabel)
{
    pointerMovedLast = pointerOverLabel;
    emit indexMayHaveChanged();
}
