#pragma once

// Third planets between two significators: translation of light (a faster planet
// separates from one and applies to the other), collection of light (a slower planet to
// which both apply), prohibition and frustration (a third planet that perfects an aspect
// with one significator before the two perfect their own; frustration by a retrograde
// one), and the mutual and one-way receptions of the two.

#include "core/enums/AspectOrbStrategie.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/VazudOrbKolom.h"
#include "core/models/chart/Aspect.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/technieken/LichtOverdracht.h"
#include "core/models/technieken/PartieleReceptie.h"
#include "core/models/technieken/WederzijdseReceptie.h"
#include "core/models/uurhoek/FrustratieInfo.h"
#include "core/models/uurhoek/ProhibitieInfo.h"
#include "core/models/uurhoek/SignificatorAspect.h"
#include "core/models/uurhoek/SignificatorInfo.h"
#include "services/klassiek/ReceptieDetectorOpties.h"
#include "services/uurhoek/EchteBeweging.h"

#include <optional>
#include <set>
#include <span>
#include <vector>

namespace vdv {

class LichtOverdrachtZoeker {
public:
    LichtOverdrachtZoeker() = delete;

    // Translation candidates Moon, Mercury, Venus, Mars (then the outer planets and
    // Chiron when included); collection candidates Sun, Mars, Jupiter, Saturn (idem).
    // The first candidate that qualifies is taken; collection only without translation.
    // The applying aspects that carry the light must perfect before one of their planets
    // leaves its sign: by the real motion where `beweging` knows them (it may be null),
    // else by the present speeds.
    static std::optional<LichtOverdracht> Zoek(const SignificatorInfo& a, const SignificatorInfo& b,
                                               std::span<const PuntPositie> posities, std::span<const Aspect> aspecten,
                                               bool inclusiefBuitenplaneten, bool inclusiefChiron,
                                               const std::optional<PuntPositie>& zon, bool isDag,
                                               bool ptolemaeischeTripliciteit, bool indischeDecanaten,
                                               bool translatorStrict, AspectOrbStrategie strategie, VazudOrbKolom kolom,
                                               const EchteBeweging* beweging = nullptr);

    // The reception options of the horary tests: Egyptian terms, Chaldean faces,
    // Dorothean triplicities by the chart's sect, no antiscia.
    static ReceptieDetectorOpties ReceptieOpties(bool isDag);

    static std::optional<WederzijdseReceptie> ZoekWederzijdseReceptie(const SignificatorInfo& a,
                                                                      const SignificatorInfo& b, bool isDag);
    static std::vector<PartieleReceptie> ZoekPartieleRecepties(const std::optional<SignificatorInfo>& a,
                                                               const std::optional<SignificatorInfo>& b, bool isDag);

    // Days until the aspect of the two points is exact, from their speeds; infinite when
    // the speeds are equal.
    static double TijdTotPerfectie(AstroPoint a, AstroPoint b, std::span<const PuntPositie> posities, double orb);

    // The planets that may act as a third planet.
    static std::set<AstroPoint> DerdePlaneten(bool inclusiefBuitenplaneten, bool inclusiefChiron);

    // An aspect of the chart between p and q (either order), a major and no mirror
    // contact, with the given applying flag and within the admitted orb.
    static bool HeeftAspect(AstroPoint p, AstroPoint q, bool applying, std::span<const Aspect> aspecten,
                            AspectOrbStrategie strategie, VazudOrbKolom kolom);

    // The third planet that perfects first, before the significators' own applying
    // perfecting aspect; none when they have none. Equal times: the first in the aspect
    // list. The points of geenDerde (the querent's co-significator) are significators of the
    // matter themselves and never stand in its way as a third planet. With the real motion
    // (`beweging`, may be null) the times are the real ones wherever it knows them: the
    // significators' perfection is their aspect that is exact first, and a third planet
    // counts only when its own aspect really perfects, before that.
    static std::optional<ProhibitieInfo>
    ZoekProhibitie(const SignificatorInfo& a, const SignificatorInfo& b,
                   std::span<const SignificatorAspect> significatorAspecten, std::span<const Aspect> aspecten,
                   std::span<const PuntPositie> posities, bool inclusiefBuitenplaneten, bool inclusiefChiron,
                   AspectOrbStrategie strategie, VazudOrbKolom kolom, std::span<const AstroPoint> geenDerde = {},
                   const EchteBeweging* beweging = nullptr);

    // The same, for a retrograde third planet only.
    static std::optional<FrustratieInfo>
    ZoekFrustratie(const SignificatorInfo& a, const SignificatorInfo& b,
                   std::span<const SignificatorAspect> significatorAspecten, std::span<const Aspect> aspecten,
                   std::span<const PuntPositie> posities, bool inclusiefBuitenplaneten, bool inclusiefChiron,
                   AspectOrbStrategie strategie, VazudOrbKolom kolom, std::span<const AstroPoint> geenDerde = {},
                   const EchteBeweging* beweging = nullptr);
};

} // namespace vdv
