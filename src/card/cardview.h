// The element card: the nine property texts of one catalogue row over a background in
// the row's category colour, "<" and ">" to step through the rows, the thumb that
// marks the row's place on the position bar, and the legend that "?" shows in place of
// the values for four seconds.
#pragma once

#include "catalogue/catalogue.h"

#include <QObject>

#include <array>

namespace ui {
class KeyReportingButton;
class Frame;
class Label;
class Shape;
class Timer;
} // namespace ui

class CardView : public QObject {
    Q_OBJECT
public:
    // The controls the card works in the strip under the views, which the window
    // makes and shows.
    struct Strip {
        ui::KeyReportingButton *previousButton;
        ui::KeyReportingButton *nextButton;
        ui::Shape *thumb;
        ui::KeyReportingButton *legendButton;
    };

    CardView(ui::Frame *frame, const Strip &strip);

    void open(int element);

private:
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

    Strip strip;
    ui::Shape *background = nullptr;
    std::array<ui::Label *, fieldCount> values {};
    ui::Timer *legendTimer = nullptr;
};
