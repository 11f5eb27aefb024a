// The table view: the 109 cells in the periodic table's grid and the separator line,
// painted in their category colours with the cell under the pointer or the keyboard
// in red, and the "?" hint below the grid, followed by the credit line. Choosing a
// cell, by a click or by Enter or Space, asks for its card; the arrow keys, Home and
// End move among the cells as the eye reads the table. The search marks cells through markAsFound() and
// clearMarks(), which own the cells' text colour and boldness, while the painting owns their backgrounds.
#pragma once

#include "catalogue/catalogue.h"
#include "toolkit/highlight.h"

#include <QList>
#include <QObject>

#include <array>

class QWidget;
namespace ui {
class Frame;
class Label;
class LabelArray;
class Timer;
} // namespace ui

class TableView : public QObject {
    Q_OBJECT
public:
    explicit TableView(ui::Frame *frame);

    void markAsFound(int element);
    void clearMarks();

    void showHint();

    // The cell the keyboard enters the table on, from the next time it enters.
    void startKeyboardAt(int element);
    // The cells as one stop, in the order Tab visits them.
    QList<QWidget *> tabOrder() const;

signals:
    void elementChosen(int element);

private:
    void paintCategories();
    void moveKeyboard(int from, int key);
    void paintRed();
    void setMarked(int element, bool marked);
    void showCredits();
    void hideHint();

    ui::LabelArray *cellArray = nullptr;
    std::array<ui::Label *, catalogueRows> cells {}; // 1 to 109
    // Which cell the pointer or the keyboard is on, and which of them shows in red.
    ui::Highlight *highlight = nullptr;
    int redCell = ui::Highlight::none;
    ui::Label *hint = nullptr;
    ui::Timer *hintTimer = nullptr;
    ui::Timer *creditTimer = nullptr;
};
