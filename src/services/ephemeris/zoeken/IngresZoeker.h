#pragma once

// Sign ingresses: the moments in a period at which a body enters another sign. One
// worker per body samples the longitude (every 6 hours for the Moon, every day for the
// others) in the search's zodiac; a change of sign between two samples is refined by
// the crossing bisection towards the boundary crossed (30 steps, 1 second). A body that
// enters moving backwards gives IsRetrograde and targets the start of the sign it left.
//
// A failed sample (NaN) is skipped: the last valid sample stays the reference, and the
// next valid one is compared with it over the longer bracket. It is never read as 0°
// Aries, which would report two ingresses that did not happen.
//
// The samples come from interpolation between exact positions at wide nodes
// (Steunpunten, Grof; the bisection on close ones, Fijn) wherever the sign and the
// crossing are certain, and from the library elsewhere, so the ingresses and their
// moments are those of a library call for every sample.

#include "core/enums/AstroPoint.h"
#include "core/enums/Ayanamsa.h"
#include "core/enums/ZodiacSystem.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/technieken/IngresGebeurtenis.h"
#include "core/models/technieken/TransitVoortgang.h"
#include "core/time/DateTimeOffset.h"
#include "services/ephemeris/EphemerisSessionPool.h"

#include <functional>
#include <span>
#include <stop_token>
#include <vector>

namespace vdv {

class IngresZoeker {
public:
    using VoortgangOntvanger = std::function<void(const TransitVoortgang&)>;

    // `metSteunpunten` false: every sample from the library (the reference the tests
    // compare the interpolated search with).
    IngresZoeker(EphemerisSessionPool& pool, ISternwaldLogger& logger, bool metSteunpunten = true)
        : pool_(pool), logger_(logger), metSteunpunten_(metSteunpunten)
    {
    }

    // Sorted by Moment.
    std::vector<IngresGebeurtenis> Zoek(std::span<const AstroPoint> punten, const DateTimeOffset& van,
                                        const DateTimeOffset& naar, std::stop_token ct = {},
                                        const VoortgangOntvanger& voortgang = nullptr, int maxParallelisme = -1,
                                        ZodiacSystem zodiac = ZodiacSystem::Tropisch,
                                        Ayanamsa ayanamsa = Ayanamsa::Lahiri, double zodiacOffset = 0.0);

private:
    EphemerisSessionPool& pool_;
    ISternwaldLogger& logger_;
    bool metSteunpunten_;
};

} // namespace vdv
