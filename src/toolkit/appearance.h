// The look the whole program shares: Qt's compact "Windows" style with its own
// palette, whatever the desktop's theme, since every place and size is fixed in
// pixels; and "MS Sans Serif", which Linux lacks, mapped to Liberation Sans, whose
// letters have Arial's widths and so fit the layout's cells. On a screen of two or
// three times the density the style's lines are as many device pixels wide.
#pragma once

#include <QFont>

// Call once the QApplication exists, before any window is made.
void prepareApplication();

QFont msSansSerif(double points, bool bold = false, bool italic = false);
