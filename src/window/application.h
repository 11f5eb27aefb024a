// What the program sets up in the application before it opens its window.
#pragma once

// Qt's screen-reader bridge kept from warning of what it lacks, the program's look, Escape
// hiding tooltips, its name, the name desktops know it by, and Qt's own texts in
// Italian. Call once the QApplication exists, before any window is made.
void setUpApplication();
