#include "barewindow.h"

#include "layout.h"
#include "toolkit/appearance.h"
#include "toolkit/colorbox.h"
#include "toolkit/focuswheelcombobox.h"
#include "toolkit/keyreportingbutton.h"
#include "toolkit/label.h"
#include "toolkit/labelbutton.h"
#include "toolkit/labelbuttongroup.h"
#include "toolkit/readonlytextedit.h"
#include "toolkit/separator.h"
#include "toolkit/titledpanel.h"
#include "toolkit/uncappedlineedit.h"

namespace {

using layout::Kind;

QWidget *make(const layout::Control &control, QWidget *parent)
{
    const QString caption = QString::fromUtf8(control.caption);
    switch (control.kind) {
    case Kind::label: {
        auto *label = new Label(parent, control.name);
        label->setText(caption);
        if (control.centred)
            label->setAlignment(Qt::AlignCenter);
        if (control.color.isValid())
            label->setTextColor(control.color);
        return label;
    }
    case Kind::button:
        return new KeyReportingButton(parent, control.name, caption);
    case Kind::list: {
        auto *list = new FocusWheelComboBox(parent, control.name);
        list->setText(caption);
        return list;
    }
    case Kind::lineBox:
        return new UncappedLineEdit(parent, control.name);
    case Kind::lockedBox:
        return new ReadOnlyTextEdit(parent, control.name);
    case Kind::shape:
        return new ColorBox(parent, control.name, control.color);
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

    std::array<TitledPanel *, 4> frames {};
    for (const layout::FrameRow &row : layout::frames) {
        frames[row.view] = new TitledPanel(this, row.name, QString::fromLatin1(row.caption), captionFont());
        frames[row.view]->setGeometry(layout::framePlace);
        frames[row.view]->setVisible(row.view == layout::tableView);
    }

    const std::array<QRect, catalogueRows> places = layout::cellPlaces();
    auto *cells = new LabelButtonGroup(this);
    for (int index = 1; index <= lastElement; ++index) {
        auto *cell = new LabelButton(frames[layout::tableView], QStringLiteral("cell%1").arg(index));
        cells->addButton(cell, index);
        cell->setText(QString(catalogue[index].text(Field::symbol)));
        cell->setAlignment(Qt::AlignCenter);
        cell->setBackgroundColor(categoryColor(catalogue[index].category));
        cell->setGeometry(places[index]);
    }
    new Separator(frames[layout::tableView], "separator", layout::separatorFrom, layout::separatorTo,
        layout::separatorWidth);

    for (const layout::Control &control : layout::controls) {
        QWidget *parent = control.frame < 0 ? static_cast<QWidget *>(this) : frames[control.frame];
        QWidget *created = make(control, parent);
        created->setGeometry(control.place.pixels());
        if (control.points > 0)
            created->setFont(programFont(control.points, control.bold));
        created->setVisible(control.shown);
    }
}
