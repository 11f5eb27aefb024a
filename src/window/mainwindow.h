// The program's only window: the four views at one place, of which one shows at a
// time, the maker's mark, and the buttons that switch views and ask for a hint.
#pragma once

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

private:
    void switchTo(View view);
    void openCard(int element);
    void openArticle(int article);
    void goBack();
    void toggleTexts();
    void showHint();

    View shown = View::table;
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
