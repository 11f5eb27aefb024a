// Escape hides a tooltip that shows, wherever the focus is, and does nothing else:
// neither its press nor, while it is held, its repeats nor its release reach any
// control. Qt's tooltips on Linux stay until the pointer moves.
#pragma once

// Call once the QApplication exists; lasts as long as the application.
void letEscapeHideToolTips();
