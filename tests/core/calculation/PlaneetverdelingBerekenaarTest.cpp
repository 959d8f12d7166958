// Planet distribution by house: the three house mappings, the lists and totals, and
// the point selection of the distribution screen.
#include "core/calculation/PlaneetverdelingBerekenaar.h"

#include "core/base/Fouten.h"
#include "core/calculation/PlaneetverdelingPunten.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vdv {
namespace {

// Samples the first and last house of each quadrant, so a boundary that shifts by one house shows
// up. Quadrants run in blocks of three houses. The upper half is 7 to 12, but the eastern half
// wraps round the end of the circle: 10 to 12 together with 1 to 3.
TEST(PlaneetverdelingBerekenaar, HuisIndelingen)
{
    // house: quadrant, east/west, above/below
    struct Rij {
        int Huis;
        Kwadrant K;
        Hemisfeer H;
        HoogteHemisfeer B;
    };
    const Rij tabel[] = {
        {1, Kwadrant::Eerste, Hemisfeer::Oost, HoogteHemisfeer::Onder},
        {3, Kwadrant::Eerste, Hemisfeer::Oost, HoogteHemisfeer::Onder},
        {4, Kwadrant::Tweede, Hemisfeer::West, HoogteHemisfeer::Onder},
        {6, Kwadrant::Tweede, Hemisfeer::West, HoogteHemisfeer::Onder},
        {7, Kwadrant::Derde, Hemisfeer::West, HoogteHemisfeer::Boven},
        {9, Kwadrant::Derde, Hemisfeer::West, HoogteHemisfeer::Boven},
        {10, Kwadrant::Vierde, Hemisfeer::Oost, HoogteHemisfeer::Boven},
        {12, Kwadrant::Vierde, Hemisfeer::Oost, HoogteHemisfeer::Boven},
    };
    for (const auto& r : tabel) {
        // EXPECT does not stop the loop, so the house number is streamed to tell which row failed.
        EXPECT_EQ(PlaneetverdelingBerekenaar::KwadrantVanHuis(r.Huis), r.K) << r.Huis;
        EXPECT_EQ(PlaneetverdelingBerekenaar::HemisfeerVanHuis(r.Huis), r.H) << r.Huis;
        EXPECT_EQ(PlaneetverdelingBerekenaar::HoogteVanHuis(r.Huis), r.B) << r.Huis;
    }
}

// 0 and 13 lie directly beside the valid range 1 to 12; -1 covers negative input. All three
// mappings must throw instead of returning some default quadrant or half.
TEST(PlaneetverdelingBerekenaar, HuisBuitenBereikFaalt)
{
    for (int huis : {0, 13, -1}) {
        // A plain try block is used because the message and the parameter name are checked as well
        // as the type. FAIL() ends the test when nothing is thrown; an exception of another type
        // passes this catch and GoogleTest reports it as a failure.
        try {
            PlaneetverdelingBerekenaar::KwadrantVanHuis(huis);
            FAIL() << huis;
        } catch (const ArgumentBuitenBereikFout& f) {
            // The std::string makes this a comparison of text, also when what() returns a
            // character pointer.
            EXPECT_EQ(std::string(f.what()), "Huis moet tussen 1 en 12 liggen.");
            EXPECT_EQ(f.ParamNaam(), "huis");
        }
        EXPECT_THROW(PlaneetverdelingBerekenaar::HemisfeerVanHuis(huis), ArgumentBuitenBereikFout);
        EXPECT_THROW(PlaneetverdelingBerekenaar::HoogteVanHuis(huis), ArgumentBuitenBereikFout);
    }
}

TEST(PlaneetverdelingBerekenaar, Bereken)
{
    // No input is a valid case: an empty list and three zero totals, no exception.
    const auto leeg = PlaneetverdelingBerekenaar::Bereken({});
    EXPECT_TRUE(leeg.Punten.empty());
    EXPECT_EQ(leeg.Kwadranten.Totaal(), 0);
    EXPECT_EQ(leeg.Hemisferen.Totaal(), 0);
    EXPECT_EQ(leeg.Hoogtes.Totaal(), 0);

    // Five of the seven points count. For example, Saturnus in house 8 goes to the third quadrant,
    // west and above. Houses 0 and 13 are skipped silently here, whereas the separate mappings
    // throw on them.
    const auto r = PlaneetverdelingBerekenaar::Bereken({{AstroPoint::Ascendant, 1},
                                                        {AstroPoint::Zon, 0},
                                                        {AstroPoint::Midhemel, 10},
                                                        {AstroPoint::Maan, 5},
                                                        {AstroPoint::Mars, 13},
                                                        {AstroPoint::Venus, 11},
                                                        {AstroPoint::Saturnus, 8}});
    // House 0 and 13 are left out everywhere.
    ASSERT_EQ(r.Punten.size(), 5u);
    // Skipped points leave no gap: Midhemel was third in the input and moves up to index 1.
    EXPECT_EQ(r.Punten[0],
              (VerdeeldPunt{AstroPoint::Ascendant, 1, Kwadrant::Eerste, Hemisfeer::Oost, HoogteHemisfeer::Onder}));
    EXPECT_EQ(r.Punten[1],
              (VerdeeldPunt{AstroPoint::Midhemel, 10, Kwadrant::Vierde, Hemisfeer::Oost, HoogteHemisfeer::Boven}));
    using V = std::vector<AstroPoint>;
    // Vector() gives the plain elements, so these checks compare content and order.
    EXPECT_EQ(r.Kwadranten.Eerste.Vector(), (V{AstroPoint::Ascendant}));
    EXPECT_EQ(r.Kwadranten.Tweede.Vector(), (V{AstroPoint::Maan}));
    EXPECT_EQ(r.Kwadranten.Derde.Vector(), (V{AstroPoint::Saturnus}));
    EXPECT_EQ(r.Kwadranten.Vierde.Vector(), (V{AstroPoint::Midhemel, AstroPoint::Venus}));
    EXPECT_EQ(r.Hemisferen.Oost.Vector(), (V{AstroPoint::Ascendant, AstroPoint::Midhemel, AstroPoint::Venus}));
    EXPECT_EQ(r.Hemisferen.West.Vector(), (V{AstroPoint::Maan, AstroPoint::Saturnus}));
    // Input order decides, not house order: Saturnus (8) comes after Midhemel (10) and Venus (11).
    EXPECT_EQ(r.Hoogtes.Boven.Vector(), (V{AstroPoint::Midhemel, AstroPoint::Venus, AstroPoint::Saturnus}));
    EXPECT_EQ(r.Hoogtes.Onder.Vector(), (V{AstroPoint::Ascendant, AstroPoint::Maan}));
    // Each kept point falls in exactly one part of every division, so the totals agree: 1+1+1+2,
    // 3+2 and 3+2 are all 5.
    EXPECT_EQ(r.Kwadranten.Totaal(), 5);
    EXPECT_EQ(r.Hemisferen.Totaal(), 5);
    EXPECT_EQ(r.Hoogtes.Totaal(), 5);
}

TEST(PlaneetverdelingBerekenaar, TellingenVergelijkenLijstenOpInstantieEnTonenHetTotaal)
{
    const Lijst<AstroPoint> oost{AstroPoint::Zon};
    const Lijst<AstroPoint> west{AstroPoint::Maan, AstroPoint::Mars};
    EXPECT_EQ((HemisfeerTelling{oost, west}), (HemisfeerTelling{oost, west}));
    // The eastern list has the same content but is a new object, and that alone makes the tallies
    // unequal.
    EXPECT_NE((HemisfeerTelling{oost, west}), (HemisfeerTelling{Lijst<AstroPoint>{AstroPoint::Zon}, west}));
    // The total is worked out from the lists: 1 + 2 = 3.
    EXPECT_EQ((HemisfeerTelling{oost, west}).ToString(),
              "HemisfeerTelling { Oost = [Zon], West = [Maan, Mars], Totaal = 3 }");
}

TEST(PlaneetverdelingPunten, Selecteer)
{
    const std::vector<AstroPoint> planeten = {
        AstroPoint::Zon,     AstroPoint::Maan,     AstroPoint::Mercurius, AstroPoint::Venus,    AstroPoint::Mars,
        AstroPoint::Jupiter, AstroPoint::Saturnus, AstroPoint::Uranus,    AstroPoint::Neptunus, AstroPoint::Pluto};
    // With all flags off the ten planets remain, in this fixed order.
    EXPECT_EQ(PlaneetverdelingPunten::Selecteer(false, false, false, false), planeten);

    auto alles = planeten;
    alles.insert(alles.end(),
                 {AstroPoint::Chiron, AstroPoint::Ascendant, AstroPoint::Descendant, AstroPoint::Midhemel,
                  AstroPoint::ImumCoeli, AstroPoint::Ceres, AstroPoint::Pallas, AstroPoint::Juno, AstroPoint::Vesta});
    // The first three flags together append nine points, giving 19. The whole vector is compared,
    // so the order matters too.
    EXPECT_EQ(PlaneetverdelingPunten::Selecteer(true, true, true, false), alles);

    // Visible points already in the list are not added again; new ones come last in the
    // map's own order, hidden ones not at all, and without the flag the map is ignored.
    const GeordendeMap<AstroPoint, bool> zichtbaar = {{AstroPoint::Zon, true},
                                                      {AstroPoint::Eris, true},
                                                      {AstroPoint::Ceres, true},
                                                      {AstroPoint::Vertex, false},
                                                      {AstroPoint::Pholus, true}};
    // Zon and Ceres are already present and Vertex is hidden, so only Eris and Pholus are added:
    // 19 + 2 = 21.
    auto verwacht = alles;
    verwacht.push_back(AstroPoint::Eris);
    verwacht.push_back(AstroPoint::Pholus);
    EXPECT_EQ(PlaneetverdelingPunten::Selecteer(true, true, true, true, &zichtbaar), verwacht);
    EXPECT_EQ(PlaneetverdelingPunten::Selecteer(true, true, true, false, &zichtbaar), alles);
    // A null map with the flag on is allowed and adds nothing.
    EXPECT_EQ(PlaneetverdelingPunten::Selecteer(true, true, true, true, nullptr), alles);
}

} // namespace
} // namespace vdv
