#pragma once

// Stations: the moments in a period at which a body turns retrograde or direct. One
// worker per body samples the speed every 6 hours (tropical); a strict sign change
// between two samples is refined by exactly 20 bisection steps on the sign of the speed
// (a 6-hour bracket narrows to about 0.02 s). A speed sample of exactly 0 or NaN is no
// sign change, so a station bracketed by such a sample is not reported.
//
// The speeds come from interpolation between exact positions at wide nodes (Steunpunten,
// Grof; the bisection on close ones, Fijn) wherever their sign is certain, and from the
// library elsewhere, so the stations found are those of a library call for every sample.

#include "core/enums/AstroPoint.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/technieken/StatieGebeurtenis.h"
#include "core/models/technieken/TransitVoortgang.h"
#include "core/time/DateTimeOffset.h"
#include "services/ephemeris/EphemerisSessionPool.h"

#include <functional>
#include <span>
#include <stop_token>
#include <vector>

namespace vdv {

class StatieZoeker {
public:
    using VoortgangOntvanger = std::function<void(const TransitVoortgang&)>;

    // `metSteunpunten` false: every sample from the library (the reference the tests
    // compare the interpolated search with).
    StatieZoeker(EphemerisSessionPool& pool, ISternwaldLogger& logger, bool metSteunpunten = true)
        : pool_(pool), logger_(logger), metSteunpunten_(metSteunpunten)
    {
    }

    // Sorted by Moment.
    std::vector<StatieGebeurtenis> Zoek(std::span<const AstroPoint> planeten, const DateTimeOffset& van,
                                        const DateTimeOffset& naar, std::stop_token ct = {},
                                        const VoortgangOntvanger& voortgang = nullptr, int maxParallelisme = -1);

private:
    EphemerisSessionPool& pool_;
    ISternwaldLogger& logger_;
    bool metSteunpunten_;
};

} // namespace vdv
