// The horary building blocks: angle arithmetic, the house of a longitude, the
// favourable-aspect rule, declinations, dispositor chains and the lots.

#include "UurhoekTestKaart.h"
#include "core/base/Fouten.h"
#include "services/uurhoek/ArabischePuntenBerekenaar.h"
#include "services/uurhoek/DeclinatieHelpers.h"
#include "services/uurhoek/DispositorKetenBouwer.h"
#include "services/uurhoek/UurhoekHelpers.h"

#include <gtest/gtest.h>
#include <random>
#include <swephexp.h>

namespace vdv::test {
namespace {

using P = AstroPoint;

// Pins both angle helpers as working on a circle. Input may lie outside 0 to 360, the distance is
// the shorter way round and so at most 180, and non-finite input throws an ArgumentFout instead of
// yielding NaN.
TEST(UurhoekHelpers, AfstandEnNormaliseer)
{
    struct Geval {
        double A, B, Afstand;
    };
    // 350 and 10 differ by 340 on paper but by 20 across 0°, in either order. 725 is two full
    // turns past 5, so that distance is 0.
    for (const Geval g :
         {Geval{350, 10, 20}, Geval{10, 350, 20}, Geval{0, 180, 180}, Geval{-30, 30, 60}, Geval{725, 5, 0}}) {
        SCOPED_TRACE(g.A);
        EXPECT_DOUBLE_EQ(UurhoekHelpers::Afstand(g.A, g.B), g.Afstand);
    }
    // The result lies in the half-open range from 0 up to but not including 360, so 720 gives 0.
    // The tiny negative case matters because -1e-15 + 360 rounds to exactly 360.0 in a double,
    // which is outside that range.
    EXPECT_DOUBLE_EQ(UurhoekHelpers::Normaliseer(-30), 330);
    EXPECT_DOUBLE_EQ(UurhoekHelpers::Normaliseer(720), 0);
    // A tiny negative angle stays below 360.
    EXPECT_LT(UurhoekHelpers::Normaliseer(-1e-15), 360.0);

    // The try block is spelled out because the message is checked as well as the type. FAIL ends
    // the test when nothing is thrown.
    try {
        UurhoekHelpers::Afstand(std::nan(""), 1.0);
        FAIL();
    } catch (const ArgumentFout& e) {
        EXPECT_STREQ(e.what(), "Longitudes moeten eindige getallen zijn.");
    }
    try {
        UurhoekHelpers::Normaliseer(INFINITY);
        FAIL();
    } catch (const ArgumentFout& e) {
        EXPECT_EQ(e.ParamNaam(), "lon");
        EXPECT_STREQ(e.what(), "Longitude moet een eindig getal zijn.");
    }
}

// Unlike the angle helpers above, these lookups do not throw on NaN: the sign and the house come
// back as nullopt and the sign name as an empty string.
TEST(UurhoekHelpers, TekenEnHuisVanEenLengte)
{
    EXPECT_EQ(UurhoekHelpers::TekenVan(std::nan("")), std::nullopt);
    // -10° is 20° Pisces, not Aries.
    EXPECT_EQ(UurhoekHelpers::TekenNaam(-10.0), "Vissen");
    EXPECT_EQ(UurhoekHelpers::TekenNaam(359.99), "Vissen");
    EXPECT_EQ(UurhoekHelpers::TekenNaam(std::nan("")), "");

    // House 12 from 350°, house 1 from 20°: the house across 0° holds 5°; a longitude on
    // a cusp belongs to the house that starts there.
    std::vector<HuisCusp> huizen = Huizen(20.0);
    // With house 1 at 20° the cusps run 350, 20, 50 and so on. House 12 therefore covers 350 to
    // 20, and a plain test of start <= longitude < end would miss 5° there.
    EXPECT_EQ(UurhoekHelpers::HuisVan(huizen, 5.0), 12);
    EXPECT_EQ(UurhoekHelpers::HuisVan(huizen, 20.0), 1);
    EXPECT_EQ(UurhoekHelpers::HuisVan(huizen, 19.999), 12);
    // 380° is brought back to 20° before the lookup and lands exactly on the first cusp.
    EXPECT_EQ(UurhoekHelpers::HuisVan(huizen, 380.0), 1);
    // Cusps in another order than their numbers.
    std::reverse(huizen.begin(), huizen.end());
    // The answer is the number stored in the cusp, not its place in the list: 55° lies between 50
    // and 80, which is house 2 in whatever order the cusps come.
    EXPECT_EQ(UurhoekHelpers::HuisVan(huizen, 55.0), 2);

    // From here on the cusp list or the longitude is unusable, and the answer is nullopt rather
    // than a guess: eleven cusps, a NaN longitude, a wrong numbering, and cusps that all coincide.
    EXPECT_EQ(UurhoekHelpers::HuisVan(std::span(huizen).first(11), 55.0), std::nullopt);
    EXPECT_EQ(UurhoekHelpers::HuisVan(huizen, std::nan("")), std::nullopt);
    auto zonderZeven = Huizen(20.0);
    // Index 6 holds house 7, so this leaves twelve cusps with house 6 twice and house 7 absent. A
    // check on the count alone would let it through.
    zonderZeven[6].Huis = 6;
    EXPECT_EQ(UurhoekHelpers::HuisVan(zonderZeven, 55.0), std::nullopt);
    std::vector<HuisCusp> samen;
    // Twelve cusps on one degree leave houses without width, so none of them can hold 55°.
    for (int h = 1; h <= 12; ++h) samen.push_back({h, 40.0});
    EXPECT_EQ(UurhoekHelpers::HuisVan(samen, 55.0), std::nullopt);
}

// The table covers the three ways the rule decides: a sextile or trine is favourable even from
// Mars or Saturn, a square, opposition or quincunx is unfavourable even from Venus or Jupiter, and
// a conjunction depends on the planet.
TEST(UurhoekHelpers, GunstigeAspecten)
{
    struct Geval {
        P Planeet;
        AspectType Type;
        bool Gunstig;
    };
    for (const Geval g :
         {Geval{P::Mars, AspectType::Kwadrant, false}, Geval{P::Mars, AspectType::Sextiel, true},
          Geval{P::Mars, AspectType::Conjunctie, false}, Geval{P::Saturnus, AspectType::Trigon, true},
          Geval{P::Saturnus, AspectType::Conjunctie, false}, Geval{P::Venus, AspectType::Conjunctie, true},
          Geval{P::Zon, AspectType::Conjunctie, true}, Geval{P::Jupiter, AspectType::Oppositie, false},
          Geval{P::Venus, AspectType::Kwadrant, false}, Geval{P::Venus, AspectType::Quincunx, false}}) {
        SCOPED_TRACE(NaamOfGetal(g.Planeet) + " " + NaamOfGetal(g.Type));
        EXPECT_EQ(UurhoekHelpers::IsGunstigAspect(g.Planeet, g.Type), g.Gunstig);
    }
}

// Compares the program's declination with the Swiss Ephemeris rotation over 500 random points, so
// a wrong sign or a swapped sine and cosine shows up away from the easy angles.
TEST(DeclinatieHelpers, GelijkAanDeEclipticaNaarEquatorOmzettingVanDeBibliotheek)
{
    // The fixed seed makes a failure repeatable on the same standard library.
    std::mt19937 toeval(20250101);
    std::uniform_real_distribution<double> lengte(0.0, 360.0);
    std::uniform_real_distribution<double> breedte(-89.0, 89.0);
    std::uniform_real_distribution<double> obliquiteit(22.0, 24.5);
    for (int i = 0; i < 500; ++i) {
        const double l = lengte(toeval), b = breedte(toeval), e = obliquiteit(toeval);
        std::array<double, 3> in{l, b, 1.0};
        // Longitude, latitude and distance. The distance is unaffected by the rotation, and the
        // rotated latitude in element 1 is the declination.
        std::array<double, 3> uit{};
        swe_cotrans(in.data(), uit.data(), -e); // a negative obliquity turns ecliptic into equatorial
        ASSERT_NEAR(DeclinatieHelpers::Declinatie(l, b, e), uit[1], 1e-9) << l << " " << b << " " << e;
    }
    // Non-finite input gives NaN here, not an exception as in the angle helpers.
    EXPECT_TRUE(std::isnan(DeclinatieHelpers::Declinatie(std::nan(""), 0.0, 23.44)));
    EXPECT_TRUE(std::isnan(DeclinatieHelpers::Declinatie(10.0, INFINITY, 23.44)));
}

TEST(DeclinatieHelpers, BuitenGrenzen)
{
    // At 90° the declination is the latitude plus the obliquity: 23.44 + 1 = 24.44.
    const std::vector<PuntPositie> posities{Pos(P::Mars, 90.0, 0.5, 1.0), Pos(P::Venus, 90.0, 1.0, -1.0)};
    // The same planet may rule more than one role. The result has an entry per significator slot,
    // so Mars in two slots is reported twice.
    const std::array<std::optional<SignificatorInfo>, 3> sigs{Sig(P::Mars, 90.0), Sig(P::Venus, 90.0),
                                                              Sig(P::Mars, 90.0)};
    const auto oob = DeclinatieHelpers::ZoekBuitenGrenzen(posities, sigs, ZodiacSystem::Tropisch, 23.44, 0.0, 0.0);
    ASSERT_EQ(oob.size(), 2u); // Mars twice, Venus at 22.44° within bounds
    EXPECT_EQ(oob[0].Punt, P::Mars);
    EXPECT_NEAR(oob[0].Declinatie, 24.44, 1e-9);

    // A sidereal 86° with ayanamsa 24 and offset 20 is tropical 90°.
    const std::vector<PuntPositie> siderisch{Pos(P::Mars, 86.0, 0.5, 1.0)};
    const std::array<std::optional<SignificatorInfo>, 1> mars{Sig(P::Mars, 86.0)};
    // 86 + 24 - 20 = 90. Without the conversion the declination at 86° would be about 24.38, so
    // the tight tolerance proves that both the ayanamsa and the offset are applied.
    const auto s = DeclinatieHelpers::ZoekBuitenGrenzen(siderisch, mars, ZodiacSystem::Siderisch, 23.44, 24.0, 20.0);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_NEAR(s[0].Declinatie, 24.44, 1e-9);
}

// A chain goes from a planet to the ruler of its sign until one of three ends: a planet in its own
// sign, a planet already visited, or a ruler that has no position.
TEST(DispositorKetenBouwer, KetensNaarHunEinde)
{
    struct Geval {
        const char* Naam;
        P Start;
        std::vector<PuntPositie> Posities;
        std::vector<P> Punten;
        bool EigenTeken, Cyclisch;
    };
    // Jupiter at 130° is in Leo, whose ruler the Sun at 100° is in Cancer, whose ruler the Moon at
    // 110° is at home. In the cyclic case the repeated planet is added once more, giving Mars,
    // Venus, Mars. With the ruler missing both flags stay false.
    const Geval gevallen[] = {
        {"Mars in Aries", P::Mars, {Pos(P::Mars, 10.0)}, {P::Mars}, true, false},
        {"Leo to Sun in Cancer to Moon in Cancer",
         P::Jupiter,
         {Pos(P::Jupiter, 130.0), Pos(P::Zon, 100.0), Pos(P::Maan, 110.0)},
         {P::Jupiter, P::Zon, P::Maan},
         true,
         false},
        {"Venus in Taurus", P::Venus, {Pos(P::Venus, 40.0)}, {P::Venus}, true, false},
        {"Mars in Libra, Venus in Aries",
         P::Mars,
         {Pos(P::Mars, 190.0), Pos(P::Venus, 5.0)},
         {P::Mars, P::Venus, P::Mars},
         false,
         true},
        {"ruler missing", P::Mars, {Pos(P::Mars, 190.0)}, {P::Mars}, false, false},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        const auto start =
            std::find_if(g.Posities.begin(), g.Posities.end(), [&](const PuntPositie& p) { return p.Punt == g.Start; });
        const auto keten = DispositorKetenBouwer::Bouw(Sig(g.Start, start->Longitude), g.Posities);
        // Must stop the test on a mismatch, since the loop below indexes the nodes by the expected
        // length.
        ASSERT_EQ(keten.Nodes.size(), g.Punten.size());
        for (std::size_t i = 0; i < g.Punten.size(); ++i) EXPECT_EQ(keten.Nodes[i].Punt, g.Punten[i]);
        EXPECT_EQ(keten.EindigtInEigenTeken, g.EigenTeken);
        EXPECT_EQ(keten.IsCyclisch, g.Cyclisch);
    }
    // Takes its positions from the second row of the table, so the order of the rows matters here.
    const auto leeuw = DispositorKetenBouwer::Bouw(Sig(P::Jupiter, 130.0), gevallen[1].Posities);
    EXPECT_EQ(leeuw.StartNaam, "Jupiter");
    EXPECT_EQ(leeuw.Nodes[0].TekenNaam, "Leeuw");
    EXPECT_EQ(leeuw.Nodes[0].DispositorNaam, "Zon");
    EXPECT_EQ(leeuw.Nodes[2].Dispositor, std::nullopt);
}

TEST(ArabischePunten, HetLotVanHetGevraagdeHuisEnDeAanvullendeLoten)
{
    // Day chart, Asc 0° Aries: the lot of the father is Asc + Saturn - Sun = 0 + 200 - 50
    // = 150°, 0° Virgo in the 6th of equal houses; the stored name and formula are Dutch.
    const std::vector<PuntPositie> posities{Pos(P::Zon, 50.0),      Pos(P::Maan, 80.0),  Pos(P::Mercurius, 60.0),
                                            Pos(P::Venus, 20.0),    Pos(P::Mars, 300.0), Pos(P::Jupiter, 250.0),
                                            Pos(P::Saturnus, 200.0)};
    const auto huizen = Huizen(0.0);
    // Houses 1, 2, 3 and 12 have no lot of their own, and numbers outside 1 to 12 get the same
    // nullopt instead of an error.
    for (int huis : {1, 2, 3, 12, 0, 13})
        EXPECT_EQ(ArabischePuntenBerekenaar::RelevantLot(huis, posities, huizen, true, std::nullopt, 0.0),
                  std::nullopt);
    const auto vader = ArabischePuntenBerekenaar::RelevantLot(4, posities, huizen, true, std::nullopt, 0.0);
    ASSERT_TRUE(vader);
    EXPECT_EQ(vader->Soort, ArabischLotSoort::Vader);
    EXPECT_DOUBLE_EQ(vader->Longitude, 150.0);
    EXPECT_EQ(vader->Naam, "Vaderpunt");
    EXPECT_EQ(vader->TekenNaam, "Maagd");
    EXPECT_EQ(vader->Huis, 6);
    EXPECT_EQ(vader->Formule, "Asc + Saturnus − Zon");
    EXPECT_FALSE(vader->IsNachtFormule);

    // At night the father's formula turns round: Asc + Sun - Saturn = 210°.
    const auto nacht = ArabischePuntenBerekenaar::RelevantLot(4, posities, huizen, false, std::nullopt, 0.0);
    ASSERT_TRUE(nacht);
    // 0 + 50 - 200 = -150, which is normalised to 210.
    EXPECT_DOUBLE_EQ(nacht->Longitude, 210.0);
    EXPECT_EQ(nacht->Formule, "Asc + Zon − Saturnus (nacht)");

    const auto loten = ArabischePuntenBerekenaar::AanvullendePunten(posities, huizen, true, std::nullopt, 0.0);
    std::vector<ArabischLotSoort> soorten;
    for (const auto& l : loten) soorten.push_back(l.Soort);
    // The order is part of the expectation, not just the set of lots.
    EXPECT_EQ(soorten, (std::vector<ArabischLotSoort>{ArabischLotSoort::Geest, ArabischLotSoort::HuwelijkManDavuvi,
                                                      ArabischLotSoort::LiefdeAlBiruni, ArabischLotSoort::Geloof,
                                                      ArabischLotSoort::NoodzaakDavuvi, ArabischLotSoort::ErosPaulus,
                                                      ArabischLotSoort::NoodzaakPaulus, ArabischLotSoort::Vijanden}));
    // Without Saturn the lot of enemies (Asc + Mars - Saturn) cannot be computed.
    const std::vector<PuntPositie> zonderSaturnus(posities.begin(), posities.end() - 1);
    // Saturn is last in the list above, so dropping the last element removes exactly him. One lot
    // of the eight disappears and the others are still returned.
    EXPECT_EQ(ArabischePuntenBerekenaar::AanvullendePunten(zonderSaturnus, huizen, true, std::nullopt, 0.0).size(), 7u);
}

} // namespace
} // namespace vdv::test
