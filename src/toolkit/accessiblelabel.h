// What a screen reader finds of the label buttons: each reads as a label (static
// text), in a LabelButtonList as an item of the list, in a LabelButtonTable as what a
// cell of the table holds.
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>

class LabelButton;

// Call once the QApplication exists, before any window is made.
void installAccessibleLabels();

// A label button, read as Qt reads a label (read-only, named by the accessible name
// or else by the text, described by the accessible description or the tooltip,
// focused as the widget is); in a group it can take the focus, which moves the
// group's keyboard onto it, and offers Qt's set-focus and the press. Those actions
// are offered and done only while the button is on screen, where a click can reach it.
class AccessibleLabel : public QAccessibleWidget {
public:
    explicit AccessibleLabel(LabelButton *button, QAccessible::Role role = QAccessible::StaticText);

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &action) override;

protected:
    LabelButton *labelButton() const { return button; }

private:
    bool offersActions() const;

    LabelButton *button;
};
