#pragma once

// Mundane aspects: the moments in a period at which two moving bodies stand in an
// aspect. The computable bodies (duplicates dropped) form every pair (b[i], b[j]),
// i < j; one worker per pair scans the separation lon B - lon A (always tropical) in
// steps that depend on the pair (15 minutes with the Moon, 6 hours for two slow bodies,
// 3 hours with an inner body, else 1 hour) and refines each closest approach as the
// transit search does, on the same interpolated samples. Progress names the first body
// of the pair.

#include "core/enums/AspectType.h"
#include "core/enums/AstroPoint.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/technieken/MundaanAspectGebeurtenis.h"
#include "core/models/technieken/TransitVoortgang.h"
#include "core/time/DateTimeOffset.h"
#include "core/time/TimeSpan.h"
#include "services/ephemeris/EphemerisSessionPool.h"

#include <functional>
#include <span>
#include <stop_token>
#include <utility>
#include <vector>

namespace vdv {

class MundaanAspectZoeker {
public:
    using AspectMetOrb = std::pair<AspectType, double>;
    using VoortgangOntvanger = std::function<void(const TransitVoortgang&)>;

    // `metSteunpunten` false: every sample from the library (the reference the tests
    // compare the interpolated search with).
    MundaanAspectZoeker(EphemerisSessionPool& pool, ISternwaldLogger& logger, bool metSteunpunten = true)
        : pool_(pool), logger_(logger), metSteunpunten_(metSteunpunten)
    {
    }

    // Sorted by Moment, then PuntA, PuntB and Aspect.
    std::vector<MundaanAspectGebeurtenis> Zoek(std::span<const AstroPoint> lichamen, const DateTimeOffset& van,
                                               const DateTimeOffset& naar, std::span<const AspectMetOrb> aspecten,
                                               std::stop_token ct = {}, const VoortgangOntvanger& voortgang = nullptr,
                                               int maxParallelisme = -1);

    // The scan step of a pair.
    static TimeSpan Stap(AstroPoint a, AstroPoint b);

private:
    EphemerisSessionPool& pool_;
    ISternwaldLogger& logger_;
    bool metSteunpunten_;
};

} // namespace vdv
