// A widget that holds label buttons one under the other, which a screen reader reads
// as a list, each button an item of it, told by its place among them ("2 of 10"). It
// draws nothing, and a pointer move over its background goes on to its parent.
#pragma once

#include <QWidget>

// Makes label button lists lists to assistive technology; installAccessibleLabels()
// calls it.
void installAccessibleLists();

class LabelButtonList : public QWidget {
    Q_OBJECT
public:
    LabelButtonList(QWidget *parent, const char *name);
};
