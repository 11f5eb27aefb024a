#include "toolkit/labelbuttontable.h"

#include "toolkit/labelbutton.h"

LabelButtonTable::LabelButtonTable(
    QWidget *parent, const char *name, const QStringList &rowNames, const QStringList &columnNames)
    : QWidget(parent)
    , rowNames_(rowNames)
    , columnNames_(columnNames)
{
    setObjectName(QString::fromLatin1(name));
    // Moves over the background arrive, and QWidget leaves them to the parent.
    setMouseTracking(true);
}

void LabelButtonTable::place(LabelButton *button, int row, int column)
{
    buttons[{row, column}] = button;
    places[button] = {row, column};
}

LabelButton *LabelButtonTable::buttonAt(int row, int column) const
{
    const auto found = buttons.find({row, column});
    return found == buttons.end() ? nullptr : found->second;
}

std::pair<int, int> LabelButtonTable::placeOf(const LabelButton *button) const
{
    return places.at(button);
}
