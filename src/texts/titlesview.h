// The titles view: the ten titles one under the other, the one under the pointer in
// red, and the "?" hint below them. Choosing a title asks for its article.
#pragma once

#include "texts/articles.h"
#include "toolkit/frame.h"
#include "toolkit/label.h"
#include "toolkit/timer.h"

#include <array>

class TitlesView : public QObject {
    Q_OBJECT
public:
    explicit TitlesView(ui::Frame *frame);

    void showHint();

signals:
    void articleChosen(int article);

private:
    void paintBlack();
    void hover(int article);
    void hideHint();

    std::array<ui::Label *, articleCount> titles {};
    ui::Label *hint = nullptr;
    ui::Timer *hintTimer = nullptr;
};
