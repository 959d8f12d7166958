#pragma once

// House ingresses: the moments in a period at which a body crosses a cusp of the natal
// houses: the body's longitude in the zodiac given (tropical unless said) compared with the
// cusps as given, which are in that zodiac. In a sidereal zodiac the natal cusps stand
// against the stars, so the crossings differ from the tropical ones by the precession since
// birth (some 50" a year), not only in the cusps' numbers. The step follows the
// smallest house: half of it at 0.62°/h for the Moon (clamped to 15 min .. 1 h) and at
// 0.12°/h for every other body (clamped to 1 .. 6 h). A change of house between two
// samples is refined by the crossing bisection towards the cusp crossed.
//
// A failed sample (NaN) is skipped, as in the sign-ingress search; it would otherwise
// land in no house and be read as house 1.
//
// The samples are interpolated as in the sign-ingress search, with the library's values
// wherever the house or the crossing might depend on the difference.

#include "core/enums/AstroPoint.h"
#include "core/enums/Ayanamsa.h"
#include "core/enums/ZodiacSystem.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/technieken/HuisIngresGebeurtenis.h"
#include "core/models/technieken/TransitVoortgang.h"
#include "core/time/DateTimeOffset.h"
#include "core/time/TimeSpan.h"
#include "services/ephemeris/EphemerisSessionPool.h"

#include <functional>
#include <span>
#include <stop_token>
#include <vector>

namespace vdv {

class HuisIngresZoeker {
public:
    using VoortgangOntvanger = std::function<void(const TransitVoortgang&)>;

    // `metSteunpunten` false: every sample from the library (the reference the tests
    // compare the interpolated search with).
    HuisIngresZoeker(EphemerisSessionPool& pool, ISternwaldLogger& logger, bool metSteunpunten = true)
        : pool_(pool), logger_(logger), metSteunpunten_(metSteunpunten)
    {
    }

    // Sorted by Moment. Empty at once, without progress reports, when there are no cusps.
    std::vector<HuisIngresGebeurtenis> Zoek(std::span<const AstroPoint> punten, std::span<const HuisCusp> natalCusps,
                                            const DateTimeOffset& van, const DateTimeOffset& naar,
                                            std::stop_token ct = {}, const VoortgangOntvanger& voortgang = nullptr,
                                            int maxParallelisme = -1, ZodiacSystem zodiac = ZodiacSystem::Tropisch,
                                            Ayanamsa ayanamsa = Ayanamsa::Lahiri, double zodiacOffset = 0.0);

    // The smallest positive house width in degrees (the last cusp's house ends at the
    // first cusp); 360 when there is none.
    static double KleinsteHuis(std::span<const HuisCusp> cusps);
    // The scan step for a body given the smallest house.
    static TimeSpan Stap(AstroPoint punt, double kleinsteHuis);

private:
    EphemerisSessionPool& pool_;
    ISternwaldLogger& logger_;
    bool metSteunpunten_;
};

} // namespace vdv
