#include "toolkit/labelbutton.h"

#include "toolkit/keyrepeat.h"
#include "toolkit/labelbuttongroup.h"
#include "toolkit/widgetlook.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QStyle>

#include <algorithm>
#include <array>

namespace {

bool isNavigationKey(int key)
{
    constexpr std::array keys {
        Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End};
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// A letter or a digit typed, with Shift at most: what a group takes as typing ahead.
bool typesAhead(const QKeyEvent *event)
{
    const QString text = event->text();
    return !text.isEmpty() && (event->modifiers() & ~Qt::ShiftModifier & ~Qt::KeypadModifier) == 0
        && std::all_of(text.begin(), text.end(), [](QChar typed) { return typed.isLetterOrNumber(); });
}

bool isClickKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

// The focus goes to another window or a pop-up and comes back to the same control.
bool isWindowOrPopupSwitch(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

} // namespace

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

// Drawn in the device's own pixels, so that it is two of them wide at any density.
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
    constexpr int width = 2;
    painter.setWorldTransform(toDevice.inverted());
    painter.setClipRegion(toDevice.map(inSight), Qt::IntersectClip);
    const QRegion frame = QRegion(outer) - QRegion(outer.adjusted(width, width, -width, -width));
    for (const QRect &part : frame)
        painter.fillRect(part, frameColor_);
}

void LabelButton::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    if (LabelButtonGroup *labels = labelGroup())
        emit labels->pointerMoved(labels->id(this));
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

void LabelButton::keyPressEvent(QKeyEvent *event)
{
    LabelButtonGroup *labels = labelGroup();
    if (labels && isNavigationKey(event->key())) {
        event->accept();
        emit labels->navigationKey(labels->id(this), event->key());
    } else if (labels && isClickKey(event->key())) {
        event->accept();
        if (!event->isAutoRepeat())
            heldKey = event->key();
    } else if (labels && typesAhead(event)) {
        event->accept();
        emit labels->textTyped(labels->id(this), event->text());
    } else {
        QWidget::keyPressEvent(event);
    }
}

// A key held down sends pairs of release and press, auto-repeats, and one plain
// release at the end.
void LabelButton::keyReleaseEvent(QKeyEvent *event)
{
    if (!labelGroup() || !isClickKey(event->key())) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    event->accept();
    if (event->key() != heldKey || isRepeatsRelease(event))
        return;
    heldKey = 0;
    click();
}

void LabelButton::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    LabelButtonGroup *labels = labelGroup();
    if (!labels || isWindowOrPopupSwitch(event->reason()))
        return;
    labels->hasFocus_ = true;
    emit labels->focusEntered(labels->id(this));
}

// Qt has already given the focus to the control that takes it. A list's drop-down,
// a window of its own, takes it with no reason of a pop-up and gives it back with one.
void LabelButton::focusOutEvent(QFocusEvent *event)
{
    heldKey = 0;
    QWidget::focusOutEvent(event);
    LabelButtonGroup *labels = labelGroup();
    if (!labels || isWindowOrPopupSwitch(event->reason()))
        return;
    const QWidget *taker = QApplication::focusWidget();
    if (taker && taker->window() != window())
        return;
    const auto *next = qobject_cast<const LabelButton *>(taker);
    if (next && next->group() == labels)
        return;
    labels->hasFocus_ = false;
    emit labels->focusLeft();
}
