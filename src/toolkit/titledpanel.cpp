#include "toolkit/titledpanel.h"

#include "toolkit/zoom.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

TitledPanel::TitledPanel(QWidget *parent, const char *name, const QString &title, const QFont &titleFont)
    : QWidget(parent)
    , title_(title)
    , titleFont_(titleFont)
{
    setObjectName(QString::fromLatin1(name));
    setMouseTracking(true);
    // A screen reader names the frame by the title it draws.
    setAccessibleName(title);
}

void TitledPanel::setTitleFont(const QFont &font)
{
    titleFont_ = font;
    update();
}

void TitledPanel::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    emit mouseMoved();
}

void TitledPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics(titleFont_);
    const int borderTop = metrics.height() / 2;
    // Drawn by the style, which draws it in whole pixels on a dense screen.
    QStyleOptionFrame border;
    border.initFrom(this);
    border.rect = QRect(0, borderTop, width(), height() - borderTop);
    border.lineWidth = 1;
    border.midLineWidth = 0;
    style()->drawPrimitive(QStyle::PE_FrameGroupBox, &border, &painter, this);

    // The title interrupts the top edge, with a blank either side.
    const int titleLeft = zoomedFor(this, 8);
    const int blank = zoomedFor(this, 2);
    const int titleWidth = metrics.horizontalAdvance(title_);
    painter.fillRect(
        titleLeft - blank, 0, titleWidth + 2 * blank, metrics.height(), palette().color(QPalette::Window));
    painter.setFont(titleFont_);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(titleLeft, metrics.ascent(), title_);
}
