// Chart entry's wall-clock conversion through the real time-zone service: for ordinary,
// mean-time, skipped, repeated and skipped-day wall times it must give the instant zdump
// gives, which is also the instant the service itself gives, and show it back on the
// clock the service resolved it to.
#include "core/kaarttijd/KaartTijdzone.h"
#include "services/timezone/TimezoneService.h"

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

} // namespace
} // namespace vdv
