#include "toolkit/highlight.h"

#include "toolkit/frame.h"
#include "toolkit/label.h"

namespace ui {

Highlight::Highlight(LabelArray *array, Frame *frame, int entry)
    : QObject(array)
    , array(array)
    , keyboard(entry)
    , entry(entry)
{
    connect(array, &LabelArray::mouseMoved, this, &Highlight::pointerOver);
    connect(frame, &Frame::mouseMoved, this, &Highlight::pointerOffLabels);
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
    emit moved();
}

// The pointer's label is highlighted while the last move was the pointer's, over a
// label; a move over the background, like a keyboard move, gives the highlight back to
// the keyboard's label.
void Highlight::changed(bool pointerOverLabel)
{
    pointerMovedLast = pointerOverLabel;
    emit moved();
}

} // namespace ui
