// Keeps out of the program's log the warnings of Qt's bridge to AT-SPI about requests
// it does not serve and about a screen reader slower than it waits for, which are no
// fault of the program's and tell its user nothing.
#pragma once

// Call once the QApplication exists; every other message goes on where it went.
void keepBridgeGapsOutOfTheLog();
