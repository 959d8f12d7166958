/*
 * Lays fixed-length planetary periods end to end from the birth, repeating the day or night
 * sequence until the limit is reached. The length depends on the planet alone, so the birth's sect
 * changes the order and not the durations.
 */
#include "services/tijdsheren/FirdariaService.h"

#include "core/interfaces/NullSternwaldLogger.h"
#include "services/tijdsheren/SubPeriodeVerdeler.h"
#include "services/tijdsheren/TijdsheerTijd.h"

namespace vdv {

namespace {

using P = AstroPoint;

// Both sequences run through the seven planets in the same cyclic order as Chaldeeuws, from the
// Sun or from the Moon. The nodes must stay last, because Bereken takes the first seven entries as
// the planets.
constexpr P Dag[] = {P::Zon, P::Venus, P::Mercurius, P::Maan, P::Saturnus, P::Jupiter, P::Mars, P::Knoop, P::Zuidknoop};
constexpr P Nacht[] = {P::Maan,  P::Saturnus,  P::Jupiter, P::Mars,     P::Zon,
                       P::Venus, P::Mercurius, P::Knoop,   P::Zuidknoop};
constexpr P Chaldeeuws[] = {P::Saturnus, P::Jupiter, P::Mars, P::Zon, P::Venus, P::Mercurius, P::Maan};

// The nine lengths add up to 75, which the default end in Bereken counts on.
int Jaren(P p)
{
    switch (p) {
    case P::Zon:
        return 10;
    case P::Venus:
        return 8;
    case P::Mercurius:
        return 13;
    case P::Maan:
        return 9;
    case P::Saturnus:
        return 11;
    case P::Jupiter:
        return 12;
    case P::Mars:
        return 7;
    case P::Knoop:
        return 3;
    case P::Zuidknoop:
        return 2;
    default:
        return 0;
    }
}

} // namespace

FirdariaService::FirdariaService(std::shared_ptr<ISternwaldLogger> logger)
    : logger_(NullSternwaldLogger::OfNull(std::move(logger)))
{
}

std::vector<FirdariaPeriode> FirdariaService::Bereken(DateTime geboorteUtc, bool isDag,
                                                      std::optional<DateTime> eindUtc) const
{
    const std::span<const P> reeks = isDag ? std::span<const P>(Dag) : std::span<const P>(Nacht);
    const DateTime eind = eindUtc.value_or(geboorteUtc + TijdsheerTijd::Dagen(75 * TijdsheerTijd::JaarDagen));
    // The margin absorbs small rounding differences in the summed lengths, which could otherwise
    // let a new cycle begin just before the end.
    const DateTime grens = eind - TimeSpan(12 * TimeSpan::TicksPerHour);

    const std::function<double(AstroPoint)> zevende = [](AstroPoint) { return 1.0 / 7.0; };
    const std::function<FirdariaPeriode(AstroPoint, DateTime, DateTime)> maak = [](AstroPoint p, DateTime s,
                                                                                   DateTime e) {
        return FirdariaPeriode{p, s, e, {}};
    };

    std::vector<FirdariaPeriode> uit;
    DateTime huidig = geboorteUtc;
    while (huidig < grens) {
        for (P planeet : reeks) {
            // The outer loop tests only once per cycle, so the limit is needed here too. By day
            // with an end at 20 years, the Sun (0-10), Venus (10-18) and Mercury (18-31) are
            // listed, and the Moon is not.
            if (huidig >= grens) break;
            const DateTime tot = huidig + TijdsheerTijd::Dagen(Jaren(planeet) * TijdsheerTijd::JaarDagen);
            const bool knoop = planeet == P::Knoop || planeet == P::Zuidknoop;
            // A node is not among the seven sub-rulers, so its period is divided in Chaldean order
            // instead.
            const std::span<const P> volgorde = knoop ? std::span<const P>(Chaldeeuws) : reeks.first(7);
            uit.push_back(
                {planeet, huidig, tot, SubPeriodeVerdeler::Verdeel(planeet, huidig, tot, volgorde, zevende, maak)});
            huidig = tot;
        }
    }
    return uit;
}

} // namespace vdv
