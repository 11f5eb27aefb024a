// The table view: the 109 cells in the periodic table's grid and the separator line,
// painted in their category colours with the cell under the pointer in red, and the
// "?" hint below the grid, followed by the credit line. Choosing a cell asks for its
// card. The search marks cells through markAsFound() and clearMarks(), which own the
// cells' text colour and boldness, while the painting owns their backgrounds.
#pragma once

#include "catalogue/catalogue.h"

#include <QObject>

#include <array>

namespace ui {
class Frame;
class Label;
class Timer;
} // namespace ui

class TableView : public QObject {
    Q_OBJECT
public:
    explicit TableView(ui::Frame *frame);

    void markAsFound(int element);
    void clearMarks();

    void showHint();

signals:
    void elementChosen(int element);

private:
    void paintCategories();
    void hover(int element);
    void setMarked(int element, bool marked);
    void showCredits();
    void hideHint();

    std::array<ui::Label *, catalogueRows> cells {}; // 1 to 109
    ui::Label *hint = nullptr;
    ui::Timer *hintTimer = nullptr;
    ui::Timer *creditTimer = nullptr;
};
