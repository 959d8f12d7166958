/*
 * Finds the moment when the Sun or Moon comes back to its birth longitude, and supplies the dates
 * to search from. A caller picks a start with EersteStart, VolgendeStart or VorigeStart and passes
 * it to Zoek; IsEerder then tells whether a result really lies before the one shown.
 * BenaderdeDatum estimates a date from the calendar alone, without the ephemeris.
 */
#include "services/chart/ReturnZoektocht.h"

#include "core/interfaces/IEphemerisService.h"

#include <algorithm>
#include <array>

namespace vdv {

AstroPoint ReturnZoektocht::Lichaam(ChartType soort) noexcept
{
    return IsLunaar(soort) ? AstroPoint::Maan : AstroPoint::Zon;
}

// The solar search starts at 1 January on the chart's own clock. At 23:30 UTC on 31 December 2023
// a zone one hour ahead is already in 2024, so the search starts at 23:00 UTC that day.
DateTimeOffset ReturnZoektocht::EersteStart(ChartType soort, const DateTimeOffset& nu, const KaartTijdzone& zone)
{
    if (IsLunaar(soort)) return nu.AddDays(-MaanEersteTerugDagen);
    const int jaar = zone.NaarKaartTijd(nu).Wandklok.Year();
    return zone.NaarUtc(DateTime(jaar, 1, 1));
}

DateTimeOffset ReturnZoektocht::VolgendeStart(ChartType soort, const DateTimeOffset& getoond)
{
    return getoond.AddDays(IsLunaar(soort) ? MaanVolgendeDagen : ZonVolgendeDagen);
}

DateTimeOffset ReturnZoektocht::VorigeStart(ChartType soort, const DateTimeOffset& getoond)
{
    return getoond.AddDays(-(IsLunaar(soort) ? MaanVorigeDagen : ZonVorigeDagen));
}

bool ReturnZoektocht::IsEerder(const DateTimeOffset& gevonden, const DateTimeOffset& getoond)
{
    // The one-day margin keeps the same return, found again at a slightly different time, from
    // passing as an earlier one. A difference of exactly one day is not enough.
    return (getoond - gevonden) > TimeSpan::FromDays(1);
}

DateTime ReturnZoektocht::BenaderdeDatum(ChartType soort, const DateTime& geboorte, const DateTime& vandaag)
{
    const DateTime dag(vandaag.Year(), vandaag.Month(), vandaag.Day());
    // The year is tested first, so DaysInMonth is not asked about a year outside 1 to 9999, such
    // as 0 after the step back below.
    const auto bestaat = [](int jaar, int maand, int d) {
        return jaar >= 1 && jaar <= 9999 && d >= 1 && d <= DateTime::DaysInMonth(jaar, maand);
    };
    if (!IsLunaar(soort)) {
        int jaar = dag.Year();
        if (bestaat(jaar, geboorte.Month(), geboorte.Day()) && dag < DateTime(jaar, geboorte.Month(), geboorte.Day()))
            --jaar;
        // A birthday on 29 February has no date in a common year; today is returned then.
        if (!bestaat(jaar, geboorte.Month(), geboorte.Day())) return dag;
        return DateTime(jaar, geboorte.Month(), geboorte.Day());
    }
    const auto inMaand = [&](int jaar, int maand) {
        // A birth day beyond the end of the month becomes its last day: 31 gives 30 in April.
        return DateTime(jaar, maand, std::min(geboorte.Day(), DateTime::DaysInMonth(jaar, maand)));
    };
    const DateTime dezeMaand = inMaand(dag.Year(), dag.Month());
    if (!(dag < dezeMaand)) return dezeMaand;
    // Steps back from the first of the month, a day that exists in every month. With birth day 31
    // and today 10 March 2023, the result is 28 February 2023.
    const DateTime vorige = DateTime(dag.Year(), dag.Month(), 1).AddMonths(-1);
    return inMaand(vorige.Year(), vorige.Month());
}

ReturnZoektocht::Uitkomst ReturnZoektocht::Zoek(IEphemerisService& ephemeris, ChartType soort,
                                                const DateTimeOffset& geboorte, const DateTimeOffset& start,
                                                ZodiacSystem zodiac, Ayanamsa ayanamsa, double zodiacOffset,
                                                std::stop_token ct)
{
    Uitkomst u;
    const AstroPoint lichaam = Lichaam(soort);
    const std::array<AstroPoint, 1> punten{lichaam};
    const auto posities = ephemeris.CalculatePositions(geboorte, punten, zodiac, ayanamsa, zodiacOffset, ct);
    if (posities.empty()) return u;
    u.GeenGeboortepositie = false;
    // The longitude is in the zodiac requested above, so FindReturn must get the same zodiac,
    // ayanamsa and offset.
    u.Longitude = posities.front().Longitude;
    u.Moment = ephemeris.FindReturn(lichaam, u.Longitude, start, zodiac, ayanamsa, zodiacOffset, ct);
    return u;
}

} // namespace vdv
