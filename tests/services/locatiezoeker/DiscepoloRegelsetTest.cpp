// The rule set on a return chart with equal houses (cusp n at (n − 1) × 30°, Ascendant 0°,
// MC 270°): each case places a few planets and names the rules that must and must not
// apply, with the points the rule table gives them.
#include "services/locatiezoeker/DiscepoloRegelset.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vdv {
namespace {

using P = AstroPoint;

// Gives house n the range from (n − 1) × 30° up to n × 30°. A planet at 328° is thus in house 11,
// 2° before cusp 12 at 330°.
std::vector<HuisCusp> GelijkeHuizen()
{
    std::vector<HuisCusp> c;
    for (int n = 1; n <= 12; ++n) c.push_back(HuisCusp{n, (n - 1) * 30.0});
    return c;
}

// Sets just the point and its longitude; the other fields keep their defaults.
PuntPositie Op(P punt, double lengte)
{
    PuntPositie p;
    p.Punt = punt;
    p.Longitude = lengte;
    return p;
}

// An aggregate that the table fills both by position and by field name. Moving a field changes
// what the positional rows mean, and named fields must follow the declaration order.
struct Kaart {
    std::vector<PuntPositie> Posities;
    SolaarThema Thema = SolaarThema::Geen;
    // The table uses 1 for its lunar return and leaves 0 for the solar one. With the same planets,
    // R14 appears for 0 and not for 1.
    int Soort = 0;
    double NataalAsc = 75.0; // plainly in house 3
    // Pluto at 190° is exactly 90° from here, which the R14 rows depend on.
    double NataalZon = 100.0;
    double NataalMc = 160.0;
    double NataalMaan = 200.0;
    // Equal to cusp 10, so the IC falls on cusp 4 at 90°. Distances to the MC can be read off
    // directly: Jupiter at 272.9° is 2.9° away.
    double SrMc = 270.0;
};

// The fixed 0.0 is the return Ascendant and has to match cusp 1 of GelijkeHuizen. The arguments
// after it are all plain doubles, so swapping two of them would still compile.
std::vector<DiscepoloRegel> Evalueer(const Kaart& k)
{
    const auto cusps = GelijkeHuizen();
    return DiscepoloRegelset::Evalueer(cusps, k.Posities, k.Thema, k.Soort, 0.0, k.SrMc, k.NataalAsc, k.NataalZon,
                                       k.NataalMc, k.NataalMaan);
}

// Gives the first rule with this id, or null when it did not apply. The pointer points into
// regels, so the caller must keep that vector alive and unchanged while using it.
const DiscepoloRegel* Zoek(const std::vector<DiscepoloRegel>& regels, const std::string& id)
{
    const auto it = std::find_if(regels.begin(), regels.end(), [&](const DiscepoloRegel& r) { return r.Id == id; });
    return it == regels.end() ? nullptr : &*it;
}

int Totaal(const std::vector<DiscepoloRegel>& regels)
{
    int t = 0;
    for (const auto& r : regels) t += r.Score;
    return t;
}

struct Geval {
    const char* Naam;
    Kaart Invoer;
    // The first entry is also the rule whose Huis is checked, so its position matters.
    std::vector<std::pair<std::string, int>> Moet; // id and score
    std::vector<std::string> Niet;
    // A negative value skips the check. A row that sets a house needs at least one entry in Moet.
    int Huis = -1; // the Huis of the first rule in Moet, when given
};

class RegelsetGevallen : public ::testing::TestWithParam<Geval> {};

TEST_P(RegelsetGevallen, GeeftDeRegelsMetHunPunten)
{
    const Geval& g = GetParam();
    const auto regels = Evalueer(g.Invoer);
    // Lists the rules that did apply, so a failure message shows what came out instead.
    std::string alle;
    for (const auto& r : regels) alle += r.Id + "(" + std::to_string(r.Score) + ") ";
    for (const auto& [id, score] : g.Moet) {
        const DiscepoloRegel* r = Zoek(regels, id);
        // Fatal, because the next line and the check on Huis dereference the rule that was found.
        ASSERT_NE(r, nullptr) << g.Naam << ": " << id << " ontbreekt in " << alle;
        EXPECT_EQ(r->Score, score) << g.Naam << ": " << id;
    }
    for (const auto& id : g.Niet) EXPECT_EQ(Zoek(regels, id), nullptr) << g.Naam << ": " << id << " in " << alle;
    if (g.Huis >= 0) {
        EXPECT_EQ(Zoek(regels, g.Moet.front().first)->Tekst.Huis, g.Huis) << g.Naam;
    }
}

// Several rows sit on a limit. Mars at 328° is 2° from cusp 12 and gives R5, but at 327.5°,
// exactly 2.5° away, it does not. Jupiter scores 12 at 2.9° from the MC and 2 at 3.0°. A natal
// Ascendant at 268° lies in house 9 but counts for house 10 through R13, as the cusp is 2° ahead.
INSTANTIATE_TEST_SUITE_P(
    Tabel, RegelsetGevallen,
    ::testing::Values(
        Geval{"Mars 2° voor cusp 12", {{Op(P::Mars, 328.0)}}, {{"R5", -13}}, {}, 12},
        Geval{"Mars 2° na cusp 1", {{Op(P::Mars, 2.0)}}, {{"R5", -13}}, {}, 1},
        Geval{"Mars precies 2,5° van cusp 12", {{Op(P::Mars, 327.5)}}, {}, {"R5"}},
        Geval{"Zon 1° voor cusp 12", {{Op(P::Zon, 329.0)}}, {{"R10", 0}}, {"R4c"}},
        Geval{"Natale Asc 2° voor cusp 10", {.NataalAsc = 268.0}, {{"R13", 8}}, {"R4a"}, 10},
        Geval{"Natale Asc bij cusp 12 in huis 11", {.NataalAsc = 328.0}, {{"R4a", -15}}, {"R13"}, 12},
        Geval{"Drie in 12 en drie in 1",
              {{Op(P::Mercurius, 10.0), Op(P::Venus, 340.0), Op(P::Maan, 345.0), Op(P::Zon, 350.0), Op(P::Chiron, 12.0),
                Op(P::Jupiter, 14.0)}},
              {{"R4b", -10}},
              {"R31"},
              1},
        Geval{"Twee in 12 en een in 1",
              {{Op(P::Venus, 340.0), Op(P::Maan, 345.0), Op(P::Mercurius, 10.0)}},
              {{"R31", -10}},
              {"R4b"}},
        Geval{"Vier in 8",
              {{Op(P::Venus, 215.0), Op(P::Maan, 220.0), Op(P::Mercurius, 225.0), Op(P::Zon, 230.0)}},
              {{"R26", -8}},
              {"R4b"}},
        Geval{"Jupiter in 8, Geld", {{Op(P::Jupiter, 220.0)}, SolaarThema::Geld}, {{"R8", -3}, {"R9", -5}}, {}},
        Geval{"Jupiter in 8, Carriere", {{Op(P::Jupiter, 220.0)}, SolaarThema::Carriere}, {{"R8", -3}}, {"R9"}},
        Geval{"Jupiter 2,9° van het MC", {{Op(P::Jupiter, 272.9)}}, {{"R-JupPos", 12}}, {}},
        Geval{"Jupiter 3,0° van het MC", {{Op(P::Jupiter, 273.0)}}, {{"R-JupPos", 2}}, {}, -1},
        Geval{"Lunar return, R13 en Pluto vierkant natale Zon",
              {.Posities = {Op(P::Pluto, 190.0)}, .Soort = 1, .NataalAsc = 268.0},
              {{"R13", 8}},
              {"R14"}},
        Geval{"Solar return, R13 en Pluto vierkant natale Zon",
              {.Posities = {Op(P::Pluto, 190.0)}, .NataalAsc = 268.0},
              {{"R13", 8}, {"R14", -12}},
              {}},
        Geval{"Saturnus en Venus samen in huis 7", {{Op(P::Saturnus, 185.0), Op(P::Venus, 190.0)}}, {}, {"R33"}},
        Geval{
            "Saturnus en Venus samen in huis 8", {{Op(P::Saturnus, 215.0), Op(P::Venus, 220.0)}}, {{"R33", 0}}, {}, 8},
        Geval{"Zonder Saturnus", {{Op(P::Mars, 100.0), Op(P::Jupiter, 272.0)}}, {}, {"R33", "R34"}},
        Geval{"Mars en Saturnus samen in huis 4", {{Op(P::Mars, 95.0), Op(P::Saturnus, 100.0)}}, {{"R34", -10}}, {}},
        Geval{"Mars en Saturnus samen in huis 3", {{Op(P::Mars, 65.0), Op(P::Saturnus, 70.0)}}, {}, {"R34"}}),
    [](const auto& gegeven) {
        // GoogleTest wants unique names of letters, digits and underscores, so the rest is
        // dropped: "Jupiter 2,9° van het MC" becomes "Jupiter29vanhetMC". Two case names may not
        // differ in punctuation alone. The cast is needed because isalnum is undefined for
        // negative char values, such as the bytes of the degree sign.
        std::string n;
        for (const char* c = gegeven.param.Naam; *c != '\0'; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) n += *c;
        return n;
    });

TEST(DiscepoloRegelset, ThemaGeenGeeftGeenThemaregels)
{
    // By house: Venus and Mars in 5, Jupiter in 7, the Sun in 10.
    Kaart k{{Op(P::Venus, 130.0), Op(P::Jupiter, 190.0), Op(P::Mars, 135.0), Op(P::Zon, 280.0)}};
    // rfind with position 0 returns 0 just when the id starts with "RT-".
    for (const auto& r : Evalueer(k)) EXPECT_NE(r.Id.rfind("RT-", 0), 0U) << r.Id;
    // The theme is the one thing that changes, so the RT rules found below come from it and not
    // from the positions.
    k.Thema = SolaarThema::Liefde;
    const auto regels = Evalueer(k);
    ASSERT_NE(Zoek(regels, "RT-VenSeek"), nullptr);
    EXPECT_EQ(Zoek(regels, "RT-VenSeek")->Score, 5);
    EXPECT_EQ(Zoek(regels, "RT-VenSeek")->Omschrijving, "SR Venus in beschermd huis 5 (Liefde-thema)");
    EXPECT_EQ(Zoek(regels, "RT-JupSeek")->Score, 5);
    EXPECT_EQ(Zoek(regels, "RT-Lief-Avoid")->Score, -8);
    EXPECT_EQ(Zoek(regels, "RT-Lief-Avoid")->Omschrijving, "SR Mars in Liefde-huis 5");
}

// Saturn 4° and Jupiter 2° from the return MC: Jupiter's bonus becomes 0 and R33 follows.
TEST(DiscepoloRegelset, SaturnusInDeZoneVanHetMcNeemtJupitersBonus)
{
    // Jupiter is just past the MC in house 10; Saturn is before it in house 9. They need not share
    // a house for R33.
    const Kaart k{{Op(P::Jupiter, 272.0), Op(P::Saturnus, 266.0)}};
    const auto regels = Evalueer(k);
    const DiscepoloRegel* jup = Zoek(regels, "R-JupPos");
    ASSERT_NE(jup, nullptr);
    // The rule stays in the list with score 0 and a flag, so the reader can still see the bonus
    // that was lost.
    EXPECT_EQ(jup->Score, 0);
    EXPECT_TRUE(jup->Tekst.OnderdruktDoorR33);
    EXPECT_NE(jup->Omschrijving.find(" (gesuppressed door R33)"), std::string::npos);
    const DiscepoloRegel* r33 = Zoek(regels, "R33");
    ASSERT_NE(r33, nullptr);
    EXPECT_EQ(r33->Tekst.Soort, DiscepoloRegelSoort::SaturnusDududeridZone);
    EXPECT_EQ(r33->Tekst.Punt2, P::Midhemel);
    // Graden is Saturn's distance to the MC (270 − 266) and Graden2 is Jupiter's (272 − 270).
    EXPECT_NEAR(r33->Tekst.Graden, 4.0, 1e-9);
    EXPECT_NEAR(r33->Tekst.Graden2, 2.0, 1e-9);
    EXPECT_EQ(regels.back().Id, "R33");
    // R33 takes the bonus away but adds no penalty of its own.
    EXPECT_EQ(Totaal(regels), 0);
}

// Saturn 4° and Jupiter 3° from the IC (90°), Jupiter in house 4: its house bonus is taken.
TEST(DiscepoloRegelset, SaturnusBijHetIcNeemtDeHuisbonus)
{
    // Here both planets stand in house 4, and Punt2 names the IC as the angle concerned.
    const auto regels = Evalueer(Kaart{{Op(P::Jupiter, 93.0), Op(P::Saturnus, 94.0)}});
    ASSERT_NE(Zoek(regels, "R-JupPos"), nullptr);
    EXPECT_EQ(Zoek(regels, "R-JupPos")->Score, 0);
    EXPECT_EQ(Zoek(regels, "R-JupPos")->Tekst.Huis, 4);
    ASSERT_NE(Zoek(regels, "R33"), nullptr);
    EXPECT_EQ(Zoek(regels, "R33")->Tekst.Punt2, P::ImumCoeli);
}

// Mars in 12 (-13), Pluto in 1 (-6), Pluto 0.5° from the exact square to the natal Sun:
// R16 repeats the -19; at 1.0° from exact (Pluto's orb) there is no R16.
TEST(DiscepoloRegelset, EenSlechteReturnMetBuitenplaneetaspectTeltDubbel)
{
    Kaart k{{Op(P::Mars, 340.0), Op(P::Pluto, 10.5)}};
    // The square to 280° is exact at 10°, so Pluto at 10.5° is 0.5° off.
    k.NataalZon = 280.0;
    auto regels = Evalueer(k);
    ASSERT_NE(Zoek(regels, "R16"), nullptr);
    EXPECT_EQ(Zoek(regels, "R16")->Score, -19);
    // −13 − 6 = −19, and R16 adds the same −19 again.
    EXPECT_EQ(Totaal(regels), -38);

    // Index 1 is Pluto. It stays in house 1 and keeps its −6, so only the aspect changes and the
    // total falls back to −19. An orb of exactly 1.0° is already outside.
    k.Posities[1] = Op(P::Pluto, 11.0);
    regels = Evalueer(k);
    EXPECT_EQ(Zoek(regels, "R16"), nullptr);
    EXPECT_EQ(Totaal(regels), -19);
}

} // namespace
} // namespace vdv
