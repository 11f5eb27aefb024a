#include "toolkit/shape.h"

#include <QPainter>

namespace ui {

Shape::Shape(QWidget *parent, const char *name, const QColor &fill)
    : QWidget(parent)
    , fill_(fill)
{
    setObjectName(QString::fromLatin1(name));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setFillColour(const QColor &colour)
{
    if (fill_ == colour)
        return;
    fill_ = colour;
    update();
}

void Shape::setBorderColour(const QColor &colour)
{
    border_ = colour;
    update();
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The border as a filled ring rather than a pen's line, which would be one
    // device pixel wide and off its place on a dense screen.
    if (border_.isValid()) {
        painter.fillRect(rect(), border_);
        painter.fillRect(rect().adjusted(1, 1, -1, -1), fill_);
    } else {
        painter.fillRect(rect(), fill_);
    }
}

} // namespace ui
