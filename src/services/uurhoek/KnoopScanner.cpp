/*
 * Collects the conjunctions of the significators and the Part of Fortune with either lunar node.
 * Scan first settles the two node longitudes, then gathers the points to test in one list, and
 * last measures each point against each known node. A point can yield two entries only if it lies
 * within the orb of both.
 */
#include "services/uurhoek/KnoopScanner.h"

#include "core/models/chart/PuntPositieExtensions.h"
#include "services/uurhoek/UurhoekHelpers.h"
#include "services/uurhoek/VasteSterScanner.h"

#include <algorithm>

namespace vdv {

std::vector<KnoopConjunctie> KnoopScanner::Scan(std::span<const PuntPositie> posities,
                                                const std::optional<ParsFortunaeInfo>& parsFortunae,
                                                std::span<const std::optional<SignificatorInfo>> significatoren)
{
    std::optional<double> noord;
    if (const auto n = PuntPositieExtensions::FindByPunt(posities, AstroPoint::Knoop)) noord = n->Longitude;
    std::optional<double> zuid;
    // A listed South Node wins over a derived one. The derived sum can pass 360 (200 + 180 = 380),
    // hence Normaliseer. The reverse is not done: with only a South Node listed, noord stays empty
    // and its test is skipped.
    if (const auto z = PuntPositieExtensions::FindByPunt(posities, AstroPoint::Zuidknoop))
        zuid = z->Longitude;
    else if (noord)
        zuid = UurhoekHelpers::Normaliseer(*noord + 180.0);
    if (!noord && !zuid) return {};

    std::vector<VasteSterScanner::ScanPunt> punten;
    for (const auto& sig : significatoren) {
        if (!sig || sig->Punt == AstroPoint::Knoop || sig->Punt == AstroPoint::Zuidknoop) continue;
        // The significators go in ahead of the Part of Fortune, and the stable sort below keeps
        // that order between equal orbs.
        VasteSterScanner::VoegPuntToe(sig->Punt, sig->Naam, punten, sig->Longitude);
    }
    if (parsFortunae)
        VasteSterScanner::VoegPuntToe(AstroPoint::ParsFortunae, "Gelukspunt", punten, parsFortunae->Longitude);

    std::vector<KnoopConjunctie> uit;
    for (const auto& p : punten) {
        if (noord) {
            const double d = UurhoekHelpers::Afstand(p.Longitude, *noord);
            // The limit is inclusive: an orb of exactly 3.0 still counts.
            if (d <= 3.0) uit.push_back(KnoopConjunctie{AstroPoint::Knoop, true, p.Punt, p.Naam, d});
        }
        if (zuid) {
            const double d = UurhoekHelpers::Afstand(p.Longitude, *zuid);
            if (d <= 3.0) uit.push_back(KnoopConjunctie{AstroPoint::Zuidknoop, false, p.Punt, p.Naam, d});
        }
    }
    std::stable_sort(uit.begin(), uit.end(), [](const auto& a, const auto& b) { return a.Orb < b.Orb; });
    return uit;
}

} // namespace vdv
