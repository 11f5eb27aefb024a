// The element card: the nine property texts of one catalogue row over a background in
// the row's category colour, and the strip under the views that works it: "<" and ">"
// to step through the rows, the position bar whose thumb marks the row's place, and
// the "?" whose legend shows the name of each field in place of the values for four
// seconds.
#pragma once

#include "catalogue/catalogue.h"

#include <QList>
#include <QObject>

#include <array>

class QWidget;
namespace ui {
class Frame;
class KeyReportingButton;
class Label;
class Shape;
class Timer;
} // namespace ui

class CardView : public QObject {
    Q_OBJECT
public:
    // The values go into the frame; the strip goes into the window, its bar under the
    // label that reads over it.
    CardView(ui::Frame *frame, QWidget *window, QWidget *overTheBar);

    void open(int element);
    int element() const { return current; }
    // The strip shows with the card and hides with it.
    void setStripVisible(bool visible);

    // The strip's buttons in the order Tab visits them.
    QList<QWidget *> tabOrder() const;

private:
    void makeStrip(QWidget *window, QWidget *overTheBar);
    void fill();
    void writeValues();
    void placeThumb();
    void stepBack();
    void stepForward();
    void keyStepBack();
    void keyStepForward();
    void showLegend();
    void hideLegend();

    // The row shown, 0 to 109: the keys on "<" reach the fictional row 0.
    int current = 1;

    ui::Shape *background = nullptr;
    std::array<ui::Label *, fieldCount> values {};
    ui::Timer *legendTimer = nullptr;

    ui::Shape *track = nullptr;
    ui::Shape *thumb = nullptr;
    ui::KeyReportingButton *previousButton = nullptr;
    ui::KeyReportingButton *nextButton = nullptr;
    ui::KeyReportingButton *legendButton = nullptr;
};
