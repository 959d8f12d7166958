/*
 * Pairs the selected positions, computes each pair's midpoint and tests the remaining selected
 * points against it. BerekenAlle keeps pointers into the caller's list only during the call;
 * ZoekHalfsomAspect decides whether a point occupies the midpoint.
 */
#include "core/calculation/HalfsomBerekenaar.h"

#include "core/utilities/HoekWiskunde.h"

#include <cmath>
#include <cstddef>
#include <set>

namespace vdv {

namespace {

// Tried in this order, so with a wide orb the smallest matching angle wins, not the closest one.
constexpr int kHalfsomHoeken[] = {0, 45, 90, 135, 180};

// Shortest way round the circle: 350 and 10 differ by 340, which becomes 20. Needs both angles in
// [0, 360).
double Afstand(double a, double b)
{
    const double d = std::abs(a - b);
    return d > 180.0 ? 360.0 - d : d;
}

} // namespace

int HalfsomBerekenaar::ZoekHalfsomAspect(double middelpunt, double lengte, double orb)
{
    for (int hoek : kHalfsomHoeken) {
        if (Afstand(std::fmod(middelpunt + hoek, 360.0), lengte) <= orb) return hoek;
        // Adding 360 first keeps the argument positive, as fmod would keep a minus sign: midpoint
        // 10 less 45 becomes 325.
        if (hoek != 0 && Afstand(std::fmod(middelpunt - hoek + 360.0, 360.0), lengte) <= orb) return hoek;
    }
    return -1;
}

std::vector<HalfsomData> HalfsomBerekenaar::BerekenAlle(const std::vector<PuntPositie>& posities,
                                                        const std::vector<AstroPoint>& punten, double orb)
{
    const std::set<AstroPoint> gekozen(punten.begin(), punten.end());
    std::vector<const PuntPositie*> mee;
    for (const auto& p : posities)
        if (gekozen.contains(p.Punt)) mee.push_back(&p);

    const std::size_t n = mee.size();
    std::vector<HalfsomData> rijen;
    rijen.reserve(n < 2 ? 0 : n * (n - 1) / 2);
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            const double positie = HoekWiskunde::Middelpunt(mee[i]->Longitude, mee[j]->Longitude);
            std::vector<HalfsomBezetter> bezetting;
            for (std::size_t k = 0; k < n; ++k) {
                // The pair's own points are left out as occupants of their midpoint.
                if (k == i || k == j) continue;
                const int hoek = ZoekHalfsomAspect(positie, mee[k]->Longitude, orb);
                if (hoek >= 0) bezetting.emplace_back(mee[k]->Punt, hoek);
            }
            rijen.push_back(HalfsomData{
                .PuntA = mee[i]->Punt, .PuntB = mee[j]->Punt, .Positie = positie, .Bezetting = std::move(bezetting)});
        }
    }
    return rijen;
}

} // namespace vdv
