// The time-zone service against zdump over the same system database: historical
// Amsterdam with its seconds offsets, the lenient mapping of skipped and repeated hours,
// the years after the zone files' last listed transition, fixed offsets and errors.
#include "services/timezone/TimezoneService.h"

#include "core/base/Fouten.h"
#include "core/kaarttijd/KaartTijdzone.h"
#include "support/VastleggendeLogger.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace vdv {
namespace {

TimeSpan Sec(std::int64_t s)
{
    return TimeSpan(s * TimeSpan::TicksPerSecond);
}
TimeSpan Min(std::int64_t m)
{
    return TimeSpan(m * TimeSpan::TicksPerMinute);
}

DateTimeOffset Utc(int j, int mo, int d, int h, int mi, int s = 0)
{
    return DateTimeOffset(j, mo, d, h, mi, s, TimeSpan::Zero());
}

TimezoneService& Service()
{
    static TimezoneService service;
    return service;
}

// ---- Europe/Amsterdam 1916-1945 ------------------------------------------------------

// zdump -v -c 1916,1946 Europe/Amsterdam (tzdata 2026f), one instant on each side of
// a selection of its transitions: UT, abbreviation, isdst, gmtoff.
struct ZdumpRegel {
    DateTimeOffset Ut;
    const char* Afkorting;
    bool Zomertijd;
    int GmtOff;
};

const std::vector<ZdumpRegel>& AmsterdamRegels()
{
    static const std::vector<ZdumpRegel> regels = {
        // Sun Apr 30 23:40:27 1916 UT = Sun Apr 30 23:59:59 1916 AMT isdst=0 gmtoff=1172
        {Utc(1916, 4, 30, 23, 40, 27), "AMT", false, 1172},
        // Sun Apr 30 23:40:28 1916 UT = Mon May  1 01:00:00 1916 NST isdst=1 gmtoff=4772
        {Utc(1916, 4, 30, 23, 40, 28), "NST", true, 4772},
        // Thu May 15 01:40:27 1930 UT = Thu May 15 01:59:59 1930 AMT isdst=0 gmtoff=1172
        {Utc(1930, 5, 15, 1, 40, 27), "AMT", false, 1172},
        // Thu May 15 01:40:28 1930 UT = Thu May 15 03:00:00 1930 NST isdst=1 gmtoff=4772
        {Utc(1930, 5, 15, 1, 40, 28), "NST", true, 4772},
        // Wed Jun 30 22:40:28 1937 UT = Thu Jul  1 00:00:28 1937 +0120 isdst=1 gmtoff=4800
        {Utc(1937, 6, 30, 22, 40, 28), "+0120", true, 4800},
        // Sun Oct  3 01:40:00 1937 UT = Sun Oct  3 02:00:00 1937 +0020 isdst=0 gmtoff=1200
        {Utc(1937, 10, 3, 1, 40, 0), "+0020", false, 1200},
        // Wed May 15 23:40:00 1940 UT = Thu May 16 01:40:00 1940 CEST isdst=1 gmtoff=7200
        {Utc(1940, 5, 15, 23, 40, 0), "CEST", true, 7200},
        // Mon Nov  2 01:00:00 1942 UT = Mon Nov  2 02:00:00 1942 CET isdst=0 gmtoff=3600
        {Utc(1942, 11, 2, 1, 0, 0), "CET", false, 3600},
        // Sun Sep 16 00:59:59 1945 UT = Sun Sep 16 02:59:59 1945 CEST isdst=1 gmtoff=7200
        {Utc(1945, 9, 16, 0, 59, 59), "CEST", true, 7200},
        // Sun Sep 16 01:00:00 1945 UT = Sun Sep 16 02:00:00 1945 CET isdst=0 gmtoff=3600
        {Utc(1945, 9, 16, 1, 0, 0), "CET", false, 3600},
    };
    return regels;
}

TEST(TimezoneService, AmsterdamHistoryMatchesZdump)
{
    for (const ZdumpRegel& r : AmsterdamRegels()) {
        SCOPED_TRACE(r.Ut.ToString());
        EXPECT_EQ(Service().GetOffset("Europe/Amsterdam", r.Ut), Sec(r.GmtOff));
        EXPECT_EQ(Service().GetZoneAfkortingVoorMoment("Europe/Amsterdam", r.Ut), r.Afkorting);
        const DateTimeOffset lokaal = Service().ToLocal(r.Ut, "Europe/Amsterdam");
        EXPECT_EQ(lokaal, r.Ut) << "the instant must not move";
        EXPECT_EQ(lokaal.Offset(), Min(r.GmtOff / 60));
    }
}

TEST(TimezoneService, MeanTimeOffsetKeepsTheInstantExact)
{
    // 12:00 Amsterdam Mean Time on 15 January 1930 is 11:40:28 UT (offset +00:19:32).
    const DateTime klok(1930, 1, 15, 12, 0, 0);
    EXPECT_EQ(Service().GetOffsetVoorLokaalMoment("Europe/Amsterdam", klok), Sec(19 * 60 + 32));

    const DateTimeOffset utc = Service().ToUtc(klok, "Europe/Amsterdam");
    EXPECT_EQ(utc, Utc(1930, 1, 15, 11, 40, 28));
    // The offset is cut to whole minutes; the clock follows from the exact instant.
    EXPECT_EQ(utc.Offset(), Min(19));
    EXPECT_EQ(utc.KlokTijd(), DateTime(1930, 1, 15, 11, 59, 28));

    EXPECT_EQ(Service().GetZoneNaam("Europe/Amsterdam", klok), std::make_pair(std::string("AMT"), false));
    // Netherlands Summer Time, +01:19:32.
    EXPECT_EQ(Service().GetZoneNaam("Europe/Amsterdam", DateTime(1930, 7, 1, 12, 0)),
              std::make_pair(std::string("NST"), true));
}

TEST(TimezoneService, ChartTimesOfMeanTimeKeepTheirExactInstant)
{
    // Through the chart-time helper, 12:00 AMT on 15 January 1930 is 11:40:28 UT both
    // ways: the service's instant is already exact, and must not be corrected twice.
    const auto zone = KaartTijdzone::VoorZone("Europe/Amsterdam", std::make_shared<TimezoneService>(), 4.9);
    const DateTimeOffset utc = zone.NaarUtc(DateTime(1930, 1, 15, 12, 0));
    EXPECT_EQ(utc.UtcDateTime(), DateTime(1930, 1, 15, 11, 40, 28));
    const KaartTijd t = zone.NaarKaartTijd(Utc(1930, 1, 15, 11, 40, 28));
    EXPECT_EQ(t.Wandklok, DateTime(1930, 1, 15, 12, 0));
    EXPECT_EQ(t.Offset, Sec(19 * 60 + 32));
    EXPECT_EQ(t.Afkorting, "AMT");
}

// zdump -v -c 1800,1920 of each zone: the first line and where it ends.
TEST(TimezoneService, PeriodsKnowWhereTheZonesFirstMeanTimeEnds)
{
    struct Geval {
        const char* Zone;
        DateTimeOffset Moment;
        int GmtOff;
        const char* Afkorting;
        bool IsLmtRegel;
        std::optional<DateTime> LmtEinde;
    };
    const DateTime berlijn(1893, 3, 31, 23, 6, 32, DateTimeKind::Utc);
    // Fri Mar 31 23:06:31 1893 UT = 23:59:59 LMT gmtoff=3208; 23:06:32 UT = Sat Apr 1 00:06:32 CET.
    const Geval gevallen[] = {
        {"Europe/Berlin", Utc(1879, 3, 14, 10, 50, 4), 3208, "LMT", true, berlijn},
        {"Europe/Berlin", Utc(1893, 3, 31, 23, 6, 31), 3208, "LMT", true, berlijn},
        {"Europe/Berlin", Utc(1893, 3, 31, 23, 6, 32), 3600, "CET", false, berlijn},
        {"Europe/Berlin", Utc(1980, 7, 1, 12, 0), 7200, "CEST", false, berlijn},
        // Wed Dec 31 23:40:28 1834 UT = Thu Jan 1 00:00:00 1835 AMT: Amsterdam Mean Time is its
        // second line, the city's mean time kept for the country.
        {"Europe/Amsterdam", Utc(1930, 1, 15, 12, 0), 1172, "AMT", false,
         DateTime(1834, 12, 31, 23, 40, 28, DateTimeKind::Utc)},
        // Lagos returned to its mean time from 1908 to 1913: not its first line.
        {"Africa/Lagos", Utc(1910, 1, 1, 12, 0), 815, "LMT", false,
         DateTime(1905, 6, 30, 23, 46, 25, DateTimeKind::Utc)},
        {"UTC", Utc(1850, 1, 1, 12, 0), 0, "UTC", false, std::nullopt},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.Zone) + " " + g.Moment.ToString());
        const ZonePeriode p = Service().GetPeriode(g.Zone, g.Moment);
        EXPECT_EQ(p.Offset, Sec(g.GmtOff));
        EXPECT_EQ(p.Afkorting, g.Afkorting);
        EXPECT_EQ(p.IsLmtRegel, g.IsLmtRegel);
        EXPECT_EQ(Service().GetLmtEinde(g.Zone), g.LmtEinde);
        EXPECT_EQ(p.Offset, Service().GetOffset(g.Zone, g.Moment));
        EXPECT_EQ(p.Afkorting, Service().GetZoneAfkortingVoorMoment(g.Zone, g.Moment));
    }
    EXPECT_THROW(Service().GetPeriode("Mars/Olympus", Utc(1900, 1, 1, 0, 0)), ArgumentFout);
    EXPECT_THROW(Service().GetLmtEinde("Mars/Olympus"), ArgumentFout);
}

// ---- Lenient mapping -----------------------------------------------------------------

struct LokaalGeval {
    const char* Zone;
    DateTime Klok;
    DateTimeOffset Verwacht; // instant and the offset expected on it
    const char* Waarom;
};

TEST(TimezoneService, LenientMappingOfGapsAndOverlaps)
{
    const std::vector<LokaalGeval> gevallen = {
        // zdump: Sun Mar 31 01:00:00 2024 UT = Sun Mar 31 03:00:00 2024 CEST
        {"Europe/Amsterdam", DateTime(2024, 3, 31, 2, 30), DateTimeOffset(2024, 3, 31, 3, 30, 0, Min(120)),
         "skipped hour moves forward by the gap"},
        {"Europe/Amsterdam", DateTime(2024, 3, 31, 1, 59, 59), DateTimeOffset(2024, 3, 31, 1, 59, 59, Min(60)),
         "last second before the gap"},
        {"Europe/Amsterdam", DateTime(2024, 3, 31, 3, 0), DateTimeOffset(2024, 3, 31, 3, 0, 0, Min(120)),
         "first reading after the gap"},
        // zdump: Sun Oct 27 01:00:00 2024 UT = Sun Oct 27 02:00:00 2024 CET
        {"Europe/Amsterdam", DateTime(2024, 10, 27, 2, 30), DateTimeOffset(2024, 10, 27, 2, 30, 0, Min(120)),
         "repeated hour takes the earlier instant"},
        {"Europe/Amsterdam", DateTime(2024, 10, 27, 3, 0), DateTimeOffset(2024, 10, 27, 3, 0, 0, Min(60)),
         "after the repeated hour"},
        // zdump: Wed May 15 23:40:00 1940 UT = Thu May 16 01:40:00 1940 CEST (a gap of 1:40
        // from +00:20): 00:30 reads as 00:10 UT, 02:10 CEST.
        {"Europe/Amsterdam", DateTime(1940, 5, 16, 0, 30), DateTimeOffset(1940, 5, 16, 2, 10, 0, Min(120)),
         "gap of one hour and forty minutes"},
        // zdump: Sat Apr  5 16:00:00 2059 UT = Sun Apr  6 02:00:00 2059 AEST: 02:30 occurs
        // twice, the earlier one in summer time.
        {"Australia/Sydney", DateTime(2059, 4, 6, 2, 30), DateTimeOffset(2059, 4, 6, 2, 30, 0, Min(660)),
         "southern overlap after the zone file's last transition"},
        // zdump: Sun Sep  7 04:00:00 2059 UT = Sun Sep  7 01:00:00 2059 -03: 00:30 is skipped.
        {"America/Santiago", DateTime(2059, 9, 7, 0, 30), DateTimeOffset(2059, 9, 7, 1, 30, 0, Min(-180)),
         "gap at midnight from a rule time of 24:00"},
    };
    for (const LokaalGeval& g : gevallen) {
        SCOPED_TRACE(std::string(g.Zone) + " " + g.Klok.ToString() + ": " + g.Waarom);
        const DateTimeOffset utc = Service().ToUtc(g.Klok, g.Zone);
        EXPECT_TRUE(utc.EqualsExact(g.Verwacht)) << utc.ToString() << " != " << g.Verwacht.ToString();
        EXPECT_EQ(Service().GetOffsetVoorLokaalMoment(g.Zone, g.Klok), g.Verwacht.Offset());
    }
}

TEST(TimezoneService, ToUtcIgnoresTheKindMarker)
{
    const DateTime klok(2024, 7, 1, 12, 0);
    EXPECT_TRUE(Service()
                    .ToUtc(klok.SpecifyKind(DateTimeKind::Utc), "Europe/Amsterdam")
                    .EqualsExact(DateTimeOffset(2024, 7, 1, 12, 0, 0, Min(120))));
}

TEST(TimezoneService, ZoneNamesInSummerAndWinter)
{
    EXPECT_EQ(Service().GetZoneNaam("Europe/Amsterdam", DateTime(2024, 7, 1, 12, 0)),
              std::make_pair(std::string("CEST"), true));
    EXPECT_EQ(Service().GetZoneNaam("Europe/Amsterdam", DateTime(2024, 1, 15, 12, 0)),
              std::make_pair(std::string("CET"), false));
    EXPECT_EQ(Service().GetZoneAfkortingVoorMoment("America/New_York", Utc(2024, 7, 1, 12, 0)), "EDT");
}

// ---- After the zone files' last listed transition (2037) -----------------------------

// zdump -v -c 2059,2061 <zone>: the instants on both sides of each 2059/2060 change.
TEST(TimezoneService, FutureYearsFollowTheZoneFilesClosingRule)
{
    struct Geval {
        const char* Zone;
        DateTimeOffset Ut;
        const char* Afkorting;
        int GmtOff;
    };
    const std::vector<Geval> gevallen = {
        // Europe/Amsterdam  Sun Mar 28 01:00:00 2060 UT = Sun Mar 28 03:00:00 2060 CEST isdst=1 gmtoff=7200
        {"Europe/Amsterdam", Utc(2060, 3, 28, 0, 59, 59), "CET", 3600},
        {"Europe/Amsterdam", Utc(2060, 3, 28, 1, 0, 0), "CEST", 7200},
        // Europe/Amsterdam  Sun Oct 31 01:00:00 2060 UT = Sun Oct 31 02:00:00 2060 CET isdst=0 gmtoff=3600
        {"Europe/Amsterdam", Utc(2060, 10, 31, 0, 59, 59), "CEST", 7200},
        {"Europe/Amsterdam", Utc(2060, 10, 31, 1, 0, 0), "CET", 3600},
        // Europe/Dublin  Sun Oct 26 01:00:00 2059 UT = Sun Oct 26 01:00:00 2059 GMT isdst=1 gmtoff=0
        {"Europe/Dublin", Utc(2059, 10, 26, 0, 59, 59), "IST", 3600},
        {"Europe/Dublin", Utc(2059, 10, 26, 1, 0, 0), "GMT", 0},
        // America/Nuuk  Sun Mar 30 01:00:00 2059 UT = Sun Mar 30 00:00:00 2059 -01 (rule time -1)
        {"America/Nuuk", Utc(2059, 3, 30, 0, 59, 59), "-02", -7200},
        {"America/Nuuk", Utc(2059, 3, 30, 1, 0, 0), "-01", -3600},
        // Australia/Sydney  Sat Oct  4 16:00:00 2059 UT = Sun Oct  5 03:00:00 2059 AEDT
        {"Australia/Sydney", Utc(2059, 10, 4, 15, 59, 59), "AEST", 36000},
        {"Australia/Sydney", Utc(2059, 10, 4, 16, 0, 0), "AEDT", 39600},
        // America/Santiago  Sun Apr  6 03:00:00 2059 UT = Sat Apr  5 23:00:00 2059 -04
        {"America/Santiago", Utc(2059, 4, 6, 2, 59, 59), "-03", -10800},
        {"America/Santiago", Utc(2059, 4, 6, 3, 0, 0), "-04", -14400},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.Zone) + " " + g.Ut.ToString());
        EXPECT_EQ(Service().GetOffset(g.Zone, g.Ut), Sec(g.GmtOff));
        EXPECT_EQ(Service().GetZoneAfkortingVoorMoment(g.Zone, g.Ut), g.Afkorting);
    }
}

// ---- A sweep over zdump's own output ---------------------------------------------------

struct ZdumpUitvoerRegel {
    DateTimeOffset Ut;
    DateTime Lokaal;
    std::string Afkorting;
    bool Zomertijd = false;
    int GmtOff = 0;
    bool VoorOvergang = false; // the last second of a period
};

int MaandNummer(const char* m)
{
    static const std::array<const char*, 12> namen = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (std::size_t i = 0; i < namen.size(); ++i)
        if (std::string(m) == namen[i]) return static_cast<int>(i) + 1;
    return 0;
}

// Runs zdump -v over the system database (zdump comes with libc-bin).
std::vector<ZdumpUitvoerRegel> Zdump(const std::string& zone, int van, int tot)
{
    std::vector<ZdumpUitvoerRegel> lijnen;
    const std::string opdracht = "zdump -v -c " + std::to_string(van) + "," + std::to_string(tot) + " " + zone;
    FILE* pijp = popen(opdracht.c_str(), "r");
    if (pijp == nullptr) return lijnen;
    char regel[512];
    while (std::fgets(regel, sizeof regel, pijp) != nullptr) {
        char naam[128], wd1[8], mo1[8], wd2[8], mo2[8], afk[32];
        int d1, h1, mi1, s1, j1, d2, h2, mi2, s2, j2, dst, off;
        if (std::sscanf(regel, "%127s %7s %7s %d %d:%d:%d %d UT = %7s %7s %d %d:%d:%d %d %31s isdst=%d gmtoff=%d", naam,
                        wd1, mo1, &d1, &h1, &mi1, &s1, &j1, wd2, mo2, &d2, &h2, &mi2, &s2, &j2, afk, &dst, &off) != 18)
            continue;
        ZdumpUitvoerRegel l;
        l.Ut = Utc(j1, MaandNummer(mo1), d1, h1, mi1, s1);
        l.Lokaal = DateTime(j2, MaandNummer(mo2), d2, h2, mi2, s2);
        l.Afkorting = afk;
        l.Zomertijd = dst != 0;
        l.GmtOff = off;
        // zdump prints each transition as a pair: the last second before it, the first after.
        l.VoorOvergang = lijnen.size() % 2 == 0;
        lijnen.push_back(l);
    }
    pclose(pijp);
    return lijnen;
}

TEST(TimezoneService, AgreesWithZdumpAroundEveryTransition)
{
    struct Bereik {
        const char* Zone;
        int Van;
        int Tot;
    };
    const std::vector<Bereik> bereiken = {
        {"Europe/Amsterdam", 1916, 1946}, {"Europe/Amsterdam", 2024, 2025}, {"Europe/Amsterdam", 2036, 2042},
        {"Europe/Dublin", 2036, 2042},    {"America/New_York", 1960, 1980}, {"America/New_York", 2036, 2042},
        {"Australia/Sydney", 2036, 2042}, {"America/Santiago", 2036, 2042}, {"America/Nuuk", 2036, 2042},
        {"Pacific/Chatham", 2036, 2042},  {"Asia/Kolkata", 1940, 1946},     {"Africa/Casablanca", 2040, 2043},
    };
    for (const Bereik& b : bereiken) {
        const std::vector<ZdumpUitvoerRegel> lijnen = Zdump(b.Zone, b.Van, b.Tot);
        // Every range holds transitions in pairs; a parse that finds none is a broken
        // parser or a missing zdump, and must not pass as a clean sweep.
        EXPECT_GE(lijnen.size(), 2U) << b.Zone << " " << b.Van << "-" << b.Tot;
        EXPECT_EQ(lijnen.size() % 2, 0U) << b.Zone << " " << b.Van << "-" << b.Tot;
        for (const ZdumpUitvoerRegel& l : lijnen) {
            SCOPED_TRACE(std::string(b.Zone) + " " + l.Ut.ToString() + " " + l.Afkorting);
            EXPECT_EQ(Service().GetOffset(b.Zone, l.Ut), Sec(l.GmtOff));
            EXPECT_EQ(Service().GetZoneAfkortingVoorMoment(b.Zone, l.Ut), l.Afkorting);
            if (l.VoorOvergang) {
                // The last second of a period reads on its own clock: once, or the earlier
                // of two when the clock goes back next.
                EXPECT_EQ(Service().ToUtc(l.Lokaal, b.Zone), l.Ut);
                EXPECT_EQ(Service().GetZoneNaam(b.Zone, l.Lokaal), std::make_pair(l.Afkorting, l.Zomertijd));
            }
        }
    }
}

// ---- Fixed offsets, the zone list and errors ------------------------------------------

TEST(TimezoneService, FixedOffsetIds)
{
    struct Geval {
        const char* Id;
        int Seconden;
    };
    for (const Geval& g : {Geval{"UTC", 0}, Geval{"UTC+05:30", 19800}, Geval{"UTC-03", -10800},
                           Geval{"UTC+01:02:03", 3723}, Geval{"UTC-00:30", -1800}, Geval{"UTC+18", 64800}}) {
        SCOPED_TRACE(g.Id);
        EXPECT_EQ(Service().GetOffset(g.Id, Utc(1850, 1, 1, 0, 0)), Sec(g.Seconden));
        EXPECT_EQ(Service().GetZoneAfkortingVoorMoment(g.Id, Utc(2024, 7, 1, 0, 0)), g.Id);
        EXPECT_FALSE(Service().GetZoneNaam(g.Id, DateTime(2024, 7, 1, 0, 0)).second);
    }
    // 12:00 at +01:02:03 is 10:57:57 UT, shown at +01:02 as 11:59:57.
    const DateTimeOffset utc = Service().ToUtc(DateTime(2000, 1, 1, 12, 0), "UTC+01:02:03");
    EXPECT_EQ(utc, Utc(2000, 1, 1, 10, 57, 57));
    EXPECT_EQ(utc.Offset(), Min(62));
}

TEST(TimezoneService, UnknownIdsAreArgumentErrors)
{
    for (const char* id : {"Europe/Atlantis", "europe/amsterdam", "UTC+5", "UTC+19", "UTC+05:60", "UTC+05:", " ",
                           "localtime", "UTC+01:00:00:00"}) {
        SCOPED_TRACE(id);
        try {
            Service().ToUtc(DateTime(2024, 1, 1), id);
            FAIL() << "no error";
        } catch (const ArgumentFout& f) {
            EXPECT_EQ(std::string(f.what()), "Onbekende tijdzone: '" + std::string(id) + "'");
            EXPECT_EQ(f.ParamNaam(), "ianaZoneId");
        }
    }
    EXPECT_THROW(Service().GetOffset("", Utc(2024, 1, 1, 0, 0)), ArgumentNullFout);
    EXPECT_THROW(Service().GetZoneAfkortingVoorMoment("Mars/Olympus_Mons", Utc(2024, 1, 1, 0, 0)), ArgumentFout);
}

TEST(TimezoneService, AvailableZonesAreSortedIanaIds)
{
    const std::vector<std::string> zones = Service().GetAvailableZones();
    ASSERT_GT(zones.size(), 300U);
    EXPECT_TRUE(std::is_sorted(zones.begin(), zones.end()));
    EXPECT_EQ(std::adjacent_find(zones.begin(), zones.end()), zones.end());
    for (const char* id : {"Europe/Amsterdam", "America/Argentina/Buenos_Aires", "UTC", "Etc/GMT-14"})
        EXPECT_TRUE(std::binary_search(zones.begin(), zones.end(), std::string(id))) << id;
    EXPECT_FALSE(std::binary_search(zones.begin(), zones.end(), std::string("localtime")));
}

TEST(TimezoneService, ConcurrentLookupsOfNewZones)
{
    TimezoneService service;
    const std::vector<std::string> zones = service.GetAvailableZones();
    std::vector<std::thread> draden;
    std::vector<int> fouten(8, 0);
    for (int t = 0; t < 8; ++t) {
        draden.emplace_back([&, t] {
            for (std::size_t i = 0; i < zones.size(); i += 3) {
                const DateTimeOffset u = service.ToUtc(DateTime(2024, 6, 1, 12, 0), zones[i]);
                if (service.GetOffset(zones[i], u) !=
                    service.GetOffsetVoorLokaalMoment(zones[i], DateTime(2024, 6, 1, 12, 0)))
                    ++fouten[static_cast<std::size_t>(t)];
            }
        });
    }
    for (std::thread& d : draden) d.join();
    for (int f : fouten) EXPECT_EQ(f, 0);
}

// ---- The extended database file ------------------------------------------------------

TEST(TimezoneServiceTzdb, WithoutPathTheBuiltInDatabaseServesSilently)
{
    auto logger = std::make_shared<test::VastleggendeLogger>();
    TimezoneService service({}, logger);
    EXPECT_FALSE(service.GebruiktUitgebreideTzdb());
    EXPECT_TRUE(logger->Regels().empty());
    EXPECT_EQ(service.GetOffset("Europe/Amsterdam", Utc(1930, 1, 15, 12, 0)), Sec(1172));
}

TEST(TimezoneServiceTzdb, MissingFileIsAVisibleFallBack)
{
    auto logger = std::make_shared<test::VastleggendeLogger>();
    const std::string pad = (std::filesystem::temp_directory_path() / "vdv-bestaat-niet" / "tzdb.nzd").string();
    TimezoneService service(pad, logger);
    EXPECT_FALSE(service.GebruiktUitgebreideTzdb());
    const auto regels = logger->Regels();
    ASSERT_EQ(regels.size(), 1U);
    EXPECT_EQ(regels[0].Niveau, "WARN");
    EXPECT_TRUE(regels[0].Tekst.starts_with("[Tijdzone] tzdb.nzd niet gevonden op '" + pad +
                                            "' — zichtbare terugval op de ingebouwde IANA-tijdzonedatabase"))
        << regels[0].Tekst;
    EXPECT_NE(regels[0].Tekst.find(". Historische kaarten (vóór ~1970) in zones als "
                                   "Europe/Amsterdam/Oslo/Stockholm/Copenhagen tonen dan de tzdb-alias-historie i.p.v. "
                                   "hun eigen historie."),
              std::string::npos);
    EXPECT_NE(regels[0].Lid.find("TryLoadUitgebreideTzdb"), std::string::npos);
    EXPECT_EQ(service.GetOffset("Europe/Amsterdam", Utc(1930, 1, 15, 12, 0)), Sec(1172));
}

TEST(TimezoneServiceTzdb, PresentFileIsOneWarningNotAnError)
{
    // This build reads no tzdb.nzd: a file that is there is a visible fall-back, like a
    // missing one, not a failure with an error attached.
    auto logger = std::make_shared<test::VastleggendeLogger>();
    const auto pad = std::filesystem::temp_directory_path() / ("vdv-tzdb-" + std::to_string(::getpid()) + ".nzd");
    {
        std::ofstream(pad) << "NodaZoneData";
    }
    TimezoneService service(pad.string(), logger);
    std::filesystem::remove(pad);
    EXPECT_FALSE(service.GebruiktUitgebreideTzdb());
    const auto regels = logger->Regels();
    ASSERT_EQ(regels.size(), 1U);
    EXPECT_EQ(regels[0].Niveau, "WARN");
    EXPECT_FALSE(regels[0].HeeftFout);
    EXPECT_TRUE(regels[0].Tekst.starts_with("[Tijdzone] tzdb.nzd op '" + pad.string() +
                                            "' kon niet gelezen worden — zichtbare terugval op de ingebouwde "))
        << regels[0].Tekst;
    EXPECT_NE(regels[0].Lid.find("TryLoadUitgebreideTzdb"), std::string::npos);
    EXPECT_EQ(service.GetOffset("Europe/Amsterdam", Utc(1930, 1, 15, 12, 0)), Sec(1172));
}

} // namespace
} // namespace vdv
