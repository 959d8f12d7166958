#pragma once

// Circumambulation through the bounds: a releaser (Ascendant, Midheaven, Sun, Moon, Lot
// of Fortune or of Spirit) carried by primary motion through the terms; the age at which
// its direction reaches each term boundary opens a period ruled by that term's lord, the
// divisor, with the planets (partners) whose bodies or rays it meets on the way and,
// when asked, nested rounds. The same service elects the hyleg and estimates the length
// of life from its first contact with a destructive point.

#include "core/enums/AstroPoint.h"
#include "core/enums/CircumambulatieLoslater.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/technieken/CircumambulatieOpties.h"
#include "core/models/technieken/CircumambulatiePeriode.h"
#include "core/models/technieken/HylegElectie.h"
#include "core/models/technieken/LevensduurResultaat.h"
#include "core/time/DateTime.h"
#include "core/time/DateTimeOffset.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace vdv {

class CircumambulatieService {
public:
    explicit CircumambulatieService(std::shared_ptr<ISternwaldLogger> logger = nullptr);

    // All periods of the releasers in the options, by releaser and then by starting age.
    // With a sidereal offset the positions, Ascendant and Midheaven move by that offset
    // minus the zodiac offset before anything is measured.
    std::vector<CircumambulatiePeriode> Bereken(std::span<const PuntPositie> posities, const DateTimeOffset& geboorte,
                                                bool isDag, bool isDagVoorLots, const CircumambulatieOpties& opties,
                                                DateTime referentieUtc, double ascendant, double midhemel,
                                                double geografischeBreedte, double siderischeOffset,
                                                double zodiacOffset) const;

    // The first of the candidates (by day Sun, Moon, the ruler of the Sun's sign, the
    // syzygy point, the Ascendant; by night Moon, Sun, the ruler of the Moon's sign, the
    // syzygy point, Fortune) that stands in house 1, 7, 9, 10 or 11; else the sect light.
    // `syzygyType` 1 is a full moon (its point is Fortune), anything else a new moon (the
    // Ascendant).
    HylegElectie BepaalHyleg(std::span<const PuntPositie> posities, bool isDag, bool isDagVoorLots,
                             std::span<const HuisCusp> cusps, int syzygyType, double ascendant) const;

    // The hyleg and its contacts with the Descendant and the bodies, squares and
    // oppositions of Saturn and Mars, the first of which gives the length of life.
    LevensduurResultaat BepaalLevensduur(std::span<const PuntPositie> posities, const DateTimeOffset& geboorte,
                                         bool isDag, bool isDagVoorLots, std::span<const HuisCusp> cusps,
                                         int syzygyType, double ascendant, double midhemel, double geografischeBreedte,
                                         double siderischeOffset, double zodiacOffset,
                                         const CircumambulatieOpties& opties) const;

    struct Voorbereiding;

private:
    std::vector<CircumambulatiePeriode> BerekenVoorLoslater(const Voorbereiding& v, CircumambulatieLoslater loslater,
                                                            const CircumambulatieOpties& opties, bool isDag,
                                                            DateTime referentieUtc) const;

    std::shared_ptr<ISternwaldLogger> logger_;
};

} // namespace vdv
