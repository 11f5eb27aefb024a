// What the program sets up in the application before it opens its window.
#pragma once

// The program's look, its name, the name desktops know it by, and Qt's own texts in
// Italian. Call once the QApplication exists, before any window is made.
void setUpApplication();
