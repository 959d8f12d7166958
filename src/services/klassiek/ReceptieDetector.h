#pragma once

// Receptions between two chart points: mutual receptions (each in a dignity of the
// other) of the first kind found in the order domicile, exaltation, mixed, triplicity,
// term, face; one-way receptions, at most one per direction; and antiscion contacts
// between all points of a chart. Domicile is always by the traditional rulers.

#include "core/enums/AstroPoint.h"
#include "core/enums/Zodiac.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/technieken/PartieleReceptie.h"
#include "core/models/technieken/WederzijdseReceptie.h"
#include "services/klassiek/ReceptieDetectorOpties.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vdv {

class ReceptieDetector {
public:
    explicit ReceptieDetector(std::shared_ptr<ISternwaldLogger> logger = nullptr);

    std::optional<WederzijdseReceptie> BepaalWederzijdseReceptie(const PuntPositie& a, std::string_view naamA,
                                                                 const PuntPositie& b, std::string_view naamB,
                                                                 const ReceptieDetectorOpties& opties) const;

    // The mutual reception, or else the one-way receptions between the two; nothing at
    // all for the same point twice.
    std::pair<std::optional<WederzijdseReceptie>, std::vector<PartieleReceptie>>
    BepaalReceptie(const PuntPositie& a, std::string_view naamA, const PuntPositie& b, std::string_view naamB,
                   const ReceptieDetectorOpties& opties) const;

    // The one-way receptions between the two, also when they receive each other (a mixed
    // mutual reception gives two); empty when a position is absent or both are the same
    // point. An absent name is the member name.
    std::vector<PartieleReceptie> ZoekPartieleRecepties(const std::optional<PuntPositie>& a,
                                                        const std::optional<std::string>& naamA,
                                                        const std::optional<PuntPositie>& b,
                                                        const std::optional<std::string>& naamB,
                                                        const ReceptieDetectorOpties& opties) const;

    // The triplicity rulers of the two signs; none for either when triplicities are off.
    static std::pair<std::optional<AstroPoint>, std::optional<AstroPoint>>
    TripliciteitHeersers(Zodiac tekenA, Zodiac tekenB, const ReceptieDetectorOpties& opties);

    // Pairs (i, j), i before j in the list, where point j stands within the orb of the
    // antiscion of point i. Longitudes are moved by + toeTeVoegen - afTeTrekken first.
    std::vector<std::pair<AstroPoint, AstroPoint>> ZoekAntisciaContacten(std::span<const PuntPositie> posities,
                                                                         const ReceptieDetectorOpties& opties,
                                                                         double toeTeVoegen, double afTeTrekken) const;

private:
    std::shared_ptr<ISternwaldLogger> logger_;
};

} // namespace vdv
