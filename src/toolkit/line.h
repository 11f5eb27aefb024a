// A straight line, vertical or horizontal, drawn in the default text colour above
// its siblings; pointer events pass through it to whatever lies below.
#pragma once

#include <QWidget>

namespace ui {

class Line : public QWidget {
    Q_OBJECT
public:
    // Ends in twips, width in pixels.
    Line(QWidget *parent, const char *name, QPoint from, QPoint to, int width);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace ui
