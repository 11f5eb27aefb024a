#include "toolkit/messagebox.h"

#include <QMessageBox>

// The window keeps one box for its whole life, hidden between messages: a screen
// reader goes on asking after the box it has read, its text and its button, after the
// box has closed, and would be asking after objects gone if each box were destroyed.
void showMessage(QWidget *parent, const QString &text)
{
    auto *box = parent->findChild<QMessageBox *>(QString(), Qt::FindDirectChildrenOnly);
    if (!box) {
        box = new QMessageBox(QMessageBox::NoIcon, QString(), QString(), QMessageBox::Ok, parent);
        box->setTextFormat(Qt::PlainText);
    }
    box->setText(text);
    box->exec();
}
