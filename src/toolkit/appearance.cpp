#include "toolkit/appearance.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <cmath>

namespace {

// Qt's "Windows" style draws its bevels, focus rectangles and checkered tracks one
// device pixel at a time, so on a screen of twice the density they come out half as
// thick and a pixel off their places. None of them holds text. At a whole-number
// ratio each is drawn at ratio 1 and every pixel of it becomes a square of device
// pixels: the same picture as lines drawn that many pixels wide. Text is drawn apart,
// at the screen's own density.
class ProgramStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget) const override
    {
        inWholePixels(painter, option->rect,
            [&](QPainter *on) { QProxyStyle::drawPrimitive(element, option, on, widget); });
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget) const override
    {
        const auto draw = [&](QPainter *on) { QProxyStyle::drawControl(element, option, on, widget); };
        switch (element) {
        case CE_PushButtonBevel:
        case CE_ShapedFrame:
        case CE_ScrollBarAddLine:
        case CE_ScrollBarSubLine:
        case CE_ScrollBarAddPage:
        case CE_ScrollBarSubPage:
        case CE_ScrollBarSlider:
            inWholePixels(painter, option->rect, draw);
            break;
        default:
            draw(painter);
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
        const QWidget *widget) const override
    {
        const auto draw = [&](QPainter *on) { QProxyStyle::drawComplexControl(control, option, on, widget); };
        if (control == CC_ComboBox || control == CC_ScrollBar)
            inWholePixels(painter, option->rect, draw);
        else
            draw(painter);
    }

private:
    template<class Draw> static void inWholePixels(QPainter *painter, const QRect &rect, const Draw &draw)
    {
        const QTransform toDevice = painter->deviceTransform();
        const qreal ratio = toDevice.m11();
        const bool wholeRatio = toDevice.type() <= QTransform::TxScale && toDevice.m22() == ratio && ratio > 1
            && ratio == std::floor(ratio);
        if (!wholeRatio || rect.isEmpty()) {
            draw(painter);
            return;
        }
        QImage canvas(rect.size(), QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        QPainter onCanvas(&canvas);
        onCanvas.translate(-rect.topLeft());
        onCanvas.setPen(painter->pen());
        onCanvas.setBrush(painter->brush());
        onCanvas.setBrushOrigin(painter->brushOrigin());
        // The dotted focus rectangle takes its color from the background's.
        onCanvas.setBackground(painter->background());
        onCanvas.setBackgroundMode(painter->backgroundMode());
        onCanvas.setFont(painter->font());
        draw(&onCanvas);
        onCanvas.end();

        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter->drawImage(rect.topLeft(), canvas);
        painter->restore();
    }
};

} // namespace

void applyProgramLook()
{
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
        {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
    QStyle *style = new ProgramStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QApplication::setStyle(style);
    QApplication::setPalette(style->standardPalette());
    QApplication::setFont(programFont(defaultPoints));
}

QFont programFont(double points, bool bold, bool italic, int percent)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(points * percent / fullSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}
