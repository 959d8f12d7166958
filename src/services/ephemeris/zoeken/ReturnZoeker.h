#pragma once

// Returns: the first moment after a start at which a body reaches a longitude (in the
// search's zodiac). The Sun and the Moon first ask the library's crossing functions;
// when those fail, and for every other body, a forward scan brackets the passage and a
// bisection refines it. The slow bodies that turn retrograde (Jupiter to Pluto and the
// true node) scan with a step adapted to the distance still to go and their speed,
// slow down to 6 hours near a station, and look inside a step that holds a station for
// a passage around the turning point.
//
// The scan gives up after 32 days for the Moon and 400 days for every other body. A
// moment found by the scan is on the clock of `zoekVanaf`; one from the crossing
// functions has offset 0. The whole call is one blocking loop on one borrowed entry; it
// checks the token at every step (a set token ends the scan with no moment) and each
// evaluation and bisection fails with GeannuleerdFout when it starts with the token set.
//
// The scan's samples come from wide nodes computed as it goes (Steunpunten, Grof), the
// bisections' from close ones (Fijn); the library decides every step and test that the
// estimates leave open, so the moment is the one a library call for every sample gives.

#include "core/enums/AstroPoint.h"
#include "core/enums/Ayanamsa.h"
#include "core/enums/ZodiacSystem.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/time/DateTimeOffset.h"
#include "core/time/TimeSpan.h"
#include "services/ephemeris/EphemerisSessionPool.h"
#include "services/ephemeris/zoeken/ZoekPrimitieven.h"

#include <optional>
#include <stop_token>

namespace vdv {

class ReturnZoeker {
public:
    // `metSteunpunten` false: every sample from the library (the reference the tests
    // compare the interpolated search with).
    ReturnZoeker(EphemerisSessionPool& pool, ISternwaldLogger& logger, bool metSteunpunten = true)
        : pool_(pool), logger_(logger), metSteunpunten_(metSteunpunten)
    {
    }

    std::optional<DateTimeOffset> Zoek(AstroPoint punt, double doelLongitude, const DateTimeOffset& zoekVanaf,
                                       ZodiacSystem zodiac = ZodiacSystem::Tropisch,
                                       Ayanamsa ayanamsa = Ayanamsa::Lahiri, double zodiacOffset = 0.0,
                                       std::stop_token ct = {});

    // The bodies with the adaptive step and the station-passage search.
    static bool IsAdaptief(AstroPoint punt) noexcept;
    // Mean daily motion in degrees per day; 0.0529 for a body without an entry.
    static double GemiddeldeDagbeweging(AstroPoint punt) noexcept;
    // The largest adaptive step in days; 1 for a body without an entry.
    static double MaxAdaptieveStapDagen(AstroPoint punt) noexcept;
    // The adaptive step for longitude `lengte`, speed `snelheid` (°/day) and target `doel`.
    static TimeSpan AdaptieveStap(AstroPoint punt, double lengte, double snelheid, double doel);
    // The same from estimates, when their bounds cannot change it; none otherwise.
    static std::optional<TimeSpan> AdaptieveStap(AstroPoint punt, const Monster& lengte, const Monster& snelheid,
                                                 double doel);
    // Whether a step of `stapDagen` days with a change of the speed's sign may hold a
    // passage of `doel` around the turning point.
    static bool IsStationDoorgang(double lVorige, double l, double vVorige, double v, double doel,
                                  double stapDagen) noexcept;

private:
    EphemerisSessionPool& pool_;
    ISternwaldLogger& logger_;
    bool metSteunpunten_;
};

} // namespace vdv
