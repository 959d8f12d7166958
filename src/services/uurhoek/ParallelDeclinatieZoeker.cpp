/*
 * Turns the zodiacal position of each present significator into a declination and tests the
 * significators against each other in pairs. A significator without a usable declination stays in
 * the working list but takes part in no pair. Whether two declinations match, and with what orb,
 * is left to DeclinatieParallel::Zoek.
 */
#include "services/uurhoek/ParallelDeclinatieZoeker.h"

#include "core/models/chart/PuntPositieExtensions.h"
#include "services/uurhoek/DeclinatieHelpers.h"

#include <algorithm>
#include <cmath>

namespace vdv {

std::vector<DeclinatieParallel>
ParallelDeclinatieZoeker::Zoek(std::span<const PuntPositie> posities,
                               std::span<const std::optional<SignificatorInfo>> significatoren, ZodiacSystem zodiac,
                               double orb, double obliquiteit, double ayanamsaGraden, double zodiacOffset)
{
    struct Lid {
        const SignificatorInfo* Sig;
        // Empty when the point has no position or the computed declination is not finite; the pair
        // loop then passes the entry over.
        std::optional<double> Declinatie;
    };
    std::vector<Lid> leden;
    for (const auto& sig : significatoren) {
        if (!sig) continue;
        // Sig points into the caller's significatoren, so leden may not outlive this call.
        Lid lid{&*sig, std::nullopt};
        if (const auto positie = PuntPositieExtensions::FindByPunt(posities, sig->Punt)) {
            const double lengte =
                DeclinatieHelpers::TropischeLongitude(positie->Longitude, zodiac, ayanamsaGraden, zodiacOffset);
            const double d = DeclinatieHelpers::Declinatie(lengte, positie->Latitude, obliquiteit);
            if (std::isfinite(d)) lid.Declinatie = d;
        }
        leden.push_back(lid);
    }

    std::vector<DeclinatieParallel> uit;
    for (std::size_t i = 0; i < leden.size(); ++i) {
        for (std::size_t j = i + 1; j < leden.size(); ++j) {
            const Lid& a = leden[i];
            const Lid& b = leden[j];
            // The same point can fill two significator places; compared with itself it would show
            // a difference of zero, a meaningless contact.
            if (a.Sig->Punt == b.Sig->Punt || !a.Declinatie || !b.Declinatie) continue;
            if (auto p = DeclinatieParallel::Zoek(a.Sig->Punt, a.Sig->Naam, *a.Declinatie, b.Sig->Punt, b.Sig->Naam,
                                                  *b.Declinatie, orb))
                uit.push_back(std::move(*p));
        }
    }
    std::stable_sort(uit.begin(), uit.end(), [](const auto& x, const auto& y) { return x.Orb < y.Orb; });
    return uit;
}

} // namespace vdv
