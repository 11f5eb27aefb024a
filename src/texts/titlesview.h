// The titles view: the ten titles one under the other, the one under the pointer in
// red and the keyboard's underlined while the titles have the focus, and the "?" hint
// below them. Choosing a title, by a click or by
// Enter or Space, asks for its article; Up, Down, Home and End move among the titles.
#pragma once

#include "texts/articles.h"
#include "toolkit/titledpanel.h"

#include <QList>

#include <array>

class Announcer;
class Highlight;
class Label;
class LabelButton;
class LabelButtonList;
class NoteTimer;

class TitlesView : public TitledPanel {
    Q_OBJECT
public:
    explicit TitlesView(QWidget *parent);

    void showHint();

    // The titles as one stop, in the order Tab visits them.
    QList<QWidget *> tabOrder() const;
    // Places and sizes everything again, the fonts included, at the zoom.
    void zoomTo(int percent);

signals:
    void articleChosen(int article);

private:
    void choose(int article);
    void moveKeyboard(int from, int key);
    void paintBlack();
    void paintRed(int red);
    void underlineKeyboardTitle(int underlined);
    void hideHint();

    LabelButtonList *titleList = nullptr;
    std::array<LabelButton *, articleCount> titles {};
    // Which title the pointer and the keyboard are on.
    Highlight *highlight = nullptr;
    Label *titlesHint = nullptr;
    Announcer *titlesAnnouncer = nullptr;
    NoteTimer *titlesHintTimer = nullptr;
};
