// The syzygy finder against lunations as the US Naval Observatory publishes them (UT, to
// the minute), and against the root of the phase found by direct library calls.
#include "services/astronomie/SyzygyZoeker.h"

#include "core/base/Fouten.h"
#include "services/chart/NepEfemeride.h"
#include "services/zoeken/ZoekTestOmgeving.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace vdv {
namespace {

using test::Bibliotheek;
using test::SecondenVerschil;
using test::Utc;

class SyzygyZoekerTest : public test::ZoekTest {};

TEST_F(SyzygyZoekerTest, TenDaysAfterAFullMoon)
{
    SyzygyZoeker zoeker(Service());
    const DateTimeOffset moment = Utc(2024, 2, 4, 17, 54);
    const auto vol = zoeker.ZoekVorige(moment, false);
    ASSERT_TRUE(vol.has_value());
    EXPECT_EQ(vol->Type, SyzygyType::VolleMaan);
    EXPECT_LE(SecondenVerschil(vol->Moment, Utc(2024, 1, 25, 17, 54)), 31.0) << vol->Moment;
    EXPECT_LE(SecondenVerschil(vol->Moment, test::ExacteFaseWortel(vol->Moment, 180.0)), 1.0) << vol->Moment;
    EXPECT_NEAR(vol->ZonLongitude, Bibliotheek(SE_SUN, vol->Moment).first, 1e-9);
    EXPECT_NEAR(vol->MaanLongitude, Bibliotheek(SE_MOON, vol->Moment).first, 1e-9);

    // Only new moons: the one about 24 days back.
    const auto nieuw = zoeker.ZoekVorige(moment, true, {}, 40.0);
    ASSERT_TRUE(nieuw.has_value());
    EXPECT_EQ(nieuw->Type, SyzygyType::NieuweManen);
    EXPECT_LE(SecondenVerschil(nieuw->Moment, Utc(2024, 1, 11, 11, 57)), 31.0) << nieuw->Moment;
    EXPECT_LE(SecondenVerschil(nieuw->Moment, test::ExacteFaseWortel(nieuw->Moment, 0.0)), 1.0) << nieuw->Moment;

    // Not within reach: none.
    EXPECT_FALSE(zoeker.ZoekVorige(moment, false, {}, 5.0).has_value());
    EXPECT_FALSE(zoeker.ZoekVorige(moment, true, {}, 20.5).has_value());
}

TEST_F(SyzygyZoekerTest, PublishedLunationsToTheMinute)
{
    // US Naval Observatory, phases of the Moon (UT, rounded to the minute), two days
    // after each lunation.
    const struct {
        DateTimeOffset Moment;
        SyzygyType Type;
    } lunaties[] = {
        {Utc(2000, 1, 6, 18, 14), SyzygyType::NieuweManen},  {Utc(2000, 1, 21, 4, 40), SyzygyType::VolleMaan},
        {Utc(2017, 8, 21, 18, 30), SyzygyType::NieuweManen}, {Utc(2024, 2, 9, 22, 59), SyzygyType::NieuweManen},
        {Utc(2024, 2, 24, 12, 30), SyzygyType::VolleMaan},   {Utc(2024, 3, 10, 9, 0), SyzygyType::NieuweManen},
        {Utc(2024, 3, 25, 7, 0), SyzygyType::VolleMaan},     {Utc(2024, 4, 8, 18, 21), SyzygyType::NieuweManen},
    };
    SyzygyZoeker zoeker(Service());
    for (const auto& l : lunaties) {
        const auto s = zoeker.ZoekVorige(l.Moment + TimeSpan::FromDays(2), false);
        ASSERT_TRUE(s.has_value()) << l.Moment;
        EXPECT_EQ(s->Type, l.Type) << l.Moment;
        EXPECT_LE(SecondenVerschil(s->Moment, l.Moment), 30.5) << s->Moment;
    }
}

TEST_F(SyzygyZoekerTest, EveryLunationOfAYearWithinASecondOfTheRoot)
{
    // Walking back from the end of each month of 2031 (a year without a table in these
    // tests): the last new or full moon, within a second of the root found by Newton
    // steps on direct library calls.
    SyzygyZoeker zoeker(Service());
    for (int maand = 1; maand <= 12; ++maand) {
        for (const bool alleenNieuw : {false, true}) {
            const auto s = zoeker.ZoekVorige(Utc(2031, maand, 28, 6), alleenNieuw, {}, 40.0);
            ASSERT_TRUE(s.has_value()) << maand;
            const double doel = s->Type == SyzygyType::NieuweManen ? 0.0 : 180.0;
            EXPECT_LE(SecondenVerschil(s->Moment, test::ExacteFaseWortel(s->Moment, doel)), 1.0) << s->Moment;
            EXPECT_NEAR(s->MaanLongitude, Bibliotheek(SE_MOON, s->Moment).first, 1e-9);
        }
    }
}

TEST_F(SyzygyZoekerTest, PhaseAngleAndBisection)
{
    SyzygyZoeker zoeker(Service());
    const DateTimeOffset t = Utc(2024, 1, 18, 3, 53); // first quarter
    const double verwacht = HoekWiskunde::Normaliseer360(Bibliotheek(SE_MOON, t).first - Bibliotheek(SE_SUN, t).first);
    EXPECT_NEAR(zoeker.BerekenFase(t), verwacht, 1e-9);
    EXPECT_NEAR(zoeker.BerekenFase(t), 90.0, 0.01);

    // A 6-hour bracket around the full moon: 15 halvings bring it under a second.
    const DateTimeOffset m = zoeker.BisectFase(Utc(2024, 1, 25, 15), Utc(2024, 1, 25, 21));
    EXPECT_LE(SecondenVerschil(m, Utc(2024, 1, 25, 17, 54)), 60.0);
    // Two steps only leave the middle of a 90-minute bracket.
    const DateTimeOffset grof = zoeker.BisectFase(Utc(2024, 1, 25, 15), Utc(2024, 1, 25, 21), {}, 2);
    EXPECT_LE(SecondenVerschil(grof, Utc(2024, 1, 25, 17, 54)), 45 * 60.0);
}

TEST_F(SyzygyZoekerTest, CancellationAndTheRecord)
{
    std::stop_source bron;
    bron.request_stop();
    EXPECT_THROW(SyzygyZoeker(Service()).ZoekVorige(Utc(2024, 2, 4), false, bron.get_token()), GeannuleerdFout);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const SyzygyZoeker::SyzygyMoment a{Utc(2024, 1, 25, 17, 54), SyzygyType::VolleMaan, nan, 125.5};
    const SyzygyZoeker::SyzygyMoment b = a;
    EXPECT_EQ(a, b); // NaN longitudes compare equal
    const std::string tekst = a.ToString();
    EXPECT_EQ(tekst.rfind("SyzygyMoment { Moment = ", 0), 0U) << tekst;
    EXPECT_NE(tekst.find(", Type = VolleMaan, ZonLongitude = "), std::string::npos) << tekst;
    EXPECT_NE(tekst.find(", MaanLongitude = 125.5 }"), std::string::npos) << tekst;
}

TEST(SyzygyZoeker, NoMoonFromTheEphemerisIsAnInvalidOperation)
{
    test::NepEfemeride nep; // answers with the Sun alone
    SyzygyZoeker zoeker(nep);
    try {
        zoeker.BerekenFase(DateTimeOffset(2024, 1, 25, 17, 54, 0, TimeSpan::FromHours(1)));
        FAIL() << "geen fout";
    } catch (const OngeldigeBewerkingFout& e) {
        EXPECT_STREQ(e.what(), "[Syzygy] Ephemeris leverde Zon of Maan niet op 2024-01-25T17:54:00.0000000+01:00 — "
                               "kan fase niet bepalen.");
    }
    EXPECT_THROW(zoeker.ZoekVorige(Utc(2024, 2, 4), false), OngeldigeBewerkingFout);
}

} // namespace
} // namespace vdv
