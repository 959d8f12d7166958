// The element and modality counts of the ten planets and the 36 faces with their rulers.

#include "services/duiding/StructuurTelling.h"

#include "services/duiding/DuidingTestKaart.h"
#include "services/duiding/GezichtenTabel.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

using namespace test;
using P = AstroPoint;
using T = StructuurTelling::Telling;

// The ten planets, one in each of the given signs (by number), in the order of their values.
std::vector<PuntPositie> Planeten(const std::vector<int>& tekens)
{
    // The 12 degrees keep each position well inside its sign: sign 4 gives 4 * 30 + 12 = 132, in
    // Leeuw. The list may not be longer than TelPunten, because its position in the list picks the
    // planet.
    std::vector<PuntPositie> uit;
    for (std::size_t i = 0; i < tekens.size(); ++i)
        uit.push_back(Op(StructuurTelling::TelPunten[i], tekens[i] * 30.0 + 12.0));
    return uit;
}

// Equal elements keep the order Vuur, Aarde, Lucht, Water, but equal modalities do not simply keep
// theirs. From Hoofd 3, Vast 3, Beweeglijk 4, exchanging the first and the last gives Beweeglijk,
// Vast, Hoofd. A stable sort would leave Hoofd before Vast and fail the second case.
TEST(StructuurTelling, CountsAreSortedHighestFirstWithTheirOwnOrderForEqualCounts)
{
    // One chart with its expected counts. An element that no planet stands in is left out of the
    // list, not given as zero.
    struct Geval {
        const char* wat;
        std::vector<int> tekens; // sign numbers of Sun .. Pluto
        std::vector<T> elementen;
        std::vector<T> kwaliteiten;
    };
    // Signs: Ram 0 (fire, cardinal), Stier 1 (earth, fixed), Tweelingen 2 (air, mutable), Kreeft 3
    // (water, cardinal), Leeuw 4 (fire, fixed), Maagd 5 (earth, mutable), ... Vissen 11.
    const std::vector<Geval> gevallen = {
        {"fire 3, earth 3, air 2, water 2: the order of the names",
         {0, 4, 8, 1, 5, 9, 2, 6, 3, 7},
         {{"Vuur", 3}, {"Aarde", 3}, {"Lucht", 2}, {"Water", 2}},
         {{"Hoofd", 4}, {"Vast", 3}, {"Beweeglijk", 3}}},
        {"cardinal 3, fixed 3, mutable 4: the three swaps put fixed before cardinal",
         {0, 3, 6, 1, 4, 7, 2, 5, 8, 11},
         {{"Vuur", 3}, {"Water", 3}, {"Aarde", 2}, {"Lucht", 2}},
         {{"Beweeglijk", 4}, {"Vast", 3}, {"Hoofd", 3}}},
        {"cardinal 3, fixed 4, mutable 3",
         {0, 3, 6, 1, 4, 7, 10, 2, 5, 8},
         {{"Vuur", 3}, {"Lucht", 3}, {"Aarde", 2}, {"Water", 2}},
         {{"Vast", 4}, {"Hoofd", 3}, {"Beweeglijk", 3}}},
        {"only earth and water, equal",
         {1, 3, 5, 7, 9, 11, 1, 3, 5, 7},
         {{"Aarde", 5}, {"Water", 5}},
         {{"Vast", 4}, {"Hoofd", 3}, {"Beweeglijk", 3}}},
        {"only earth and water, water higher",
         {1, 3, 3, 7, 11, 11, 1, 3, 5, 7},
         {{"Water", 7}, {"Aarde", 3}},
         {{"Vast", 4}, {"Hoofd", 3}, {"Beweeglijk", 3}}},
    };
    for (const auto& g : gevallen) {
        const auto u = StructuurTelling::Tel(Planeten(g.tekens));
        // Comparing whole vectors checks the order and the absence of extra entries along with the
        // numbers.
        EXPECT_EQ(u.Elementen, g.elementen) << g.wat;
        EXPECT_EQ(u.Kwaliteiten, g.kwaliteiten) << g.wat;
    }
}

TEST(StructuurTelling, OnlyThePlanetsCountAndEachPositionOnce)
{
    EXPECT_TRUE(StructuurTelling::Tel({}).Elementen.empty());
    const auto geen =
        StructuurTelling::Tel(std::vector<PuntPositie>{Op(P::Ascendant, 10), Op(P::Knoop, 40), Op(P::Chiron, 70)});
    EXPECT_TRUE(geen.Elementen.empty());
    EXPECT_TRUE(geen.Kwaliteiten.empty());
    EXPECT_FALSE(geen.IsDag); // no Sun
    // Counting goes by entry in the list, not by distinct point: Mars given twice in Ram makes
    // Vuur 2.
    const auto dubbel = StructuurTelling::Tel(std::vector<PuntPositie>{Op(P::Mars, 10), Op(P::Mars, 10)});
    EXPECT_EQ(dubbel.Elementen, (std::vector<T>{{"Vuur", 2}}));
    // The Sun with no Ascendant is no day chart; on the Ascendant it is one, on the Descendant not.
    EXPECT_FALSE(StructuurTelling::Tel(std::vector<PuntPositie>{Op(P::Zon, 300)}).IsDag);
    // These two fix the edges of the day half: a distance of 0 degrees from the Ascendant belongs
    // to it, a distance of 180 does not.
    EXPECT_TRUE(StructuurTelling::Tel(std::vector<PuntPositie>{Op(P::Zon, 100), Op(P::Ascendant, 100)}).IsDag);
    EXPECT_FALSE(StructuurTelling::Tel(std::vector<PuntPositie>{Op(P::Zon, 280), Op(P::Ascendant, 100)}).IsDag);
}

TEST(GezichtenTabel, ThirtySixFacesWithTheRulersOfEachSystem)
{
    // Sign by sign, the rulers of the three faces: Chaldean (classical), modern, Indian.
    using P3 = std::array<AstroPoint, 3>;
    // Indexed as sign, system, face. Two patterns help when checking an entry: the Chaldean rulers
    // repeat Mars, Zon, Venus, Mercurius, Maan, Saturnus, Jupiter through all 36 faces, so the
    // last face has Mars again like the first; and the Indian rulers equal the modern ones with
    // Saturnus for Uranus, Jupiter for Neptunus and Mars for Pluto.
    const std::array<std::array<P3, 3>, 12> heersers = {{
        {{{P::Mars, P::Zon, P::Venus}, {P::Mars, P::Zon, P::Jupiter}, {P::Mars, P::Zon, P::Jupiter}}},
        {{{P::Mercurius, P::Maan, P::Saturnus},
          {P::Venus, P::Mercurius, P::Saturnus},
          {P::Venus, P::Mercurius, P::Saturnus}}},
        {{{P::Jupiter, P::Mars, P::Zon}, {P::Mercurius, P::Venus, P::Uranus}, {P::Mercurius, P::Venus, P::Saturnus}}},
        {{{P::Venus, P::Mercurius, P::Maan}, {P::Maan, P::Pluto, P::Neptunus}, {P::Maan, P::Mars, P::Jupiter}}},
        {{{P::Saturnus, P::Jupiter, P::Mars}, {P::Zon, P::Jupiter, P::Mars}, {P::Zon, P::Jupiter, P::Mars}}},
        {{{P::Zon, P::Venus, P::Mercurius},
          {P::Mercurius, P::Saturnus, P::Venus},
          {P::Mercurius, P::Saturnus, P::Venus}}},
        {{{P::Maan, P::Saturnus, P::Jupiter},
          {P::Venus, P::Uranus, P::Mercurius},
          {P::Venus, P::Saturnus, P::Mercurius}}},
        {{{P::Mars, P::Zon, P::Venus}, {P::Pluto, P::Neptunus, P::Maan}, {P::Mars, P::Jupiter, P::Maan}}},
        {{{P::Mercurius, P::Maan, P::Saturnus}, {P::Jupiter, P::Mars, P::Zon}, {P::Jupiter, P::Mars, P::Zon}}},
        {{{P::Jupiter, P::Mars, P::Zon}, {P::Saturnus, P::Venus, P::Mercurius}, {P::Saturnus, P::Venus, P::Mercurius}}},
        {{{P::Venus, P::Mercurius, P::Maan},
          {P::Uranus, P::Mercurius, P::Venus},
          {P::Saturnus, P::Mercurius, P::Venus}}},
        {{{P::Saturnus, P::Jupiter, P::Mars}, {P::Neptunus, P::Maan, P::Pluto}, {P::Jupiter, P::Maan, P::Mars}}},
    }};
    // The order must match the middle index of the table above, because s picks from both.
    const std::array<DecanatenSysteem, 3> systemen = {DecanatenSysteem::Klassiek, DecanatenSysteem::Modern,
                                                      DecanatenSysteem::Indisch};
    for (std::size_t s = 0; s < systemen.size(); ++s) {
        const auto segmenten = GezichtenTabel::AlleSegmenten(systemen[s]);
        // Must stop the test when it fails: the loop divides its index by 3 to find one of twelve
        // signs, and face 13 and the last face are read directly afterwards.
        ASSERT_EQ(segmenten.size(), 36u);
        for (std::size_t i = 0; i < segmenten.size(); ++i) {
            const auto& g = segmenten[i];
            EXPECT_EQ(g.Teken, static_cast<Zodiac>(i / 3));
            // Faces are numbered from 1 within a sign, while the table of rulers counts them from
            // 0.
            EXPECT_EQ(g.DecanaatIndex, static_cast<int>(i % 3) + 1);
            // Exact comparison works here, since whole multiples of 10 have an exact value in a
            // double.
            EXPECT_EQ(g.StartGraad, static_cast<double>(i) * 10.0);
            EXPECT_EQ(g.Heerser, heersers[i / 3][s][i % 3]) << systemen[s] << " face " << i;
        }
        // Face 13 worked out: 13 / 3 = 4 is Leeuw, 13 % 3 + 1 = 2 is its second face, and 13 * 10
        // = 130 its start. Jupiter rules it in all three systems, so this one check can stand
        // inside the loop.
        EXPECT_EQ(segmenten[13], (GezichtSegment{Zodiac::Leeuw, 2, P::Jupiter, 130.0}));
        EXPECT_EQ(segmenten.back().Teken, Zodiac::Vissen);
        EXPECT_EQ(segmenten.back().StartGraad, 350.0);
    }
}

} // namespace
} // namespace vdv
