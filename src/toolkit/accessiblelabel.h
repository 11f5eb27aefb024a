// What a screen reader finds of the label buttons and of the tables that hold them.
#pragma once

// Call once the QApplication exists, before any window is made.
void installAccessibleLabels();
