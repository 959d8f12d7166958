/*
 * Finds the significators enclosed between Mars and Saturn. Zoek requires a significator to be
 * within orb of both planets and leaves the question of position to LigtTussen, which tests
 * whether it stands on the shorter arc between them.
 */
#include "services/uurhoek/OmsingelingZoeker.h"

#include "core/calculation/OrbTradities.h"
#include "core/models/chart/PuntPositieExtensions.h"
#include "core/utilities/HoekWiskunde.h"
#include "services/uurhoek/UurhoekHelpers.h"

#include <algorithm>
#include <cmath>

namespace vdv {

std::vector<OmsingelingInfo> OmsingelingZoeker::Zoek(std::span<const PuntPositie> posities, VazudOrbKolom kolom,
                                                     std::span<const std::optional<SignificatorInfo>> significatoren)
{
    const auto mars = PuntPositieExtensions::FindByPunt(posities, AstroPoint::Mars);
    const auto saturnus = PuntPositieExtensions::FindByPunt(posities, AstroPoint::Saturnus);
    if (!mars || !saturnus) return {};
    const double mM = OrbTradities::Moiety(AstroPoint::Mars, kolom);
    const double mS = OrbTradities::Moiety(AstroPoint::Saturnus, kolom);

    std::vector<OmsingelingInfo> uit;
    std::vector<AstroPoint> gezien;
    for (const auto& sig : significatoren) {
        if (!sig || sig->Punt == AstroPoint::Mars || sig->Punt == AstroPoint::Saturnus) continue;
        if (std::find(gezien.begin(), gezien.end(), sig->Punt) != gezien.end()) continue;
        // Marked before the orbs are tested, so only the first entry of a point is ever judged,
        // whether or not it passes.
        gezien.push_back(sig->Punt);
        const double dM = UurhoekHelpers::Afstand(sig->Longitude, mars->Longitude);
        const double dS = UurhoekHelpers::Afstand(sig->Longitude, saturnus->Longitude);
        const double m = OrbTradities::Moiety(sig->Punt, kolom);
        // The limit is the sum of the two moieties, inclusive: with moieties of 4 and 5 a distance
        // of 9 still counts. Both sides must hold.
        if (dM <= mM + m && dS <= mS + m && LigtTussen(mars->Longitude, sig->Longitude, saturnus->Longitude))
            uit.push_back(OmsingelingInfo::Maak(sig->Punt, sig->Naam, dM, dS));
    }
    return uit;
}

bool OmsingelingZoeker::LigtTussen(double a, double b, double c) noexcept
{
    // Measuring from a removes the jump at 0°. For a = 350, b = 10 and c = 30, g is 20 and k is
    // 40, so b lies between.
    const double g = HoekWiskunde::Normaliseer360(HoekWiskunde::Normaliseer360(b) - HoekWiskunde::Normaliseer360(a));
    const double k = HoekWiskunde::Normaliseer360(HoekWiskunde::Normaliseer360(c) - HoekWiskunde::Normaliseer360(a));
    // At an opposition both arcs are equally long, so there is no shorter one to lie on.
    if (std::abs(k - 180.0) < 0.001) return false;
    if (k < 180.0) return g > 0.0 && g < k;
    // Here the shorter arc runs backwards from a. For a = 30, b = 10 and c = 350, k is 320 and g
    // is 340, so b lies between. The ends themselves do not count.
    return g > k && g < 360.0;
}

} // namespace vdv
