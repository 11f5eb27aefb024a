#pragma once

#include <QString>

class QWidget;

// The modal message box: the text, an OK button, no icon and no title of its own.
// Returns once the user has closed it.
void showMessage(QWidget *parent, const QString &text);
