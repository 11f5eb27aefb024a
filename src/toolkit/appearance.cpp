#include "toolkit/appearance.h"

#include "toolkit/zoom.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace {

// Qt's "Windows" style draws its bevels, focus rectangles and checkered tracks one
// device pixel at a time, so on a screen of twice the density they come out half as
// thick and a pixel off their places. None of them holds text. At a whole-number
// ratio each is drawn at ratio 1 and every pixel of it becomes a square of device
// pixels: the same picture as lines drawn that many pixels wide. Text is drawn apart,
// at the screen's own density.
//
// A zoomed window is drawn the same way: the style's lengths grow with the zoom, and
// at a whole-number zoom its bevels and the places of a control's parts are worked out
// at the window's own size and enlarged, as a screen of that density enlarges them.
class ProgramStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        return zoomed(QProxyStyle::pixelMetric(metric, option, widget), zoomFor(widget));
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
        const QWidget *widget) const override
    {
        QRect place;
        atOwnSize(option, widget, [&](const QStyleOption *shrunk) {
            place = QProxyStyle::subControlRect(
                control, static_cast<const QStyleOptionComplex *>(shrunk), part, widget);
        });
        return enlarged(place, widget);
    }

    QRect subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const override
    {
        QRect place;
        atOwnSize(option, widget, [&](const QStyleOption *shrunk) {
            place = QProxyStyle::subElementRect(element, shrunk, widget);
        });
        return enlarged(place, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget) const override
    {
        inWholePixels(painter, option, widget, [&](QPainter *on, const QStyleOption *shrunk) {
            QProxyStyle::drawPrimitive(element, shrunk, on, widget);
        });
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget) const override
    {
        const auto draw = [&](QPainter *on, const QStyleOption *shrunk) {
            QProxyStyle::drawControl(element, shrunk, on, widget);
        };
        switch (element) {
        case CE_PushButton:
            drawPushButton(option, painter, widget);
            break;
        case CE_PushButtonBevel:
        case CE_ShapedFrame:
        case CE_ScrollBarAddLine:
        case CE_ScrollBarSubLine:
        case CE_ScrollBarAddPage:
        case CE_ScrollBarSubPage:
        case CE_ScrollBarSlider:
            inWholePixels(painter, option, widget, draw);
            break;
        default:
            draw(painter, option);
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
        const QWidget *widget) const override
    {
        const auto draw = [&](QPainter *on, const QStyleOption *shrunk) {
            QProxyStyle::drawComplexControl(
                control, static_cast<const QStyleOptionComplex *>(shrunk), on, widget);
        };
        if (control == CC_ComboBox || control == CC_ScrollBar)
            inWholePixels(painter, option, widget, draw);
        else
            draw(painter, option);
    }

private:
    // As Qt's common style draws a push button, but with the focus rectangle's place
    // asked of this style, which works it out at the window's own size.
    void drawPushButton(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
    {
        const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
        if (!button) {
            QProxyStyle::drawControl(CE_PushButton, option, painter, widget);
            return;
        }
        drawControl(CE_PushButtonBevel, button, painter, widget);
        QStyleOptionButton label = *button;
        label.rect = subElementRect(SE_PushButtonContents, button, widget);
        drawControl(CE_PushButtonLabel, &label, painter, widget);
        if (button->state & State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(*button);
            focus.rect = subElementRect(SE_PushButtonFocusRect, button, widget);
            drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
        }
    }

    // The zoom of the widget's window, but while the style works at the window's own size.
    int zoomFor(const QWidget *widget) const { return workingAtOwnSize ? fullSize : zoomOf(widget); }

    // How many times the window's own size a whole-number zoom is; 1 for any other.
    int wholeZoomFor(const QWidget *widget) const
    {
        const int percent = zoomFor(widget);
        return percent % fullSize == 0 ? percent / fullSize : 1;
    }

    // A place found at the window's own size, at the whole-number zoom again.
    QRect enlarged(const QRect &place, const QWidget *widget) const
    {
        const int times = wholeZoomFor(widget);
        return QRect(place.topLeft() * times, place.size() * times);
    }

    // Gives the work the option at the window's own size, its lengths shrunk by the
    // whole-number zoom, and enlarges a place it finds again.
    template<class Work>
    void atOwnSize(const QStyleOption *option, const QWidget *widget, const Work &work) const
    {
        const int times = wholeZoomFor(widget);
        if (times == 1 || !option || !inWholeSteps(option->rect, times)) {
            work(option);
            return;
        }
        workingAtOwnSize = true;
        withShrunk(option, times, work);
        workingAtOwnSize = false;
    }

    // A rectangle that the zoom made from one at the window's own size; another,
    // such as a label sized to its text, has no such size to go back to.
    static bool inWholeSteps(const QRect &rect, int times)
    {
        return rect.x() % times == 0 && rect.y() % times == 0 && rect.width() % times == 0
            && rect.height() % times == 0;
    }

    static int shrunkLine(int width, int times) { return width > 0 ? std::max(1, width / times) : 0; }

    template<class Work> static void withShrunk(const QStyleOption *option, int times, const Work &work)
    {
        const auto shrink = [times](auto copy) {
            copy.rect = QRect(copy.rect.topLeft() / times, copy.rect.size() / times);
            return copy;
        };
        if (const auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(option)) {
            const QStyleOptionComboBox shrunk = shrink(*combo);
            work(&shrunk);
        } else if (const auto *slider = qstyleoption_cast<const QStyleOptionSlider *>(option)) {
            const QStyleOptionSlider shrunk = shrink(*slider);
            work(&shrunk);
        } else if (const auto *complex = qstyleoption_cast<const QStyleOptionComplex *>(option)) {
            const QStyleOptionComplex shrunk = shrink(*complex);
            work(&shrunk);
        } else if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option)) {
            const QStyleOptionButton shrunk = shrink(*button);
            work(&shrunk);
        } else if (const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option)) {
            // A line of one pixel, as a frame sets it, stays one pixel wide, and is
            // enlarged with the rest.
            QStyleOptionFrame shrunk = shrink(*frame);
            shrunk.lineWidth = shrunkLine(frame->lineWidth, times);
            shrunk.midLineWidth = shrunkLine(frame->midLineWidth, times);
            work(&shrunk);
        } else if (const auto *focus = qstyleoption_cast<const QStyleOptionFocusRect *>(option)) {
            const QStyleOptionFocusRect shrunk = shrink(*focus);
            work(&shrunk);
        } else {
            const QStyleOption shrunk = shrink(*option);
            work(&shrunk);
        }
    }

    // Draws at the window's own size, and at ratio 1, where the zoom and the ratio
    // together make a whole number, and enlarges each pixel to a square.
    template<class Draw>
    void inWholePixels(
        QPainter *painter, const QStyleOption *option, const QWidget *widget, const Draw &draw) const
    {
        const QTransform toDevice = painter->deviceTransform();
        const qreal ratio = toDevice.m11();
        const bool wholeRatio
            = toDevice.type() <= QTransform::TxScale && toDevice.m22() == ratio && ratio == std::floor(ratio);
        const QRect rect = option->rect;
        const int times = inWholeSteps(rect, wholeZoomFor(widget)) ? wholeZoomFor(widget) : 1;
        if (!wholeRatio || ratio * times <= 1 || rect.isEmpty()) {
            draw(painter, option);
            return;
        }
        QImage canvas(rect.size() / times, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        QPainter onCanvas(&canvas);
        onCanvas.translate(-rect.topLeft() / times);
        onCanvas.setPen(painter->pen());
        onCanvas.setBrush(painter->brush());
        onCanvas.setBrushOrigin(painter->brushOrigin() / times);
        // The dotted focus rectangle takes its color from the background's.
        onCanvas.setBackground(painter->background());
        onCanvas.setBackgroundMode(painter->backgroundMode());
        onCanvas.setFont(painter->font());
        atOwnSize(option, widget, [&](const QStyleOption *shrunk) { draw(&onCanvas, shrunk); });
        onCanvas.end();

        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
        if (times == 1)
            painter->drawImage(rect.topLeft(), canvas);
        else
            painter->drawImage(QRect(rect.topLeft(), canvas.size() * times), canvas);
        painter->restore();
    }

    mutable bool workingAtOwnSize = false;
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
