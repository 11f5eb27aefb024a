#include "toolkit/highlight.h"

#include "toolkit/labelbuttongroup.h"
#include "toolkit/titledpanel.h"

Highlight::Highlight(LabelButtonGroup *group, TitledPanel *panel, int entry)
    : QObject(group)
    , group(group)
    , keyboard(entry)
    , entry(entry)
{
    connect(group, &LabelButtonGroup::pointerMoved, this, &Highlight::pointerOver);
    connect(panel, &TitledPanel::mouseMoved, this, &Highlight::pointerOffButtons);
    connect(group, &LabelButtonGroup::focusEntered, this, &Highlight::keyboardEntered);
    connect(group, &LabelButtonGroup::focusLeft, this, &Highlight::keyboardLeft);
    group->setTabStop(entry);
}

int Highlight::index() const
{
    return group->hasFocus() && !pointerMovedLast ? keyboard : pointer;
}

void Highlight::setEntry(int index)
{
    entry = index;
    if (!group->hasFocus()) {
        keyboard = entry;
        group->setTabStop(keyboard);
    }
}

void Highlight::moveKeyboardTo(int index)
{
    keyboard = index;
    group->setTabStop(keyboard);
    changed(false);
}

void Highlight::pointerOver(int index)
{
    pointer = index;
    changed(true);
}

void Highlight::pointerOffButtons()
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

// The pointer's button is highlighted while the last move was the pointer's, over a
// button; a move over the background, like a keyboard move, gives the highlight back to
// the keyboard's button.
void Highlight::changed(bool pointerOverButton)
{
    pointerMovedLast = pointerOverButton;
    emit indexMayHaveChanged();
}
