// What a screen reader finds of the program's labels and label buttons.
#pragma once

// Installs the interface once, however often it is called; the first label made
// calls it, before any reader can ask for one.
void installAccessibleLabels();
