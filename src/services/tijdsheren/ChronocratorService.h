#pragma once

// The chronocrators of a moment: the lord of the planetary day, which begins at sunrise,
// and the lord of the planetary hour. The day's sunrise, sunset and next sunrise come
// from the ephemeris service's rise and set search; without a sunrise the calendar day
// stands in.

#include "core/calculation/PlanetaireUrenBerekening.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/technieken/Chronocrator.h"
#include "core/time/DateTime.h"
#include "core/time/DateTimeOffset.h"
#include "core/values/GeoLocation.h"

#include <memory>
#include <optional>
#include <stop_token>

namespace vdv {

class ChronocratorService {
public:
    explicit ChronocratorService(std::shared_ptr<ISternwaldLogger> logger = nullptr);

    // The sunrise that opened the planetary day holding the moment, that day's sunset and
    // the next sunrise; absent where a search finds nothing. At most 6 + 8 + 2 searches;
    // a search that repeats an earlier one is not made again, so an ordinary day takes two.
    static PlanetaireUrenBerekening::PlanetaireDagMomenten HaalPlanetaireDagMomenten(IEphemerisService& efemeris,
                                                                                     const DateTimeOffset& moment,
                                                                                     const GeoLocation& plaats,
                                                                                     std::stop_token ct = {});

    // The last sunrise at or before the moment, looking back up to 180 hours.
    static std::optional<DateTimeOffset> VindLaatsteOpkomstOpOfVoor(IEphemerisService& efemeris,
                                                                    const DateTimeOffset& moment,
                                                                    const GeoLocation& plaats, std::stop_token ct = {});

    // `dagGrens` 1 takes the calendar day of the moment (in the zone of the nearest
    // whole-hour meridian of `lengte`), any other value the planetary day from sunrise.
    Chronocrator Bereken(const DateTimeOffset& moment, const PlanetaireUrenBerekening::PlanetaireDagMomenten& dag,
                         int dagGrens, double lengte) const;

    // From the calendar alone: the weekday's lord and one Chaldean step per clock hour.
    static Chronocrator BerekenVoorKalenderdag(DateTime wandklok);

private:
    AstroPoint BepaalDagHeerser(const DateTimeOffset& moment, const std::optional<DateTimeOffset>& opkomst,
                                int dagGrens, double lengte) const;

    std::shared_ptr<ISternwaldLogger> logger_;
};

} // namespace vdv
