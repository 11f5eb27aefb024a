// A read-only multi-line text that wraps its lines at its width and scrolls
// vertically; its text can be selected and copied but not changed, neither by keys nor
// by an input method.
#pragma once

#include <QPlainTextEdit>

class ReadOnlyTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    ReadOnlyTextEdit(QWidget *parent, const char *name);

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void inputMethodEvent(QInputMethodEvent *event) override;
};
