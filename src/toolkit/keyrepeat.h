// A key held down repeats as pairs of release and press that Qt flags as auto-repeats.
// On X11 Qt knows a release for a repeat's only when the press that follows it has
// already reached the program; on a busy computer, or one with a single processor,
// it often has not, and the repeat comes as a plain release and a plain press. The X
// server knows whether the key is still down.
#pragma once

class QKeyEvent;

// Whether the release is half of a repeat rather than the key let go: Qt's flag, or
// on X11 the key still down when the program reads the release.
bool isRepeatsRelease(const QKeyEvent *release);
