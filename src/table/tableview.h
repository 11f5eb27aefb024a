// The table view: the 109 cells in the periodic table's grid, in their category
// colors with the one under the pointer in red and the keyboard's framed while the
// cells have the focus, the separator line and the "?" hint, followed by the credit
// line. The marks own the cells' text color and boldness, the painting their
// backgrounds. Letters and digits typed on the cells take the keyboard to the element
// whose symbol or atomic number they make.
#pragma once

#include "catalogue/catalogue.h"
#include "toolkit/highlight.h"
#include "toolkit/titledpanel.h"

#include <QList>
#include <QString>

#include <array>
#include <vector>

class QWidget;
class Announcer;
class Label;
class LabelButton;
class LabelButtonGroup;
class LabelButtonTable;
class QFrame;
class QTimer;
class NoteTimer;

class TableView : public TitledPanel {
    Q_OBJECT
public:
    explicit TableView(QWidget *parent);

    void mark(const std::vector<int> &elements);
    void clearMarks();

    void showHint();

    // The cell the keyboard enters the table on, from the next time it enters.
    void startKeyboardAt(int element);
    // The cells as one stop, in the order Tab visits them.
    QList<QWidget *> tabOrder() const;
    // Places and sizes everything again, the fonts included, at the zoom.
    void zoomTo(int percent);

signals:
    void elementChosen(int element);

private:
    void paintCategories();
    void moveKeyboard(int from, int key);
    void typeAhead(int from, const QString &text);
    void endTypeAhead();
    void frameKeyboardCell(int framed);
    void paintRed(int red);
    void setMarked(int element, bool marked);
    void showCredits();
    void hideHint();

    // The view makes its cells and says what a screen reader reads of them.
    LabelButtonGroup *cellGroup = nullptr;
    LabelButtonTable *cellTable = nullptr;
    std::array<LabelButton *, catalogueRows> cells {}; // 1 to 109
    // Which cell the pointer and the keyboard are on, and which shows in red.
    Highlight *highlight = nullptr;
    int redCell = Highlight::none;
    // What was typed on the cells, until a second passes with nothing more.
    QString typed;
    QTimer *typeAheadTimer = nullptr;
    QFrame *separator = nullptr;
    Label *tableHint = nullptr;
    Announcer *tableAnnouncer = nullptr;
    NoteTimer *tableHintTimer = nullptr;
    NoteTimer *creditTimer = nullptr;
};
