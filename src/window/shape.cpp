#include "window/shape.h"

#include "window/twips.h"

#include <QPainter>

namespace ui {

Shape::Shape(QWidget *parent, const char *name, const QColor &fill)
    : QWidget(parent)
    , fill_(fill)
{
    setObjectName(QString::fromLatin1(name));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setBackColor(const QColor &colour)
{
    if (fill_ == colour)
        return;
    fill_ = colour;
    update();
}

void Shape::setBorderColor(const QColor &colour)
{
    border_ = colour;
    update();
}

void Shape::setLeft(int twipsFromLeft)
{
    left_ = twipsFromLeft;
    move(twips(left_), y());
}

void Shape::setTwipsGeometry(int left, int top, int width, int height)
{
    left_ = left;
    setGeometry(twips(left, top, width, height));
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), fill_);
    if (border_.isValid()) {
        painter.setPen(border_);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace ui
