#include "catalogue/placeintable.h"

#include "catalogue/catalogue.h"

#include <array>

namespace {

// The first atomic number of each period.
constexpr std::array<int, 7> periodStarts = {1, 3, 11, 19, 37, 55, 87};

// Periods 6 and 7: two elements of groups 1 and 2, lanthanum or actinium in group 3,
// the fourteen that follow in no group, and the rest from group 4 on.
constexpr int seriesLength = 14;

std::optional<int> groupOf(int element, int period)
{
    const int place = element - periodStarts[period - 1];
    switch (period) {
    case 1:
        return place == 0 ? 1 : 18;
    case 2:
    case 3:
        return place < 2 ? place + 1 : place + 11;
    case 4:
    case 5:
        return place + 1;
    default:
        if (place < 3)
            return place + 1;
        if (place < 3 + seriesLength)
            return std::nullopt;
        return place - seriesLength + 1;
    }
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
    int period = 1;
    while (period < static_cast<int>(periodStarts.size()) && element >= periodStarts[period])
        ++period;
    return {period, groupOf(element, period)};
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
