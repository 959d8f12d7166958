// The triplicity lords over a life, the ages of man and the quarters of the Moon.
#include "core/base/Fouten.h"
#include "services/klassiek/KlassiekeKaart.h"
#include "services/tijdsheren/AgesOfManService.h"
#include "services/tijdsheren/QuartersOfMoonService.h"
#include "services/tijdsheren/TijdsheerTijd.h"
#include "services/tijdsheren/TripliciteitTijdsherenService.h"

#include <cmath>
#include <gtest/gtest.h>

namespace vdv {
namespace {

using P = AstroPoint;

const DateTime Geboorte(1980, 5, 10, 8, 0, 0, DateTimeKind::Utc);

// Turns an age into the reference moment the services take. Fractions and negative ages work too,
// so a test can stand just before a boundary (119.9) or before the birth (-1).
DateTime OpLeeftijd(double jaren)
{
    return Geboorte + TijdsheerTijd::Jaren(jaren);
}

TEST(TripliciteitTijdsheren, ThreeThirdsOfLife)
{
    const TripliciteitTijdsherenService s;
    const auto leeuw = test::GelijkeHuizen(130); // Ascendant 10° Leo: fire
    const auto jeugd = s.Bereken({}, leeuw, true, Geboorte, OpLeeftijd(20), 90);
    ASSERT_TRUE(jeugd.has_value());
    // A life of 90 years gives thirds of 30, so age 20 falls in the first and its lord is the
    // active one.
    EXPECT_EQ(*jeugd, (TripliciteitTijdsheerResultaat{P::Zon, P::Jupiter, P::Saturnus, "Jeugd (0–30j)", P::Zon}));
    const auto nacht = s.Bereken({}, leeuw, false, Geboorte, OpLeeftijd(45), 90);
    // By night the first two lords change places and the third stays. At 45 the second is active,
    // which is the Sun again, so only the lord order and the period name tell this result from the
    // day chart's.
    EXPECT_EQ(*nacht,
              (TripliciteitTijdsheerResultaat{P::Jupiter, P::Zon, P::Saturnus, "Volwassenheid (30–60j)", P::Zon}));
    // Exactly 60 is the boundary 2 x 90 / 3: it already belongs to the last third.
    const auto oud = s.Bereken({}, leeuw, false, Geboorte, OpLeeftijd(60), 90);
    EXPECT_EQ(oud->ActievePeriode, "Ouderdom (60+j)");
    EXPECT_EQ(oud->ActievePlaneet, P::Saturnus);
    // Water by day: Venus, Mars, the Moon.
    EXPECT_EQ(s.Bereken({}, test::GelijkeHuizen(100), true, Geboorte, OpLeeftijd(1), 90)->Secundair, P::Mars);
    // Without cusps there is no Ascendant to take the element from: an empty result, not an
    // exception.
    EXPECT_FALSE(s.Bereken({}, {}, true, Geboorte, OpLeeftijd(1), 90).has_value());
    // NaN needs its own case because every ordered comparison with it is false, so a bare "less
    // than 3" test would let it through.
    for (double fout : {2.5, std::nan("")}) {
        try {
            s.Bereken({}, leeuw, true, Geboorte, OpLeeftijd(1), fout);
            FAIL() << fout;
        } catch (const ArgumentBuitenBereikFout& f) {
            EXPECT_NE(std::string(f.what()).find(
                          "Levensduur moet ≥ 3 jaar zijn (drie evenredige fases vereisen minimaal 1 jaar per fase)."),
                      std::string::npos);
        }
    }
}

TEST(AgesOfMan, ActiveAge)
{
    const AgesOfManService s;
    const auto op22 = s.Bereken(Geboorte, OpLeeftijd(22));
    ASSERT_EQ(op22.size(), 7u);
    EXPECT_EQ(op22[0], (AgeOfMan{"Kindertijd", P::Maan, 0, 4, false}));
    // An age includes its start and excludes its end, so 22 counts for the next one only.
    EXPECT_FALSE(op22[2].IsActief); // Adolescentie ends at 22
    EXPECT_EQ(op22[3], (AgeOfMan{"Volwassenheid", P::Zon, 22, 41, true}));
    EXPECT_EQ(op22[6].Naam, "Hoge ouderdom");
    const auto actief = [](const std::vector<AgeOfMan>& a) {
        int n = 0;
        for (const auto& x : a) n += x.IsActief;
        return n;
    };
    EXPECT_EQ(actief(s.Bereken(Geboorte, OpLeeftijd(120))), 0);
    EXPECT_EQ(actief(s.Bereken(Geboorte, OpLeeftijd(-1))), 0);
    EXPECT_TRUE(s.Bereken(Geboorte, OpLeeftijd(119.9))[6].IsActief);
}

TEST(QuartersOfMoon, MeanLunation)
{
    const QuartersOfMoonService s;
    // 20 January 2000: the lunation began 6 January 18:14; the second quarter runs from
    // 14 January 03:25 to 21 January 12:36 (7.3826475 days each).
    const auto k = s.Bereken(Geboorte, DateTime(2000, 1, 20, 0, 0, 0, DateTimeKind::Utc));
    ASSERT_EQ(k.size(), 4u);
    EXPECT_EQ(k[0].Start, DateTime(2000, 1, 6, 18, 14, 0, DateTimeKind::Utc));
    EXPECT_EQ(k[1].Fase, MaanKwartaalFase::EersteKwartier);
    EXPECT_TRUE(k[1].IsActief);
    EXPECT_FALSE(k[0].IsActief || k[2].IsActief || k[3].IsActief);
    // A quarter is 7 days, 9 hours, 11 minutes and about 0.7 seconds, so the boundaries carry odd
    // seconds, which are cut off before comparing.
    const auto minuut = [](DateTime t) { return DateTime(t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute()); };
    EXPECT_EQ(minuut(k[1].Start), DateTime(2000, 1, 14, 3, 25));
    EXPECT_EQ(minuut(k[1].Eind), DateTime(2000, 1, 21, 12, 36));
    EXPECT_NEAR(TijdsheerTijd::InDagen(k[3].Eind - k[0].Start), 29.53059, 1e-6);
    EXPECT_EQ(k[1].Eind, k[2].Start);
    // Before the epoch the lunations count back; without a reference the clock's time.
    const auto vroeger = s.Bereken(Geboorte, DateTime(1999, 12, 20, 0, 0, 0, DateTimeKind::Utc));
    // The reference lies about 0.6 lunation before the epoch: the count must round down to -1
    // (start 8 December), as rounding towards zero would start after the reference.
    EXPECT_LT(vroeger[0].Start, DateTime(1999, 12, 20));
    // A fixed clock at the same instant as the explicit reference makes the two results comparable
    // in full.
    const QuartersOfMoonService vast([] { return DateTime(2000, 1, 20, 0, 0, 0, DateTimeKind::Utc); });
    EXPECT_EQ(vast.Bereken(Geboorte), k);
}

} // namespace
} // namespace vdv
