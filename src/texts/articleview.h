// The article view: the title last chosen, in red, over a locked box with its body.
// Its "?" hint takes the box's place for four seconds and then gives the article back.
#pragma once

#include "toolkit/titledpanel.h"

#include <QString>

class Announcer;
class Label;
class ReadOnlyTextEdit;
class NoteTimer;

class ArticleView : public TitledPanel {
    Q_OBJECT
public:
    explicit ArticleView(QWidget *parent);

    void open(int article);
    void showHint();

    QWidget *box() const;

private:
    void hideHint();

    Label *articleTitle = nullptr;
    ReadOnlyTextEdit *articleBox = nullptr;
    Announcer *articleAnnouncer = nullptr;
    NoteTimer *articleHintTimer = nullptr;
    // Whether the box shows the hint, and the article the hint stands in for.
    bool hintShows = false;
    QString savedArticle;
};
