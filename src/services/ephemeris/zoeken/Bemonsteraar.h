#pragma once

// The samples of one search worker: longitude and speed of a point at a moment, on the
// entry the worker has borrowed for its whole scan, with the search's flags and
// zodiacOffset. A failed evaluation (already logged by the ephemeris service) is NaN.
//
// Not thread-safe: one sampler belongs to one worker on one thread. The evaluations it
// made are added to ZoekPrimitieven::AantalEvaluaties when it is destroyed.

#include "core/enums/AstroPoint.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/time/DateTimeOffset.h"
#include "services/ephemeris/EphemerisSessionPool.h"

#include <cstdint>
#include <utility>

namespace vdv {

class Bemonsteraar {
public:
    Bemonsteraar(EphemerisSessionPool::Entry& entry, int vlaggen, double zodiacOffset, ISternwaldLogger& logger)
        : entry_(entry), vlaggen_(vlaggen), zodiacOffset_(zodiacOffset), logger_(logger)
    {
    }
    ~Bemonsteraar();

    Bemonsteraar(const Bemonsteraar&) = delete;
    Bemonsteraar& operator=(const Bemonsteraar&) = delete;

    double Longitude(AstroPoint punt, const DateTimeOffset& moment);
    double Snelheid(AstroPoint punt, const DateTimeOffset& moment);
    // Both from one evaluation; each NaN when it failed.
    std::pair<double, double> LongitudeEnSnelheid(AstroPoint punt, const DateTimeOffset& moment);

    int Vlaggen() const noexcept { return vlaggen_; }
    std::int64_t Evaluaties() const noexcept { return evaluaties_; }

private:
    EphemerisSessionPool::Entry& entry_;
    int vlaggen_;
    double zodiacOffset_;
    ISternwaldLogger& logger_;
    std::int64_t evaluaties_ = 0;
};

} // namespace vdv
