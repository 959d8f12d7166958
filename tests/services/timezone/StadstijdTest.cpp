// A zone whose period in force is one city's mean time (an offset in no whole number of
// quarter hours) beside the birthplace's own mean time, over the real zone database. The zone
// offsets come from zdump, the places' mean times from their longitudes by hand (240 seconds
// of time per degree, east ahead of universal time).
#include "core/kaarttijd/Stadstijd.h"

#include "services/timezone/TimezoneService.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace vdv {
namespace {

TimeSpan Hms(int h, int m, int s)
{
    const double teken = h < 0 || m < 0 || s < 0 ? -1.0 : 1.0;
    return TimeSpan::FromSeconds(teken * (std::abs(h) * 3600.0 + std::abs(m) * 60.0 + std::abs(s)));
}

TEST(Stadstijd, ACitysMeanTimeForARegionIsShownBesideThePlacesOwn)
{
    struct Geval {
        const char* Waarom;
        const char* Zone;
        double Lengte;
        DateTime Klok;
        const char* Afkorting;
        TimeSpan ZoneOffset;
        TimeSpan EigenOffset;
        DateTime UtZone;
        DateTime UtEigen;
    };
    const std::vector<Geval> gevallen = {
        // zdump -v Asia/Kolkata: HMT gmtoff=21200 (+5:53:20) from 27 June 1854 to 31 December 1869.
        // Porbandar, 69.6 E: 69.6 x 240 s = 16704 s = +4:38:24. 07:11 - 5:53:20 = 01:17:40 UT;
        // 07:11 - 4:38:24 = 02:32:36 UT.
        {"Howrah time, Porbandar 1869", "Asia/Kolkata", 69.6, DateTime(1869, 10, 2, 7, 11), "HMT", Hms(5, 53, 20),
         Hms(4, 38, 24), DateTime(1869, 10, 2, 1, 17, 40), DateTime(1869, 10, 2, 2, 32, 36)},
        // MMT gmtoff=19270 (+5:21:10) from 1870 to 1905. Calcutta, 88.35 E: 21204 s = +5:53:24.
        // 05:00 - 5:21:10 = 23:38:50 UT the day before; 05:00 - 5:53:24 = 23:06:36 UT.
        {"Madras time, Calcutta 1872", "Asia/Kolkata", 88.35, DateTime(1872, 8, 15, 5, 0), "MMT", Hms(5, 21, 10),
         Hms(5, 53, 24), DateTime(1872, 8, 14, 23, 38, 50), DateTime(1872, 8, 14, 23, 6, 36)},
        // zdump -v Europe/Prague: PMT gmtoff=3464 (+0:57:44) from 1850 to October 1891. Brno, 16.6 E:
        // 3984 s = +1:06:24. 11:30 - 0:57:44 = 10:32:16 UT; 11:30 - 1:06:24 = 10:23:36 UT.
        {"Prague Mean Time, Brno 1880", "Europe/Prague", 16.6, DateTime(1880, 3, 14, 11, 30), "PMT", Hms(0, 57, 44),
         Hms(1, 6, 24), DateTime(1880, 3, 14, 10, 32, 16), DateTime(1880, 3, 14, 10, 23, 36)},
        // zdump -v Europe/Amsterdam: AMT gmtoff=1172 (+0:19:32) from 1835. Leeuwarden, 5.8 E: 1392 s =
        // +0:23:12. 13:00 - 0:19:32 = 12:40:28 UT; 13:00 - 0:23:12 = 12:36:48 UT.
        {"Amsterdam Mean Time, Leeuwarden 1876", "Europe/Amsterdam", 5.8, DateTime(1876, 8, 7, 13, 0), "AMT",
         Hms(0, 19, 32), Hms(0, 23, 12), DateTime(1876, 8, 7, 12, 40, 28), DateTime(1876, 8, 7, 12, 36, 48)},
        // zdump -v Europe/Dublin: DMT gmtoff=-1521 (-0:25:21) from August 1880. Cork, 8.5 W: -2040 s =
        // -0:34:00. 09:00 + 0:25:21 = 09:25:21 UT; 09:00 + 0:34:00 = 09:34:00 UT.
        {"Dublin Mean Time, Cork 1900, west of the city", "Europe/Dublin", -8.5, DateTime(1900, 5, 1, 9, 0), "DMT",
         Hms(0, -25, -21), Hms(0, -34, 0), DateTime(1900, 5, 1, 9, 25, 21), DateTime(1900, 5, 1, 9, 34, 0)},
        // zdump -v Europe/Rome: RMT gmtoff=2996 (+0:49:56) from December 1866 to November 1893. Milan,
        // 9.2 E: 2208 s = +0:36:48. 11:30 - 0:49:56 = 10:40:04 UT; 11:30 - 0:36:48 = 10:53:12 UT.
        {"Rome Mean Time, Milan 1880", "Europe/Rome", 9.2, DateTime(1880, 3, 14, 11, 30), "RMT", Hms(0, 49, 56),
         Hms(0, 36, 48), DateTime(1880, 3, 14, 10, 40, 4), DateTime(1880, 3, 14, 10, 53, 12)},
    };
    auto tz = std::make_shared<TimezoneService>();
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Waarom);
        const auto zone = KaartTijdzone::VoorZone(g.Zone, tz, g.Lengte);
        const auto s = Stadstijd::Vergelijk(zone, g.Klok);
        ASSERT_TRUE(s.has_value());
        EXPECT_EQ(s->ZoneId, g.Zone);
        EXPECT_EQ(s->Afkorting, g.Afkorting);
        EXPECT_EQ(s->ZoneOffset, g.ZoneOffset);
        // The longitude's seconds are cut to whole ticks, so compare to the millisecond.
        EXPECT_LT((s->EigenOffset - g.EigenOffset).Duration(), TimeSpan::FromMilliseconds(1));
        EXPECT_EQ(s->UtcVolgensZone, g.UtZone);
        EXPECT_LT((s->UtcVolgensEigen - g.UtEigen).Duration(), TimeSpan::FromMilliseconds(1));
        EXPECT_EQ(s->UtcVolgensZone.Kind(), DateTimeKind::Utc);
    }
}

TEST(Stadstijd, StandardTimeTheZonesOwnCityAndOtherModesSayNothing)
{
    struct Geval {
        const char* Waarom;
        const char* Zone;
        double Lengte;
        DateTime Klok;
    };
    const std::vector<Geval> gevallen = {
        // IST +5:30 from 1906: 22 quarter hours.
        {"Indian standard time", "Asia/Kolkata", 69.6, DateTime(1950, 10, 2, 7, 11)},
        // zdump: CET from 1 October 1891 in Prague.
        {"Prague after standard time", "Europe/Prague", 16.6, DateTime(1900, 3, 14, 11, 30)},
        // Kathmandu's +5:45 is a whole number of quarter hours too.
        {"Nepal's quarter hour", "Asia/Kathmandu", 87.0, DateTime(2000, 1, 1, 12, 0)},
        // Amsterdam itself, 4.9 E: +0:19:36, four seconds from AMT's +0:19:32.
        {"the zone's own city", "Europe/Amsterdam", 4.9, DateTime(1876, 8, 7, 13, 0)},
        // Prague, 14.42 E: +0:57:40.8, three seconds from PMT.
        {"Prague itself", "Europe/Prague", 14.42, DateTime(1880, 3, 14, 11, 30)},
        // zdump: Berlin's first period, LMT +0:53:28, until April 1893. Ulm, 9.99155 E, is
        // +0:39:58 by its own mean time, 13.5 minutes from Berlin's; that first period is read
        // as the birthplace's own mean time, so there is no city's clock to name.
        {"a zone's first period, Ulm 1879", "Europe/Berlin", 9.99155, DateTime(1879, 3, 14, 11, 30)},
    };
    auto tz = std::make_shared<TimezoneService>();
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Waarom);
        EXPECT_FALSE(Stadstijd::Vergelijk(KaartTijdzone::VoorZone(g.Zone, tz, g.Lengte), g.Klok).has_value());
    }
    // Local mean time and universal time are no zone's rule; an unknown zone is no reading.
    EXPECT_FALSE(Stadstijd::Vergelijk(KaartTijdzone::VoorZone("", tz, 16.6), DateTime(1880, 3, 14, 11, 30)));
    EXPECT_FALSE(Stadstijd::Vergelijk(KaartTijdzone::AlleenUtc(tz), DateTime(1880, 3, 14, 11, 30)));
    EXPECT_FALSE(
        Stadstijd::Vergelijk(KaartTijdzone::VoorZone("Nergens/Stad", tz, 16.6), DateTime(1880, 3, 14, 11, 30)));
}

} // namespace
} // namespace vdv
