#include "toolkit/label.h"

#include <QAccessibleWidget>
#include <QMouseEvent>

#include <mutex>

namespace ui {

namespace {

    // What Qt's own interface for labels reports of a text label (read-only static text,
    // named by the accessible name or else by the text, described by the accessible
    // description or the tooltip), and the press action of a label in a control array.
    // The action is offered and done only while the label is on screen, where a click can
    // reach it.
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
            QStringList names = QAccessibleWidget::actionNames();
            if (offersPress())
                names << pressAction();
            return names;
        }

        void doAction(const QString &action) override
        {
            if (action == pressAction() && offersPress())
                label()->click();
            else
                QAccessibleWidget::doAction(action);
        }

    private:
        Label *label() const { return static_cast<Label *>(widget()); }
        bool offersPress() const { return label()->array() && label()->isVisible() && label()->isEnabled(); }
    };

    QAccessibleInterface *accessibleLabel(const QString &className, QObject *object)
    {
        auto *label = qobject_cast<Label *>(object);
        if (label && className == QLatin1String(Label::staticMetaObject.className()))
            return new AccessibleLabel(label);
        return nullptr;
    }

} // namespace

Label::Label(QWidget *parent, const char *name, LabelArray *array, int index)
    : Label(parent, name)
{
    array_ = array;
    index_ = index;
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

QColor Label::textColour() const
{
    return palette().color(QPalette::WindowText);
}

void Label::setTextColour(const QColor &colour)
{
    setColour(QPalette::WindowText, colour);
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

QColor Label::backgroundColour() const
{
    return palette().color(QPalette::Window);
}

// Called on every pointer move over the table for every cell: an unchanged colour
// costs a comparison and repaints nothing.
void Label::setBackgroundColour(const QColor &colour)
{
    setAutoFillBackground(true);
    setColour(QPalette::Window, colour);
}

void Label::setColour(QPalette::ColorRole role, const QColor &colour)
{
    if (palette().color(role) == colour)
        return;
    QPalette changed = palette();
    changed.setColor(role, colour);
    setPalette(changed);
}

void Label::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    if (autoSize_)
        adjustSize();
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

} // namespace ui
