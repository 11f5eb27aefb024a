// The controls of the window that the soak reads after every action, found once by
// their names: the window keeps the same controls all its life.
#pragma once

#include "action.h"
#include "catalogue/catalogue.h"
#include "texts/articles.h"

#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;
class Label;
class LabelButton;
class ReadOnlyTextEdit;
class QFrame;
class QTimer;

struct Controls {
    explicit Controls(const QWidget *window);

    const QWidget *window;
    std::array<const LabelButton *, catalogueRows> cells {}; // 1 to 109
    std::array<const LabelButton *, articleCount> titles {};
    std::array<const QTimer *, timerNames.size()> timers {}; // by Clock
    std::array<const Label *, fieldCount> cardValues {}; // in field order
    const QFrame *cardBackground;
    const QWidget *thumb;
    const Label *tableHint;
    const Label *titlesHint;
    const Label *articleTitle;
    const ReadOnlyTextEdit *articleBox;
    const QComboBox *propertyList;
    const QComboBox *comparisonList;
    const QLineEdit *valueBox;
    const QPushButton *textsButton;
};
