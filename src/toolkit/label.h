// A label: a plain text whose colour and size read back as last set, on a transparent
// background, that keeps the pointer's moves and clicks from the panel behind it.
#pragma once

#include "toolkit/labellook.h"

#include <QLabel>

class Label : public LabelLook<QLabel> {
    Q_OBJECT
public:
    Label(QWidget *parent, const char *name);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// A note that shows for a while, such as a hint: centred and wrapped in its place,
// and hidden until shown.
Label *hiddenNote(QWidget *parent, const char *name);
