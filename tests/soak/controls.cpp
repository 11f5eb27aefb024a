#include "controls.h"

#include "action.h"
#include "harness.h"

#include "toolkit/label.h"
#include "toolkit/labelbutton.h"
#include "toolkit/readonlytextedit.h"

Controls::Controls(const QWidget *window)
    : window(window)
    , cardBackground(control<QFrame>(window, "cardBackground"))
    , thumb(control(window, "thumb"))
    , tableHint(control<Label>(window, "tableHint"))
    , titlesHint(control<Label>(window, "titlesHint"))
    , articleTitle(control<Label>(window, "articleTitle"))
    , articleBox(control<ReadOnlyTextEdit>(window, "articleBox"))
    , propertyList(control<QComboBox>(window, "propertyList"))
    , comparisonList(control<QComboBox>(window, "comparisonList"))
    , valueBox(control<QLineEdit>(window, "valueBox"))
    , textsButton(control<QPushButton>(window, "textsButton"))
{
    for (int element = 1; element <= lastElement; ++element)
        cells[element] = cell(window, element);
    for (int article = 0; article < articleCount; ++article)
        titles[article] = title(window, article);
    for (const auto &[clock, name] : timerNames)
        timers[std::size_t(clock)] = timer(window, name);
    for (int field = 0; field < fieldCount; ++field)
        cardValues[field] = control<Label>(window, qPrintable(cardValueLabels[field]));
}
