// A label button's text drawn with a solid ring around its strokes, made once into an image
// that the button keeps (labelbutton.cpp draws it).
#include "toolkit/labelbutton.h"

#include "toolkit/zoom.h"

#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace {

// The pixels of an image, in white on black, that a text touches at all.
bool touched(const QImage &ink, int x, int y)
{
    return (ink.pixel(x, y) & RGB_MASK) != 0;
}

// The columns from the leftmost pixel a text touches to the rightmost.
int inkWidth(const QImage &ink)
{
    int left = ink.width();
    int right = -1;
    for (int y = 0; y < ink.height(); ++y)
        for (int x = 0; x < ink.width(); ++x)
            if (touched(ink, x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return std::max(0, right - left + 1);
}

// Every pixel within `reach` pixels of a touched pixel, touched ones included, in
// the color. The reach is a round disc that takes in the eight pixels around a
// pixel, so that the ring has no gap on a diagonal.
QImage ringAround(const QImage &ink, int reach, const QColor &color)
{
    const QRgb filled = qPremultiply(color.rgba());
    QImage ring(ink.size(), QImage::Format_ARGB32_Premultiplied);
    ring.fill(Qt::transparent);
    for (int y = 0; y < ink.height(); ++y)
        for (int x = 0; x < ink.width(); ++x) {
            if (!touched(ink, x, y))
                continue;
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx)
                    if (dx * dx + dy * dy <= reach * reach + 1 && ring.valid(x + dx, y + dy))
                        ring.setPixel(x + dx, y + dy, filled);
        }
    return ring;
}

} // namespace

// The ring is made in the screen's own pixels from the text as drawn there: every
// pixel that the text touches, and every pixel within one pixel of the usual
// density of it, enlarged with the window's zoom, takes the outline's color, and the text is drawn over it.
// So the ring has a hard edge and no gap, and no partly covered pixel at the text's edge blends with the
// background. A text that would not fit with its ring is drawn narrower, as little as it takes.
LabelButton::OutlinedText LabelButton::makeOutlinedText(const OutlineSource &source) const
{
    const QRect place = source.toDevice.mapRect(QRectF(QPointF(), source.size)).toAlignedRect();
    const QTransform toImage = source.toDevice * QTransform::fromTranslate(-place.x(), -place.y());
    const int reach = std::max(1, qRound(devicePixelRatioF() * zoomOf(this) / fullSize));
    const int room = qRound(source.toDevice.mapRect(QRectF(source.textArea)).width()) - 2 * reach;
    const auto inkOf = [&](const QFont &font) {
        QImage ink(place.size(), QImage::Format_RGB32);
        ink.fill(Qt::black);
        QPainter onInk(&ink);
        onInk.setTransform(toImage);
        onInk.setFont(font);
        onInk.setPen(Qt::white);
        style()->drawItemText(&onInk, source.textArea, source.flags, palette(), source.enabled, source.text);
        return ink;
    };
    QFont narrowed = source.font;
    QImage ink = inkOf(narrowed);
    for (int width = inkWidth(ink), stretch = 100; width > room && stretch > 50; width = inkWidth(ink)) {
        stretch = std::min(stretch - 1, 100 * room / width);
        narrowed.setStretch(stretch);
        ink = inkOf(narrowed);
    }

    QImage image = ringAround(ink, reach, source.outlineColor);
    QPainter onImage(&image);
    onImage.setTransform(toImage);
    onImage.setFont(narrowed);
    onImage.setPen(source.textColor);
    // Drawn twice, a partly covered pixel at a stroke's edge leans to the text's color
    // rather than to the ring's, and the strokes keep their color and weight.
    for (int coat = 0; coat < 2; ++coat)
        style()->drawItemText(
            &onImage, source.textArea, source.flags, palette(), source.enabled, source.text);
    onImage.end();
    return {source, image, place.topLeft()};
}
