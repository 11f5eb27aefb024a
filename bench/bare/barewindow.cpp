#include "barewindow.h"

#include "layout.h"
#include "texts/articles.h"
#include "toolkit/appearance.h"
#include "toolkit/focuswheelcombobox.h"
#include "toolkit/label.h"
#include "toolkit/labelbutton.h"
#include "toolkit/labelbuttongroup.h"
#include "toolkit/readonlytextedit.h"
#include "toolkit/shapes.h"
#include "toolkit/textlength.h"
#include "toolkit/titledpanel.h"

#include <QPushButton>

namespace {

using layout::Kind;

QWidget *make(const layout::Control &control, QWidget *parent)
{
    const QString caption = QString::fromUtf8(control.caption);
    switch (control.kind) {
    case Kind::label: {
        auto *label = new Label(parent, control.name);
        label->setText(caption);
        if (control.alignment)
            label->setAlignment(control.alignment);
        label->setWordWrap(control.wrapped);
        if (control.color.isValid())
            label->setTextColor(control.color);
        return label;
    }
    case Kind::note: {
        Label *note = hiddenNote(parent, control.name);
        note->setText(caption);
        return note;
    }
    case Kind::button:
        return new QPushButton(caption, parent);
    case Kind::list: {
        auto *list = new FocusWheelComboBox(parent, control.name);
        list->setText(caption);
        return list;
    }
    case Kind::lineBox: {
        auto *box = new QLineEdit(parent);
        uncapTextLength(box);
        return box;
    }
    case Kind::lockedBox:
        return new ReadOnlyTextEdit(parent, control.name);
    case Kind::shape:
        return filledBox(parent, control.name, control.color, control.border);
    }
    return nullptr;
}

// A window of one fixed size, with a title and a close button only.
constexpr Qt::WindowFlags fixedWindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

} // namespace

BareWindow::BareWindow()
    : QWidget(nullptr, fixedWindowFlags)
{
    setWindowTitle(QStringLiteral("Tavola degli elementi"));
    setFixedSize(windowSize(fullSize));

    std::array<QWidget *, layout::holderCount> holders {this};
    for (const layout::HolderRow &row : layout::holders) {
        QWidget *parent = holders[row.parent];
        QWidget *holder = row.caption
            ? new TitledPanel(parent, row.name, QString::fromUtf8(row.caption), captionFont())
            : new QWidget(parent);
        holder->setObjectName(QString::fromLatin1(row.name));
        holder->setGeometry(row.place);
        holder->setVisible(row.shown);
        holders[row.holder] = holder;
    }

    auto *cells = new LabelButtonGroup(this);
    for (int element = 1; element <= lastElement; ++element) {
        auto *cell = new LabelButton(holders[layout::tableFrame], QStringLiteral("cell%1").arg(element));
        cells->addButton(cell, element);
        cell->setText(catalogue[element].text(Field::symbol));
        cell->setAlignment(Qt::AlignCenter);
        cell->setBackgroundColor(categoryColor(catalogue[element].category));
        cell->setTextColor(plainLook.text);
        cell->setGeometry(cellPlace(element));
    }
    placeLine(straightLine(holders[layout::tableFrame], "separator"), tableLayout.separatorFrom,
        tableLayout.separatorTo, separatorWidth, fullSize);

    for (int article = 0; article < articleCount; ++article) {
        auto *title = new LabelButton(holders[layout::titlesFrame], QStringLiteral("title%1").arg(article));
        title->setFont(captionFont());
        title->move(titleCorner(article));
        title->setText(QString::fromUtf8(articles[article].title));
        title->adjustSize();
        title->resize(title->width(), twipsToPixels(titlesLayout.titleHeight));
    }

    for (const layout::Control &control : layout::controls) {
        QWidget *created = make(control, holders[control.holder]);
        created->setObjectName(QString::fromLatin1(control.name));
        if (control.points != defaultPoints || control.bold)
            created->setFont(programFont(control.points, control.bold));
        layout::putAt(created, control.place);
        created->setVisible(control.shown);
    }
}
