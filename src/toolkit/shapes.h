// Filled rectangles and lines, each a QFrame that takes no pointer events: what lies
// below gets them.
#pragma once

#include "toolkit/twips.h"

#include <QColor>

class QFrame;
class QWidget;

// A rectangle filled in the palette's window colour, which setPaletteColor() changes;
// with a border colour, also a one-pixel plain border inside its bounds, drawn by the
// style, in whole pixels on a dense screen.
QFrame *filledBox(QWidget *parent, const char *name, const QColor &fill, const QColor &border = QColor());

// A straight line, vertical or horizontal, in the palette's text colour, which
// placeLine() puts in its place.
QFrame *straightLine(QWidget *parent, const char *name);
// Puts the line on the path from one end to the other, `width` pixels wide with its
// pixels centred on the path, at the window's own size, and then enlarges it by the
// zoom, as thick as the zoom makes two pixels.
void placeLine(QFrame *line, TwipsPoint from, TwipsPoint to, int width, int percent);
