#include "services/duiding/StructuurTelling.h"

#include "core/models/chart/PuntPositieExtensions.h"
#include "core/values/ZodiacHelper.h"
#include "services/klassiek/DagNachtBepaling.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace vdv {

namespace {

// Highest count first, by the procedure that fixes the order of equal counts.
void Sorteer(std::vector<StructuurTelling::Telling>& lijst)
{
    auto ruil = [&](std::size_t voor, std::size_t na) {
        if (lijst[na].Aantal > lijst[voor].Aantal) std::swap(lijst[voor], lijst[na]);
    };
    switch (lijst.size()) {
    case 0:
    case 1:
        return;
    case 2:
        ruil(0, 1);
        return;
    case 3:
        ruil(0, 1);
        ruil(0, 2);
        ruil(1, 2);
        return;
    default:
        // Insertion from the front: an entry moves before another only when its count is higher.
        for (std::size_t i = 1; i < lijst.size(); ++i)
            for (std::size_t j = i; j > 0 && lijst[j].Aantal > lijst[j - 1].Aantal; --j)
                std::swap(lijst[j], lijst[j - 1]);
    }
}

} // namespace

StructuurTelling::Uitslag StructuurTelling::Tel(std::span<const PuntPositie> posities)
{
    Uitslag u;
    // The report tells only tropical charts of a real moment and place, so their angles give the
    // horizon: the sect holds beyond the polar circles as well.
    PuntPositie ascendant;
    PuntPositie midhemel;
    std::optional<KaartHorizon> horizon;
    if (PuntPositieExtensions::TryFindByPunt(posities, AstroPoint::Ascendant, ascendant) &&
        PuntPositieExtensions::TryFindByPunt(posities, AstroPoint::Midhemel, midhemel))
        horizon = DagNachtBepaling::HorizonUitHoeken(ascendant.Longitude, midhemel.Longitude);
    u.IsDag = DagNachtBepaling::IsDagkaart(posities, horizon).value_or(false);

    std::array<int, 4> elementen{};
    std::array<int, 3> kwaliteiten{};
    for (const PuntPositie& p : posities) {
        if (std::find(TelPunten.begin(), TelPunten.end(), p.Punt) == TelPunten.end()) continue;
        const auto teken = ZodiacHelper::TekenVan(p.Longitude);
        if (!teken) continue; // a position without a longitude has no sign to count
        const auto t = static_cast<std::size_t>(*teken);
        ++elementen[t % 4];
        ++kwaliteiten[t % 3];
    }
    for (std::size_t i = 0; i < elementen.size(); ++i)
        if (elementen[i] > 0) u.Elementen.push_back({ElementNamen[i], elementen[i]});
    for (std::size_t i = 0; i < kwaliteiten.size(); ++i)
        if (kwaliteiten[i] > 0) u.Kwaliteiten.push_back({KwaliteitNamen[i], kwaliteiten[i]});
    Sorteer(u.Elementen);
    Sorteer(u.Kwaliteiten);
    return u;
}

} // namespace vdv
