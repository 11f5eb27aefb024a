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

int Highlight::keyboardIndex() const
{
    return group->hasFocus() ? keyboard : none;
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
    emit keyboardMoved(keyboardIndex());
}

void Highlight::pointerOver(int index)
{
    pointer = index;
    emit pointerMoved(pointer);
}

void Highlight::pointerOffButtons()
{
    pointer = none;
    emit pointerMoved(pointer);
}

void Highlight::keyboardEntered(int index)
{
    keyboard = index;
    emit keyboardMoved(keyboardIndex());
}

void Highlight::keyboardLeft()
{
    setEntry(entry);
    emit keyboardMoved(keyboardIndex());
}
