// An editable drop-down list: click when the user picks an entry, change when the
// user edits the text. Entries stay in the order they were added, typing never
// completes or adds one, and the text reads back exactly as shown. The mouse wheel
// changes the entry only while the list has the keyboard focus.
#pragma once

#include <QComboBox>

namespace ui {

class ComboBox : public QComboBox {
    Q_OBJECT
public:
    ComboBox(QWidget *parent, const char *name);

    QString text() const { return currentText(); }
    // Appends to the list; the edit field keeps its text and no entry becomes selected.
    void addEntry(const QString &entry);
    // The text of the edit field, with no entry selected.
    void setText(const QString &text);

signals:
    void clicked();
    void changed();

protected:
    void wheelEvent(QWheelEvent *event) override;
};

} // namespace ui
