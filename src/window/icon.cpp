#include "window/icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <array>

namespace {

// The letters "Qvl" in Liberation Sans Bold at 19 pixels, centred on the tile by their
// ink, kept as their outlines: the mark needs no font, and drawing it loads none.
enum class Step { move, line, curve };

// A move or a line fills only points[0]; the other two stay at (0, 0) and letters() does not read
// them for such a step.
struct OutlineStep {
    Step step;
    std::array<QPointF, 3> points; // the end point, or a curve's two controls and its end
};

// Four closed contours: the outside of the Q, its inner hole, the v and the l. Each ends on the
// point its move began at, so no closing step is needed. The coordinates are absolute tile units:
// x runs from 9.7578125 to 38.2421875 and y from 15.25 to 32.75, which puts the middle at (24,
// 24). A different markSide would therefore need these points moved or scaled too. The array's
// size has to follow the number of steps, since entries left over would become moves to (0, 0).
constexpr std::array<OutlineStep, 60> letterOutlines = {{
    {Step::move, {{{22.9609375, 22.421875}}}},
    {Step::curve, {{{22.9609375, 23.296875}, {22.8515625, 24.0989583333}, {22.6328125, 24.828125}}}},
    {Step::curve, {{{22.4140625, 25.5572916667}, {22.09375, 26.2057291667}, {21.671875, 26.7734375}}}},
    {Step::curve, {{{21.25, 27.3411458333}, {20.7395833333, 27.8125}, {20.140625, 28.1875}}}},
    {Step::curve, {{{19.5416666667, 28.5625}, {18.8619791667, 28.828125}, {18.1015625, 28.984375}}}},
    {Step::curve, {{{18.2265625, 29.3385416667}, {18.3723958333, 29.6276041667}, {18.5390625, 29.8515625}}}},
    {Step::curve,
        {{{18.7057291667, 30.0755208333}, {18.8932291667, 30.2526041667}, {19.1015625, 30.3828125}}}},
    {Step::curve, {{{19.3098958333, 30.5130208333}, {19.5364583333, 30.6015625}, {19.78125, 30.6484375}}}},
    {Step::curve, {{{20.0260416667, 30.6953125}, {20.2942708333, 30.71875}, {20.5859375, 30.71875}}}},
    {Step::curve, {{{20.7630208333, 30.71875}, {20.9453125, 30.7109375}, {21.1328125, 30.6953125}}}},
    {Step::curve, {{{21.3203125, 30.6796875}, {21.5026041667, 30.65625}, {21.6796875, 30.625}}}},
    {Step::line, {{{21.6640625, 32.5}}}},
    {Step::curve, {{{21.3307291667, 32.5729166667}, {20.9817708333, 32.6328125}, {20.6171875, 32.6796875}}}},
    {Step::curve, {{{20.2526041667, 32.7265625}, {19.8567708333, 32.75}, {19.4296875, 32.75}}}},
    {Step::curve, {{{18.8359375, 32.75}, {18.3203125, 32.6614583333}, {17.8828125, 32.484375}}}},
    {Step::curve, {{{17.4453125, 32.3072916667}, {17.0651041667, 32.0598958333}, {16.7421875, 31.7421875}}}},
    {Step::curve, {{{16.4192708333, 31.4244791667}, {16.1432291667, 31.0416666667}, {15.9140625, 30.59375}}}},
    {Step::curve,
        {{{15.6848958333, 30.1458333333}, {15.4869791667, 29.6510416667}, {15.3203125, 29.109375}}}},
    {Step::curve, {{{14.3932291667, 29.0260416667}, {13.5807291667, 28.8020833333}, {12.8828125, 28.4375}}}},
    {Step::curve,
        {{{12.1848958333, 28.0729166667}, {11.6041666667, 27.5963541667}, {11.140625, 27.0078125}}}},
    {Step::curve, {{{10.6770833333, 26.4192708333}, {10.3307291667, 25.734375}, {10.1015625, 24.953125}}}},
    {Step::curve, {{{9.8723958333, 24.171875}, {9.7578125, 23.328125}, {9.7578125, 22.421875}}}},
    {Step::curve, {{{9.7578125, 21.4010416667}, {9.9010416667, 20.4791666667}, {10.1875, 19.65625}}}},
    {Step::curve, {{{10.4739583333, 18.8333333333}, {10.8984375, 18.1328125}, {11.4609375, 17.5546875}}}},
    {Step::curve, {{{12.0234375, 16.9765625}, {12.7135416667, 16.53125}, {13.53125, 16.21875}}}},
    {Step::curve, {{{14.3489583333, 15.90625}, {15.2890625, 15.75}, {16.3515625, 15.75}}}},
    {Step::curve, {{{17.4140625, 15.75}, {18.3567708333, 15.90625}, {19.1796875, 16.21875}}}},
    {Step::curve, {{{20.0026041667, 16.53125}, {20.6927083333, 16.9791666667}, {21.25, 17.5625}}}},
    {Step::curve,
        {{{21.8072916667, 18.1458333333}, {22.2317708333, 18.8463541667}, {22.5234375, 19.6640625}}}},
    {Step::curve, {{{22.8151041667, 20.4817708333}, {22.9609375, 21.4010416667}, {22.9609375, 22.421875}}}},
    {Step::move, {{{20.1640625, 22.421875}}}},
    {Step::curve, {{{20.1640625, 21.734375}, {20.0833333333, 21.1145833333}, {19.921875, 20.5625}}}},
    {Step::curve,
        {{{19.7604166667, 20.0104166667}, {19.5182291667, 19.5364583333}, {19.1953125, 19.140625}}}},
    {Step::curve, {{{18.8723958333, 18.7447916667}, {18.4739583333, 18.4401041667}, {18, 18.2265625}}}},
    {Step::curve, {{{17.5260416667, 18.0130208333}, {16.9765625, 17.90625}, {16.3515625, 17.90625}}}},
    {Step::curve, {{{15.7161458333, 17.90625}, {15.1588541667, 18.0130208333}, {14.6796875, 18.2265625}}}},
    {Step::curve,
        {{{14.2005208333, 18.4401041667}, {13.7994791667, 18.7447916667}, {13.4765625, 19.140625}}}},
    {Step::curve, {{{13.1536458333, 19.5364583333}, {12.9114583333, 20.0104166667}, {12.75, 20.5625}}}},
    {Step::curve, {{{12.5885416667, 21.1145833333}, {12.5078125, 21.734375}, {12.5078125, 22.421875}}}},
    {Step::curve, {{{12.5078125, 23.0989583333}, {12.5911458333, 23.7213541667}, {12.7578125, 24.2890625}}}},
    {Step::curve,
        {{{12.9244791667, 24.8567708333}, {13.1666666667, 25.3463541667}, {13.484375, 25.7578125}}}},
    {Step::curve, {{{13.8020833333, 26.1692708333}, {14.2005208333, 26.4895833333}, {14.6796875, 26.71875}}}},
    {Step::curve, {{{15.1588541667, 26.9479166667}, {15.7109375, 27.0625}, {16.3359375, 27.0625}}}},
    {Step::curve, {{{17.0026041667, 27.0625}, {17.578125, 26.9453125}, {18.0625, 26.7109375}}}},
    {Step::curve, {{{18.546875, 26.4765625}, {18.9453125, 26.1536458333}, {19.2578125, 25.7421875}}}},
    {Step::curve, {{{19.5703125, 25.3307291667}, {19.7994791667, 24.8411458333}, {19.9453125, 24.2734375}}}},
    {Step::curve, {{{20.0911458333, 23.7057291667}, {20.1640625, 23.0885416667}, {20.1640625, 22.421875}}}},
    {Step::move, {{{28.9765625, 26.90625}}}},
    {Step::line, {{{31.4921875, 18.984375}}}},
    {Step::line, {{{34.2265625, 18.984375}}}},
    {Step::line, {{{30.5234375, 29.015625}}}},
    {Step::line, {{{27.4140625, 29.015625}}}},
    {Step::line, {{{23.8203125, 18.984375}}}},
    {Step::line, {{{26.5703125, 18.984375}}}},
    {Step::line, {{{28.9765625, 26.90625}}}},
    {Step::move, {{{35.6328125, 29.015625}}}},
    {Step::line, {{{35.6328125, 15.25}}}},
    {Step::line, {{{38.2421875, 15.25}}}},
    {Step::line, {{{38.2421875, 29.015625}}}},
    {Step::line, {{{35.6328125, 29.015625}}}},
}};

// Replays the steps into a single path. QPainterPath fills by the odd-even rule unless told
// otherwise, so the second contour, lying inside the first, cuts the hole of the Q whichever way
// round it runs. The same rule would leave a gap wherever two letters overlapped; here they stand
// apart, the Q ending at x 22.96 and the v starting at 23.82.
QPainterPath letters()
{
    QPainterPath path;
    for (const auto &[step, points] : letterOutlines) {
        if (step == Step::move)
            path.moveTo(points[0]);
        else if (step == Step::line)
            path.lineTo(points[0]);
        else
            path.cubicTo(points[0], points[1], points[2]);
    }
    return path;
}

} // namespace

// The layers run from bottom to top and must be painted in this order: the yellow square covers
// all of the grey one but a rim 3 units wide, and the letters go over both. With the order
// reversed the grey square would hide everything.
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

// Scales tile units to pixels, so a side of twice markSide gives a factor of 2 and a rim of 6
// pixels. The side should be above 0: at 0 the image is null and there is nothing to paint on.
QImage makersMarkImage(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the edges are blended with what lies beneath them,
    // so it is cleared first.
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
    // The image is made for the shorter side of the rectangle, so in a square one it is drawn at
    // its own size. The mode and state are ignored, and a disabled or selected icon looks like the
    // normal one.
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        painter->drawImage(rect, makersMarkImage(std::min(rect.width(), rect.height())));
    }

    // The result is square whatever shape is asked for: 32 by 16 gives 16 by 16, which fits within
    // the request without distorting the mark.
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

    // The engine has no fields, so a new one is a complete copy. The caller owns it.
    QIconEngine *clone() const override { return new MarkEngine; }
};

} // namespace

QIcon makersMarkIcon()
{
    // QIcon takes ownership of the engine and deletes it, so it must not be shared or deleted
    // elsewhere.
    return QIcon(new MarkEngine);
}
