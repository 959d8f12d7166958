#pragma once

#include "core/base/Record.h"
#include "core/enums/AspectType.h"
#include "core/enums/AstroPoint.h"
#include "core/time/DateTime.h"

#include <optional>
#include <string>

namespace vdv {

// An aspect between two significators with the traditional verdict on whether it
// perfects. Orb in degrees from exact.
struct SignificatorAspect {
    AstroPoint PuntA = AstroPoint::Zon;
    std::string NaamA;
    AstroPoint PuntB = AstroPoint::Zon;
    std::string NaamB;
    vdv::AspectType AspectType = vdv::AspectType::Conjunctie;
    double Orb = 0.0;
    bool IsApplicerand = false;
    bool HeeftPerfectie = false;
    // Applying, but not perfecting because a planet stations first, or under the strict rule
    // because one of the two is retrograde.
    bool IsRefranatie = false;
    // Applying, but one planet leaves its sign before the aspect is exact.
    bool IsAbscisie = false;
    // Separating within 10 deg between a direct and a retrograde planet in one sign,
    // which will perfect again.
    bool IsReturnPerfectie = false;
    // Applying and perfecting by itself, but a third planet perfects first (prohibition):
    // the matter does not perfect by this aspect, so HeeftPerfectie is false.
    bool IsGeprohibeerd = false;
    // From the ephemeris, when the analysis had one (universal time): for a perfection or a
    // return the moment the aspect is exact; for a refranation the station of MomentPunt, for
    // an abscission MomentPunt's change of sign, for an approach that stops the closest
    // approach, each with the distance from exactness then.
    std::optional<DateTime> Moment;
    std::optional<AstroPoint> MomentPunt;
    double AfstandOpMoment = 0.0;
    bool WordtDirect = false; // the refranating planet turns direct (else retrograde)
    // Applying, but the two come no closer than AfstandOpMoment and separate again with
    // neither stationing first: no perfection.
    bool IsNaderingGestopt = false;
    // The arc the separation covers to the perfection: the orb of an applying aspect, out and
    // back for a return.
    std::optional<double> BoogTotPerfectie;
    // A refranation only by the strict rule (one of the two retrograde) while the real motion,
    // when known, shows no station before exactness: Moment is then the exact moment when the
    // aspect does become exact.
    bool IsStrikteRefranatie = false;
    // Applying, and still closing in where the ephemeris files end (Moment, the files' last
    // moment) with neither planet stationing or leaving its sign before: it would perfect,
    // if at all, past what can be computed. The other flags are those of the present speeds.
    bool IsVoorbijEfemeride = false;

    // HeeftPerfectie as the flags define it: applying with neither refranation nor
    // abscission, or a return perfection.
    static constexpr bool BepaalPerfectie(bool isApplicerand, bool isRefranatie, bool isAbscisie,
                                          bool isReturnPerfectie) noexcept
    {
        return (isApplicerand && !isRefranatie && !isAbscisie) || isReturnPerfectie;
    }

    VDV_RECORD(SignificatorAspect, PuntA, NaamA, PuntB, NaamB, AspectType, Orb, IsApplicerand, HeeftPerfectie,
               IsRefranatie, IsAbscisie, IsReturnPerfectie, IsGeprohibeerd, Moment, MomentPunt, AfstandOpMoment,
               WordtDirect, IsNaderingGestopt, BoogTotPerfectie, IsStrikteRefranatie, IsVoorbijEfemeride)
};

} // namespace vdv
