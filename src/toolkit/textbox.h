// Text boxes: a one-line box the user types in, and a locked multi-line box that
// wraps its lines at its width and scrolls vertically; its text can be selected and
// copied but not changed, neither by keys nor by an input method.
#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>

namespace ui {

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    TextBox(QWidget *parent, const char *name);
};

class LockedTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    LockedTextBox(QWidget *parent, const char *name);

    QString text() const { return toPlainText(); }
    void setText(const QString &text) { setPlainText(text); }

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void inputMethodEvent(QInputMethodEvent *event) override;
};

} // namespace ui
