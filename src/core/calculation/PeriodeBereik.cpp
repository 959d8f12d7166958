#include "core/calculation/PeriodeBereik.h"

#include "core/base/Fouten.h"

namespace vdv {

PeriodeBereik PeriodeBereik::NaarBereik(PeriodeKeuze keuze, const std::optional<DateTimeOffset>& aangepastVan,
                                        const std::optional<DateTimeOffset>& aangepastTot, const DateTimeOffset& start)
{
    const bool aangepast = keuze == PeriodeKeuze::Aangepast;
    const DateTimeOffset van = aangepast && aangepastVan ? *aangepastVan : start;
    DateTimeOffset tot;
    switch (keuze) {
    case PeriodeKeuze::Maand:
        tot = start.AddMonths(1);
        break;
    case PeriodeKeuze::Kwartaal:
        tot = start.AddMonths(3);
        break;
    case PeriodeKeuze::Jaar:
        tot = start.AddYears(1);
        break;
    case PeriodeKeuze::Aangepast:
        // Without an end the week runs from the chosen start, not from today.
        tot = aangepastTot ? *aangepastTot : van.AddDays(7);
        if (tot < van) throw ArgumentFout("Het einde van de periode ligt voor het begin.", "aangepastTot");
        break;
    default:
        tot = start.AddDays(7);
        break;
    }
    const DateTimeOffset grens = van.AddDays(MaximumDagen);
    if (tot > grens) return PeriodeBereik{.Van = van, .Tot = grens, .Ingekort = true};
    return PeriodeBereik{.Van = van, .Tot = tot, .Ingekort = false};
}

} // namespace vdv
