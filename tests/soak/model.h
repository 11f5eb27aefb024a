// What the user should see, kept by the soak from what the user did and never read
// back from the window: the row on the card and the thumb's place, the legend, the
// view shown, the marks of the searches, the hints and which timers run. The session
// tells the model each input as it reaches the window (a click Qt makes of a button,
// a key on "<", a left click on a cell or a title, a tick) and then compares the
// window with it.
#pragma once

#include "action.h"
#include "reference.h"

#include <QString>
#include <QStringList>

#include <array>
#include <set>

struct Controls;

class Model {
public:
    Model();

    // "table", "card", "titles" or "article".
    QString viewName() const;

    void clickPrevious();
    void clickNext();
    // Key events that reach the focused "<": a press, or a release that is not the
    // release half of an auto-repeat pair.
    void keyDownOnPrevious();
    void keyUpOnPrevious();
    void chooseCell(int element);
    void chooseTitle(int article);
    void clickBack();
    void clickTexts();
    void clickHint();
    void clickLegend();
    void tick(const QString &timer);
    // Whether the texts that the lists and the box hold at the press make a search,
    // and the rows it finds, by the reference search; they stay marked until "Azzera".
    reference::Press clickSearch(const QString &property, const QString &comparison, const QString &typed);
    void clickReset();
    // The zoom: a key of the zoom as its action takes it, a notch of Ctrl with the
    // wheel reaching a control of the window; no step beyond the largest that fits on
    // the screen.
    void zoomIn();
    void zoomOut();
    void resetZoom();
    void setLargestZoom(int percent) { largestZoom_ = percent; }
    int zoom() const { return zoom_; }

    // The cells and the titles as the keyboard and the pointer reach them: where the
    // focus went (not when the window loses it to another window or a pop-up, or gets
    // it back), a label of theirs losing the focus, a key event reaching the focused
    // label, with the text it types and the modifiers held, a pointer move reaching a
    // label (by its index) or its view's background (-1).
    enum class Area { cells, titles, elsewhere };
    void focusMovedTo(Area area);
    void focusLeftLabel(Area area);
    void keyReached(Area area, int key, bool press, bool autoRepeat, const QString &text,
        Qt::KeyboardModifiers modifiers);
    void pointerMoved(Area area, int index);

    bool hasMarks() const { return !marks_.empty(); }
    bool legendShown() const { return legendShown_; }
    int row() const { return row_; }

    // Every way the window differs from the model.
    QStringList differences(const Controls &window) const;

private:
    enum class View { table, card, titles, article };

    void fill();
    void clickStep(int by);
    void differencesOnCard(const Controls &window, QStringList &found) const;
    void differencesInHints(const Controls &window, QStringList &found) const;
    void differencesOfTheKeyboard(const Controls &window, QStringList &found) const;

    // The cells' or the titles' labels: the one the keyboard is on, the one the
    // pointer last moved over (-1 after a move over the view's background), and
    // Return, Enter or Space pressed on the keyboard's label and not yet released there.
    struct Labels {
        int keyboard;
        int pointer = -1;
        int keyDown = 0;
    };
    Labels &labels(Area area) { return area == Area::cells ? cells_ : titles_; }
    const Labels &labels(Area area) const { return area == Area::cells ? cells_ : titles_; }
    // Where the keyboard enters: the card's element, hydrogen for row 0; the title
    // last opened.
    int entry(Area area) const;
    // The label the keyboard's mark is on, or -1.
    int keyboardMark(Area area) const;

    View view_ = View::table;
    int row_ = 1; // 0 to 109
    int thumbRow_ = 0; // the thumb stands at row 0's place until a click moves it
    bool legendShown_ = false; // the card shows the legend rather than the row
    std::set<int> marks_;
    int zoom_ = 100;
    int largestZoom_ = 100;
    std::array<bool, timerNames.size()> running_ {}; // by Clock
    bool tableHintShown_ = false;
    QString tableHintCaption_;
    bool titlesHintShown_ = false;
    QString titlesHintCaption_;
    QString articleTitle_;
    QString articleText_;
    QString savedArticle_;
    Area focus_ = Area::elsewhere;
    Labels cells_ {1};
    Labels titles_ {0};
    int lastTitle_ = 0;
    // The letters or digits typed on the cells since the type-ahead timer last ticked.
    QString typedAhead_;
};
