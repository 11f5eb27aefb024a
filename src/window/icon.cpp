#include "window/icon.h"

#include "toolkit/appearance.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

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

namespace {

// The mark drawn afresh at whatever size is asked for, so that the window keeps no
// picture of its icon: the X server holds the copies it was given.
class MarkEngine : public QIconEngine {
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        painter->drawImage(rect, qvlImage(std::min(rect.width(), rect.height())));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        return QPixmap::fromImage(qvlImage(std::min(size.width(), size.height())));
    }

    // Its own size, and twice that for a screen of twice the density.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(markSide, markSide), QSize(2 * markSide, 2 * markSide)};
    }

    QIconEngine *clone() const override { return new MarkEngine; }
};

} // namespace

QIcon qvlIcon()
{
    return QIcon(new MarkEngine);
}
