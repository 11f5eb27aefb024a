// Qt cuts a line edit's text at 32767 characters, which Qt does not let a program
// turn off; the program's text boxes read back as typed, however long.
#pragma once

#include <QLineEdit>

#include <limits>

inline void uncapTextLength(QLineEdit *box)
{
    box->setMaxLength(std::numeric_limits<int>::max());
}
