// A label: a plain text with colors, boldness and size that read back as last set.
// Labels handled alike form a control array, whose one object reports the clicks and
// pointer moves of all of them with the index of the label, so that a view connects
// once for the whole array. A screen reader reads a label as static text, named by
// its accessible name or else by its text; a label of an array also offers the press
// action, which does what a left click does.
// An array is also one stop in the tab order: one of its labels at a time, the focus
// stop, takes the keyboard focus. On the focused label the arrow keys, Home and End
// are reported for the view to move the stop, and Enter or Space clicks it when the
// key that was pressed there is released, as a left click does on the button's release.
#pragma once

#include <QImage>
#include <QLabel>
#include <QTransform>

#include <memory>

class Label;

class LabelArray : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // In the order they were made.
    const QList<Label *> &labels() const { return labels_; }

    // Only the label of this index takes the focus from Tab; if the array has the
    // focus, the label takes it now.
    void setFocusStop(int index);
    bool hasFocus() const { return hasFocus_; }

signals:
    void clicked(int index);
    void mouseMoved(int index);
    // Qt::Key_Left, Right, Up, Down, Home or End, auto-repeats included.
    void navigationKey(int index, int key);
    // A label of the array took the focus, from outside the array or from another label.
    void focusEntered(int index);
    // The focus went to a control outside the array. The window losing the focus to
    // another window or a pop-up is not reported: the label keeps the window's focus.
    void focusLeft();

private:
    friend class Label;

    QList<Label *> labels_;
    bool hasFocus_ = false;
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

    // The palette's window text and window colors.
    QColor textColor() const;
    void setTextColor(const QColor &color);
    bool bold() const { return font().bold(); }
    void setBold(bool bold);
    double fontSize() const { return font().pointSizeF(); }
    void setFontSize(double points);

    // An opaque background in this color; labels start transparent.
    QColor backgroundColor() const;
    void setBackgroundColor(const QColor &color);

    // The label follows its text's size, as titles do.
    void setAutoSize(bool autoSize);

    // A solid ring in this color around the text's strokes, so that the text reads
    // on any background; none while the color is invalid, as labels start.
    QColor outlineColor() const { return outlineColor_; }
    void setOutlineColor(const QColor &color);

    // What a left click over the label does: the array's click, if it has one.
    void click();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void setColor(QPalette::ColorRole role, const QColor &color);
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
    OutlinedText makeOutlinedText(const OutlineSource &source) const;

    LabelArray *array_ = nullptr;
    int index_ = -1;
    bool autoSize_ = false;
    // Enter or Space, pressed while the label had the focus and not yet released.
    int keyDown_ = 0;
    QColor outlineColor_;
    // Made at the first outlined paint: most labels are never outlined.
    std::unique_ptr<OutlinedText> outlined_;
};

// A note that shows for a while, such as a hint: centred and wrapped in its place,
// and hidden until shown.
Label *hiddenNote(QWidget *parent, const char *name, QRect place);
