// The plain reference window: the bare window's controls at the same places, in the
// same fonts and colors, made of Qt's own widgets alone (labels, push buttons, combo
// boxes, line edits, a plain text edit, group boxes and frames) in Qt's "Windows"
// style, with none of the program's classes, no translation and no icon. What the
// bare window costs beyond it is the cost of the toolkit layer.
#include "layout.h"
#include "texts/articles.h"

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

// Setting a color without naming a color group covers active, inactive and disabled alike, so it
// holds in every state of the widget.
void fill(QWidget *widget, QPalette::ColorRole role, const QColor &color)
{
    QPalette changed = widget->palette();
    changed.setColor(role, color);
    widget->setPalette(changed);
}

QFrame *filled(QWidget *parent, const QColor &color)
{
    auto *area = new QFrame(parent);
    area->setAutoFillBackground(true);
    fill(area, QPalette::Window, color);
    return area;
}

QLabel *label(const QString &caption, QWidget *parent)
{
    auto *made = new QLabel(caption, parent);
    // QLabel's default guesses the format, and a caption that looked like markup would show as
    // rich text.
    made->setTextFormat(Qt::PlainText);
    return made;
}

// Settles only what differs by kind; main then sets font, place and visibility. main uses the
// result without testing it, so a new Kind needs its own case here.
QWidget *make(const layout::Control &control, QWidget *parent)
{
    const QString caption = QString::fromUtf8(control.caption);
    switch (control.kind) {
    case Kind::label: {
        QLabel *made = label(caption, parent);
        if (control.alignment)
            made->setAlignment(control.alignment);
        made->setWordWrap(control.wrapped);
        if (control.color.isValid())
            fill(made, QPalette::WindowText, control.color);
        return made;
    }
    case Kind::note: {
        QLabel *note = label(caption, parent);
        note->setAlignment(Qt::AlignCenter);
        note->setWordWrap(true);
        return note;
    }
    case Kind::button:
        return new QPushButton(caption, parent);
    case Kind::list: {
        auto *list = new QComboBox(parent);
        // setEditText takes effect only on an editable box; the list itself gets no entries.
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
    case Kind::shape: {
        QFrame *shape = filled(parent, control.color);
        if (control.border.isValid()) {
            // A plain box frame is drawn in the WindowText color, hence the role used for the
            // border.
            shape->setFrameStyle(QFrame::Box | QFrame::Plain);
            fill(shape, QPalette::WindowText, control.border);
        }
        return shape;
    }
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
    QApplication::setFont(font(defaultPoints));

    QWidget window(nullptr,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
            | Qt::MSWindowsFixedSizeDialogHint);
    window.setWindowTitle(QStringLiteral("Tavola degli elementi"));
    window.setFixedSize(windowSize(fullSize));

    std::array<QWidget *, layout::holderCount> holders {&window};
    for (const layout::HolderRow &row : layout::holders) {
        QWidget *parent = holders[row.parent];
        QWidget *holder
            = row.caption ? new QGroupBox(QString::fromUtf8(row.caption), parent) : new QWidget(parent);
        if (row.caption)
            holder->setFont(font(captionPoints));
        holder->setGeometry(row.place);
        holder->setVisible(row.shown);
        holders[row.holder] = holder;
    }

    for (int element = 1; element <= lastElement; ++element) {
        QLabel *cell = label(catalogue[element].text(Field::symbol), holders[layout::tableFrame]);
        cell->setFont(QApplication::font());
        cell->setAlignment(Qt::AlignCenter);
        cell->setAutoFillBackground(true);
        fill(cell, QPalette::Window, categoryColor(catalogue[element].category));
        cell->setGeometry(cellPlace(element));
    }
    const QRect line = QRect(tableLayout.separatorFrom.pixels(), tableLayout.separatorTo.pixels());
    filled(holders[layout::tableFrame], Qt::black)
        ->setGeometry(line.left() - separatorWidth / 2, line.top(), separatorWidth, line.height() - 1);

    for (int article = 0; article < articleCount; ++article) {
        QLabel *title = label(QString::fromUtf8(articles[article].title), holders[layout::titlesFrame]);
        title->setFont(font(captionPoints));
        title->move(titleCorner(article));
        title->adjustSize();
        title->resize(title->width(), twipsToPixels(titlesLayout.titleHeight));
    }

    for (const layout::Control &control : layout::controls) {
        QWidget *created = make(control, holders[control.holder]);
        created->setFont(font(control.points, control.bold));
        layout::putAt(created, control.place);
        created->setVisible(control.shown);
    }

    window.show();
    return app.exec();
}
