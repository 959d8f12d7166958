/*
 * Derives quadrant, hemisphere and height from a house number, and applies the three to a list of
 * points in one pass. Every accepted point is recorded once with its full classification and once
 * in one list of each grouping, so the three totals agree with the number of points.
 */
#include "core/calculation/PlaneetverdelingBerekenaar.h"

#include "core/base/Fouten.h"

namespace vdv {

namespace {

void ControleerHuis(int huis)
{
    if (huis < 1 || huis > 12) throw ArgumentBuitenBereikFout("Huis moet tussen 1 en 12 liggen.", "huis");
}

} // namespace

Kwadrant PlaneetverdelingBerekenaar::KwadrantVanHuis(int huis)
{
    ControleerHuis(huis);
    // Integer division groups the houses by three: house 6 gives 5 / 3 + 1 = 2, house 7 gives 6 /
    // 3 + 1 = 3.
    return static_cast<Kwadrant>((huis - 1) / 3 + 1);
}

Hemisfeer PlaneetverdelingBerekenaar::HemisfeerVanHuis(int huis)
{
    ControleerHuis(huis);
    return huis >= 4 && huis <= 9 ? Hemisfeer::West : Hemisfeer::Oost;
}

HoogteHemisfeer PlaneetverdelingBerekenaar::HoogteVanHuis(int huis)
{
    ControleerHuis(huis);
    return huis >= 7 ? HoogteHemisfeer::Boven : HoogteHemisfeer::Onder;
}

PlaneetverdelingResultaat
PlaneetverdelingBerekenaar::Bereken(const std::vector<std::pair<AstroPoint, int>>& puntenMetHuis)
{
    std::vector<VerdeeldPunt> punten;
    punten.reserve(puntenMetHuis.size());
    std::vector<AstroPoint> kwadranten[4];
    std::vector<AstroPoint> oost, west, boven, onder;

    for (const auto& [punt, huis] : puntenMetHuis) {
        // Filtering here keeps the helpers below from throwing, so one unusable house does not
        // cost the whole result.
        if (huis < 1 || huis > 12) continue;
        const VerdeeldPunt vp{.Punt = punt,
                              .Huis = huis,
                              .Kwadrant = KwadrantVanHuis(huis),
                              .Hemisfeer = HemisfeerVanHuis(huis),
                              .HoogteHemisfeer = HoogteVanHuis(huis)};
        punten.push_back(vp);
        // Kwadrant counts from 1 and the array from 0, hence the subtraction.
        kwadranten[AlsGetal(vp.Kwadrant) - 1].push_back(punt);
        (vp.Hemisfeer == Hemisfeer::Oost ? oost : west).push_back(punt);
        (vp.HoogteHemisfeer == HoogteHemisfeer::Boven ? boven : onder).push_back(punt);
    }

    return PlaneetverdelingResultaat{.Punten = std::move(punten),
                                     .Kwadranten = KwadrantTelling{std::move(kwadranten[0]), std::move(kwadranten[1]),
                                                                   std::move(kwadranten[2]), std::move(kwadranten[3])},
                                     .Hemisferen = HemisfeerTelling{std::move(oost), std::move(west)},
                                     .Hoogtes = HoogteHemisfeerTelling{std::move(boven), std::move(onder)}};
}

} // namespace vdv
