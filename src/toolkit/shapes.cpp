#include "toolkit/shapes.h"

#include "toolkit/widgetlook.h"

#include <QFrame>

namespace {

QFrame *shape(QWidget *parent, const char *name)
{
    auto *made = new QFrame(parent);
    made->setObjectName(QString::fromLatin1(name));
    made->setAttribute(Qt::WA_TransparentForMouseEvents);
    made->setAutoFillBackground(true);
    return made;
}

} // namespace

QFrame *filledBox(QWidget *parent, const char *name, const QColor &fill, const QColor &border)
{
    QFrame *box = shape(parent, name);
    setPaletteColor(box, QPalette::Window, fill);
    if (border.isValid()) {
        box->setFrameStyle(QFrame::Box | QFrame::Plain);
        setPaletteColor(box, QPalette::WindowText, border);
    }
    return box;
}

QFrame *straightLine(QWidget *parent, const char *name)
{
    QFrame *line = shape(parent, name);
    line->setBackgroundRole(QPalette::WindowText);
    return line;
}

void placeLine(QFrame *line, TwipsPoint from, TwipsPoint to, int width, int percent)
{
    const QRect path = QRect(from.pixels(), to.pixels()).normalized();
    const int before = width / 2;
    const QRect place = path.width() == 1 ? QRect(path.left() - before, path.top(), width, path.height() - 1)
                                          : QRect(path.left(), path.top() - before, path.width() - 1, width);
    line->setGeometry(zoomed(place, percent));
}
