#include "toolkit/uncappedlineedit.h"

#include <limits>

UncappedLineEdit::UncappedLineEdit(QWidget *parent, const char *name)
    : QLineEdit(parent)
{
    setObjectName(QString::fromLatin1(name));
    setMaxLength(std::numeric_limits<int>::max());
}
