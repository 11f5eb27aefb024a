// The article view: the title last chosen, in red, over a locked box with its body.
// Its "?" hint takes the box's place for four seconds and then gives the article back.
#pragma once

#include <QObject>
#include <QString>

class QWidget;
namespace ui {
class Frame;
class Label;
class LockedTextBox;
class Timer;
} // namespace ui

class ArticleView : public QObject {
    Q_OBJECT
public:
    explicit ArticleView(ui::Frame *frame);

    void open(int article);
    void showHint();

    QWidget *box() const;

private:
    void hideHint();

    ui::Label *title = nullptr;
    ui::LockedTextBox *articleBox = nullptr;
    ui::Timer *hintTimer = nullptr;
    // Whether the box shows the hint, and the article the hint stands in for.
    bool hintShows = false;
    QString savedArticle;
};
