#include "toolkit/titledpanel.h"

#include "toolkit/zoom.h"

#include <QMouseEvent>

#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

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

void TitledPanel::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    emit mouseMoved();
}

void TitledPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The border lies where the title's font at the window's own size puts it, and
    // so does the blank behind the title, enlarged.
    const int zoom = zoomOf(this);
    const QFontMetrics ownMetrics(titleFont_);
    QFont titleFont = titleFont_;
    titleFont.setPointSizeF(titleFont_.pointSizeF() * zoom / fullSize);
    const QFontMetrics metrics(titleFont);
    const int borderTop = zoomed(ownMetrics.height() / 2, zoom);
    // Drawn by the style, which draws it in whole pixels on a dense screen.
    QStyleOptionFrame border;
    border.initFrom(this);
    border.rect = QRect(0, borderTop, width(), height() - borderTop);
    border.lineWidth = 1;
    border.midLineWidth = 0;
    style()->drawPrimitive(QStyle::PE_FrameGroupBox, &border, &painter, this);

    // The title interrupts the top edge, with a blank either side.
    const int titleLeft = zoomed(8, zoom);
    const int blank = zoomed(2, zoom);
    const int titleWidth
        = std::max(zoomed(ownMetrics.horizontalAdvance(title_), zoom), metrics.horizontalAdvance(title_));
    painter.fillRect(titleLeft - blank, 0, titleWidth + 2 * blank,
        std::max(zoomed(ownMetrics.height(), zoom), metrics.height()), palette().color(QPalette::Window));
    painter.setFont(titleFont);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(titleLeft, metrics.ascent(), title_);
}
