#include "core/calculation/PeriodeBereik.h"

#include "core/base/Fouten.h"

namespace vdv {

namespace {

// A period that would run past the last day a moment can hold ends there: the computation
// then says what it cannot compute, rather than the period failing to be formed.
template <class F> DateTimeOffset OfLaatste(F plus)
{
    try {
        return plus();
    } catch (const ArgumentBuitenBereikFout&) {
        return DateTimeOffset::MaxValue();
    }
}

} // namespace

PeriodeBereik PeriodeBereik::NaarBereik(PeriodeKeuze keuze, const std::optional<DateTimeOffset>& aangepastVan,
                                        const std::optional<DateTimeOffset>& aangepastTot, const DateTimeOffset& start)
{
    const bool aangepast = keuze == PeriodeKeuze::Aangepast;
    const DateTimeOffset van = aangepast && aangepastVan ? *aangepastVan : start;
    DateTimeOffset tot;
    switch (keuze) {
    case PeriodeKeuze::Maand:
        tot = OfLaatste([&] { return start.AddMonths(1); });
        break;
    case PeriodeKeuze::Kwartaal:
        tot = OfLaatste([&] { return start.AddMonths(3); });
        break;
    case PeriodeKeuze::Jaar:
        tot = OfLaatste([&] { return start.AddYears(1); });
        break;
    case PeriodeKeuze::Aangepast:
        // Without an end the week runs from the chosen start, not from today.
        tot = aangepastTot ? *aangepastTot : OfLaatste([&] { return van.AddDays(7); });
        if (tot < van) throw ArgumentFout("Het einde van de periode ligt voor het begin.", "aangepastTot");
        break;
    default:
        tot = OfLaatste([&] { return start.AddDays(7); });
        break;
    }
    const DateTimeOffset grens = OfLaatste([&] { return van.AddDays(MaximumDagen); });
    if (tot > grens) return PeriodeBereik{.Van = van, .Tot = grens, .Ingekort = true};
    return PeriodeBereik{.Van = van, .Tot = tot, .Ingekort = false};
}

} // namespace vdv
