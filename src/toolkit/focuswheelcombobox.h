// An editable drop-down list whose mouse wheel changes the entry only while the list
// has the keyboard focus. Entries stay in the order they were added, typing never
// completes or adds one, and the text reads back exactly as shown. Qt's activated()
// says that the user picked an entry, textEdited() that the user edited the text.
#pragma once

#include <QComboBox>

class FocusWheelComboBox : public QComboBox {
    Q_OBJECT
public:
    FocusWheelComboBox(QWidget *parent, const char *name);

    QString text() const { return currentText(); }
    // Appends to the list; the edit field keeps its text and no entry becomes selected.
    void addEntry(const QString &entry);
    // The text of the edit field, with no entry selected.
    void setText(const QString &text);
    // What a screen reader calls the list, and its edit field while it has the focus.
    void nameForScreenReaders(const QString &name);

signals:
    void textEdited();

protected:
    void wheelEvent(QWheelEvent *event) override;
};
