// The program's only window: the four views at one place, of which one shows at a
// time, the maker's mark, and the buttons that switch views and ask for a hint. It
// owns the zoom: Ctrl++ (or Ctrl+=, or the keypad's +), Ctrl+- and Ctrl+0, and Ctrl
// with the wheel over the window, step it up, down and back to the window's own size,
// whatever has the focus, up to the largest step that fits on the screen.
#pragma once

#include "toolkit/twips.h"

#include <QWidget>

#include <array>

class Announcer;
class ArticleView;
class CardView;
class SearchPanel;
class TableView;
class TitlesView;
class Label;
class QPushButton;

// Makes the window read as a window to assistive technology; call once the
// QApplication exists, before the window is made.
void installAccessibleMainWindow();

class MainWindow : public QWidget {
    Q_OBJECT
public:
    MainWindow();

    enum class View { table, card, titles, article };

    // The zoom, one of zoomSteps: the window grows to it unless it would not fit in the
    // screen's free area, and then to the largest step that fits.
    int zoom() const { return zoom_; }
    void zoomTo(int percent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void zoomIn();
    void zoomOut();
    bool fitsOnScreen(int percent) const;
    void keepOnScreen(QPoint corner);
    void placeControls();
    void switchTo(View view);
    void openCard(int element);
    void openArticle(int article);
    void goBack();
    void toggleTexts();
    void showHint();

    View shown = View::table;
    int zoom_ = fullSize;
    // What a wheel turned with Ctrl has turned since its last step, in eighths of a
    // degree: a fine-grained wheel steps once per notch's worth.
    int wheelTurned = 0;
    // The row the card last showed.
    int cardElement = 1;

    TableView *tableFrame = nullptr;
    SearchPanel *searchPanel = nullptr;
    CardView *cardView = nullptr;
    TitlesView *titlesFrame = nullptr;
    ArticleView *articleFrame = nullptr;
    // In the order of View.
    std::array<QWidget *, 4> views {};

    Label *makersMark = nullptr;
    Announcer *announcer = nullptr;
    QPushButton *backButton = nullptr;
    QPushButton *textsButton = nullptr;
    QPushButton *hintButton = nullptr;
};
