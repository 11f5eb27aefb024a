#include "harness.h"

#include "toolkit/label.h"
#include "toolkit/labelbutton.h"
#include "toolkit/readonlytextedit.h"
#include "toolkit/titledpanel.h"
#include "toolkit/zoom.h"

#include <QKeyEvent>

void failTest(const QString &message, std::source_location where)
{
    if (!QTest::currentTestFunction())
        qFatal("%s", qPrintable(message));
    QTest::qFail(qPrintable(message), where.file_name(), int(where.line()));
}

std::unique_ptr<MainWindow> openWindow(std::source_location where)
{
    auto window = std::make_unique<MainWindow>();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        failTest(QStringLiteral("the window was never exposed"), where);
    // Qt drops a move to where the pointer already is, and every window opens in the
    // same place: from a corner that no control covers, a test's first move is never
    // dropped as a repeat of the last test's. (QTest takes 0,0 for the centre.)
    moveTo(window.get(), QPoint(1, 1));
    return window;
}

namespace {

constexpr std::array<const char *, 5> timerNames
    = {"legendTimer", "tableHintTimer", "creditTimer", "titlesHintTimer", "articleHintTimer"};

} // namespace

LabelButton *cell(const QWidget *window, int index, std::source_location where)
{
    return control<LabelButton>(window, qPrintable(QStringLiteral("cell%1").arg(index)), where);
}

LabelButton *title(const QWidget *window, int index, std::source_location where)
{
    return control<LabelButton>(window, qPrintable(QStringLiteral("title%1").arg(index)), where);
}

QTimer *timer(const QWidget *window, const char *name, std::source_location where)
{
    return control<QTimer>(window, name, where);
}

QStringList enabledTimers(const QWidget *window)
{
    QStringList enabled;
    for (const char *name : timerNames)
        if (timer(window, name)->isActive())
            enabled << name;
    return enabled;
}

bool shown(const QWidget *control)
{
    return control->isVisibleTo(control->window());
}

QRect placeInWindow(const QWidget *control)
{
    return QRect(control->mapTo(control->window(), QPoint(0, 0)), control->size());
}

void click(QWidget *control)
{
    QTest::mouseClick(control, Qt::LeftButton);
}

namespace {

// Looks for a modal box from the event loop that the box runs, and again after each
// box it answers, so a second box is answered too and never hangs the test.
void answerBoxes(QObject *context, QStringList *texts, const std::function<void(QMessageBox *)> &look)
{
    QTimer::singleShot(0, context, [context, texts, look] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        *texts << box->text();
        if (look)
            look(box);
        box->button(QMessageBox::Ok)->click();
        answerBoxes(context, texts, look);
    });
}

} // namespace

QStringList clickAndAnswer(QWidget *button, const std::function<void(QMessageBox *)> &look)
{
    QStringList texts;
    QObject context;
    answerBoxes(&context, &texts, look);
    click(button);
    // With no box open the look-out runs here, and finds none.
    QCoreApplication::processEvents();
    return texts;
}

void moveTo(QWidget *window, QPoint inWindow)
{
    QTest::mouseMove(window->windowHandle(), inWindow);
}

void moveOver(QWidget *control, QPoint offset)
{
    moveTo(control->window(), placeInWindow(control).center() + offset);
}

namespace {

void sendKey(QEvent::Type type, Qt::Key key, bool autoRepeat, std::source_location where)
{
    QWidget *target = QApplication::focusWidget();
    if (!target) {
        failTest(QStringLiteral("no widget has the focus"), where);
        return;
    }
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
    QKeyEvent event(type, key, Qt::NoModifier, text, autoRepeat);
    QApplication::sendEvent(target, &event);
}

} // namespace

void pressKey(Qt::Key key, bool autoRepeat, std::source_location where)
{
    sendKey(QEvent::KeyPress, key, autoRepeat, where);
}

void releaseKey(Qt::Key key, bool autoRepeat, std::source_location where)
{
    sendKey(QEvent::KeyRelease, key, autoRepeat, where);
}

void typeKey(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

void holdKey(Qt::Key key, int repeats, std::source_location where)
{
    pressKey(key, false, where);
    for (int repeat = 0; repeat < repeats; ++repeat) {
        releaseKey(key, true, where);
        pressKey(key, true, where);
    }
    releaseKey(key, false, where);
}

void addClickingKeyRows()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("repeats");
    QTest::newRow("Return") << int(Qt::Key_Return) << 0;
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << 0;
    QTest::newRow("Space") << int(Qt::Key_Space) << 0;
    QTest::newRow("Return held down") << int(Qt::Key_Return) << 4;
    QTest::newRow("Space held down") << int(Qt::Key_Space) << 4;
}

void pressRow(QWidget *window, int key, int repeats)
{
    if (repeats == 0)
        typeKey(window, Qt::Key(key));
    else
        holdKey(Qt::Key(key), repeats);
}

QString focused()
{
    const QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return QStringLiteral("none");
    return focus->objectName();
}

void enterCells(QWidget *window, int element)
{
    if (element != 1) {
        openCard(window, element);
        click(control(window, "backButton"));
    }
    click(control(window, "valueBox"));
    typeKey(window, Qt::Key_Tab, Qt::ShiftModifier);
}

namespace {

void selectAll(QWidget *box)
{
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
}

} // namespace

void typeInto(QWidget *box, const QString &text)
{
    selectAll(box);
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    for (qsizetype at = 0; at < text.size(); ++at) {
        const qsizetype length = text[at].isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, text.mid(at, length), Qt::NoModifier);
        at += length - 1;
    }
}

void pasteInto(QWidget *box, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    selectAll(box);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

void pick(QComboBox *list, const QString &entry, std::source_location where)
{
    const int row = list->findText(entry);
    if (row < 0) {
        failTest(QStringLiteral("%1 has no entry %2").arg(list->objectName(), entry), where);
        return;
    }
    list->showPopup();
    QAbstractItemView *entries = list->view();
    const QPoint place = entries->visualRect(list->model()->index(row, 0)).center();
    QTest::mouseClick(entries->viewport(), Qt::LeftButton, {}, place);
}

void enter(QWidget *box, const QString &text)
{
    const bool typeable = text.size() <= 1000 && std::none_of(text.begin(), text.end(), [](QChar c) {
        return c.category() == QChar::Other_Control;
    });
    if (typeable)
        typeInto(box, text);
    else
        pasteInto(box, text);
}

void choose(QComboBox *list, const QString &text)
{
    if (list->findText(text) >= 0)
        pick(list, text);
    else
        enter(list, text);
}

QStringList search(
    const QWidget *window, const QString &property, const QString &comparison, const QString &value)
{
    choose(control<QComboBox>(window, "propertyList"), property);
    if (shown(control(window, "comparisonList")))
        choose(control<QComboBox>(window, "comparisonList"), comparison);
    enter(control(window, "valueBox"), value);
    return clickAndAnswer(control(window, "searchButton"));
}

void tick(const QWidget *window, const char *timerName, std::source_location where)
{
    QTimer *fired = timer(window, timerName, where);
    if (!fired->isActive()) {
        failTest(QStringLiteral("%1 ticked while disabled").arg(QString::fromLatin1(timerName)), where);
        return;
    }
    // The interval runs out at the next turn of the event loop; the timer then keeps
    // its own interval, from now if it still runs.
    const int interval = fired->interval();
    QSignalSpy timeouts(fired, &QTimer::timeout);
    fired->setInterval(0);
    if (!timeouts.wait(5000))
        failTest(QStringLiteral("%1 did not tick").arg(QString::fromLatin1(timerName)), where);
    fired->setInterval(interval);
}

QColor pixel(QWidget *window, QPoint inWindow)
{
    return window->grab().toImage().pixelColor(inWindow);
}

namespace {

struct ViewRow {
    const char *control;
    std::array<bool, 4> shownOn; // table, card, titles, article
};

constexpr std::array<ViewRow, 12> visibility = {{
    {"tableFrame", {true, false, false, false}},
    {"cardFrame", {false, true, false, false}},
    {"titlesFrame", {false, false, true, false}},
    {"articleFrame", {false, false, false, true}},
    {"backButton", {false, true, false, true}},
    {"previousButton", {false, true, false, false}},
    {"nextButton", {false, true, false, false}},
    {"track", {false, true, false, false}},
    {"thumb", {false, true, false, false}},
    {"textsButton", {true, false, true, false}},
    {"hintButton", {true, false, true, true}},
    {"legendButton", {false, true, false, false}},
}};

constexpr std::array<const char *, 4> views = {"table", "card", "titles", "article"};

bool belongsToView(const QString &name)
{
    return std::any_of(visibility.begin(), visibility.end(),
        [&name](const ViewRow &row) { return name == QLatin1String(row.control); });
}

} // namespace

QString viewShown(const QWidget *window)
{
    QStringList mismatches;
    for (std::size_t view = 0; view < views.size(); ++view) {
        QStringList wrong;
        for (const ViewRow &row : visibility)
            if (shown(control(window, row.control)) != row.shownOn[view])
                wrong << QString::fromLatin1(row.control);
        if (!control(window, "makersMark")->isVisible())
            wrong << QStringLiteral("makersMark");
        if (wrong.isEmpty())
            return QString::fromLatin1(views[view]);
        mismatches << QStringLiteral("%1 but for %2").arg(views[view], wrong.join(u','));
    }
    return mismatches.join(QStringLiteral("; "));
}

namespace {

// A label's or a label button's text and how it is drawn.
QString look(const QWidget *widget, const QString &text)
{
    const QPalette &palette = widget->palette();
    return QStringLiteral(" '%1' %2 on %3 %4 %5")
        .arg(text, palette.color(QPalette::WindowText).name(), palette.color(QPalette::Window).name())
        .arg(widget->font().pointSizeF())
        .arg(widget->font().bold() ? "bold" : "regular");
}

} // namespace

QStringList snapshot(const QWidget *window)
{
    QStringList lines;
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        QString line = widget->objectName();
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            line += look(label, label->text());
        else if (const auto *labelButton = qobject_cast<const LabelButton *>(widget))
            line += look(labelButton, labelButton->text());
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            line += QStringLiteral(" '%1'").arg(button->text());
        else if (const auto *list = qobject_cast<const QComboBox *>(widget))
            line += QStringLiteral(" '%1' of %2").arg(list->currentText()).arg(list->count());
        else if (const auto *box = qobject_cast<const QLineEdit *>(widget))
            line += QStringLiteral(" '%1'").arg(box->text());
        else if (const auto *box = qobject_cast<const QPlainTextEdit *>(widget))
            line += QStringLiteral(" '%1'").arg(box->toPlainText());
        line += QStringLiteral(" at %1,%2").arg(widget->x()).arg(widget->y());
        if (!belongsToView(widget->objectName()))
            line += widget->isHidden() ? QStringLiteral(" hidden") : QStringLiteral(" shown");
        lines << line;
    }
    return lines;
}

QColor colorOfCategory(int code)
{
    constexpr std::array<QColor, 4> colors = {QColor(0xFF, 0xFF, 0x00), QColor(0xFF, 0x80, 0x00),
        QColor(0xFF, 0xC0, 0xC0), QColor(0x00, 0xC0, 0xC0)};
    return colors.at(code - 1);
}

QColor colorOfCategory(Category category)
{
    return colorOfCategory(int(category) + 1);
}

QStringList cardCaptions(const QWidget *window)
{
    QStringList captions;
    for (const QString &name : cardValueLabels)
        captions << control<Label>(window, qPrintable(name))->text();
    return captions;
}

void openCard(QWidget *window, int element)
{
    click(cell(window, element == 0 ? 1 : element));
    if (element == 0) {
        control(window, "previousButton")->setFocus();
        pressKey(Qt::Key_A);
    }
}

void openTitles(QWidget *window)
{
    click(control(window, "textsButton"));
}

void openArticle(QWidget *window, int index)
{
    if (!shown(control(window, "titlesFrame")))
        openTitles(window);
    click(title(window, index));
}

void openView(QWidget *window, const QString &view)
{
    const QString withHint = QStringLiteral(" with the hint");
    const QString plainView = view.endsWith(withHint) ? view.chopped(withHint.size()) : view;
    if (plainView == u"card" || plainView == u"table after the card")
        openCard(window, 26);
    else if (plainView == u"titles" || plainView == u"table after the titles")
        openTitles(window);
    else if (plainView == u"article")
        openArticle(window, 0);
    else if (plainView != u"table")
        failTest(QStringLiteral("no view named %1").arg(view));
    if (plainView == u"table after the card")
        click(control(window, "backButton"));
    if (plainView == u"table after the titles")
        click(control(window, "textsButton"));
    if (plainView != view)
        click(control(window, "hintButton"));
}

QString articleText(const QWidget *window)
{
    return control<ReadOnlyTextEdit>(window, "articleBox")->toPlainText();
}

QStringList helpShown(const QWidget *window)
{
    QStringList help;
    for (const char *name : {"tableHint", "titlesHint"}) {
        const auto *hint = control<Label>(window, name);
        if (!shown(hint))
            continue;
        if (hint->text() == tableHintText)
            help << QStringLiteral("table hint");
        else if (hint->text() == creditText)
            help << QStringLiteral("credit line");
        else if (hint->text() == titlesHintText)
            help << QStringLiteral("titles hint");
        else
            help << QStringLiteral("%1 showing '%2'").arg(hint->objectName(), hint->text());
    }
    if (shown(control(window, "articleFrame")) && articleText(window) == articleHintText)
        help << QStringLiteral("article hint");
    if (shown(control(window, "cardFrame")) && cardCaptions(window) == legendCaptions)
        help << QStringLiteral("legend");
    return help;
}

namespace {

// Of a rectangle of the widget.
QRect inWindow(const QWidget *widget, const QRect &rect)
{
    return QRect(widget->mapTo(widget->window(), rect.topLeft()), rect.size());
}

// Of a label or a label button.
template<class Labelled> QRect textPlaceOf(const Labelled *label)
{
    return inWindow(label,
        label->style()->itemTextRect(
            label->fontMetrics(), label->contentsRect(), label->alignment(), true, label->text()));
}

} // namespace

QRect textPlace(const QLabel *label)
{
    return textPlaceOf(label);
}

QRect textPlace(const LabelButton *button)
{
    return textPlaceOf(button);
}

// Where the window draws text, with a pixel to spare around it: text is drawn at
// each screen's own density, so its edges differ from one ratio to the other.
QRegion textAreas(const QWidget *window)
{
    QRegion areas;
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (!shown(widget))
            continue;
        QRect text;
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            if (!label->text().isEmpty())
                text = textPlace(label);
        } else if (const auto *labelButton = qobject_cast<const LabelButton *>(widget)) {
            text = textPlace(labelButton);
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
            text = inWindow(button,
                button->style()->itemTextRect(
                    button->fontMetrics(), button->rect(), Qt::AlignCenter, true, button->text()));
        } else if (const auto *frame = qobject_cast<const TitledPanel *>(widget)) {
            // The caption, in MS Sans Serif 9.75 points, sits on the top edge.
            text = inWindow(
                frame, QRect(0, 0, frame->width(), QFontMetrics(captionFont(zoomOf(frame))).height()));
        } else if (const auto *edit = qobject_cast<const QLineEdit *>(widget)) {
            const int border = edit->hasFrame()
                ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit)
                : 0;
            text = inWindow(edit, edit->rect().adjusted(border, border, -border, -border));
        } else if (const auto *box = qobject_cast<const QAbstractScrollArea *>(widget)) {
            text = inWindow(box, box->viewport()->geometry());
        }
        if (!text.isEmpty())
            areas += text.adjusted(-1, -1, 1, 1);
    }
    return areas;
}
