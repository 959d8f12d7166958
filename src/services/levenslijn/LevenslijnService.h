#pragma once

// The service container's life line: the core cycles, the nodal cycle (mean node) and the
// progressed lunation without its quarters, over the years asked; never solar or lunar
// returns, firdaria periods or progressed quarters. Each call computes with a life line of
// its own (AstrologischeLevenslijn), one search per hardware thread at once.

#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/ILevenslijnService.h"
#include "core/interfaces/ISternwaldLogger.h"

#include <memory>

namespace vdv {

class LevenslijnService final : public ILevenslijnService {
public:
    // No ephemeris fails with ArgumentNullFout "ephemeris"; a missing logger writes nowhere.
    explicit LevenslijnService(std::shared_ptr<IEphemerisService> ephemeris,
                               std::shared_ptr<ISternwaldLogger> logger = nullptr);

    std::vector<LevenslijnMijlpaal> Bereken(const Radix& thema, int aantalJaren = 90,
                                            ZodiacSystem zodiac = ZodiacSystem::Tropisch,
                                            Ayanamsa ayanamsa = Ayanamsa::Lahiri, double zodiacOffset = 0.0,
                                            std::stop_token ct = {}) override;

private:
    std::shared_ptr<IEphemerisService> ephemeris_;
    std::shared_ptr<ISternwaldLogger> logger_;
};

} // namespace vdv
