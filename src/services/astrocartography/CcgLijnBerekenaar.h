#pragma once

#include "core/astrocartography/AstrocartografieLijn.h"
#include "core/enums/AstroPoint.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/models/entiteiten/Radix.h"
#include "core/time/DateTimeOffset.h"

#include <memory>
#include <span>
#include <stop_token>
#include <vector>

namespace vdv {

// The cyclocartography lines of a chart for a moment: the angular lines (MC, IC, rising,
// setting) of the secondary-progressed personal planets (Sun to Mars) and of the
// transiting outer planets (Jupiter to Pluto), placed with the sidereal time and true
// obliquity of that moment. Other points are ignored. Stateless; any thread; failures and
// cancellation of the ephemeris pass through.
class CcgLijnBerekenaar {
public:
    static constexpr double DagenPerJaar = 365.2422;

    explicit CcgLijnBerekenaar(std::shared_ptr<IEphemerisService> efemeride);

    // Four lines per point used: the progressed points first, then the transiting ones,
    // each in the order asked.
    std::vector<AstrocartografieLijn> Bereken(const Radix& radix, const DateTimeOffset& moment,
                                              std::span<const AstroPoint> punten, std::stop_token ct = {}) const;

    // Right ascension (0..360) and declination of an ecliptic position, degrees.
    static std::pair<double, double> NaarEquatoriaal(double lengte, double breedte, double obliquiteit);

private:
    std::shared_ptr<IEphemerisService> efemeride_;
};

} // namespace vdv
