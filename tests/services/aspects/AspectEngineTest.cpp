// The aspect engine on a small chart worked out by hand: which pairs aspect, with what
// orb, applying or separating from the speeds, in weight order; the angles, orb factors
// and resolvers; mirror-point contacts and synastry.
#include "services/aspects/AspectEngine.h"

#include "core/calculation/PointCatalog.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <utility>
#include <vector>

namespace vdv {
namespace {

PuntPositie P(AstroPoint punt, double lengte, double snelheid = 0.0)
{
    return PuntPositie{punt, lengte, 0.0, 1.0, snelheid};
}

AspectConfiguration ZonderHoeken()
{
    AspectConfiguration c; // conjunction, opposition 8; trine, square 7; sextile 5; quincunx 3
    c.IncludeAscMc = false;
    return c;
}

struct Verwacht {
    AstroPoint A, B;
    AspectType Type;
    double Orb;
    bool Applicerend;
};

void Vergelijk(const std::vector<Aspect>& aspecten, const std::vector<Verwacht>& verwacht)
{
    ASSERT_EQ(aspecten.size(), verwacht.size());
    for (std::size_t i = 0; i < verwacht.size(); ++i) {
        SCOPED_TRACE(std::to_string(i) + ": " + aspecten[i].ToString());
        EXPECT_EQ(aspecten[i].PuntA, verwacht[i].A);
        EXPECT_EQ(aspecten[i].PuntB, verwacht[i].B);
        EXPECT_EQ(aspecten[i].Type, verwacht[i].Type);
        EXPECT_NEAR(aspecten[i].Orb, verwacht[i].Orb, 1e-9);
        EXPECT_EQ(aspecten[i].IsApplying, verwacht[i].Applicerend);
    }
}

// Sun 15 (1/day), Moon 135.5 (13), Mercury 20 (1.5), Venus 75 (1.2), Mars 200 (0.6).
const std::vector<PuntPositie> Kaart = {P(AstroPoint::Zon, 15.0, 1.0), P(AstroPoint::Maan, 135.5, 13.0),
                                        P(AstroPoint::Mercurius, 20.0, 1.5), P(AstroPoint::Venus, 75.0, 1.2),
                                        P(AstroPoint::Mars, 200.0, 0.6)};

TEST(AspectEngine, AHandCheckedChart)
{
    AspectEngine engine;
    // Worked out pair by pair (separation, nearest enabled type, orb; applying when the
    // separation moves towards the exact angle):
    //   Sun-Venus     60    sextile  0    exact and widening: counted as applying
    //   Mercury-Mars 180    opposition 0  exact (an opposition can only narrow)
    //   Sun-Moon   120.5    trine  0.5    the faster Moon ahead pulls away: separating
    //   Moon-Venus  60.5    sextile 0.5   the faster Moon ahead pulls away: separating
    //   Moon-Mercury 115.5  trine  4.5    the faster Moon ahead widens it to 120: applying
    //   Moon-Mars    64.5   sextile 4.5   the Moon behind Mars closes to 60: applying
    //   Sun-Mercury    5    conjunction 5 the faster Mercury ahead pulls away: separating
    //   Sun-Mars     175    opposition 5  the Sun gains on Mars, towards 180: applying
    //   Mercury-Venus 55    sextile 5     Mercury gains on Venus, away from 60: separating
    //   Venus-Mars   125    trine  5      Venus gains on Mars, towards 120: applying
    // No weights: the smaller orb first, then PuntA and PuntB by number.
    Vergelijk(engine.CalculateAspects(Kaart, {}, 0.0, 0.0, ZonderHoeken()),
              {{AstroPoint::Zon, AstroPoint::Venus, AspectType::Sextiel, 0.0, true},
               {AstroPoint::Mercurius, AstroPoint::Mars, AspectType::Oppositie, 0.0, true},
               {AstroPoint::Zon, AstroPoint::Maan, AspectType::Trigon, 0.5, false},
               {AstroPoint::Maan, AstroPoint::Venus, AspectType::Sextiel, 0.5, false},
               {AstroPoint::Maan, AstroPoint::Mercurius, AspectType::Trigon, 4.5, true},
               {AstroPoint::Maan, AstroPoint::Mars, AspectType::Sextiel, 4.5, true},
               {AstroPoint::Zon, AstroPoint::Mercurius, AspectType::Conjunctie, 5.0, false},
               {AstroPoint::Zon, AstroPoint::Mars, AspectType::Oppositie, 5.0, true},
               {AstroPoint::Mercurius, AstroPoint::Venus, AspectType::Sextiel, 5.0, false},
               {AstroPoint::Venus, AstroPoint::Mars, AspectType::Trigon, 5.0, true}});
}

TEST(AspectEngine, WeightsOrderBeforeOrbs)
{
    AspectEngine engine;
    AspectConfiguration c = ZonderHoeken();
    c.PuntInvloed[AstroPoint::Mars] = 2.0;
    // Weight (influence A + B + 1) x (1 - orb / 8): Mercury-Mars 3, Moon-Mars 3 x 0.4375,
    // Sun-Mars and Venus-Mars 3 x 0.375, then Sun-Venus 1.
    const auto aspecten = engine.CalculateAspects(Kaart, {}, 0.0, 0.0, c);
    ASSERT_EQ(aspecten.size(), 10U);
    const std::vector<std::pair<AstroPoint, AstroPoint>> eerste = {{AstroPoint::Mercurius, AstroPoint::Mars},
                                                                   {AstroPoint::Maan, AstroPoint::Mars},
                                                                   {AstroPoint::Zon, AstroPoint::Mars},
                                                                   {AstroPoint::Venus, AstroPoint::Mars},
                                                                   {AstroPoint::Zon, AstroPoint::Venus}};
    for (std::size_t i = 0; i < eerste.size(); ++i) {
        EXPECT_EQ(aspecten[i].PuntA, eerste[i].first) << i;
        EXPECT_EQ(aspecten[i].PuntB, eerste[i].second) << i;
    }
}

TEST(AspectEngine, TheSquareOfTheSunAndAFasterMoon)
{
    AspectEngine engine;
    AspectConfiguration c = ZonderHoeken();
    c.Orbs[AspectType::Kwadrant] = 8.0;
    auto aspecten = engine.CalculateAspects(
        std::vector{P(AstroPoint::Zon, 10.0, 1.0), P(AstroPoint::Maan, 100.0, 13.0)}, {}, 0, 0, c);
    ASSERT_EQ(aspecten.size(), 1U);
    EXPECT_EQ(aspecten[0].Type, AspectType::Kwadrant);
    EXPECT_EQ(aspecten[0].ExacteHoek, 90.0);
    EXPECT_EQ(aspecten[0].Orb, 0.0);
    // At 98 the Moon is 2 short of the square and runs towards it.
    aspecten = engine.CalculateAspects(std::vector{P(AstroPoint::Zon, 10.0, 1.0), P(AstroPoint::Maan, 98.0, 13.0)}, {},
                                       0, 0, c);
    ASSERT_EQ(aspecten.size(), 1U);
    EXPECT_DOUBLE_EQ(aspecten[0].Orb, 2.0);
    EXPECT_TRUE(aspecten[0].IsApplying);
    // Moving backwards it leaves the square.
    aspecten = engine.CalculateAspects(std::vector{P(AstroPoint::Zon, 10.0, 1.0), P(AstroPoint::Maan, 98.0, -13.0)}, {},
                                       0, 0, c);
    EXPECT_FALSE(aspecten[0].IsApplying);
}

TEST(AspectEngine, AscendantAndMidheavenJoinUnlessPresent)
{
    AspectEngine engine;
    AspectConfiguration c; // IncludeAscMc by default
    // The positions hold an Ascendant at 100: the argument 0 is ignored for it, and the
    // midheaven at 10 is added with speed 0.
    const auto aspecten = engine.CalculateAspects(
        std::vector{P(AstroPoint::Zon, 10.0, 1.0), P(AstroPoint::Ascendant, 100.0)}, {}, 0.0, 10.0, c);
    // Sun-Asc square, Sun-MC conjunction and Asc-MC square, all exact: by PuntA, PuntB.
    // At exactness the test reads "applying" unless the separation shrinks: the Sun at 10
    // runs towards the Ascendant at 100.
    Vergelijk(aspecten, {{AstroPoint::Zon, AstroPoint::Ascendant, AspectType::Kwadrant, 0.0, false},
                         {AstroPoint::Zon, AstroPoint::Midhemel, AspectType::Conjunctie, 0.0, true},
                         {AstroPoint::Ascendant, AstroPoint::Midhemel, AspectType::Kwadrant, 0.0, true}});
}

TEST(AspectEngine, TheTwoEndsOfAnAxisAreNoAspect)
{
    AspectEngine engine;
    using A = AstroPoint;
    // Four axes at exactly 180 degrees, and a Sun on the Descendant: the Sun opposes the
    // Ascendant and joins the Descendant; Ascendant and Midheaven (0 and 270) are square.
    const std::vector<PuntPositie> kaart = {P(A::Zon, 180.0, 1.0),           P(A::Ascendant, 0.0),
                                            P(A::Descendant, 180.0),         P(A::Midhemel, 270.0),
                                            P(A::ImumCoeli, 90.0),           P(A::Vertex, 135.0),
                                            P(A::AntiVertex, 315.0),         P(A::Knoop, 45.0, -0.05),
                                            P(A::Zuidknoop, 225.0, -0.05),   P(A::NoordknoopWaar, 44.0, 0.01),
                                            P(A::ZuidknoopWaar, 224.0, 0.01)};
    const auto aspecten = engine.CalculateAspects(kaart, {}, 0.0, 270.0, ZonderHoeken());
    const auto heeft = [&](A a, A b, AspectType t) {
        return std::any_of(aspecten.begin(), aspecten.end(), [&](const Aspect& x) {
            return x.Type == t && ((x.PuntA == a && x.PuntB == b) || (x.PuntA == b && x.PuntB == a));
        });
    };
    for (const auto& [a, b] : {std::pair{A::Ascendant, A::Descendant}, std::pair{A::Midhemel, A::ImumCoeli},
                               std::pair{A::Vertex, A::AntiVertex}, std::pair{A::Knoop, A::Zuidknoop},
                               std::pair{A::NoordknoopWaar, A::ZuidknoopWaar}})
        EXPECT_FALSE(heeft(a, b, AspectType::Oppositie)) << NaamOfGetal(a);
    // Two ends of different axes, and a planet with either end, still make aspects.
    EXPECT_TRUE(heeft(A::Zon, A::Ascendant, AspectType::Oppositie));
    EXPECT_TRUE(heeft(A::Zon, A::Descendant, AspectType::Conjunctie));
    EXPECT_TRUE(heeft(A::Ascendant, A::Midhemel, AspectType::Kwadrant));
    EXPECT_TRUE(heeft(A::Knoop, A::ZuidknoopWaar, AspectType::Oppositie));

    // Nor do the two ends mirror each other: 0 and 180 are each other's antiscion.
    const auto spiegels = engine.CalculateSpiegelpunten(kaart, SpiegelpuntModus::KreeftSteenbok, 0, 0);
    EXPECT_TRUE(std::none_of(spiegels.begin(), spiegels.end(),
                             [](const Aspect& x) { return PointCatalog::IsEenAs(x.PuntA, x.PuntB); }));
    EXPECT_TRUE(std::any_of(spiegels.begin(), spiegels.end(), [](const Aspect& x) {
        return x.PuntA == A::Zon && x.PuntB == A::Ascendant && x.Type == AspectType::Antiscion;
    }));
}

TEST(AspectEngine, OrbFactorsResolversMissingOrbsAndOverlaps)
{
    AspectEngine engine;
    AspectConfiguration c = ZonderHoeken();
    const std::vector<PuntPositie> paar = {P(AstroPoint::Zon, 0.0), P(AstroPoint::Pluto, 66.0)};
    // A sextile 6 wide is beyond 5 ...
    EXPECT_TRUE(engine.CalculateAspects(paar, {}, 0, 0, c).empty());
    // ... within 5 x 1.5 when both points carry a factor of at least 1.5 ...
    c.PuntOrbFactor = {{AstroPoint::Zon, 2.0}, {AstroPoint::Pluto, 1.5}};
    EXPECT_EQ(engine.CalculateAspects(paar, {}, 0, 0, c).size(), 1U);
    // ... and the smaller factor counts.
    c.PuntOrbFactor[AstroPoint::Pluto] = 1.0;
    EXPECT_TRUE(engine.CalculateAspects(paar, {}, 0, 0, c).empty());
    // A resolver replaces the factors; it is asked per type with that type's orb.
    std::vector<std::pair<AspectType, double>> gevraagd;
    const IAspectEngine::OrbResolver ruimSextiel = [&gevraagd](AstroPoint a, AstroPoint b, AspectType type,
                                                               double orb) {
        EXPECT_EQ(a, AstroPoint::Zon);
        EXPECT_EQ(b, AstroPoint::Pluto);
        gevraagd.emplace_back(type, orb);
        return type == AspectType::Sextiel ? orb + 1.0 : orb;
    };
    const auto metResolver = engine.CalculateAspects(paar, {}, 0, 0, c, ruimSextiel);
    ASSERT_EQ(metResolver.size(), 1U);
    EXPECT_EQ(metResolver[0].Type, AspectType::Sextiel);
    // The six default types in the fixed order, each with its own orb.
    const std::vector<std::pair<AspectType, double>> verwacht = {
        {AspectType::Conjunctie, 8.0}, {AspectType::Sextiel, 5.0},  {AspectType::Kwadrant, 7.0},
        {AspectType::Trigon, 7.0},     {AspectType::Quincunx, 3.0}, {AspectType::Oppositie, 8.0}};
    EXPECT_EQ(gevraagd, verwacht);

    // An enabled quintile without an orb gets 2; a sextile orb of 11 overlaps it at 70.5.
    AspectConfiguration q = ZonderHoeken();
    q.EnabledAspects = {AspectType::Quintiel, AspectType::Sextiel};
    q.Orbs = {{AspectType::Sextiel, 11.0}};
    const auto aspecten =
        engine.CalculateAspects(std::vector{P(AstroPoint::Zon, 0.0), P(AstroPoint::Maan, 70.5)}, {}, 0, 0, q);
    ASSERT_EQ(aspecten.size(), 2U);
    EXPECT_EQ(aspecten[0].Type, AspectType::Quintiel);
    EXPECT_DOUBLE_EQ(aspecten[0].Orb, 1.5);
    EXPECT_EQ(aspecten[1].Type, AspectType::Sextiel);
    EXPECT_DOUBLE_EQ(aspecten[1].Orb, 10.5);
}

TEST(AspectEngine, TheSeptileAndALongitudeThatIsNoNumber)
{
    AspectEngine engine;
    AspectConfiguration c = ZonderHoeken();
    c.EnabledAspects = {AspectType::Septiel};
    c.Orbs = {{AspectType::Septiel, 1.0}};
    const auto aspecten =
        engine.CalculateAspects(std::vector{P(AstroPoint::Zon, 0.0), P(AstroPoint::Maan, 360.0 / 7.0),
                                            P(AstroPoint::ParsFortunae, std::numeric_limits<double>::quiet_NaN())},
                                {}, 0, 0, c);
    ASSERT_EQ(aspecten.size(), 1U);
    EXPECT_NEAR(aspecten[0].ExacteHoek, 51.42857142857143, 1e-12);
    EXPECT_NEAR(aspecten[0].Orb, 0.0, 1e-12);
}

TEST(AspectEngine, MirrorPointContacts)
{
    AspectEngine engine;
    // 10 and 170 mirror in the Cancer-Capricorn axis, 10 and 350 in the Aries-Libra one;
    // 95 and 84.5 are half a degree from an antiscion.
    const std::vector<PuntPositie> posities = {P(AstroPoint::Zon, 10.0, 1.0), P(AstroPoint::Maan, 170.0, 13.0),
                                               P(AstroPoint::Venus, 350.0, 1.2), P(AstroPoint::Mars, 95.0, 0.5),
                                               P(AstroPoint::Jupiter, 84.5, 0.1)};
    const auto aspecten = engine.CalculateSpiegelpunten(posities, SpiegelpuntModus::KreeftSteenbok, 0, 0);
    // Mars' antiscion is 85, Jupiter at 84.5 moving +0.1 while the mirror runs -0.5: the
    // gap of 0.5 closes.
    Vergelijk(aspecten, {{AstroPoint::Zon, AstroPoint::Maan, AspectType::Antiscion, 0.0, true},
                         {AstroPoint::Zon, AstroPoint::Venus, AspectType::ContraAntiscion, 0.0, true},
                         {AstroPoint::Mars, AstroPoint::Jupiter, AspectType::Antiscion, 0.5, true}});
    EXPECT_EQ(aspecten[0].ExacteHoek, 0.0);
    // Own-sign mode gives the same; none gives nothing even for exact mirrors.
    EXPECT_EQ(engine.CalculateSpiegelpunten(posities, SpiegelpuntModus::EigenTeken, 0, 0).size(), 3U);
    EXPECT_TRUE(engine.CalculateSpiegelpunten(posities, SpiegelpuntModus::Geen, 0, 0).empty());

    // Moving apart: Jupiter backwards faster than the mirror follows.
    const auto uiteen =
        engine.CalculateSpiegelpunten(std::vector{P(AstroPoint::Mars, 95.0, -0.5), P(AstroPoint::Jupiter, 84.5, -1.0)},
                                      SpiegelpuntModus::KreeftSteenbok, 0, 0);
    ASSERT_EQ(uiteen.size(), 1U);
    EXPECT_FALSE(uiteen[0].IsApplying);
}

TEST(AspectEngine, SiderealMirrorsAreTakenBackToTheTropicalZodiac)
{
    AspectEngine engine;
    // Tropical 10 and 170 shown sidereally with an ayanamsa of 24 and an offset of 5: 351
    // and 151. Without the correction they would mirror nothing.
    const std::vector<PuntPositie> siderisch = {P(AstroPoint::Zon, 351.0), P(AstroPoint::Maan, 151.0)};
    EXPECT_TRUE(engine.CalculateSpiegelpunten(siderisch, SpiegelpuntModus::KreeftSteenbok, 0, 0).empty());
    const auto aspecten = engine.CalculateSpiegelpunten(siderisch, SpiegelpuntModus::KreeftSteenbok, 24.0, 5.0);
    ASSERT_EQ(aspecten.size(), 1U);
    EXPECT_EQ(aspecten[0].Type, AspectType::Antiscion);
    EXPECT_NEAR(aspecten[0].Orb, 0.0, 1e-9);
}

TEST(AspectEngine, SynastryBetweenTwoCharts)
{
    AspectEngine engine;
    AspectConfiguration c = ZonderHoeken();
    // A: Sun 10, Moon 200; B: Sun 12, Mars 100.
    //   A Sun - B Mars  90: square 0; A Sun - B Sun 2: conjunction 2;
    //   A Moon - B Sun 188 -> 172: opposition 8, just within 8 (weight 0, so last);
    //   A Moon - B Mars 100: nothing.
    Vergelijk(engine.CalculateSynastry(std::vector{P(AstroPoint::Zon, 10.0, 1.0), P(AstroPoint::Maan, 200.0, 13.0)},
                                       std::vector{P(AstroPoint::Zon, 12.0, 1.0), P(AstroPoint::Mars, 100.0, 0.5)}, c),
              {{AstroPoint::Zon, AstroPoint::Mars, AspectType::Kwadrant, 0.0, false},
               {AstroPoint::Zon, AstroPoint::Zon, AspectType::Conjunctie, 2.0, false},
               {AstroPoint::Maan, AstroPoint::Zon, AspectType::Oppositie, 8.0, false}});
}

} // namespace
} // namespace vdv
