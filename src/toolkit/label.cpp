#include "toolkit/label.h"

#include "toolkit/accessiblelabel.h"
#include "toolkit/widgetlook.h"

#include <QMouseEvent>

Label::Label(QWidget *parent, const char *name)
    : QLabel(parent)
{
    installAccessibleLabels();
    setObjectName(QString::fromUtf8(name));
    setTextFormat(Qt::PlainText);
    // Moves arrive without a button held, and stop here: the panel behind a label
    // never sees a move over the label.
    setMouseTracking(true);
}

QColor Label::textColor() const
{
    return palette().color(QPalette::WindowText);
}

void Label::setTextColor(const QColor &color)
{
    setPaletteColor(this, QPalette::WindowText, color);
}

void Label::setFontSize(double points)
{
    setFontPointSize(this, points);
}

void Label::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}

void Label::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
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
