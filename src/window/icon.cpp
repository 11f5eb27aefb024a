#include "window/icon.h"

#include "window/appearance.h"

#include <QPainter>
#include <QPixmap>

std::vector<MarkLayer> qvlMark()
{
    constexpr int rim = 3;
    QPainterPath tile;
    tile.addRect(0, 0, markSide, markSide);
    QPainterPath inside;
    inside.addRect(rim, rim, markSide - 2 * rim, markSide - 2 * rim);

    QFont font = msSansSerif(14, true);
    font.setPixelSize(19);
    QPainterPath letters;
    letters.addText(0, 0, font, QStringLiteral("Qvl"));
    // Centred on the tile by the letters' ink.
    letters.translate(QRectF(0, 0, markSide, markSide).center() - letters.boundingRect().center());

    return {
        {QColor(0xC0, 0xC0, 0xC0), tile},
        {QColor(0xFF, 0xFF, 0x00), inside},
        {Qt::black, letters},
    };
}

QImage qvlImage(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(double(side) / markSide, double(side) / markSide);
    for (const MarkLayer &layer : qvlMark())
        painter.fillPath(layer.outline, layer.colour);
    return image;
}

QIcon qvlIcon()
{
    QIcon icon;
    // Its own size, and twice that for a screen of twice the density.
    for (int side : {markSide, 2 * markSide})
        icon.addPixmap(QPixmap::fromImage(qvlImage(side)));
    return icon;
}
