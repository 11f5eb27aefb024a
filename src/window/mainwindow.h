// The program's only window: four views in frames at one place, of which one shows at
// a time, and the strip of buttons under them. The window makes the frames, composes
// the views, switches between them and sends "?" to the view shown; the card makes
// and works its own part of the strip.
#pragma once

#include <QWidget>

#include <array>

class ArticleView;
class CardView;
class SearchPanel;
class TableView;
class TitlesView;
namespace ui {
class KeyReportingButton;
class Frame;
class Label;
} // namespace ui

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

    // In the order of View.
    std::array<ui::Frame *, 4> frames {};

    TableView *table = nullptr;
    SearchPanel *search = nullptr;
    CardView *card = nullptr;
    TitlesView *titles = nullptr;
    ArticleView *article = nullptr;

    // The window's part of the strip under the views: the maker's mark on the card's
    // position bar, then the buttons that switch views and ask for a hint.
    ui::Label *makersMark = nullptr;
    ui::KeyReportingButton *backButton = nullptr;
    ui::KeyReportingButton *textsButton = nullptr;
    ui::KeyReportingButton *hintButton = nullptr;
};
