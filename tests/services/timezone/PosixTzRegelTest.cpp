// The closing POSIX rule of a zone file, read by hand from rule texts whose changes are
// counted out below.
#include "services/timezone/PosixTzRegel.h"

#include "core/base/Fouten.h"

#include <gtest/gtest.h>
#include <string>

namespace vdv {
namespace {

// zdump -v -c 2059,2060 Europe/Amsterdam: Sun Mar 30 01:00:00 2059 UT = 03:00:00 CEST,
// Sun Oct 26 01:00:00 2059 UT = 02:00:00 CET; as seconds (date -u -d "2059-03-30 01:00" +%s).
constexpr std::int64_t Maart2059 = 2816211600;
constexpr std::int64_t Oktober2059 = 2834355600;

TEST(PosixTzRegel, EuropeanRule)
{
    const PosixTzRegel r = PosixTzRegel::Lees("CET-1CEST,M3.5.0,M10.5.0/3");
    ASSERT_TRUE(r.HeeftZomertijd());
    const auto voor = r.OpMoment(Maart2059 - 1);
    EXPECT_EQ(voor.OffsetSeconden, 3600);
    EXPECT_EQ(voor.Afkorting, "CET");
    EXPECT_FALSE(voor.IsZomertijd);
    EXPECT_EQ(voor.Einde, Maart2059);
    const auto na = r.OpMoment(Maart2059);
    EXPECT_EQ(na.OffsetSeconden, 7200);
    EXPECT_EQ(na.Afkorting, "CEST");
    EXPECT_TRUE(na.IsZomertijd);
    EXPECT_EQ(na.Begin, Maart2059);
    EXPECT_EQ(na.Einde, Oktober2059);
    EXPECT_FALSE(r.OpMoment(Oktober2059).IsZomertijd);
}

TEST(PosixTzRegel, QuotedNamesJulianDaysAndNoSummerTime)
{
    const PosixTzRegel vast = PosixTzRegel::Lees("<+0545>-5:45");
    EXPECT_FALSE(vast.HeeftZomertijd());
    const auto i = vast.OpMoment(0);
    EXPECT_EQ(i.OffsetSeconden, 5 * 3600 + 45 * 60);
    EXPECT_EQ(i.Afkorting, "+0545");

    // Summer time all year: it ends at 25:00 on day 365 when it starts again at 0:00 on
    // 1 January (read on standard time, 24 hours plus the hour of summer time later).
    const PosixTzRegel altijd = PosixTzRegel::Lees("EST5EDT,0/0,J365/25");
    for (std::int64_t t : {0LL, 15'638'400LL, 31'535'999LL, 31'536'000LL}) {
        SCOPED_TRACE(t);
        EXPECT_TRUE(altijd.OpMoment(t).IsZomertijd);
        EXPECT_EQ(altijd.OpMoment(t).OffsetSeconden, -4 * 3600);
    }

    // J60 is 1 March in every year, also in leap years: 2024-03-01T02:00 at UTC+0 with
    // summer time at +1.
    const PosixTzRegel juliaans = PosixTzRegel::Lees("AAA0BBB,J60,J300");
    EXPECT_EQ(juliaans.OpMoment(1709258400).Begin, 1709258400);
}

TEST(PosixTzRegel, MalformedRulesAreFormatErrors)
{
    for (const char* tekst :
         {"", "C-1", "CET", "CET-1CEST", "CET-1CEST,M3.5.0", "CET-1CEST,M13.5.0,M10.5.0", "CET-1CEST,M3.6.0,M10.5.0",
          "CET-1CEST,M3.5.7,M10.5.0", "CET-1CEST,J0,J100", "<+01-1", "CET-1:60", "CET-25"}) {
        SCOPED_TRACE(tekst);
        EXPECT_THROW(PosixTzRegel::Lees(tekst), FormaatFout);
    }
}

TEST(PosixTzRegel, FooterOfAZoneFile)
{
    const std::string inhoud =
        std::string("TZif2") + std::string(40, '\0') + "\n\x01\n" + "TZif2 data\nCET-1CEST,M3.5.0,M10.5.0/3\n";
    const auto r = PosixTzRegel::UitTzifInhoud(inhoud);
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(r->HeeftZomertijd());
    EXPECT_FALSE(PosixTzRegel::UitTzifInhoud(std::string("TZif") + '\0' + "oud\nCET-1\n").has_value());
    EXPECT_FALSE(PosixTzRegel::UitTzifInhoud("TZif2\n\n").has_value());
    EXPECT_FALSE(PosixTzRegel::UitTzifInhoud("geen zonebestand").has_value());
}

// Instants at the ends of the int64 range: no arithmetic overflows (the sanitizer build
// would stop), and the answer is a stretch that holds the instant, in one of the rule's
// two offsets. Beyond the years -9999 and 10000 the stretch at the edge goes on.
TEST(PosixTzRegel, InstantsAtTheEndsOfTimeAreAnswered)
{
    for (const char* tekst :
         {"CET-1CEST,M3.5.0,M10.5.0/3", "<-03>3<-02>,M3.5.0/-2,M10.5.0/-1", "EST5EDT,0/0,J365/25"}) {
        const PosixTzRegel r = PosixTzRegel::Lees(tekst);
        for (const std::int64_t t : {INT64_MIN, INT64_MIN + 1, INT64_MIN / 2, PosixTzRegel::MinSeconden - 1,
                                     PosixTzRegel::MaxSeconden + 1, INT64_MAX / 2, INT64_MAX - 1, INT64_MAX}) {
            SCOPED_TRACE(std::string(tekst) + " @ " + std::to_string(t));
            const auto i = r.OpMoment(t);
            EXPECT_LE(i.Begin, t);
            EXPECT_TRUE(t < i.Einde || i.Einde == INT64_MAX);
            EXPECT_EQ(i.Begin == INT64_MIN, t < PosixTzRegel::MinSeconden);
            EXPECT_EQ(i.Einde == INT64_MAX, t > PosixTzRegel::MaxSeconden);
            const auto rand = r.OpMoment(t < 0 ? PosixTzRegel::MinSeconden : PosixTzRegel::MaxSeconden);
            EXPECT_EQ(i.OffsetSeconden, rand.OffsetSeconden);
        }
    }
}

// A rule (found by the fuzz run) whose summer of one year begins before that of the year
// before has ended: summer starts on day 0 at 02:00 at +5, so 2037-12-31T21:00Z, and
// the summer of 2037 ends on zero-based day 365, which in 2037 is 1 January 2038, at
// 02:00 at -5, so 07:00Z. Standard time then runs until 2038-12-31T21:00Z (date -u -d:
// 2145942000 and 2177442000), asked at any instant in between, also its last second.
TEST(PosixTzRegel, OverlappingYearsGiveOneAnswerForTheWholeStretch)
{
    const PosixTzRegel r = PosixTzRegel::Lees("<+05>-5<-05>5,0,365");
    for (const std::int64_t t : {2145942000LL, 2147483647LL, 2177441999LL}) {
        SCOPED_TRACE(t);
        const auto i = r.OpMoment(t);
        EXPECT_EQ(i.Begin, 2145942000);
        EXPECT_EQ(i.Einde, 2177442000);
        EXPECT_EQ(i.OffsetSeconden, 5 * 3600);
        EXPECT_FALSE(i.IsZomertijd);
    }
}

} // namespace
} // namespace vdv
