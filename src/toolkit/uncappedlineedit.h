// A one-line text box whose text reads back as typed, however long: Qt's would cut it
// at 32767 characters.
#pragma once

#include <QLineEdit>

class UncappedLineEdit : public QLineEdit {
    Q_OBJECT
public:
    UncappedLineEdit(QWidget *parent, const char *name);
};
