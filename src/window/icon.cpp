#include "window/icon.h"

#include "window/appearance.h"

#include <QPainter>
#include <QPixmap>

QIcon qvlIcon()
{
    constexpr int side = 48;
    constexpr int rim = 3;
    QPixmap tile(side, side);
    tile.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter painter(&tile);
    painter.fillRect(rim, rim, side - 2 * rim, side - 2 * rim, QColor(0xFF, 0xFF, 0x00));
    QFont font = msSansSerif(14, true);
    font.setPixelSize(19);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 0, side, side), Qt::AlignCenter, QStringLiteral("Qvl"));
    return QIcon(tile);
}
