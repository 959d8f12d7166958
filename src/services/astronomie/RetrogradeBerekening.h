#pragma once

// The retrograde periods of a calendar year for the planets of Planeten(), Mercury to Pluto.
//
// The stations come from the ephemeris service's station search over the year widened by
// six months on either side, so a period that began in the previous year or ends in the next
// is found whole; a period belongs to the year when its direct station lies on or after the
// year's start and its retrograde station before the year's end.
//
// Each shadow boundary is found by walking from its station in steps of three days (away
// from the retrograde motion) until the longitude passes the other station's degree, then
// halving that bracket to under a second. A boundary not reached within 369 days is the
// station itself.
//
// Blocking, for a worker thread. A planet the ephemeris does not give at a moment fails the
// whole computation (a missing longitude is never taken as 0°); a stop request ends it with
// GeannuleerdFout.

#include "core/enums/AstroPoint.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/time/DateTimeOffset.h"
#include "services/astronomie/RetrogradePeriode.h"

#include <span>
#include <stop_token>
#include <vector>

namespace vdv {

class RetrogradeBerekening {
public:
    RetrogradeBerekening() = delete;

    static constexpr int SchaduwStapDagen = 3;
    static constexpr int SchaduwMaxStappen = 123;
    static constexpr int BisectieMaxStappen = 24;

    // The planets searched, Mercury to Pluto in their order from the Sun.
    static std::span<const AstroPoint> Planeten();

    // The periods touching [jaarStart, jaarEinde), sorted by the retrograde station.
    static std::vector<RetrogradePeriode> Bereken(IEphemerisService& ephemeris, const DateTimeOffset& jaarStart,
                                                  const DateTimeOffset& jaarEinde, std::stop_token ct = {});

    // When the planet's longitude passes `doel`, searching from `start` forward or backward.
    static DateTimeOffset ZoekKruising(IEphemerisService& ephemeris, AstroPoint planeet, const DateTimeOffset& start,
                                       bool terug, double doel, std::stop_token ct = {});

    // The crossing of `doel` inside [vroeg, laat], to under a second.
    static DateTimeOffset BisecteerKruising(IEphemerisService& ephemeris, AstroPoint planeet, DateTimeOffset vroeg,
                                            DateTimeOffset laat, double doel, std::stop_token ct = {});

    // The geocentric tropical longitude; fails when the ephemeris does not give the planet.
    static double Lengte(IEphemerisService& ephemeris, AstroPoint planeet, const DateTimeOffset& moment,
                         std::stop_token ct = {});

    // x reduced to (−180, 180].
    static double NormDiff(double x);
};

} // namespace vdv
