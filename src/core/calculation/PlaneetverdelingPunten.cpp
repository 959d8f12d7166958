/*
 * Builds the list of points to distribute: the ten planets first, then the optional groups in a
 * fixed order, then the points marked visible. One helper adds them all and drops repeats, so a
 * point keeps the place where it first appeared.
 */
#include "core/calculation/PlaneetverdelingPunten.h"

#include <algorithm>
#include <array>
#include <set>

namespace vdv {

namespace {

constexpr std::array kPlaneten{AstroPoint::Zon,      AstroPoint::Maan,    AstroPoint::Mercurius, AstroPoint::Venus,
                               AstroPoint::Mars,     AstroPoint::Jupiter, AstroPoint::Saturnus,  AstroPoint::Uranus,
                               AstroPoint::Neptunus, AstroPoint::Pluto};
constexpr std::array kHoeken{AstroPoint::Ascendant, AstroPoint::Descendant, AstroPoint::Midhemel,
                             AstroPoint::ImumCoeli};
constexpr std::array kAsteroiden{AstroPoint::Ceres, AstroPoint::Pallas, AstroPoint::Juno, AstroPoint::Vesta};

} // namespace

std::vector<AstroPoint> PlaneetverdelingPunten::Selecteer(bool metChiron, bool metHoeken, bool metAsteroiden,
                                                          bool alleZichtbare,
                                                          const GeordendeMap<AstroPoint, bool>* zichtbaarheid)
{
    std::vector<AstroPoint> punten;
    punten.reserve(22);
    // The set only answers whether a point was added before; the vector keeps the order.
    std::set<AstroPoint> gezien;
    const auto voegToe = [&](AstroPoint p) {
        if (gezien.insert(p).second) punten.push_back(p);
    };

    for (AstroPoint p : kPlaneten) voegToe(p);
    if (metChiron) voegToe(AstroPoint::Chiron);
    if (metHoeken)
        for (AstroPoint p : kHoeken) voegToe(p);
    if (metAsteroiden)
        for (AstroPoint p : kAsteroiden) voegToe(p);
    // Visibility can only add points: a planet marked invisible stays in the list. Without a map
    // this step adds nothing.
    if (alleZichtbare && zichtbaarheid != nullptr)
        for (const auto& [p, zichtbaar] : *zichtbaarheid)
            if (zichtbaar) voegToe(p);
    return punten;
}

} // namespace vdv
