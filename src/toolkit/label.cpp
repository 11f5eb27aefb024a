#include "toolkit/label.h"

#include <QMouseEvent>

namespace ui {

Label::Label(QWidget *parent, const char *name, int index)
    : QLabel(parent)
    , index_(index)
{
    setObjectName(QString::fromUtf8(name));
    setTextFormat(Qt::PlainText);
    // Moves arrive without a button held, and stop here: the frame behind a label
    // never sees a move over the label.
    setMouseTracking(true);
}

void Label::setCaption(const QString &caption)
{
    setText(caption);
    if (autoSize_)
        adjustSize();
}

QColor Label::foreColor() const
{
    return palette().color(QPalette::WindowText);
}

void Label::setForeColor(const QColor &colour)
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

QColor Label::backColor() const
{
    return palette().color(QPalette::Window);
}

// Called on every pointer move over the table for every cell: an unchanged colour
// costs a comparison and repaints nothing.
void Label::setBackColor(const QColor &colour)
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
    emit mouseMoved(index_);
}

void Label::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked(index_);
}

} // namespace ui
