#include "barewindow.h"

#include "layout.h"
#include "toolkit/appearance.h"
#include "toolkit/focuswheelcombobox.h"
#include "toolkit/frame.h"
#include "toolkit/keyreportingbutton.h"
#include "toolkit/label.h"
#include "toolkit/line.h"
#include "toolkit/shape.h"
#include "toolkit/textbox.h"

namespace {

using layout::Kind;

QWidget *make(const layout::Control &control, QWidget *parent)
{
    const QString caption = QString::fromUtf8(control.caption);
    switch (control.kind) {
    case Kind::label: {
        auto *label = new ui::Label(parent, control.name);
        label->setText(caption);
        if (control.centred)
            label->setAlignment(Qt::AlignCenter);
        if (control.colour.isValid())
            label->setTextColour(control.colour);
        return label;
    }
    case Kind::button:
        return new ui::KeyReportingButton(parent, control.name, caption);
    case Kind::list: {
        auto *list = new ui::FocusWheelComboBox(parent, control.name);
        list->setText(caption);
        return list;
    }
    case Kind::lineBox:
        return new ui::TextBox(parent, control.name);
    case Kind::lockedBox:
        return new ui::LockedTextBox(parent, control.name);
    case Kind::shape:
        return new ui::Shape(parent, control.name, control.colour);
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
    setFixedSize(layout::windowSize);

    std::array<ui::Frame *, 4> frames {};
    for (const layout::FrameRow &row : layout::frames) {
        frames[row.view] = new ui::Frame(this, row.name, QString::fromLatin1(row.caption), captionFont());
        frames[row.view]->setGeometry(layout::framePlace);
        frames[row.view]->setVisible(row.view == layout::tableView);
    }

    const std::array<QRect, catalogueRows> places = layout::cellPlaces();
    auto *cells = new ui::LabelArray(this);
    for (int index = 1; index <= lastElement; ++index) {
        auto *cell = new ui::Label(frames[layout::tableView], "cells", cells, index);
        cell->setText(QString(catalogue[index].text(Field::symbol)));
        cell->setAlignment(Qt::AlignCenter);
        cell->setBackgroundColour(layout::categoryColours[int(catalogue[index].category)]);
        cell->setGeometry(places[index]);
    }
    new ui::Line(frames[layout::tableView], "separator", layout::separatorFrom, layout::separatorTo,
        layout::separatorWidth);

    for (const layout::Control &control : layout::controls) {
        QWidget *parent = control.frame < 0 ? static_cast<QWidget *>(this) : frames[control.frame];
        QWidget *created = make(control, parent);
        created->setGeometry(twipsToPixels(control.place));
        if (control.points > 0)
            created->setFont(programFont(control.points, control.bold));
        created->setVisible(control.shown);
    }
}
