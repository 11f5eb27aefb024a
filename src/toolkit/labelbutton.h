// A button drawn as a label, its text optionally ringed, the button optionally framed.
// A left click clicks it; its keys and its focus mean what the LabelButtonGroup it is
// added to makes of them. A screen reader reads it as static text, as an item of a
// list where it lies in a LabelButtonList, or as the button a cell holds where it lies
// in a LabelButtonTable.
#pragma once

#include "toolkit/labellook.h"

#include <QAbstractButton>
#include <QImage>
#include <QTransform>

#include <memory>

class LabelButtonGroup;

class LabelButton : public LabelLook<QAbstractButton> {
    Q_OBJECT
public:
    LabelButton(QWidget *parent, const QString &name);

    LabelButtonGroup *labelGroup() const;

    // As QLabel's: left and centred vertically unless set.
    Qt::Alignment alignment() const { return alignment_; }
    void setAlignment(Qt::Alignment alignment);

    bool bold() const { return font().bold(); }
    void setBold(bool bold);
    bool underlined() const { return font().underline(); }
    void setUnderlined(bool underlined);
    QColor backgroundColor() const;
    void setBackgroundColor(const QColor &color);

    // A solid ring in this colour around the text's strokes, so that the text reads on
    // any background; none while the colour is invalid, as buttons start.
    QColor outlineColor() const { return outlineColor_; }
    void setOutlineColor(const QColor &color);

    // A frame in this colour, two of the screen's pixels wide, just inside the part of
    // the button that no later sibling covers, drawn over the text; none while the
    // colour is invalid, as buttons start.
    QColor frameColor() const { return frameColor_; }
    void setFrameColor(const QColor &color);

    // The text's size, as QLabel gives it.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void setFontFlag(bool (QFont::*flag)() const, void (QFont::*setFlag)(bool), bool on);

    // What an outlined text is drawn from, and the text drawn with its ring in the
    // device's pixels, with the place it goes.
    struct OutlineSource {
        QString text;
        QFont font;
        QSize size;
        QRect textArea;
        int flags = 0;
        bool enabled = true;
        QColor textColor;
        QColor outlineColor;
        QTransform toDevice;
        bool operator==(const OutlineSource &) const = default;
    };
    struct OutlinedText {
        OutlineSource source;
        QImage image;
        QPoint place;
    };
    void paintOutlinedText();
    void paintPlainText();
    void paintFrame();
    OutlinedText makeOutlinedText(const OutlineSource &source) const;

    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
    QColor outlineColor_;
    QColor frameColor_;
    // Made at the first outlined paint: most buttons are never outlined.
    std::unique_ptr<OutlinedText> outlined_;
};
