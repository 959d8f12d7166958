#pragma once

#include "core/astrocartography/AstrocartografieBronModus.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/Ayanamsa.h"
#include "core/enums/ZodiacSystem.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/entiteiten/Radix.h"
#include "core/time/DateTimeOffset.h"

#include <memory>
#include <optional>
#include <stop_token>

namespace vdv {

// For which moment a chart's astrocartography lines are drawn: the birth moment of the
// natal map, or the solar return of a chosen year. A composite chart has no birth
// moment of its own, so it has no natal map; its stored positions serve a return search
// only when they were computed in the zodiac asked for. Stateless; any thread.
class AstrocartoMomentResolver {
public:
    explicit AstrocartoMomentResolver(std::shared_ptr<IEphemerisService> efemeride,
                                      std::shared_ptr<ISternwaldLogger> logger = nullptr);

    // The moment, or nothing when there is none (a composite natal map, no return found).
    // A year outside 1..9999 throws std::out_of_range.
    std::optional<DateTimeOffset> Resolve(const Radix& radix, AstrocartografieBronModus modus, int jaar,
                                          ZodiacSystem zodiac, Ayanamsa ayanamsa, std::stop_token ct = {},
                                          double zodiacOffset = 0.0) const;

    // The point's natal ecliptic longitude in the zodiac asked for, or nothing.
    std::optional<double> ResolveerNataleDoelLongitude(const Radix& radix, AstroPoint punt, ZodiacSystem zodiac,
                                                       Ayanamsa ayanamsa, std::stop_token ct = {},
                                                       double zodiacOffset = 0.0) const;

private:
    std::shared_ptr<IEphemerisService> efemeride_;
    std::shared_ptr<ISternwaldLogger> logger_;
};

} // namespace vdv
