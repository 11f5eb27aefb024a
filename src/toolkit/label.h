// A label: a plain text with colours, boldness and size that read back as last set. Labels handled alike form
// a control array, whose one object reports the clicks and pointer moves of all of them with the index of the
// label, so that a view connects once for the whole array. A screen reader reads a label as static text,
// named by its accessible name or else by its text; a label of an array also offers
// the press action, which does what a left click does.
#pragma once

#include <QImage>
#include <QLabel>
#include <QTransform>

namespace ui {

class LabelArray : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void clicked(int index);
    void mouseMoved(int index);
};

class Label : public QLabel {
    Q_OBJECT
public:
    Label(QWidget *parent, const char *name);
    Label(QWidget *parent, const char *name, LabelArray *array, int index);

    LabelArray *array() const { return array_; }
    int index() const { return index_; }

    // QLabel's, and then the label's size follows the text if it is set to.
    void setText(const QString &text);

    // The palette's window text and window colours.
    QColor textColour() const;
    void setTextColour(const QColor &colour);
    bool bold() const { return font().bold(); }
    void setBold(bool bold);
    double fontSize() const { return font().pointSizeF(); }
    void setFontSize(double points);

    // An opaque background in this colour; labels start transparent.
    QColor backgroundColour() const;
    void setBackgroundColour(const QColor &colour);

    // The label follows its text's size, as titles do.
    void setAutoSize(bool autoSize);

    // A solid ring in this colour around the text's strokes, so that the text reads
    // on any background; none while the colour is invalid, as labels start.
    QColor outlineColour() const { return outlineColour_; }
    void setOutlineColour(const QColor &colour);

    // What a left click over the label does: the array's click, if it has one.
    void click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void setColour(QPalette::ColorRole role, const QColor &colour);
    // What an outlined text is drawn from, and the text drawn with its ring in the
    // device's pixels, with the place it goes.
    struct OutlineSource {
        QString text;
        QFont font;
        QSize size;
        QRect textArea;
        int flags = 0;
        bool enabled = true;
        QColor textColour;
        QColor outlineColour;
        QTransform toDevice;
        bool operator==(const OutlineSource &) const = default;
    };
    struct OutlinedText {
        OutlineSource source;
        QImage image;
        QPoint place;
    };
    void paintOutlinedText();
    OutlinedText makeOutlinedText(const OutlineSource &source) const;

    LabelArray *array_ = nullptr;
    int index_ = -1;
    bool autoSize_ = false;
    QColor outlineColour_;
    OutlinedText outlined_;
};

} // namespace ui
