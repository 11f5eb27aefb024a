// The article view: the title last chosen, in red, over a locked box with its body.
// Its "?" hint takes the box's place for four seconds and then gives the article back.
#pragma once

#include "toolkit/titledpanel.h"
#include "toolkit/twips.h"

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
    // Places and sizes everything again, the fonts included, at the zoom.
    void zoomTo(int percent);

    QWidget *box() const;

private:
    void hideHint();
    void sizeTitle();

    Label *articleTitle = nullptr;
    ReadOnlyTextEdit *articleBox = nullptr;
    Announcer *articleAnnouncer = nullptr;
    NoteTimer *articleHintTimer = nullptr;
    // Whether the box shows the hint, and the article the hint stands in for.
    bool hintShows = false;
    QString savedArticle;
};
