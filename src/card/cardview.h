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
class TitledPanel;
class QPushButton;
class NoteTimer;

class CardView : public QWidget {
    Q_OBJECT
public:
    explicit CardView(QWidget *parent);

    void open(int element);
    // Places and sizes everything again, the fonts included, at the zoom.
    void zoomTo(int percent);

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
    void moveThumb();
    void stepBack();
    void stepForward();
    void keyStepBack();
    void keyStepForward();
    void showLegend();
    void hideLegend();
    void announceElement();

    // The row shown, 0 to 109: the keys on "<" reach the fictional row 0.
    int current = 1;
    // The row the thumb stands for: the last row a click or open() showed.
    int thumbRow = 0;
    // The legend shows in place of the values.
    bool legendShows = false;

    TitledPanel *cardFrame = nullptr;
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
