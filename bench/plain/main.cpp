// The plain reference window: the bare window's controls at the same places, in the
// same fonts and colors, made of Qt's own widgets alone (labels, push buttons, combo
// boxes, line edits, a plain text edit, group boxes and frames) in Qt's "Windows"
// style, with none of the program's classes, no translation and no icon. What the
// bare window costs beyond it is the cost of the toolkit layer.
#include "layout.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>

namespace {

using layout::Kind;

QFont font(double points, bool bold = false)
{
    QFont chosen(QStringLiteral("Liberation Sans"));
    chosen.setPointSizeF(points);
    chosen.setBold(bold);
    return chosen;
}

void fill(QWidget *widget, QPalette::ColorRole role, const QColor &color)
{
    QPalette changed = widget->palette();
    changed.setColor(role, color);
    widget->setPalette(changed);
}

QWidget *filled(QWidget *parent, const QColor &color)
{
    auto *area = new QFrame(parent);
    area->setAutoFillBackground(true);
    fill(area, QPalette::Window, color);
    return area;
}

QWidget *make(const layout::Control &control, QWidget *parent)
{
    const QString caption = QString::fromUtf8(control.caption);
    switch (control.kind) {
    case Kind::label: {
        auto *label = new QLabel(caption, parent);
        label->setTextFormat(Qt::PlainText);
        if (control.centred)
            label->setAlignment(Qt::AlignCenter);
        if (control.color.isValid())
            fill(label, QPalette::WindowText, control.color);
        return label;
    }
    case Kind::button:
        return new QPushButton(caption, parent);
    case Kind::list: {
        auto *list = new QComboBox(parent);
        list->setEditable(true);
        list->setEditText(caption);
        return list;
    }
    case Kind::lineBox:
        return new QLineEdit(parent);
    case Kind::lockedBox: {
        auto *box = new QPlainTextEdit(parent);
        box->setReadOnly(true);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        return box;
    }
    case Kind::shape:
        return filled(parent, control.color);
    }
    return nullptr;
}

} // namespace

int main(int, char *argv[])
{
    static int argumentCount = 1;
    QApplication app(argumentCount, argv);
    QStyle *style = QStyleFactory::create(QStringLiteral("Windows"));
    QApplication::setStyle(style);
    QApplication::setPalette(style->standardPalette());
    QApplication::setFont(font(8.25));

    QWidget window(nullptr,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
            | Qt::MSWindowsFixedSizeDialogHint);
    window.setWindowTitle(QStringLiteral("Tavola degli elementi"));
    window.setFixedSize(layout::windowSize);

    std::array<QGroupBox *, 4> frames {};
    for (const layout::FrameRow &row : layout::frames) {
        frames[row.view] = new QGroupBox(QString::fromLatin1(row.caption), &window);
        frames[row.view]->setFont(font(layout::captionPoints));
        frames[row.view]->setGeometry(layout::framePlace);
        frames[row.view]->setVisible(row.view == layout::tableView);
    }

    const std::array<QRect, catalogueRows> places = layout::cellPlaces();
    for (int index = 1; index <= lastElement; ++index) {
        auto *cell = new QLabel(QString(catalogue[index].text(Field::symbol)), frames[layout::tableView]);
        cell->setFont(QApplication::font());
        cell->setAlignment(Qt::AlignCenter);
        cell->setAutoFillBackground(true);
        fill(cell, QPalette::Window, categoryColor(catalogue[index].category));
        cell->setGeometry(places[index]);
    }
    const QRect line = QRect(layout::separatorFrom.pixels(), layout::separatorTo.pixels());
    filled(frames[layout::tableView], Qt::black)
        ->setGeometry(
            line.left() - layout::separatorWidth / 2, line.top(), layout::separatorWidth, line.height() - 1);

    for (const layout::Control &control : layout::controls) {
        QWidget *parent = control.frame < 0 ? &window : static_cast<QWidget *>(frames[control.frame]);
        QWidget *created = make(control, parent);
        created->setGeometry(control.place.pixels());
        created->setFont(control.points > 0 ? font(control.points, control.bold) : QApplication::font());
        created->setVisible(control.shown);
    }

    window.show();
    return app.exec();
}
