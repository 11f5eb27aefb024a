// A label: a plain-text caption with colours, boldness and size that read back as
// last set, and click and pointer-move events that carry the label's index when it
// belongs to a control array. A screen reader reads it as static text, named by its
// accessible name or else by its caption; a pressable label also offers the press
// action, which does what a left click does.
#pragma once

#include <QLabel>

namespace ui {

class Label : public QLabel {
    Q_OBJECT
public:
    Label(QWidget *parent, const char *name, int index = -1);

    int index() const { return index_; }

    QString caption() const { return text(); }
    void setCaption(const QString &caption);

    QColor foreColor() const;
    void setForeColor(const QColor &colour);
    bool bold() const { return font().bold(); }
    void setBold(bool bold);
    double fontSize() const { return font().pointSizeF(); }
    void setFontSize(double points);

    // An opaque background in this colour; labels start transparent.
    QColor backColor() const;
    void setBackColor(const QColor &colour);

    // The label follows its caption's size, as titles do.
    void setAutoSize(bool autoSize);

    // Whether the accessibility interface offers the press action while the label is
    // on screen; for labels that open something, which takes no keyboard focus and
    // changes nothing drawn.
    bool pressable() const { return pressable_; }
    void setPressable(bool pressable) { pressable_ = pressable; }

    // What a left click over the label does.
    void click();

signals:
    void clicked(int index);
    void mouseMoved(int index);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void setColour(QPalette::ColorRole role, const QColor &colour);

    int index_;
    bool autoSize_ = false;
    bool pressable_ = false;
};

} // namespace ui
