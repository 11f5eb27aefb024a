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
    pointerMovedLast = false;
    array->setFocusStop(keyboard);
    emit moved();
}

void Highlight::pointerOver(int index)
{
    pointer = index;
    pointerMovedLast = true;
    emit moved();
}

void Highlight::pointerOffLabels()
{
    pointer = none;
    pointerMovedLast = false;
    emit moved();
}

void Highlight::keyboardEntered(int index)
{
    keyboard = index;
    pointerMovedLast = false;
    emit moved();
}

void Highlight::keyboardLeft()
{
    setEntry(entry);
    emit moved();
}

} // namespace ui
