#pragma once

// Stations: the moments in a period at which a body turns retrograde or direct. One
// worker per body samples the speed every 6 hours (tropical); a strict sign change
// between two samples is refined by exactly 20 bisection steps on the sign of the speed
// (a 6-hour bracket narrows to about 0.02 s). A speed sample of exactly 0 or NaN is no
// sign change, so a station bracketed by such a sample is not reported.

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

    StatieZoeker(EphemerisSessionPool& pool, ISternwaldLogger& logger) : pool_(pool), logger_(logger) {}

    // Sorted by Moment.
    std::vector<StatieGebeurtenis> Zoek(std::span<const AstroPoint> planeten, const DateTimeOffset& van,
                                        const DateTimeOffset& naar, std::stop_token ct = {},
                                        const VoortgangOntvanger& voortgang = nullptr, int maxParallelisme = -1);

private:
    EphemerisSessionPool& pool_;
    ISternwaldLogger& logger_;
};

} // namespace vdv
