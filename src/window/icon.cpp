#include "window/icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace {

// The letters "Qvl", bold, drawn by the program itself from ellipses and straight
// edges on the tile's units: the mark needs no font, and drawing it loads none. The
// outlines fill by their winding, so that the Q's bowl and tail are one shape.
QPainterPath letters()
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    // The Q: a ring, its hole turning against its rim, and a tail that crosses the
    // rim at the lower right, turning with the rim.
    const QRectF bowl(9.8, 15.8, 13.2, 13.3);
    const QRectF hole = bowl.adjusted(2.7, 2.2, -2.7, -2.2);
    path.arcMoveTo(bowl, 0);
    path.arcTo(bowl, 0, -360);
    path.closeSubpath();
    path.arcMoveTo(hole, 0);
    path.arcTo(hole, 0, 360);
    path.closeSubpath();
    path.addPolygon(QPolygonF({{17.0, 26.9}, {19.3, 25.5}, {22.7, 31.3}, {20.4, 32.7}}));
    path.closeSubpath();
    // The v, its two strokes meeting at the baseline.
    path.addPolygon(QPolygonF(
        {{23.9, 19.0}, {26.6, 19.0}, {29.0, 26.5}, {31.4, 19.0}, {34.1, 19.0}, {30.4, 29.0}, {27.6, 29.0}}));
    path.closeSubpath();
    // The l, an upright bar as tall as the Q.
    path.addRect(35.7, 15.3, 2.6, 13.7);
    return path;
}

} // namespace

std::vector<MarkLayer> makersMarkLayers()
{
    constexpr int rim = 3;
    QPainterPath tile;
    tile.addRect(0, 0, markSide, markSide);
    QPainterPath inside;
    inside.addRect(rim, rim, markSide - 2 * rim, markSide - 2 * rim);
    return {
        {QColor(0xC0, 0xC0, 0xC0), tile},
        {QColor(0xFF, 0xFF, 0x00), inside},
        {Qt::black, letters()},
    };
}

QImage makersMarkImage(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(double(side) / markSide, double(side) / markSide);
    for (const MarkLayer &layer : makersMarkLayers())
        painter.fillPath(layer.outline, layer.color);
    return image;
}

namespace {

// The mark drawn afresh at whatever size is asked for, so that the window keeps no
// picture of its icon: the X server holds the copies it was given.
class MarkEngine : public QIconEngine {
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        painter->drawImage(rect, makersMarkImage(std::min(rect.width(), rect.height())));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        return QPixmap::fromImage(makersMarkImage(std::min(size.width(), size.height())));
    }

    // Its own size alone. Qt draws every size an icon offers as the window is shown
    // and hands the X server a copy of each; the pages of the heap that a copy at
    // twice the size passes through stay the program's for as long as it runs (88 KiB
    // with Qt 6.8). A desktop that shows the icon larger takes the theme's SVG or
    // scales this one.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {QSize(markSide, markSide)}; }

    QIconEngine *clone() const override { return new MarkEngine; }
};

} // namespace

QIcon makersMarkIcon()
{
    return QIcon(new MarkEngine);
}
