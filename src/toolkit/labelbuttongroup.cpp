#include "toolkit/labelbuttongroup.h"

#include <QAbstractButton>

void LabelButtonGroup::setTabStop(int id)
{
    QAbstractButton *stop = button(id);
    stop->setFocusPolicy(Qt::TabFocus);
    if (hasFocus_)
        stop->setFocus(Qt::OtherFocusReason);
    for (QAbstractButton *other : buttons())
        if (other != stop)
            other->setFocusPolicy(Qt::NoFocus);
}
