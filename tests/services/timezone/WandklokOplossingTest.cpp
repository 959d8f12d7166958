// Which instant a typed wall time becomes at a change of the clocks, through the real zone
// service: one instant, a skipped time (and a skipped day) moved on by the gap, and a
// repeated time taken at its earlier instant with the later one named. Instants from zdump.
#include "core/kaarttijd/WandklokOplossing.h"

#include "services/timezone/TimezoneService.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vdv {
namespace {

struct Geval {
    const char* Zone;
    DateTime Klok;
    WandklokSoort Soort;
    DateTime Ut;                   // the instant taken
    DateTime Getoond;              // its wall clock
    std::optional<DateTime> Later; // a fold: the later instant
    bool DagOvergeslagen;
    const char* Waarom;
    double Lengtegraad = 0.0;
};

TEST(WandklokOplossing, GapsFoldsAndSkippedDaysAgainstZdump)
{
    const std::vector<Geval> gevallen = {
        // zdump -v -c 2024,2025 Europe/Amsterdam: Sun Mar 31 01:00:00 2024 UT = 03:00:00 CEST;
        // Sun Oct 27 00:59:59 UT = 02:59:59 CEST, 01:00:00 UT = 02:00:00 CET.
        {"Europe/Amsterdam", DateTime(2024, 7, 1, 12, 0), WandklokSoort::Eenduidig, DateTime(2024, 7, 1, 10, 0),
         DateTime(2024, 7, 1, 12, 0), std::nullopt, false, "summer time"},
        {"Europe/Amsterdam", DateTime(2024, 3, 31, 2, 30), WandklokSoort::Overgeslagen, DateTime(2024, 3, 31, 1, 30),
         DateTime(2024, 3, 31, 3, 30), std::nullopt, false, "02:30 skipped: 03:30 CEST"},
        {"Europe/Amsterdam", DateTime(2024, 3, 31, 3, 0), WandklokSoort::Eenduidig, DateTime(2024, 3, 31, 1, 0),
         DateTime(2024, 3, 31, 3, 0), std::nullopt, false, "first minute after the gap"},
        {"Europe/Amsterdam", DateTime(2024, 10, 27, 2, 30), WandklokSoort::Dubbel, DateTime(2024, 10, 27, 0, 30),
         DateTime(2024, 10, 27, 2, 30), DateTime(2024, 10, 27, 1, 30), false, "02:30 twice: CEST, then CET"},
        {"Europe/Amsterdam", DateTime(2024, 10, 27, 2, 0), WandklokSoort::Dubbel, DateTime(2024, 10, 27, 0, 0),
         DateTime(2024, 10, 27, 2, 0), DateTime(2024, 10, 27, 1, 0), false, "first minute of the fold"},
        {"Europe/Amsterdam", DateTime(2024, 10, 27, 3, 0), WandklokSoort::Eenduidig, DateTime(2024, 10, 27, 2, 0),
         DateTime(2024, 10, 27, 3, 0), std::nullopt, false, "03:00 after the fold, CET only"},
        {"Europe/Amsterdam", DateTime(2024, 10, 27, 1, 59), WandklokSoort::Eenduidig, DateTime(2024, 10, 26, 23, 59),
         DateTime(2024, 10, 27, 1, 59), std::nullopt, false, "01:59 before the fold"},
        // zdump -v -c 1930,1931 Europe/Amsterdam: Sun Oct 5 01:40:28 1930 UT = 02:00:00 AMT (gmtoff 1172)
        // after 02:59:59 NST (gmtoff 4772): 02:30 NST = 01:10:28 UT, 02:30 AMT = 02:10:28 UT.
        {"Europe/Amsterdam", DateTime(1930, 10, 5, 2, 30), WandklokSoort::Dubbel, DateTime(1930, 10, 5, 1, 10, 28),
         DateTime(1930, 10, 5, 2, 30), DateTime(1930, 10, 5, 2, 10, 28), false, "fold under offsets with seconds"},
        // Thu May 15 01:40:28 1930 UT = 03:00:00 NST: 02:30 AMT is skipped, 03:30 NST = 02:10:28 UT.
        {"Europe/Amsterdam", DateTime(1930, 5, 15, 2, 30), WandklokSoort::Overgeslagen,
         DateTime(1930, 5, 15, 2, 10, 28), DateTime(1930, 5, 15, 3, 30), std::nullopt, false,
         "gap under offsets with seconds"},
        // zdump -v -c 2011,2012 Pacific/Apia: Fri Dec 30 10:00:00 2011 UT = Sat Dec 31 00:00:00 +14
        // after Thu Dec 29 23:59:59 -10: all of 30 December is skipped.
        {"Pacific/Apia", DateTime(2011, 12, 30, 12, 0), WandklokSoort::Overgeslagen, DateTime(2011, 12, 30, 22, 0),
         DateTime(2011, 12, 31, 12, 0), std::nullopt, true, "skipped day"},
        {"Pacific/Apia", DateTime(2011, 12, 29, 23, 59, 59), WandklokSoort::Eenduidig,
         DateTime(2011, 12, 30, 9, 59, 59), DateTime(2011, 12, 29, 23, 59, 59), std::nullopt, false,
         "last second before the skipped day"},
        // zdump -v -c 1893,1894 Europe/Berlin: LMT until Fri Mar 31 23:06:32 1893 UT, then CET. Ulm
        // (9°59'E) kept +00:39:56: 23:46:28 to 00:06:31 were skipped; 23:50 - 00:39:56 = 23:10:04 UT.
        {"Europe/Berlin", DateTime(1893, 3, 31, 23, 50), WandklokSoort::Overgeslagen, DateTime(1893, 3, 31, 23, 10, 4),
         DateTime(1893, 4, 1, 0, 10, 4), std::nullopt, false, "Ulm's own mean time to CET", 9.0 + 59.0 / 60.0},
        // Europe/Vienna: LMT until Fri Mar 31 22:54:39 1893 UT. At 17°E (+01:08:00) 00:01 is read
        // twice: 22:53 UT in mean time, then 23:01 UT in CET.
        {"Europe/Vienna", DateTime(1893, 4, 1, 0, 1), WandklokSoort::Dubbel, DateTime(1893, 3, 31, 22, 53),
         DateTime(1893, 4, 1, 0, 1), DateTime(1893, 3, 31, 23, 1), false, "17°E's own mean time to CET", 17.0},
    };
    const auto service = std::make_shared<TimezoneService>();
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.Zone) + " " + g.Klok.ToString() + ": " + g.Waarom);
        const auto o = WandklokOplossing::Bepaal(KaartTijdzone::VoorZone(g.Zone, service, g.Lengtegraad), g.Klok);
        EXPECT_EQ(o.Soort, g.Soort);
        EXPECT_EQ(o.Moment.UtcDateTime(), g.Ut);
        EXPECT_EQ(o.Genomen.Wandklok, g.Getoond);
        EXPECT_EQ(o.DagOvergeslagen(), g.DagOvergeslagen);
        ASSERT_EQ(o.Later.has_value(), g.Later.has_value());
        if (g.Later) {
            EXPECT_EQ(o.Later->Utc(), *g.Later);
            EXPECT_EQ(o.Later->Wandklok, g.Klok);
            EXPECT_LT(o.Later->Offset, o.Genomen.Offset);
        }
    }
}

TEST(WandklokOplossing, LocalMeanTimeAndUniversalTimeAreNeverAmbiguous)
{
    const auto service = std::make_shared<TimezoneService>();
    // 5° east: 20 minutes of time ahead of universal time.
    const auto lmt = WandklokOplossing::Bepaal(KaartTijdzone::VoorZone("", service, 5.0), DateTime(2024, 3, 31, 2, 30));
    EXPECT_EQ(lmt.Soort, WandklokSoort::Eenduidig);
    EXPECT_EQ(lmt.Moment.UtcDateTime(), DateTime(2024, 3, 31, 2, 10));
    const auto utc =
        WandklokOplossing::Bepaal(KaartTijdzone::VoorZone("UTC", service, 0.0), DateTime(2024, 10, 27, 2, 30));
    EXPECT_EQ(utc.Soort, WandklokSoort::Eenduidig);
}

} // namespace
} // namespace vdv
