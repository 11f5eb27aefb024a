// The program's only window: four views in frames at one place, of which one shows at
// a time, and the strip of buttons under them. The window makes the frames and the
// strip, composes the views, switches between them and sends "?" to the view shown.
#pragma once

#include <QWidget>

class ArticleView;
class CardView;
class SearchPanel;
class TableView;
class TitlesView;
namespace ui {
class KeyReportingButton;
class Frame;
class Label;
class Shape;
} // namespace ui

class MainWindow : public QWidget {
    Q_OBJECT
public:
    MainWindow();

private:
    enum class View { table, card, titles, article };

    void makeStrip();
    void describeStrip();
    void switchTo(View view);
    void nameViewButtons(View view);
    void openCard(int element);
    void openArticle(int article);
    void goBack();
    void toggleTexts();
    void showHint();

    ui::Frame *tableFrame = nullptr;
    ui::Frame *cardFrame = nullptr;
    ui::Frame *titlesFrame = nullptr;
    ui::Frame *articleFrame = nullptr;

    TableView *table = nullptr;
    SearchPanel *search = nullptr;
    CardView *card = nullptr;
    TitlesView *titles = nullptr;
    ArticleView *article = nullptr;

    // The strip under the views: the card's steps and position bar, with the
    // maker's mark on the bar, then the buttons that switch views and ask for help.
    ui::KeyReportingButton *previousButton = nullptr;
    ui::Shape *track = nullptr;
    ui::Shape *thumb = nullptr;
    ui::Label *makersMark = nullptr;
    ui::KeyReportingButton *nextButton = nullptr;
    ui::KeyReportingButton *backButton = nullptr;
    ui::KeyReportingButton *textsButton = nullptr;
    ui::KeyReportingButton *hintButton = nullptr;
    ui::KeyReportingButton *legendButton = nullptr;
};
