#pragma once

// Eclipses through the library's eclipse functions: the next (or previous) solar
// eclipse anywhere on earth with the place of greatest eclipse, the next (or previous)
// lunar eclipse with its contacts, and a solar eclipse seen from one place at one
// moment. Each call borrows one entry; a library failure is logged ("[SE] ...") and
// gives no result, a token set at the start gives GeannuleerdFout.

#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/chart/MaansverduisteringResultaat.h"
#include "core/models/chart/ZonsverduisteringResultaat.h"
#include "core/models/chart/ZonsverduisteringWaarneming.h"
#include "core/time/DateTimeOffset.h"
#include "core/values/GeoLocation.h"
#include "services/ephemeris/EphemerisSessionPool.h"

#include <cstdint>
#include <optional>
#include <stop_token>

namespace vdv {

class EclipsZoeker {
public:
    EclipsZoeker(EphemerisSessionPool& pool, ISternwaldLogger& logger) : pool_(pool), logger_(logger) {}

    std::optional<ZonsverduisteringResultaat>
    VolgendeZonsverduistering(const DateTimeOffset& vanafUtc, bool terugInDeTijd = false, std::stop_token ct = {});
    std::optional<MaansverduisteringResultaat>
    VolgendeMaansverduistering(const DateTimeOffset& vanafUtc, bool terugInDeTijd = false, std::stop_token ct = {});
    // Not visible (no eclipse there and then, or the Sun below the horizon): Zichtbaar
    // false, no Soort, magnitude and obscuration 0, and the Sun's apparent altitude.
    std::optional<ZonsverduisteringWaarneming> ZonsverduisteringVanuitLocatie(const DateTimeOffset& momentUtc,
                                                                              const GeoLocation& locatie,
                                                                              std::stop_token ct = {});

    // The kind of eclipse from the library's result flags.
    static EclipsSoort ZonSoort(std::int32_t vlaggen) noexcept;
    static EclipsSoort MaanSoort(std::int32_t vlaggen) noexcept;

private:
    EphemerisSessionPool& pool_;
    ISternwaldLogger& logger_;
};

} // namespace vdv
