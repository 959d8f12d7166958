// Composite and Davison charts. The midpoint rules, the ring rebuilding of crossed cusp
// midpoints and the aspect filters are checked on hand-made positions with the expected
// values worked out in the comments; the Davison chart of two real births is checked
// against swetest at the moment and place it stands for.
#include "services/composiet/ComposietCalculator.h"

#include "core/utilities/HoekWiskunde.h"
#include "services/aspects/AspectEngine.h"
#include "services/chart/NepEfemeride.h"
#include "services/chart/TestKaart.h"
#include "services/ephemeris/EfemerideTestOmgeving.h"
#include "services/ephemeris/SwetestUitvoer.h"
#include "support/TestPlatform.h"
#include "support/TijdelijkeMap.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <numbers>

namespace vdv {
namespace {

using test::HoekAfstand;
using test::Kaart;

// Fixed answers per moment; safe for the calculator's concurrent requests.
// Counts the position and house requests per moment.
class PerMomentEfemeride : public test::NepEfemeride {
public:
    std::map<std::int64_t, std::vector<PuntPositie>> Posities;
    std::map<std::int64_t, HuizenResultaat> Huizen;

    std::vector<PuntPositie> CalculatePositions(const DateTimeOffset& t, std::span<const AstroPoint>, ZodiacSystem,
                                                Ayanamsa, double, std::stop_token) override
    {
        Tel(t);
        return Posities.at(t.UtcTicks());
    }
    HuizenResultaat CalculateHouses(const DateTimeOffset& t, const GeoLocation&, HouseSystem, ZodiacSystem, Ayanamsa,
                                    double, std::stop_token) override
    {
        Tel(t);
        return Huizen.at(t.UtcTicks());
    }
    int Gevraagd(const DateTimeOffset& t) const
    {
        std::lock_guard slot(mutex_);
        const auto g = gevraagd_.find(t.UtcTicks());
        return g == gevraagd_.end() ? 0 : g->second;
    }

private:
    void Tel(const DateTimeOffset& t)
    {
        std::lock_guard slot(mutex_);
        ++gevraagd_[t.UtcTicks()];
    }
    mutable std::mutex mutex_;
    std::map<std::int64_t, int> gevraagd_;
};

std::vector<HuisCusp> Cusps(std::initializer_list<double> lengtes)
{
    std::vector<HuisCusp> c;
    int h = 1;
    for (double l : lengtes) c.push_back({h++, l});
    return c;
}

struct Opzet {
    test::TijdelijkeMap Map;
    std::shared_ptr<test::TestPlatform> Platform = std::make_shared<test::TestPlatform>(Map.Pad());
    std::shared_ptr<AppSettingsService> Instellingen = std::make_shared<AppSettingsService>(Platform);
    std::shared_ptr<PerMomentEfemeride> Ephemeris = std::make_shared<PerMomentEfemeride>();
    ComposietCalculator Calculator{Ephemeris, std::make_shared<AspectEngine>(), Instellingen};

    const DateTimeOffset T1 = DateTimeOffset(2000, 1, 1, 12, 0, 0, TimeSpan::Zero());
    const DateTimeOffset T2 = DateTimeOffset(2000, 1, 3, 12, 0, 1, TimeSpan::Zero());
    Radix K1 = Kaart(T1, 52.0, 4.0);
    Radix K2 = Kaart(T2, -10.0, 170.0);

    void Zet(const DateTimeOffset& t, std::vector<PuntPositie> p, double asc = 0.0, double mc = 270.0)
    {
        Ephemeris->Posities[t.UtcTicks()] = std::move(p);
        // Set in place: this fixture only ever sets these fields of a moment's houses.
        HuizenResultaat& h = Ephemeris->Huizen[t.UtcTicks()];
        h.Huizen = test::TwaalfCusps(asc);
        h.Asc = asc;
        h.Mc = mc;
        h.Vertex = std::fmod(asc + 200.0, 360.0);
        h.Armc = mc;
    }
};

const PuntPositie& Punt(const ComposietResultaat& r, AstroPoint p)
{
    for (const PuntPositie& x : r.ResultPosities)
        if (x.Punt == p) return x;
    throw std::runtime_error("punt ontbreekt");
}

TEST(ComposietCalculatorTest, MidpointsSpeedsAndTheHarmonic)
{
    Opzet o;
    // Suns exactly opposite (10 and 190): the midpoint 90 after the smaller, 100. Moon at
    // 350 and 30: the shorter arc gives 10. Mercury retrograde in one chart only: speeds
    // -0.5 and +0.3 average -0.1, shown as +0.1 (retrograde only when both are).
    o.Zet(o.T1,
          {{AstroPoint::Zon, 10.0, 1.0, 0.98, 1.0},
           {AstroPoint::Maan, 350.0, 0.0, 0.002, 13.0},
           {AstroPoint::Mercurius, 50.0, 0.0, 1.0, -0.5},
           {AstroPoint::Mars, 80.0, 0.0, 1.5, -0.2}},
          20.0);
    o.Zet(o.T2,
          {{AstroPoint::Zon, 190.0, -3.0, 1.02, 1.0},
           {AstroPoint::Maan, 30.0, 0.0, 0.002, 12.0},
           {AstroPoint::Mercurius, 60.0, 0.0, 1.0, 0.3},
           {AstroPoint::Mars, 100.0, 0.0, 1.5, -0.4}},
          80.0);
    ComposietBerekenOpties opties;
    const ComposietResultaat r = o.Calculator.Bereken(o.K1, o.K2, opties);
    EXPECT_DOUBLE_EQ(Punt(r, AstroPoint::Zon).Longitude, 100.0);
    EXPECT_DOUBLE_EQ(Punt(r, AstroPoint::Zon).Latitude, -1.0); // plain mean
    EXPECT_DOUBLE_EQ(Punt(r, AstroPoint::Zon).Distance, 1.0);
    EXPECT_DOUBLE_EQ(Punt(r, AstroPoint::Maan).Longitude, 10.0);
    EXPECT_NEAR(Punt(r, AstroPoint::Mercurius).Speed, 0.1, 1e-12);
    EXPECT_NEAR(Punt(r, AstroPoint::Mars).Speed, -0.3, 1e-12);
    EXPECT_EQ(r.HarmonischeFactorGebruikt, 1);
    // The moment halfway: two days and one second apart gives one day and half a second.
    EXPECT_EQ(r.TijdBerekend.UtcTicks() - o.T1.UtcTicks(), (2 * 86400LL + 1) * 10'000'000LL / 2);
    EXPECT_DOUBLE_EQ(r.LatBerekend, 21.0);
    EXPECT_DOUBLE_EQ(r.LonBerekend, 87.0);
    // The Ascendants 20 and 80 give 50, and its opposite is the Descendant.
    EXPECT_DOUBLE_EQ(r.ResultAsc, 50.0);
    EXPECT_DOUBLE_EQ(Punt(r, AstroPoint::Descendant).Longitude, 230.0);

    // Factor 5: the Sun's 100 becomes 500 mod 360 = 140; the angles are not multiplied.
    for (int factor : {0, 1}) {
        opties.HarmonischeFactor = factor;
        const auto zonder = o.Calculator.Bereken(o.K1, o.K2, opties);
        EXPECT_DOUBLE_EQ(Punt(zonder, AstroPoint::Zon).Longitude, 100.0);
        EXPECT_EQ(zonder.HarmonischeFactorGebruikt, 1);
    }
    opties.HarmonischeFactor = 5;
    const auto harmonisch = o.Calculator.Bereken(o.K1, o.K2, opties);
    EXPECT_DOUBLE_EQ(Punt(harmonisch, AstroPoint::Zon).Longitude, 140.0);
    EXPECT_DOUBLE_EQ(harmonisch.ResultAsc, 50.0);
    EXPECT_EQ(harmonisch.HarmonischeFactorGebruikt, 5);
}

TEST(ComposietCalculatorTest, CrossedCuspMidpointsAreRebuiltAroundTheCloserAngle)
{
    const auto c1 = Cusps({0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330});
    // Every cusp of chart 2 lies 170 further on except the first, 185: the shorter-arc
    // midpoint of house 1 jumps to the other side (272.5) while the others go on from
    // 115 (mid of 30 and 200): the plain midpoints go round twice.
    const auto c2 = Cusps({185, 200, 230, 260, 290, 320, 355, 20, 50, 80, 110, 140});
    // The Ascendants 0 and 185 are 175 apart, the Midheavens 270 and 80 only 170: the ring
    // is rebuilt around house 10. D = mid(270, 80) = 355; cusp n = D + the mean of each
    // chart's distance from its own tenth cusp. House 1: (90 + 105) / 2 + 355 = 92.5;
    // house 7: (270 + 275) / 2 + 355 = 627.5 = 267.5. The MC is D; the Ascendant D plus
    // the mean distance MC to Asc, 355 + (90 + 105) / 2 = 92.5.
    const auto r = ComposietCalculator::BerekenCuspMiddelpuntenMetRingherstel(c1, c2, HouseSystem::Placidus, 0.0, 185.0,
                                                                              270.0, 80.0);
    ASSERT_EQ(r.Huizen.size(), 12u);
    EXPECT_DOUBLE_EQ(r.Huizen[0].Longitude, 92.5);
    EXPECT_DOUBLE_EQ(r.Huizen[1].Longitude, 115.0);
    EXPECT_DOUBLE_EQ(r.Huizen[6].Longitude, 267.5);
    EXPECT_DOUBLE_EQ(r.Huizen[9].Longitude, 355.0);
    EXPECT_DOUBLE_EQ(r.Mc, 355.0);
    EXPECT_DOUBLE_EQ(r.Asc, 92.5);

    // The same cusps with Midheavens 180 apart (270 and 90): rebuilt around house 1. D =
    // mid(0, 185) = 272.5; house 1 is D, house 10: (270 + 255) / 2 + 272.5 = 535 = 175.
    const auto r1 = ComposietCalculator::BerekenCuspMiddelpuntenMetRingherstel(c1, c2, HouseSystem::Placidus, 0.0,
                                                                               185.0, 270.0, 90.0);
    EXPECT_DOUBLE_EQ(r1.Huizen[0].Longitude, 272.5);
    EXPECT_DOUBLE_EQ(r1.Huizen[9].Longitude, 175.0);
    EXPECT_DOUBLE_EQ(r1.Asc, 272.5);

    // Midpoints that already go once around stay; whole-sign houses start at the sign of
    // the Ascendant midpoint (mid(20, 80) = 50: Taurus, 30).
    const auto c3 = Cusps({10, 40, 70, 100, 130, 160, 190, 220, 250, 280, 310, 340});
    const auto gewoon = ComposietCalculator::BerekenCuspMiddelpuntenMetRingherstel(c1, c3, HouseSystem::Placidus, 0.0,
                                                                                   10.0, 270.0, 280.0);
    EXPECT_DOUBLE_EQ(gewoon.Huizen[0].Longitude, 5.0);
    EXPECT_DOUBLE_EQ(gewoon.Huizen[11].Longitude, 335.0);
    const auto heel = ComposietCalculator::BerekenCuspMiddelpuntenMetRingherstel(c1, c2, HouseSystem::WholeSign, 20.0,
                                                                                 80.0, 270.0, 350.0);
    EXPECT_DOUBLE_EQ(heel.Huizen[0].Longitude, 30.0);
    EXPECT_DOUBLE_EQ(heel.Huizen[11].Longitude, 0.0);

    EXPECT_FALSE(ComposietCalculator::IsHuisverdeling(std::vector<double>{0, 30, 60}));
}

TEST(ComposietCalculatorTest, OnlyMajorAspectsDropsMinorOnesBetweenChartsNotWithinTheComposite)
{
    Opzet o;
    // Sun 0 and Moon 45 in both charts: a semi-square within every chart and across them.
    o.Zet(o.T1, {{AstroPoint::Zon, 0.0, 0, 1, 1}, {AstroPoint::Maan, 45.0, 0, 1, 13}});
    o.Zet(o.T2, {{AstroPoint::Zon, 0.0, 0, 1, 1}, {AstroPoint::Maan, 45.0, 0, 1, 13}});
    ComposietBerekenOpties opties;
    opties.AlleenMajeureAspecten = true;
    const auto r = o.Calculator.Bereken(o.K1, o.K2, opties);
    const auto heeft = [](const Lijst<Aspect>& lijst, AspectType type) {
        return std::any_of(lijst.begin(), lijst.end(), [&](const Aspect& a) {
            return a.Type == type && a.PuntA != a.PuntB && (a.PuntA == AstroPoint::Zon || a.PuntB == AstroPoint::Zon);
        });
    };
    EXPECT_TRUE(heeft(r.Aspecten.ResultAspecten, AspectType::SemiKwadrant));
    EXPECT_FALSE(heeft(r.Aspecten.SynastrieAspecten, AspectType::SemiKwadrant));
    EXPECT_FALSE(heeft(r.Aspecten.SynastrieP1Composiet, AspectType::SemiKwadrant));
    EXPECT_FALSE(heeft(r.Aspecten.SynastrieP2Composiet, AspectType::SemiKwadrant));
    EXPECT_TRUE(heeft(r.Aspecten.SynastrieAspecten, AspectType::Conjunctie));

    opties.AlleenMajeureAspecten = false;
    EXPECT_TRUE(heeft(o.Calculator.Bereken(o.K1, o.K2, opties).Aspecten.SynastrieAspecten, AspectType::SemiKwadrant));

    // Orbs at 50 percent: the composite's own table halved (conjunction 7 becomes 3.5).
    opties.OrbReductie = 50;
    EXPECT_DOUBLE_EQ(ComposietCalculator::AdjustedOrbs(opties).at(AspectType::Conjunctie), 3.5);
    opties.IsDavison = true;
    EXPECT_DOUBLE_EQ(ComposietCalculator::AdjustedOrbs(opties).at(AspectType::Conjunctie), 4.0);
}

TEST(ComposietCalculatorTest, AnglesAndVertexAreTheChartsOwnAndLotsFollowDayAndNight)
{
    // A night chart: the Sun at 100 lies below the horizon of an Ascendant at 0 ((100 - 0)
    // mod 360 is neither 0 nor above 180). With the reversal Pars Fortunae is Asc + Sun -
    // Moon = 0 + 100 - 40 = 60, without it Asc + Moon - Sun = 300.
    const std::vector<PuntPositie> in{{AstroPoint::Zon, 100.0, 0, 1, 1},
                                      {AstroPoint::Maan, 40.0, 0, 1, 13},
                                      {AstroPoint::Ascendant, 77.0, 0, 0, 0.5},
                                      {AstroPoint::ParsFortunae, 5.0, 0, 0, 0}};
    const auto met = ComposietCalculator::CorrigeerHoekpuntenEnPars(in, true, true, 0.0, 270.0, 200.0, std::nullopt);
    const auto zonder =
        ComposietCalculator::CorrigeerHoekpuntenEnPars(in, true, false, 0.0, 270.0, 200.0, std::nullopt);
    const auto geen = ComposietCalculator::CorrigeerHoekpuntenEnPars(in, false, true, 0.0, 270.0, 200.0, std::nullopt);
    const auto waarde = [](const std::vector<PuntPositie>& l, AstroPoint p) {
        for (const auto& x : l)
            if (x.Punt == p) return x;
        throw std::runtime_error("ontbreekt");
    };
    EXPECT_DOUBLE_EQ(waarde(met, AstroPoint::ParsFortunae).Longitude, 60.0);
    EXPECT_DOUBLE_EQ(waarde(met, AstroPoint::NachtPars).Longitude, 300.0);
    EXPECT_DOUBLE_EQ(waarde(zonder, AstroPoint::ParsFortunae).Longitude, 300.0);
    EXPECT_DOUBLE_EQ(waarde(geen, AstroPoint::ParsFortunae).Longitude, 5.0); // the averaged lot stays
    // The Ascendant keeps its place in the list and its speed; the others are appended in order.
    EXPECT_EQ(met[2].Punt, AstroPoint::Ascendant);
    EXPECT_DOUBLE_EQ(met[2].Longitude, 0.0);
    EXPECT_DOUBLE_EQ(met[2].Speed, 0.5);
    EXPECT_DOUBLE_EQ(waarde(met, AstroPoint::AntiVertex).Longitude, 20.0);
    EXPECT_EQ(geen.size(), 4u + 5u);
}

TEST(ComposietCalculatorTest, DavisonPlaceByWeightAndLongitudeAcrossTheDateLine)
{
    Opzet o;
    struct Geval {
        double Gewicht;
        double Lat1, Lon1, Lat2, Lon2;
        double Lat, Lon; // worked out by hand
    };
    // 0.25 of (0, 0) and 0.75 of (40, 20): 30 N, 15 E. Halfway between 170 E and 170 W
    // lies 180, not 0.
    for (const Geval g : {Geval{0.25, 0, 0, 40, 20, 30, 15}, Geval{0.5, 10, 170, 20, -170, 15, 180},
                          Geval{1.0, 52, 4, -33, 151, 52, 4}}) {
        o.K1 = Kaart(o.T1, g.Lat1, g.Lon1);
        o.K2 = Kaart(o.T2, g.Lat2, g.Lon2);
        o.K1.Hoogte = 100.0;
        const auto t = o.T1.UtcTicks() * g.Gewicht + o.T2.UtcTicks() * (1.0 - g.Gewicht);
        const DateTimeOffset moment(DateTime::FromTicks(static_cast<std::int64_t>(t), DateTimeKind::Utc),
                                    TimeSpan::Zero());
        o.Zet(o.T1, {{AstroPoint::Zon, 1.0, 0, 1, 1}});
        o.Zet(o.T2, {{AstroPoint::Zon, 2.0, 0, 1, 1}});
        o.Zet(moment, {{AstroPoint::Zon, 3.0, 0, 1, 1}}, 33.0);
        ComposietBerekenOpties opties;
        opties.IsDavison = true;
        opties.GewichtP1 = g.Gewicht;
        const auto r = o.Calculator.Bereken(o.K1, o.K2, opties);
        EXPECT_NEAR(r.LatBerekend, g.Lat, 1e-12);
        EXPECT_NEAR(r.LonBerekend, g.Lon, 1e-12);
        EXPECT_NEAR(r.HgtBerekend, 100.0 * g.Gewicht, 1e-12);
        EXPECT_DOUBLE_EQ(Punt(r, AstroPoint::Zon).Longitude, 3.0); // the chart of the Davison moment itself
        EXPECT_DOUBLE_EQ(r.ResultAsc, 33.0);
        EXPECT_EQ(r.HarmonischeFactorGebruikt, 1);
    }
}

TEST(ComposietCalculatorTest, KeptSourceChartsAreReusedOnlyForTheSameChartHouseSystemAndZodiac)
{
    Opzet o;
    o.Zet(o.T1, {{AstroPoint::Zon, 10.0, 0, 1, 1}, {AstroPoint::Maan, 350.0, 0, 1, 13}}, 20.0);
    o.Zet(o.T2, {{AstroPoint::Zon, 190.0, 0, 1, 1}, {AstroPoint::Maan, 30.0, 0, 1, 12}}, 80.0);
    // Each computation of a chart asks once for its positions and once for its houses.
    const auto gevraagd = [&] { return std::pair{o.Ephemeris->Gevraagd(o.T1), o.Ephemeris->Gevraagd(o.T2)}; };
    ComposietBronnen bronnen;
    ComposietBerekenOpties opties;
    o.Calculator.BerekenMetBronnen(o.K1, o.K2, opties, bronnen);
    EXPECT_EQ(gevraagd(), std::pair(2, 2));

    // Another harmonic reuses both: the Suns' midpoint 100 times 2 is 200, as without them.
    opties.HarmonischeFactor = 2;
    const ComposietResultaat h2 = o.Calculator.BerekenMetBronnen(o.K1, o.K2, opties, bronnen);
    EXPECT_EQ(gevraagd(), std::pair(2, 2));
    EXPECT_DOUBLE_EQ(Punt(h2, AstroPoint::Zon).Longitude, 200.0);
    EXPECT_EQ(h2.ResultPosities.Vector(), o.Calculator.Bereken(o.K1, o.K2, opties).ResultPosities.Vector());
    EXPECT_EQ(gevraagd(), std::pair(4, 4)); // the plain computation keeps nothing

    // The second chart moved: only it is computed anew.
    o.K2.Latitude = 11.0;
    o.Calculator.BerekenMetBronnen(o.K1, o.K2, opties, bronnen);
    EXPECT_EQ(gevraagd(), std::pair(4, 6));
    // Another house system, and then another zodiac in the settings: both anew, each time.
    opties.HouseSystem = HouseSystem::Koch;
    o.Calculator.BerekenMetBronnen(o.K1, o.K2, opties, bronnen);
    EXPECT_EQ(gevraagd(), std::pair(6, 8));
    o.Instellingen->WerkBij([](AppSettings& s) { s.ZodiacSysteem = ZodiacSystem::Siderisch; });
    o.Calculator.BerekenMetBronnen(o.K1, o.K2, opties, bronnen);
    EXPECT_EQ(gevraagd(), std::pair(8, 10));

    // A Davison chart of the same pair computes only its own moment.
    const auto t = o.T1.UtcTicks() * 0.5 + o.T2.UtcTicks() * 0.5;
    const DateTimeOffset midden(DateTime::FromTicks(static_cast<std::int64_t>(t), DateTimeKind::Utc), TimeSpan::Zero());
    o.Zet(midden, {{AstroPoint::Zon, 100.0, 0, 1, 1}}, 33.0);
    opties.IsDavison = true;
    const ComposietResultaat d = o.Calculator.BerekenMetBronnen(o.K1, o.K2, opties, bronnen);
    EXPECT_EQ(gevraagd(), std::pair(8, 10));
    EXPECT_EQ(o.Ephemeris->Gevraagd(midden), 2);
    EXPECT_DOUBLE_EQ(d.ResultAsc, 33.0);
}

// Great-circle distance in degrees (haversine), independent of the code's vector sum.
double Afstand(double lat1, double lon1, double lat2, double lon2)
{
    const double r = std::numbers::pi / 180.0;
    const double a = std::pow(std::sin((lat2 - lat1) * r / 2), 2) +
                     std::cos(lat1 * r) * std::cos(lat2 * r) * std::pow(std::sin((lon2 - lon1) * r / 2), 2);
    return 2 * std::asin(std::sqrt(a)) / r;
}

class DavisonSwetest : public test::EfemerideTest {};

TEST_F(DavisonSwetest, TheDavisonChartIsTheSkyAtTheMidpointInTimeAndSpace)
{
    if (!test::SwetestAanwezig()) GTEST_SKIP() << "swetest ontbreekt";
    test::TijdelijkeMap map;
    auto platform = std::make_shared<test::TestPlatform>(map.Pad());
    auto ephemeris = std::make_shared<EphemerisService>(test::ProgrammaEphe, logger_);
    ComposietCalculator calculator(ephemeris, std::make_shared<AspectEngine>(),
                                   std::make_shared<AppSettingsService>(platform));

    // Amsterdam, 10 May 1980 12:00 UTC (unix 326808000), and New York, 20 November 1985
    // 06:30 UTC (unix 501316200); halfway is unix 414062100, 14 February 1983 09:15 UTC
    // (GNU date).
    const Radix k1 = Kaart(DateTimeOffset(1980, 5, 10, 14, 0, 0, TimeSpan::FromHours(2)), 52.3676, 4.9041);
    const Radix k2 = Kaart(DateTimeOffset(1985, 11, 20, 1, 30, 0, TimeSpan::FromHours(-5)), 40.7128, -74.0060);
    ComposietBerekenOpties opties;
    opties.IsDavison = true;
    opties.GebruikGrootCirkelMiddelpunt = true;
    const auto r = calculator.Bereken(k1, k2, opties);

    EXPECT_EQ(r.TijdBerekend.ToUnixTimeSeconds(), 414062100);
    EXPECT_EQ(r.TijdBerekend.Offset(), TimeSpan::Zero());
    // The place on the great circle: as far from Amsterdam as from New York, and on the
    // way between them.
    const double d1 = Afstand(r.LatBerekend, r.LonBerekend, k1.Latitude, k1.Longitude);
    const double d2 = Afstand(r.LatBerekend, r.LonBerekend, k2.Latitude, k2.Longitude);
    EXPECT_NEAR(d1, d2, 1e-9);
    EXPECT_NEAR(d1 + d2, Afstand(k1.Latitude, k1.Longitude, k2.Latitude, k2.Longitude), 1e-9);

    char jd[64];
    std::snprintf(jd, sizeof jd, "-bj%.10f -ut", HoekWiskunde::NaarJulianDag(r.TijdBerekend));
    char huis[96];
    std::snprintf(huis, sizeof huis, " -house%.10f,%.10f,P", r.LonBerekend, r.LatBerekend);
    const auto rijen = test::Swetest(std::string(jd) + " -p0123456789 -fPl" + huis);
    ASSERT_GE(rijen.size(), 10u + 12u + 2u);
    const AstroPoint planeten[] = {AstroPoint::Zon,      AstroPoint::Maan,    AstroPoint::Mercurius, AstroPoint::Venus,
                                   AstroPoint::Mars,     AstroPoint::Jupiter, AstroPoint::Saturnus,  AstroPoint::Uranus,
                                   AstroPoint::Neptunus, AstroPoint::Pluto};
    for (std::size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(rijen[i].at(0));
        EXPECT_NEAR(HoekAfstand(Punt(r, planeten[i]).Longitude, std::stod(rijen[i].at(1))), 0.0, 2e-7);
    }
    for (std::size_t h = 0; h < 12; ++h)
        EXPECT_NEAR(HoekAfstand(r.ResultHuizen[h].Longitude, std::stod(rijen[10 + h].at(1))), 0.0, 2e-7) << h + 1;
    EXPECT_NEAR(HoekAfstand(r.ResultAsc, std::stod(rijen[22].at(1))), 0.0, 2e-7);
    EXPECT_NEAR(HoekAfstand(r.ResultMc, std::stod(rijen[23].at(1))), 0.0, 2e-7);
    EXPECT_NEAR(HoekAfstand(Punt(r, AstroPoint::Ascendant).Longitude, r.ResultAsc), 0.0, 1e-12);
    EXPECT_FALSE(r.DavisonDatumTijd.empty());
    EXPECT_NE(r.DavisonLocatie.find("N, "), std::string::npos);
}

} // namespace
} // namespace vdv
