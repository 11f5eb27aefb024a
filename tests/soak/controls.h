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
namespace ui {
class Label;
class LockedTextBox;
class Shape;
class Timer;
} // namespace ui

struct Controls {
    explicit Controls(const QWidget *window);

    const QWidget *window;
    std::array<const ui::Label *, catalogueRows> cells {}; // 1 to 109
    std::array<const ui::Label *, articleCount> titles {};
    std::array<const ui::Timer *, timerNames.size()> timers {}; // by Clock
    std::array<const ui::Label *, fieldCount> cardValues {}; // in field order
    const ui::Shape *cardBackground;
    const QWidget *thumb;
    const ui::Label *tableHint;
    const ui::Label *titlesHint;
    const ui::Label *articleTitle;
    const ui::LockedTextBox *articleBox;
    const QComboBox *propertyList;
    const QComboBox *comparisonList;
    const QLineEdit *valueBox;
    const QPushButton *textsButton;
};
