#include "toolkit/label.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include <mutex>

namespace {

// What Qt's own interface for labels reports of a text label (read-only static text,
// named by the accessible name or else by the text, described by the accessible
// description or the tooltip, focusable and focused as the widget is), and the
// actions of a label in a control array: Qt's set-focus on the array's focus stop,
// and the press. They are offered and done only while the label is on screen, where
// a click can reach it.
class AccessibleLabel : public QAccessibleWidget {
public:
    explicit AccessibleLabel(Label *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return label()->text();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }

    QStringList actionNames() const override
    {
        if (!offersActions())
            return {};
        return QAccessibleWidget::actionNames() << pressAction();
    }

    void doAction(const QString &action) override
    {
        if (!offersActions())
            return;
        if (action == pressAction())
            label()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    Label *label() const { return static_cast<Label *>(widget()); }
    bool offersActions() const { return label()->array() && label()->isVisible() && label()->isEnabled(); }
};

QAccessibleInterface *accessibleLabel(const QString &className, QObject *object)
{
    auto *label = qobject_cast<Label *>(object);
    if (label && className == QLatin1String(Label::staticMetaObject.className()))
        return new AccessibleLabel(label);
    return nullptr;
}

bool navigates(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

bool clicks(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

// The focus goes to another window or a pop-up and comes back to the same control.
bool staysInTheWindow(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

} // namespace

void LabelArray::setFocusStop(int index)
{
    for (Label *label : labels_)
        if (label->index() == index) {
            label->setFocusPolicy(Qt::TabFocus);
            if (hasFocus_)
                label->setFocus(Qt::OtherFocusReason);
        }
    for (Label *label : labels_)
        if (label->index() != index)
            label->setFocusPolicy(Qt::NoFocus);
}

Label::Label(QWidget *parent, const char *name, LabelArray *array, int index)
    : Label(parent, name)
{
    array_ = array;
    index_ = index;
    array->labels_ << this;
}

Label::Label(QWidget *parent, const char *name)
    : QLabel(parent)
{
    // Qt makes a widget's accessibility interface the first time a reader asks for
    // it, so a factory installed with the first label is there for every label.
    static std::once_flag factoryInstalled;
    std::call_once(factoryInstalled, QAccessible::installFactory, accessibleLabel);
    setObjectName(QString::fromUtf8(name));
    setTextFormat(Qt::PlainText);
    // Moves arrive without a button held, and stop here: the frame behind a label
    // never sees a move over the label.
    setMouseTracking(true);
}

void Label::setText(const QString &text)
{
    QLabel::setText(text);
    if (autoSize_)
        adjustSize();
}

QColor Label::textColor() const
{
    return palette().color(QPalette::WindowText);
}

void Label::setTextColor(const QColor &color)
{
    setColor(QPalette::WindowText, color);
}

void Label::setBold(bool bold)
{
    QFont changed = font();
    changed.setBold(bold);
    if (changed != font())
        setFont(changed);
}

void Label::setFontSize(double points)
{
    QFont changed = font();
    changed.setPointSizeF(points);
    if (changed != font())
        setFont(changed);
}

QColor Label::backgroundColor() const
{
    return palette().color(QPalette::Window);
}

// Called on every pointer move over the table for every cell: an unchanged color
// costs a comparison and repaints nothing.
void Label::setBackgroundColor(const QColor &color)
{
    setAutoFillBackground(true);
    setColor(QPalette::Window, color);
}

void Label::setColor(QPalette::ColorRole role, const QColor &color)
{
    if (palette().color(role) == color)
        return;
    QPalette changed = palette();
    changed.setColor(role, color);
    setPalette(changed);
}

void Label::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    if (autoSize_)
        adjustSize();
}

void Label::setOutlineColor(const QColor &color)
{
    if (color == outlineColor_)
        return;
    outlineColor_ = color;
    if (!color.isValid())
        outlined_.reset();
    update();
}

void Label::paintEvent(QPaintEvent *event)
{
    if (outlineColor_.isValid() && !text().isEmpty())
        paintOutlinedText();
    else if (array_)
        paintPlainText();
    else
        QLabel::paintEvent(event);
}

// QLabel draws the text of a label that can take the focus through a text document,
// whose glyphs fall a little differently at some densities, and keeps doing so once
// the label has had the focus. A label of an array draws its text as QLabel draws a
// label that never takes the focus, whether it can take it or not.
void Label::paintPlainText()
{
    QPainter painter(this);
    const int flags = int(alignment()) | Qt::TextExpandTabs | Qt::TextForceLeftToRight
        | (wordWrap() ? Qt::TextWordWrap : 0);
    style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), text(), foregroundRole());
}

// The ring is made once for a text, a font, a place and a density, and drawn as it
// is at every later paint: a cell under the pointer is painted at every move onto it.
void Label::paintOutlinedText()
{
    QPainter painter(this);
    drawFrame(&painter);
    const int margin = this->margin();
    const OutlineSource source {text(), font(), size(),
        contentsRect().adjusted(margin, margin, -margin, -margin),
        static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment()))
            | (wordWrap() ? Qt::TextWordWrap : 0),
        isEnabled(), palette().color(foregroundRole()), outlineColor_, painter.deviceTransform()};
    if (!outlined_ || outlined_->source != source)
        outlined_ = std::make_unique<OutlinedText>(makeOutlinedText(source));
    painter.setWorldTransform(
        QTransform::fromTranslate(outlined_->place.x(), outlined_->place.y()) * source.toDevice.inverted());
    painter.drawImage(0, 0, outlined_->image);
}

void Label::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    if (array_)
        emit array_->mouseMoved(index_);
}

void Label::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        click();
}

void Label::click()
{
    if (array_)
        emit array_->clicked(index_);
}

void Label::keyPressEvent(QKeyEvent *event)
{
    if (!array_) {
        QLabel::keyPressEvent(event);
    } else if (navigates(event->key())) {
        event->accept();
        emit array_->navigationKey(index_, event->key());
    } else if (clicks(event->key())) {
        event->accept();
        if (!event->isAutoRepeat())
            keyDown_ = event->key();
    } else {
        QLabel::keyPressEvent(event);
    }
}

// A key held down sends pairs of release and press flagged as auto-repeats, and one
// plain release at the end.
void Label::keyReleaseEvent(QKeyEvent *event)
{
    if (!array_ || !clicks(event->key())) {
        QLabel::keyReleaseEvent(event);
        return;
    }
    event->accept();
    if (event->isAutoRepeat() || event->key() != keyDown_)
        return;
    keyDown_ = 0;
    click();
}

// QLabel makes a text document, for selecting the text, at the first polish of a
// label that can take the focus; a label of an array neither draws nor selects its
// text through one, and goes without.
bool Label::event(QEvent *event)
{
    if (array_ && event->type() == QEvent::Polish)
        return QFrame::event(event);
    return QLabel::event(event);
}

// QLabel's own handling only prepares the text document, for selecting the text.
void Label::focusInEvent(QFocusEvent *event)
{
    QFrame::focusInEvent(event);
    if (!array_ || staysInTheWindow(event->reason()))
        return;
    array_->hasFocus_ = true;
    emit array_->focusEntered(index_);
}

// Qt has already given the focus to the control that takes it.
void Label::focusOutEvent(QFocusEvent *event)
{
    keyDown_ = 0;
    QLabel::focusOutEvent(event);
    if (!array_ || staysInTheWindow(event->reason()))
        return;
    const auto *next = qobject_cast<const Label *>(QApplication::focusWidget());
    if (next && next->array_ == array_)
        return;
    array_->hasFocus_ = false;
    emit array_->focusLeft();
}

Label *hiddenNote(QWidget *parent, const char *name, QRect place)
{
    auto *note = new Label(parent, name);
    note->setGeometry(place);
    note->setAlignment(Qt::AlignCenter);
    note->setWordWrap(true);
    note->hide();
    return note;
}
