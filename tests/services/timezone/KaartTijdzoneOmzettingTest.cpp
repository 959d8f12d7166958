// Chart entry's wall-clock conversion through the real time-zone service: for ordinary,
// mean-time, skipped, repeated and skipped-day wall times it must give the instant zdump
// gives, which is also the instant the service itself gives, and show it back on the
// clock the service resolved it to. Before a zone's first standard time, in its first period
// (the database's "LMT", the mean time of the zone's city), a birthplace kept its own mean
// time: the instant is the wall clock minus 4 minutes per degree of its longitude.
#include "core/kaarttijd/KaartTijdzone.h"
#include "core/models/entiteiten/Radix.h"
#include "services/timezone/TimezoneService.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace vdv {
namespace {

struct Geval {
    const char* Zone;
    DateTime Klok;    // the wall clock entered
    DateTime Ut;      // the instant, from zdump
    DateTime Getoond; // the wall clock that instant reads (the entered one unless it was skipped)
    const char* Afkorting;
    const char* Waarom;
};

TEST(KaartTijdzoneMetTimezoneService, WallClockToTheServicesExactInstant)
{
    const std::vector<Geval> gevallen = {
        // zdump -v -c 2024,2025 Europe/Amsterdam: CEST (+2) from Sun Mar 31 01:00 UT to Sun Oct 27 01:00 UT.
        {"Europe/Amsterdam", DateTime(2024, 7, 1, 12, 0), DateTime(2024, 7, 1, 10, 0), DateTime(2024, 7, 1, 12, 0),
         "CEST", "summer time"},
        // Amsterdam Mean Time, gmtoff=1172 (+00:19:32): 12:00 - 00:19:32.
        {"Europe/Amsterdam", DateTime(1930, 1, 15, 12, 0), DateTime(1930, 1, 15, 11, 40, 28),
         DateTime(1930, 1, 15, 12, 0), "AMT", "local mean time with seconds"},
        // zdump -v -c 1930,1931 Europe/Amsterdam: Thu May 15 01:40:28 1930 UT = 03:00:00 NST (gmtoff=4772);
        // 02:30 AMT is skipped and moves on by the hour of the gap: 03:30 NST - 01:19:32 = 02:10:28 UT.
        {"Europe/Amsterdam", DateTime(1930, 5, 15, 2, 30), DateTime(1930, 5, 15, 2, 10, 28),
         DateTime(1930, 5, 15, 3, 30), "NST", "gap under an offset with seconds"},
        // Sun Oct 5 01:40:28 1930 UT = 02:00:00 AMT after 02:59:59 NST: 02:30 occurs twice, the
        // earlier in NST: 02:30 - 01:19:32 = 01:10:28 UT.
        {"Europe/Amsterdam", DateTime(1930, 10, 5, 2, 30), DateTime(1930, 10, 5, 1, 10, 28),
         DateTime(1930, 10, 5, 2, 30), "NST", "fold under an offset with seconds"},
        // Sun Mar 31 2024: 02:30 CET is skipped, 03:30 CEST = 01:30 UT.
        {"Europe/Amsterdam", DateTime(2024, 3, 31, 2, 30), DateTime(2024, 3, 31, 1, 30), DateTime(2024, 3, 31, 3, 30),
         "CEST", "gap in whole hours"},
        // Sun Oct 27 2024: 02:30 occurs twice, the earlier in CEST = 00:30 UT.
        {"Europe/Amsterdam", DateTime(2024, 10, 27, 2, 30), DateTime(2024, 10, 27, 0, 30),
         DateTime(2024, 10, 27, 2, 30), "CEST", "fold in whole hours"},
        // zdump -v -c 2011,2012 Pacific/Apia: Fri Dec 30 09:59:59 2011 UT = Thu Dec 29 23:59:59 -10,
        // Fri Dec 30 10:00:00 UT = Sat Dec 31 00:00:00 +14: all of 30 December is skipped, and
        // its noon moves on by the 24 hours of the gap: Dec 31 12:00 +14 = Dec 30 22:00 UT.
        {"Pacific/Apia", DateTime(2011, 12, 30, 12, 0), DateTime(2011, 12, 30, 22, 0), DateTime(2011, 12, 31, 12, 0),
         "+14", "skipped day"},
        {"Pacific/Apia", DateTime(2011, 12, 29, 23, 59, 59), DateTime(2011, 12, 30, 9, 59, 59),
         DateTime(2011, 12, 29, 23, 59, 59), "-10", "last second before the skipped day"},
    };
    const auto service = std::make_shared<TimezoneService>();
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.Zone) + " " + g.Klok.ToString() + ": " + g.Waarom);
        const auto zone = KaartTijdzone::VoorZone(g.Zone, service, 0.0);
        const DateTimeOffset omgezet = zone.NaarUtc(g.Klok);
        EXPECT_EQ(omgezet.UtcDateTime(), g.Ut);
        EXPECT_EQ(omgezet.UtcDateTime(), service->ToUtc(g.Klok, g.Zone).UtcDateTime());

        const KaartTijd terug = zone.NaarKaartTijd(omgezet);
        EXPECT_EQ(terug.Wandklok, g.Getoond);
        EXPECT_EQ(terug.Afkorting, g.Afkorting);
        EXPECT_EQ(terug.Utc(), g.Ut);
    }
}

// Degrees and minutes of arc, east positive.
double Graden(int graden, int minuten)
{
    return graden + (graden < 0 ? -minuten : minuten) / 60.0;
}

// Equal to the tick, but for the last tick that a longitude's binary fraction can leave.
void VerwachtMoment(const DateTime& gekregen, const DateTime& verwacht)
{
    EXPECT_LE(std::llabs((gekregen - verwacht).Ticks()), 10) << gekregen << " is not " << verwacht;
}

struct MiddelbareTijdGeval {
    const char* Zone;
    double Lengtegraad;
    DateTime Klok;
    DateTime Ut;      // by hand (below) and from zdump
    DateTime Getoond; // the wall clock that instant reads
    const char* Afkorting;
    const char* Waarom;
};

TEST(KaartTijdzoneMetTimezoneService, BeforeTheFirstStandardTimeTheBirthplacesOwnMeanTime)
{
    // zdump -v -c 1800,1900 Europe/Berlin: LMT gmtoff=3208 (+00:53:28) until Fri Mar 31 23:06:32 1893 UT,
    // then CET (+01:00). Europe/Vienna: LMT gmtoff=3921 (+01:05:21) until Fri Mar 31 22:54:39 1893 UT, then
    // CET. America/New_York: LMT gmtoff=-17762 (-04:56:02) until Sun Nov 18 17:00:00 1883 UT, then EST.
    // Longitudes from GeoNames where not given in degrees and minutes.
    const std::vector<MiddelbareTijdGeval> gevallen = {
        // Albert Einstein, Ulm 9°59'E: 9°59' x 4 min = 39 min 56 s; 11:30 - 00:39:56 = 10:50:04 UT
        // (Berlin's mean time would give 10:36:32).
        {"Europe/Berlin", Graden(9, 59), DateTime(1879, 3, 14, 11, 30), DateTime(1879, 3, 14, 10, 50, 4),
         DateTime(1879, 3, 14, 11, 30), "LMT", "Ulm, west of Berlin"},
        // Berlin 13.41053°E: 3218.5272 s = 00:53:38.5272, ten seconds off the zone's +00:53:28.
        {"Europe/Berlin", 13.41053, DateTime(1880, 5, 1, 12, 0),
         DateTime(1880, 5, 1, 11, 6, 21, 472) + TimeSpan::FromTicks(8000), DateTime(1880, 5, 1, 12, 0), "LMT",
         "Berlin itself"},
        // Aachen 6.08342°E: 1460.0208 s = 00:24:20.0208.
        {"Europe/Berlin", 6.08342, DateTime(1885, 7, 1, 12, 0),
         DateTime(1885, 7, 1, 11, 35, 39, 979) + TimeSpan::FromTicks(2000), DateTime(1885, 7, 1, 12, 0), "LMT",
         "far west of Berlin"},
        // Görlitz 14.98853°E: 3597.2472 s = 00:59:57.2472.
        {"Europe/Berlin", 14.98853, DateTime(1885, 7, 1, 12, 0),
         DateTime(1885, 7, 1, 11, 0, 2, 752) + TimeSpan::FromTicks(8000), DateTime(1885, 7, 1, 12, 0), "LMT",
         "east of Berlin"},
        // Boston -71.05977°: -17054.3448 s = -04:44:14.3448; Philadelphia -75.16379°: -18039.3096 s.
        {"America/New_York", -71.05977, DateTime(1880, 1, 1, 12, 0),
         DateTime(1880, 1, 1, 16, 44, 14, 344) + TimeSpan::FromTicks(8000), DateTime(1880, 1, 1, 12, 0), "LMT",
         "east of New York"},
        {"America/New_York", -75.16379, DateTime(1880, 1, 1, 12, 0),
         DateTime(1880, 1, 1, 17, 0, 39, 309) + TimeSpan::FromTicks(6000), DateTime(1880, 1, 1, 12, 0), "LMT",
         "west of New York"},
        // The same places in standard time: the zone's rules as they are.
        {"Europe/Berlin", Graden(9, 59), DateTime(1900, 6, 1, 12, 0), DateTime(1900, 6, 1, 11, 0),
         DateTime(1900, 6, 1, 12, 0), "CET", "Ulm after 1893"},
        {"Europe/Berlin", 13.41053, DateTime(1950, 1, 15, 12, 0), DateTime(1950, 1, 15, 11, 0),
         DateTime(1950, 1, 15, 12, 0), "CET", "Berlin after 1893"},
        {"America/New_York", -75.16379, DateTime(1900, 1, 1, 12, 0), DateTime(1900, 1, 1, 17, 0),
         DateTime(1900, 1, 1, 12, 0), "EST", "Philadelphia after 1883"},
        // Ulm's clocks went from +00:39:56 to +01:00 at 23:06:32 UT: 23:46:28 to 00:06:31 did not
        // exist, and 23:50 moves on by the gap, 23:50 - 00:39:56 = 23:10:04 UT = 00:10:04 CET.
        {"Europe/Berlin", Graden(9, 59), DateTime(1893, 3, 31, 23, 50), DateTime(1893, 3, 31, 23, 10, 4),
         DateTime(1893, 4, 1, 0, 10, 4), "CET", "Ulm's gap at the change"},
        // Innsbruck 11.39454°E (+00:45:34.69) in Vienna's zone, whose city ran ahead of CET: 23:58
        // is 23:12:25 UT in Innsbruck's mean time, after the change, so CET reads it: 22:58 UT.
        {"Europe/Vienna", 11.39454, DateTime(1893, 3, 31, 23, 58), DateTime(1893, 3, 31, 22, 58),
         DateTime(1893, 3, 31, 23, 58), "CET", "west of a city ahead of CET"},
        // 17°E: +01:08:00, ahead of CET; 00:01 on 1 April is read twice, in mean time first:
        // 00:01 - 01:08 = 22:53 UT, before the change at 22:54:39.
        {"Europe/Vienna", 17.0, DateTime(1893, 4, 1, 0, 1), DateTime(1893, 3, 31, 22, 53), DateTime(1893, 4, 1, 0, 1),
         "LMT", "east of a city ahead of CET"},
    };
    const auto service = std::make_shared<TimezoneService>();
    for (const MiddelbareTijdGeval& g : gevallen) {
        SCOPED_TRACE(std::string(g.Zone) + " " + std::to_string(g.Lengtegraad) + " " + g.Klok.ToString() + ": " +
                     g.Waarom);
        const auto zone = KaartTijdzone::VoorZone(g.Zone, service, g.Lengtegraad);
        const DateTimeOffset omgezet = zone.NaarUtc(g.Klok);
        VerwachtMoment(omgezet.UtcDateTime(), g.Ut);
        const KaartTijd terug = zone.NaarKaartTijd(omgezet);
        VerwachtMoment(terug.Wandklok, g.Getoond);
        EXPECT_EQ(terug.Afkorting, g.Afkorting);
        EXPECT_EQ(zone.InLmtRegel(omgezet), std::string(g.Afkorting) == "LMT");
        // Stored as the entry screens store it, the chart reads back as typed.
        Radix kaart;
        kaart.TijdzoneId = g.Zone;
        kaart.Longitude = g.Lengtegraad;
        kaart.GeboorteTijdUtc = zone.NaarLokaleTijd(omgezet);
        EXPECT_EQ(KaartTijdzone::BasisVanRadix(kaart, service), KaartTijdBasis::Zone);
        VerwachtMoment(KaartTijdzone::KaartTijdVanRadix(kaart, service).Wandklok, g.Getoond);
    }
}

} // namespace
} // namespace vdv
