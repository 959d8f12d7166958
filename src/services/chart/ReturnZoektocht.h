#pragma once

// The search of a solar or lunar return for a new chart: the moment the Sun (the Moon for a
// lunar return) comes back to its natal longitude, found by the ephemeris' return search from
// a start moment. Where each search starts:
//   - the first: a solar return from 1 January of the current year at midnight in the natal
//     chart's zone, a lunar one from 30 days before now;
//   - the next: 30 days (5 for the Moon) after the return shown;
//   - the previous: 400 days (45 for the Moon: a sidereal month is 27.3 days, so between one
//     and two months) before the return shown, and the return found there counts only when
//     it lies more than a day before the one shown.
// Without an ephemeris the screen proposes a date instead: the last birthday on or before
// today (today when that birthday does not exist, 29 February), or for the Moon the birth's
// day in this month or, when that is still to come, in the month before (the month's last
// day when it is shorter).
//
// Zoek blocks, for a worker thread; the ephemeris' failures and a stop pass out.

#include "core/enums/AstroPoint.h"
#include "core/enums/Ayanamsa.h"
#include "core/enums/ChartType.h"
#include "core/enums/ZodiacSystem.h"
#include "core/kaarttijd/KaartTijdzone.h"
#include "core/time/DateTime.h"
#include "core/time/DateTimeOffset.h"

#include <optional>
#include <stop_token>

namespace vdv {

class IEphemerisService;

class ReturnZoektocht {
public:
    ReturnZoektocht() = delete;

    static constexpr double MaanEersteTerugDagen = 30.0;
    static constexpr double ZonVolgendeDagen = 30.0;
    static constexpr double MaanVolgendeDagen = 5.0;
    static constexpr double ZonVorigeDagen = 400.0;
    static constexpr double MaanVorigeDagen = 45.0;

    // A lunar return (ChartType::MaanReturn) or, for every other type, a solar one.
    static bool IsLunaar(ChartType soort) noexcept { return soort == ChartType::MaanReturn; }
    static AstroPoint Lichaam(ChartType soort) noexcept;

    // Where the searches start; `zone` is the natal chart's.
    static DateTimeOffset EersteStart(ChartType soort, const DateTimeOffset& nu, const KaartTijdzone& zone);
    static DateTimeOffset VolgendeStart(ChartType soort, const DateTimeOffset& getoond);
    static DateTimeOffset VorigeStart(ChartType soort, const DateTimeOffset& getoond);
    // Whether a return found searching back is an earlier one than the one shown.
    static bool IsEerder(const DateTimeOffset& gevonden, const DateTimeOffset& getoond);

    // The date proposed without an ephemeris (midnight of that day), from the natal chart's
    // wall-clock time and today's date in its zone.
    static DateTime BenaderdeDatum(ChartType soort, const DateTime& geboorte, const DateTime& vandaag);

    struct Uitkomst {
        // The ephemeris gave no natal position: nothing was searched.
        bool GeenGeboortepositie = true;
        double Longitude = 0.0; // the natal longitude of the body, degrees
        std::optional<DateTimeOffset> Moment;
        bool operator==(const Uitkomst&) const = default;
    };
    // The body's natal longitude at `geboorte`, then its return from `start`, in the zodiac given.
    static Uitkomst Zoek(IEphemerisService& ephemeris, ChartType soort, const DateTimeOffset& geboorte,
                         const DateTimeOffset& start, ZodiacSystem zodiac, Ayanamsa ayanamsa, double zodiacOffset,
                         std::stop_token ct = {});
};

} // namespace vdv
