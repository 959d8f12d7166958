// Stations, sign and house ingresses and moon phases against published almanac events:
// the equinoxes and solstices of 2024, Mercury's stations of 2024 and the Moon's phases
// of January 2024 (times in UT, to the minute, as the US Naval Observatory publishes
// them), with the found moments checked by direct library calls where no table exists.
#include "core/base/Fouten.h"
#include "core/calculation/OntbrekendePuntenFout.h"
#include "services/ephemeris/zoeken/HuisIngresZoeker.h"
#include "services/ephemeris/zoeken/IngresZoeker.h"
#include "services/ephemeris/zoeken/MaanFaseZoeker.h"
#include "services/ephemeris/zoeken/StatieZoeker.h"
#include "services/zoeken/ZoekTestOmgeving.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <mutex>
#include <vector>

namespace vdv {
namespace {

using test::Bibliotheek;
using test::SecondenVerschil;
using test::Utc;

class StatiesIngressenFasen : public test::ZoekTest {};

TEST_F(StatiesIngressenFasen, EquinoxesAndSolsticesOf2024ToTheMinute)
{
    // USNO, Earth's seasons 2024 (UT): equinox Mar 20 03:06, solstice Jun 20 20:51,
    // equinox Sep 22 12:44, solstice Dec 21 09:21 (swetest puts the Sun at 180° at
    // 12:43:40 and at 270° at 09:20:30, so the published minutes are rounded).
    const struct {
        DateTimeOffset Moment;
        Zodiac Van, Naar;
    } seizoenen[] = {
        {Utc(2024, 3, 20, 3, 6), Zodiac::Vissen, Zodiac::Ram},
        {Utc(2024, 6, 20, 20, 51), Zodiac::Tweelingen, Zodiac::Kreeft},
        {Utc(2024, 9, 22, 12, 44), Zodiac::Maagd, Zodiac::Weegschaal},
        {Utc(2024, 12, 21, 9, 21), Zodiac::Boogschutter, Zodiac::Steenbok},
    };
    const std::vector<AstroPoint> zon = {AstroPoint::Zon};
    const auto ingressen = IngresZoeker(Pool(), *logger_).Zoek(zon, Utc(2024, 1, 1), Utc(2025, 1, 1));
    ASSERT_EQ(ingressen.size(), 12U);
    for (const auto& s : seizoenen) {
        const auto it = std::find_if(ingressen.begin(), ingressen.end(),
                                     [&s](const IngresGebeurtenis& g) { return g.NaarTeken == s.Naar; });
        ASSERT_NE(it, ingressen.end());
        EXPECT_LE(SecondenVerschil(it->Moment, s.Moment), 60.0) << it->Moment;
        EXPECT_EQ(it->VanTeken, s.Van);
        EXPECT_FALSE(it->IsRetrograde);
        EXPECT_EQ(it->Punt, AstroPoint::Zon);
    }
    EXPECT_TRUE(std::is_sorted(ingressen.begin(), ingressen.end(),
                               [](const auto& a, const auto& b) { return a.Moment < b.Moment; }));
}

TEST_F(StatiesIngressenFasen, MercuryStationsOf2024)
{
    // Published Mercury stations of 2024 (UT), the first the end of the 2023 retrograde. swetest shows the speed
    // changing sign within a minute of each: -b1.4.2024 -ut22:14 -p2 -fTls gives +0.0000410 °/day, half an hour later
    // -0.0024204.
    const struct {
        DateTimeOffset Moment;
        StatieType Type;
        double Lengte;
    } staties[] = {
        {Utc(2024, 1, 2, 3, 8), StatieType::DirectStation, 262.1811},
        {Utc(2024, 4, 1, 22, 14), StatieType::RetrogradeStation, 27.2186},
        {Utc(2024, 4, 25, 12, 54), StatieType::DirectStation, 15.9812},
        {Utc(2024, 8, 5, 4, 56), StatieType::RetrogradeStation, 154.1046},
        {Utc(2024, 8, 28, 21, 14), StatieType::DirectStation, 141.4088},
        {Utc(2024, 11, 26, 2, 42), StatieType::RetrogradeStation, 262.6717},
        {Utc(2024, 12, 15, 20, 56), StatieType::DirectStation, 246.3960},
    };
    const std::vector<AstroPoint> mercurius = {AstroPoint::Mercurius};
    const auto gevonden = StatieZoeker(Pool(), *logger_).Zoek(mercurius, Utc(2024, 1, 1), Utc(2025, 1, 1));
    ASSERT_EQ(gevonden.size(), 7U);
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_LE(SecondenVerschil(gevonden[i].Moment, staties[i].Moment), 120.0) << gevonden[i].Moment;
        EXPECT_EQ(gevonden[i].Type, staties[i].Type);
        EXPECT_NEAR(gevonden[i].Longitude, staties[i].Lengte, 1e-3);
    }
}

TEST_F(StatiesIngressenFasen, MoonPhasesOfJanuary2024)
{
    // USNO phases of the Moon 2024 (UT): last quarter Jan 4 03:30, new moon Jan 11
    // 11:57, first quarter Jan 18 03:53, full moon Jan 25 17:54.
    const struct {
        DateTimeOffset Moment;
        MaanKwartaalFase Fase;
    } fasen[] = {
        {Utc(2024, 1, 4, 3, 30), MaanKwartaalFase::LaatstKwartier},
        {Utc(2024, 1, 11, 11, 57), MaanKwartaalFase::NieuweMaan},
        {Utc(2024, 1, 18, 3, 53), MaanKwartaalFase::EersteKwartier},
        {Utc(2024, 1, 25, 17, 54), MaanKwartaalFase::VolleMaan},
    };
    const auto gevonden = MaanFaseZoeker(Pool(), *logger_).Zoek(Utc(2024, 1, 1), Utc(2024, 2, 1));
    ASSERT_EQ(gevonden.size(), 4U);
    for (std::size_t i = 0; i < 4; ++i) {
        // The table rounds to the minute; the moment itself is within a second of the root.
        EXPECT_LE(SecondenVerschil(gevonden[i].Moment, fasen[i].Moment), 31.0) << gevonden[i].Moment;
        EXPECT_EQ(gevonden[i].Fase, fasen[i].Fase);
        EXPECT_NEAR(gevonden[i].MaanLon, Bibliotheek(SE_MOON, gevonden[i].Moment).first, 1e-9);
    }
}

TEST_F(StatiesIngressenFasen, MoonPhasesLieWithinASecondOfTheRoot)
{
    // Every quarter of three years far apart against the root of the phase found by
    // Newton steps on direct library calls, to a millisecond.
    for (const int jaar : {1911, 2024, 2093}) {
        const auto gevonden = MaanFaseZoeker(Pool(), *logger_).Zoek(Utc(jaar, 1, 1), Utc(jaar + 1, 1, 1));
        ASSERT_GE(gevonden.size(), 48U) << jaar;
        for (const MaanFaseGebeurtenis& g : gevonden) {
            const double doel = 90.0 * static_cast<int>(g.Fase);
            EXPECT_LE(SecondenVerschil(g.Moment, test::ExacteFaseWortel(g.Moment, doel)), 1.0) << g.Moment;
        }
    }
}

TEST_F(StatiesIngressenFasen, MoonPhaseSearchEdges)
{
    MaanFaseZoeker zoeker(Pool(), *logger_);
    EXPECT_TRUE(zoeker.Zoek(Utc(2024, 2, 1), Utc(2024, 1, 1)).empty());
    std::stop_source bron;
    bron.request_stop();
    EXPECT_THROW(zoeker.Zoek(Utc(2024, 1, 1), Utc(2024, 2, 1), bron.get_token()), GeannuleerdFout);
}

TEST_F(StatiesIngressenFasen, AMomentWithoutTheMoonFailsThePhaseSearch)
{
    // Without files the library takes the Moon from its analytical theory, which ends at
    // JD 2818000.5 (29 April 3003, 00:00 UT): every later moment has no Moon. The search over
    // March to June 3003 fails there, naming the Moon and a moment past that end, and does not
    // hand back the phases of March and April it found before it.
    EphemerisService ohneBestanden(test::LegeMap(), logger_);
    MaanFaseZoeker zoeker(ohneBestanden.Pool(), *logger_);
    try {
        const auto gevonden = zoeker.Zoek(Utc(3003, 3, 1), Utc(3003, 6, 1));
        ADD_FAILURE() << "the search returned " << gevonden.size() << " phases";
    } catch (const OntbrekendePuntenFout& e) {
        EXPECT_NE(std::find(e.Punten().begin(), e.Punten().end(), AstroPoint::Maan), e.Punten().end());
        ASSERT_TRUE(e.Moment().has_value());
        EXPECT_GE(*e.Moment(), Utc(3003, 4, 29));
        EXPECT_LE(*e.Moment(), Utc(3003, 4, 29, 6));
    }
    // Before the end the same search finds its phases.
    EXPECT_FALSE(zoeker.Zoek(Utc(3003, 3, 1), Utc(3003, 4, 1)).empty());
}

TEST_F(StatiesIngressenFasen, RetrogradeReentryGivesThreeIngresses)
{
    // Mercury 2024: enters Virgo in July, turns retrograde at 4° Virgo on Aug 5, falls
    // back into Leo and enters Virgo again in September.
    const std::vector<AstroPoint> mercurius = {AstroPoint::Mercurius};
    const auto gevonden = IngresZoeker(Pool(), *logger_).Zoek(mercurius, Utc(2024, 7, 15), Utc(2024, 9, 20));
    ASSERT_EQ(gevonden.size(), 3U);
    const Zodiac van[] = {Zodiac::Leeuw, Zodiac::Maagd, Zodiac::Leeuw};
    const Zodiac naar[] = {Zodiac::Maagd, Zodiac::Leeuw, Zodiac::Maagd};
    const bool retro[] = {false, true, false};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(gevonden[i].VanTeken, van[i]);
        EXPECT_EQ(gevonden[i].NaarTeken, naar[i]);
        EXPECT_EQ(gevonden[i].IsRetrograde, retro[i]);
        // Within a second of the crossing: Mercury moves under 2° a day.
        EXPECT_NEAR(Bibliotheek(SE_MERCURY, gevonden[i].Moment).first, 150.0, 2.0 / 86400.0);
    }
}

TEST_F(StatiesIngressenFasen, SiderealIngressFollowsTheSiderealLongitude)
{
    // The Sun's sidereal (Lahiri) ingress into Aries in 2024 falls in mid-April; with an
    // extra offset of 10° the boundary moves 10° earlier along the Sun's path.
    const std::vector<AstroPoint> zon = {AstroPoint::Zon};
    IngresZoeker zoeker(Pool(), *logger_);
    for (double offset : {0.0, 10.0}) {
        const auto gevonden = zoeker.Zoek(zon, Utc(2024, 3, 1), Utc(2024, 5, 1), {}, nullptr, -1,
                                          ZodiacSystem::Siderisch, Ayanamsa::Lahiri, offset);
        const auto it = std::find_if(gevonden.begin(), gevonden.end(),
                                     [](const IngresGebeurtenis& g) { return g.NaarTeken == Zodiac::Ram; });
        ASSERT_NE(it, gevonden.end()) << offset;
        const double siderisch = Bibliotheek(SE_SUN, it->Moment, 258 | SEFLG_SIDEREAL, SE_SIDM_LAHIRI).first;
        EXPECT_LT(test::HoekAfstand(siderisch + offset, 0.0), 1.0 / 86400.0 * 1.1) << offset;
    }
}

TEST_F(StatiesIngressenFasen, FailedSamplesAreSkippedNotReadAsAries)
{
    // Chiron's ephemeris ends at JD 3419437.5 (early 4650): every sample after it fails.
    // It stands in Leo (swetest -b1.1.4650 -pD: 138.7586), so a failed sample read as 0°
    // would report a Leo -> Aries ingress, and a house ingress into house 1.
    const std::vector<AstroPoint> chiron = {AstroPoint::Chiron};
    const auto ingressen = IngresZoeker(Pool(), *logger_).Zoek(chiron, Utc(4649, 11, 1), Utc(4650, 3, 1));
    EXPECT_TRUE(ingressen.empty());
    EXPECT_FALSE(logger_->Met("WARN", "swe_calc_ut mislukt voor Chiron").empty()); // the samples did fail

    std::vector<HuisCusp> cusps;
    for (int h = 1; h <= 12; ++h) cusps.push_back({h, 30.0 * (h - 1)});
    const auto huizen = HuisIngresZoeker(Pool(), *logger_).Zoek(chiron, cusps, Utc(4649, 11, 1), Utc(4650, 3, 1));
    EXPECT_TRUE(huizen.empty());
}

TEST_F(StatiesIngressenFasen, HouseIngressesOfTheSunThroughEqualHouses)
{
    // Houses of 30° from 0° Aries: the Sun's house ingresses are its sign ingresses, so
    // the first-house cusp is crossed at the March equinox (USNO: Mar 20 03:06 UT).
    std::vector<HuisCusp> cusps;
    for (int h = 1; h <= 12; ++h) cusps.push_back({h, 30.0 * (h - 1)});
    const std::vector<AstroPoint> zon = {AstroPoint::Zon};
    const auto gevonden = HuisIngresZoeker(Pool(), *logger_).Zoek(zon, cusps, Utc(2024, 3, 1), Utc(2024, 4, 1));
    ASSERT_EQ(gevonden.size(), 1U);
    EXPECT_EQ(gevonden[0].VanHuis, 12);
    EXPECT_EQ(gevonden[0].NaarHuis, 1);
    EXPECT_EQ(gevonden[0].CuspLongitude, 0.0);
    EXPECT_FALSE(gevonden[0].IsRetrograde);
    EXPECT_LE(SecondenVerschil(gevonden[0].Moment, Utc(2024, 3, 20, 3, 6)), 60.0);
}

TEST_F(StatiesIngressenFasen, SiderealHouseIngressFollowsTheSiderealLongitude)
{
    // The same houses in the sidereal zodiac (Lahiri): the first-house cusp is crossed when
    // the Sun's sidereal longitude reaches 0°, 13 April 2024 between 15:34:00 UT (359.99973°)
    // and 15:34:30 UT (0.00007°) by swetest -sid1; tropically it then stands at 24.19°.
    std::vector<HuisCusp> cusps;
    for (int h = 1; h <= 12; ++h) cusps.push_back({h, 30.0 * (h - 1)});
    const std::vector<AstroPoint> zon = {AstroPoint::Zon};
    const auto gevonden = HuisIngresZoeker(Pool(), *logger_)
                              .Zoek(zon, cusps, Utc(2024, 4, 1), Utc(2024, 5, 1), {}, nullptr, -1,
                                    ZodiacSystem::Siderisch, Ayanamsa::Lahiri, 0.0);
    ASSERT_EQ(gevonden.size(), 1U);
    EXPECT_EQ(gevonden[0].VanHuis, 12);
    EXPECT_EQ(gevonden[0].NaarHuis, 1);
    EXPECT_LE(SecondenVerschil(gevonden[0].Moment, Utc(2024, 4, 13, 15, 34) + TimeSpan::FromSeconds(15)), 30.0);
}

TEST_F(StatiesIngressenFasen, HouseIngressStepFollowsTheSmallestHouse)
{
    // x = smallest house × 0.5 / (0.62°/h Moon, 0.12°/h others), then clamped.
    EXPECT_EQ(HuisIngresZoeker::Stap(AstroPoint::Zon, 5.0), TimeSpan::FromHours(6));                // 20.8 h
    EXPECT_EQ(HuisIngresZoeker::Stap(AstroPoint::Maan, 5.0), TimeSpan::FromHours(1));               // 4.03 h
    EXPECT_EQ(HuisIngresZoeker::Stap(AstroPoint::Mars, 0.1), TimeSpan::FromHours(1));               // 0.42 h
    EXPECT_EQ(HuisIngresZoeker::Stap(AstroPoint::Maan, 0.1), TimeSpan::FromHours(0.25));            // 0.08 h
    EXPECT_EQ(HuisIngresZoeker::Stap(AstroPoint::Zon, 1.0), TimeSpan::FromHours(1.0 * 0.5 / 0.12)); // 4.17 h

    const std::vector<HuisCusp> cusps = {{1, 350}, {2, 20}, {3, 25}, {4, 90}};
    EXPECT_DOUBLE_EQ(HuisIngresZoeker::KleinsteHuis(cusps), 5.0);
    EXPECT_DOUBLE_EQ(HuisIngresZoeker::KleinsteHuis(std::vector<HuisCusp>{{1, 10}, {2, 10}}), 360.0);
}

TEST_F(StatiesIngressenFasen, EmptyCuspsAndReversedPeriods)
{
    const std::vector<AstroPoint> lichamen = {AstroPoint::Zon, AstroPoint::Mars};
    int rapporten = 0;
    std::mutex slot;
    const auto tel = [&](const TransitVoortgang&) {
        std::lock_guard l(slot);
        ++rapporten;
    };
    EXPECT_TRUE(
        HuisIngresZoeker(Pool(), *logger_).Zoek(lichamen, {}, Utc(2024, 1, 1), Utc(2025, 1, 1), {}, tel).empty());
    EXPECT_EQ(rapporten, 0);

    // van after naar: nothing found, one report per body.
    EXPECT_TRUE(StatieZoeker(Pool(), *logger_).Zoek(lichamen, Utc(2025, 1, 1), Utc(2024, 1, 1), {}, tel).empty());
    EXPECT_EQ(rapporten, 2);
    EXPECT_TRUE(IngresZoeker(Pool(), *logger_).Zoek(lichamen, Utc(2025, 1, 1), Utc(2024, 1, 1), {}, tel).empty());
    EXPECT_EQ(rapporten, 4);
}

TEST_F(StatiesIngressenFasen, ParallelAndSequentialRunsAgree)
{
    // Unmapped points (Vertex, an angle) are left out before the work is counted.
    const std::vector<AstroPoint> lichamen = {AstroPoint::Zon,    AstroPoint::Maan,     AstroPoint::Mercurius,
                                              AstroPoint::Venus,  AstroPoint::Mars,     AstroPoint::Jupiter,
                                              AstroPoint::Vertex, AstroPoint::Saturnus, AstroPoint::Ascendant};
    int totaal = 0;
    std::mutex slot;
    const auto tel = [&](const TransitVoortgang& v) {
        std::lock_guard l(slot);
        totaal = v.Totaal;
    };
    IngresZoeker zoeker(Pool(), *logger_);
    const auto een = zoeker.Zoek(lichamen, Utc(2024, 1, 1), Utc(2024, 7, 1), {}, tel, 1);
    const auto alle = zoeker.Zoek(lichamen, Utc(2024, 1, 1), Utc(2024, 7, 1), {}, nullptr, -1);
    EXPECT_EQ(totaal, 7);
    EXPECT_EQ(een, alle);
    EXPECT_GT(een.size(), 80U); // the Moon alone changes sign about 80 times in half a year
    EXPECT_THROW(zoeker.Zoek(lichamen, Utc(2024, 1, 1), Utc(2024, 7, 1), {}, nullptr, 0), ArgumentBuitenBereikFout);
}

TEST_F(StatiesIngressenFasen, CancelledStationSearchFails)
{
    std::stop_source bron;
    bron.request_stop();
    const std::vector<AstroPoint> lichamen = {AstroPoint::Mercurius, AstroPoint::Venus};
    EXPECT_THROW(StatieZoeker(Pool(), *logger_).Zoek(lichamen, Utc(2024, 1, 1), Utc(2034, 1, 1), bron.get_token()),
                 GeannuleerdFout);
}

} // namespace
} // namespace vdv
