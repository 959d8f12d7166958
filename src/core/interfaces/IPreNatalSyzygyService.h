#pragma once

// The prenatal syzygy of a birth, with its degree chosen by the opposition rule.

#include "core/enums/Ayanamsa.h"
#include "core/enums/SyzygyOppositieRegel.h"
#include "core/enums/ZodiacSystem.h"
#include "core/models/technieken/PreNatalSyzygyResultaat.h"
#include "core/time/DateTimeOffset.h"

#include <optional>
#include <stop_token>

namespace vdv {

class IPreNatalSyzygyService {
public:
    virtual ~IPreNatalSyzygyService() = default;

    // `geboorteLatitude` and `geboorteLongitude` in degrees (north, east positive);
    // `isDag` tells whether the birth is by day. None when no syzygy lies within a month
    // before the birth or the ephemeris gives no lights at it.
    virtual std::optional<PreNatalSyzygyResultaat>
    Bereken(const DateTimeOffset& geboorteUtc, double geboorteLatitude, double geboorteLongitude, bool isDag,
            SyzygyOppositieRegel regel = SyzygyOppositieRegel::IbnEzraBonatti,
            ZodiacSystem zodiac = ZodiacSystem::Tropisch, Ayanamsa ayanamsa = Ayanamsa::Lahiri,
            double zodiacOffset = 0.0, std::stop_token ct = {}) = 0;
};

} // namespace vdv
