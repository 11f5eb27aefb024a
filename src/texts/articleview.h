// The article view: the title last chosen, in red, over a locked box with its body.
// Its "?" hint takes the box's place for four seconds and then gives the article back.
#pragma once

#include "toolkit/frame.h"

#include <QString>

namespace ui {
class Label;
class LockedTextBox;
class Timer;
} // namespace ui

class ArticleView : public ui::Frame {
    Q_OBJECT
public:
    explicit ArticleView(QWidget *parent);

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
