// The element card: in its frame, the nine property texts of one catalogue row over a
// background in the row's category color; under the frame, the strip that works it:
// "<" and ">" to step through the rows, the position bar whose thumb marks the row's
// place, and the "?" whose legend shows the name of each field in place of the values.
#pragma once

#include "catalogue/catalogue.h"
#include "toolkit/twips.h"

#include <QList>
#include <QWidget>

#include <array>

class Announcer;
class KeyReportingButton;
class Label;
class QFrame;
class QPushButton;
class NoteTimer;

class CardView : public QWidget {
    Q_OBJECT
public:
    explicit CardView(QWidget *parent);

    // On the view, in pixels: the position bar's track, and the legend's "?".
    static constexpr QRect trackPlace = TwipsRect {240, 4200, 4095, 255}.pixels();
    static constexpr QRect legendButtonPlace = TwipsRect {3840, 4560, 735, 255}.pixels();
    // The view's size: the legend's "?" is its bottom right corner.
    static constexpr QSize viewSize = QSize(legendButtonPlace.right() + 1, legendButtonPlace.bottom() + 1);

    void open(int element);

    // The strip's buttons in the order Tab visits them.
    QList<QWidget *> tabOrder() const;

signals:
    // The row the card shows, whenever it changes.
    void elementShown(int element);

private:
    void makeStrip();
    void fill();
    void writeValues();
    void placeThumb();
    void stepBack();
    void stepForward();
    void keyStepBack();
    void keyStepForward();
    void showLegend();
    void hideLegend();
    void announceElement();

    // The row shown, 0 to 109: the keys on "<" reach the fictional row 0.
    int current = 1;

    QFrame *cardBackground = nullptr;
    std::array<Label *, fieldCount> values {};
    Announcer *cardAnnouncer = nullptr;
    NoteTimer *legendTimer = nullptr;

    QFrame *track = nullptr;
    QFrame *thumb = nullptr;
    KeyReportingButton *previousButton = nullptr;
    QPushButton *nextButton = nullptr;
    QPushButton *legendButton = nullptr;
};
