// A straight line, vertical or horizontal, drawn in the default text color above
// its siblings; pointer events pass through it to whatever lies below.
#pragma once

#include "toolkit/twips.h"

#include <QWidget>

class Separator : public QWidget {
    Q_OBJECT
public:
    // The width in pixels.
    Separator(QWidget *parent, const char *name, TwipsPoint from, TwipsPoint to, int width);

protected:
    void paintEvent(QPaintEvent *event) override;
};
