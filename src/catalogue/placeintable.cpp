#include "catalogue/placeintable.h"

#include "catalogue/catalogue.h"
#include "catalogue/periodictable.h"

#include <algorithm>

namespace {

const GridRun &runOf(int element)
{
    return *std::find_if(periodicGrid.begin(), periodicGrid.end(),
        [element](const GridRun &run) { return element >= run.first && element < run.first + run.count; });
}

// A series drawn below the periods stands in the period of lanthanum or actinium, the
// element before it.
int periodOf(int element)
{
    while (gridPlaces[element].row >= periodRows)
        --element;
    return gridPlaces[element].row + 1;
}

QString categoryInWords(Category category)
{
    switch (category) {
    case Category::groups1And2:
        return QStringLiteral("metallo alcalino o alcalino-terroso");
    case Category::groups13To18:
        return QStringLiteral("elemento dei gruppi principali");
    case Category::transition:
        return QStringLiteral("elemento di transizione");
    case Category::innerTransition:
        return QStringLiteral("elemento di transizione interna");
    }
    return {};
}

} // namespace

PeriodAndGroup periodAndGroupOf(int element)
{
    const GridRun &run = runOf(element);
    std::optional<int> group;
    if (run.row < periodRows)
        group = (run.group != 0 ? run.group : run.column + 1) + element - run.first;
    return {periodOf(element), group};
}

QString placeInWords(int element)
{
    const PeriodAndGroup place = periodAndGroupOf(element);
    QString words = QStringLiteral("periodo %1, ").arg(place.period);
    if (place.group)
        words += QStringLiteral("gruppo %1").arg(*place.group);
    else
        words += place.period == 6 ? QStringLiteral("serie dei lantanidi")
                                   : QStringLiteral("serie degli attinidi");
    return words + QStringLiteral(", ") + categoryInWords(catalogue[element].category);
}
