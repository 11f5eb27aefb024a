#include "toolkit/separator.h"

#include <QPainter>

Separator::Separator(QWidget *parent, const char *name, TwipsPoint from, TwipsPoint to, int width)
    : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The line's pixels are centred on the path from one end to the other.
    const QRect path = QRect(from.pixels(), to.pixels()).normalized();
    const int before = width / 2;
    if (path.width() == 1)
        setGeometry(path.left() - before, path.top(), width, path.height() - 1);
    else
        setGeometry(path.left(), path.top() - before, path.width() - 1, width);
}

void Separator::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::WindowText));
}
