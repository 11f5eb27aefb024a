#include "toolkit/labelbutton.h"

#include "toolkit/zoom.h"

#include "toolkit/labelbuttongroup.h"
#include "toolkit/widgetlook.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QStyle>

LabelButton::LabelButton(QWidget *parent, const QString &name)
    : LabelLook(parent)
{
    setObjectName(name);
    // Drawn in a label's colours, and like a label no stop in the tab order until its
    // group makes it one.
    setForegroundRole(QPalette::WindowText);
    setBackgroundRole(QPalette::Window);
    setFocusPolicy(Qt::NoFocus);
    // Moves arrive without a button held, and stop here: the panel behind a button
    // sees a move over the panel's background only.
    setMouseTracking(true);
}

LabelButtonGroup *LabelButton::labelGroup() const
{
    return qobject_cast<LabelButtonGroup *>(group());
}

void LabelButton::setAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment;
    update();
}

// A font set equal to the one a button has still gives it a copy of its own, which
// the 109 cells would each keep at start-up.
void LabelButton::setFontFlag(bool (QFont::*flag)() const, void (QFont::*setFlag)(bool), bool on)
{
    if ((font().*flag)() == on)
        return;
    QFont changed = font();
    (changed.*setFlag)(on);
    setFont(changed);
}

void LabelButton::setBold(bool bold)
{
    setFontFlag(&QFont::bold, &QFont::setBold, bold);
}

void LabelButton::setUnderlined(bool underlined)
{
    setFontFlag(&QFont::underline, &QFont::setUnderline, underlined);
}

QColor LabelButton::backgroundColor() const
{
    return palette().color(QPalette::Window);
}

void LabelButton::setBackgroundColor(const QColor &color)
{
    setAutoFillBackground(true);
    setPaletteColor(this, QPalette::Window, color);
}

void LabelButton::setOutlineColor(const QColor &color)
{
    if (color == outlineColor_)
        return;
    outlineColor_ = color;
    if (!color.isValid())
        outlined_.reset();
    update();
}

void LabelButton::setFrameColor(const QColor &color)
{
    if (color == frameColor_)
        return;
    frameColor_ = color;
    update();
}

// Centring is left out of the measure, as QLabel leaves it out, so that no halving
// rounds the width.
QSize LabelButton::sizeHint() const
{
    const int flags = int(QStyle::visualAlignment(layoutDirection(), alignment_))
        & ~(Qt::AlignVCenter | Qt::AlignHCenter);
    const QMargins margins = contentsMargins();
    const QRect text = fontMetrics().boundingRect(
        0, 0, 2000 - margins.left() - margins.right(), 2000, flags, this->text());
    return text.size().grownBy(margins);
}

void LabelButton::paintEvent(QPaintEvent *)
{
    if (outlineColor_.isValid() && !text().isEmpty())
        paintOutlinedText();
    else
        paintPlainText();
    if (frameColor_.isValid())
        paintFrame();
}

// As QLabel draws a plain text that it does not let the user select.
void LabelButton::paintPlainText()
{
    QPainter painter(this);
    const int flags = int(alignment_) | Qt::TextExpandTabs | Qt::TextForceLeftToRight;
    style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), text(), foregroundRole());
}

// The ring is made once for a text, a font, a place and a density, and drawn as it
// is at every later paint: a cell under the pointer is painted at every move onto it.
void LabelButton::paintOutlinedText()
{
    QPainter painter(this);
    const OutlineSource source {text(), font(), size(), contentsRect(),
        static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment_)), isEnabled(),
        palette().color(foregroundRole()), outlineColor_, painter.deviceTransform()};
    if (!outlined_ || outlined_->source != source)
        outlined_ = std::make_unique<OutlinedText>(makeOutlinedText(source));
    painter.setWorldTransform(
        QTransform::fromTranslate(outlined_->place.x(), outlined_->place.y()) * source.toDevice.inverted());
    painter.drawImage(0, 0, outlined_->image);
}

// Drawn in the device's own pixels, so that it is two of them wide at any density, and
// as much wider as the window's zoom enlarges it.
// Siblings made later lie on top; the frame keeps to what they leave in sight.
void LabelButton::paintFrame()
{
    QRegion inSight(rect());
    const QObjectList siblings = parentWidget() ? parentWidget()->children() : QObjectList();
    for (qsizetype at = siblings.indexOf(this) + 1; at < siblings.size(); ++at) {
        const auto *sibling = qobject_cast<const QWidget *>(siblings[at]);
        if (sibling && sibling->isVisible() && !sibling->isWindow())
            inSight -= sibling->geometry().translated(-pos());
    }
    QPainter painter(this);
    const QTransform toDevice = painter.deviceTransform();
    const QRect outer = toDevice.mapRect(QRectF(inSight.boundingRect())).toAlignedRect();
    const int width = zoomedFor(this, 2);
    painter.setWorldTransform(toDevice.inverted());
    painter.setClipRegion(toDevice.map(inSight), Qt::IntersectClip);
    const QRegion frame = QRegion(outer) - QRegion(outer.adjusted(width, width, -width, -width));
    for (const QRect &part : frame)
        painter.fillRect(part, frameColor_);
}

void LabelButton::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}

// The release goes to the button that the press went to: the click is a release over it.
void LabelButton::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void LabelButton::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        click();
}

// Qt's buttons press on Space and move among their group with the arrow keys: a label
// button's keys mean what its group makes of them.
void LabelButton::keyPressEvent(QKeyEvent *event)
{
    QWidget::keyPressEvent(event);
}

void LabelButton::keyReleaseEvent(QKeyEvent *event)
{
    QWidget::keyReleaseEvent(event);
}
