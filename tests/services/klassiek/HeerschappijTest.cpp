// House rulers, dispositor chains, intercepted signs and the ruler hierarchy.
#include "services/klassiek/HeersersHierarchieService.h"
#include "services/klassiek/HuisHeerschappij.h"
#include "services/klassiek/KlassiekeKaart.h"
#include "services/klassiek/PlaneetPatroonAnalyzer.h"
#include "support/VastleggendeLogger.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

using P = AstroPoint;
using test::Posities;

TEST(HuisHeerschappij, DispositorChains)
{
    using K = HuisHeerschappij;
    const auto zonInLeeuw = K::BerekenDispositorKeten(P::Zon, Posities({{P::Zon, 130}}), false);
    ASSERT_EQ(zonInLeeuw.size(), 1u);
    EXPECT_EQ(zonInLeeuw[0], (DispositorStap{P::Zon, Zodiac::Leeuw, P::Zon, true, false}));
    EXPECT_TRUE(K::BerekenDispositorKeten(P::Mars, Posities({{P::Zon, 130}}), false).empty());
    // The Moon in Aries without Mars: one step naming Mars, then nothing.
    const auto maan = K::BerekenDispositorKeten(P::Maan, Posities({{P::Maan, 10}}), false);
    ASSERT_EQ(maan.size(), 1u);
    EXPECT_EQ(maan[0].Heerser, P::Mars);
    // Mars in Taurus and Venus in Aries close a loop.
    const auto lus = K::BerekenDispositorKeten(P::Mars, Posities({{P::Mars, 40}, {P::Venus, 10}}), false);
    ASSERT_EQ(lus.size(), 3u);
    EXPECT_EQ(lus[0], (DispositorStap{P::Mars, Zodiac::Stier, P::Venus, false, false}));
    EXPECT_EQ(lus[1], (DispositorStap{P::Venus, Zodiac::Ram, P::Mars, false, false}));
    EXPECT_EQ(lus[2], (DispositorStap{P::Mars, Zodiac::Stier, std::nullopt, false, true}));
    // The Moon in Scorpio goes to Pluto in the modern scheme and to Mars traditionally.
    const auto posities = Posities({{P::Maan, 220}, {P::Pluto, 215}, {P::Mars, 10}});
    EXPECT_EQ(K::BerekenDispositorKeten(P::Maan, posities, true).back(),
              (DispositorStap{P::Pluto, Zodiac::Schorpioen, P::Pluto, true, false}));
    EXPECT_EQ(K::BerekenDispositorKeten(P::Maan, posities, false).back(),
              (DispositorStap{P::Mars, Zodiac::Ram, P::Mars, true, false}));
}

TEST(HuisHeerschappij, HouseRulersAndInterceptedSigns)
{
    const auto cusps = test::GelijkeHuizen(0);
    const auto posities = Posities({{P::Mars, 200}, {P::Pluto, 100}});
    const auto rijen = HuisHeerschappij::BerekenHuisHeersers(cusps, posities, false);
    ASSERT_EQ(rijen.size(), 12u);
    // House 1 in Aries: Mars, at 200 in house 7; without modern rulers Mars again.
    EXPECT_EQ(rijen[0], (HuisHeerser{1, Zodiac::Ram, P::Mars, 200.0, 7, P::Mars, 200.0, 7}));
    // House 2 in Taurus: Venus, not among the positions.
    EXPECT_EQ(rijen[1], (HuisHeerser{2, Zodiac::Stier, P::Venus, std::nullopt, std::nullopt, P::Venus, std::nullopt,
                                     std::nullopt}));
    const auto modern = HuisHeerschappij::BerekenHuisHeersers(cusps, posities, true);
    EXPECT_EQ(modern[7].ModernHeerser, P::Pluto);
    EXPECT_EQ(modern[7].ModernInHuis, 4);
    EXPECT_EQ(modern[7].KlassiekHeerser, P::Mars);

    // Eleven signs on twelve cusps: Aquarius holds two, Pisces none.
    std::vector<HuisCusp> ongelijk;
    for (int h = 1; h <= 11; ++h) ongelijk.push_back({h, (h - 1) * 30.0});
    ongelijk.push_back({12, 310});
    const auto [zonder, dubbel] = HuisHeerschappij::TelCuspenPerTeken(ongelijk);
    EXPECT_EQ(zonder, std::vector<int>{11});
    EXPECT_EQ(dubbel, std::vector<int>{10});
    const auto [geen, ook] = HuisHeerschappij::TelCuspenPerTeken(cusps);
    EXPECT_TRUE(geen.empty() && ook.empty());
}

TEST(HuisHeerschappij, FinalGroupsOfASuccessorGraph)
{
    // 1 -> 2 -> 3 -> 2 (a loop of two), 4 -> 5 (5 has no successor), 6 -> 3.
    const std::map<int, int> volgende = {{1, 2}, {2, 3}, {3, 2}, {4, 5}, {6, 3}};
    const std::function<std::optional<int>(const int&)> opvolger = [&](const int& k) -> std::optional<int> {
        const auto it = volgende.find(k);
        return it == volgende.end() ? std::nullopt : std::optional<int>(it->second);
    };
    const auto groepen = HeersersHierarchieService::VindEindgroepen(std::vector<int>{1, 2, 3, 4, 5, 6}, opvolger);
    ASSERT_EQ(groepen.size(), 2u);
    EXPECT_EQ(groepen[0], (std::vector<int>{2, 3}));
    EXPECT_EQ(groepen[1], (std::vector<int>{5}));
}

// The sign-ruler roots with their children, as "Punt(children...)".
std::string Boom(const std::shared_ptr<TekenheerserKnoop>& k)
{
    std::string s = NaamOfGetal(k->Punt);
    if (k->Kinderen.empty()) return s;
    s += "(";
    for (std::size_t i = 0; i < k->Kinderen.size(); ++i) s += (i ? " " : "") + Boom(k->Kinderen[i]);
    return s + ")";
}

TEST(HeersersHierarchieService, SignRulerTrees)
{
    PlaneetPatroonAnalyzer analyzer;
    auto logger = std::make_shared<test::VastleggendeLogger>();
    // Mercury in Gemini, Venus in Virgo, the Moon in Taurus: Moon under Venus under
    // Mercury, the final dispositor. No Sun and no Ascendant: two warnings.
    const auto keten = Posities({{P::Mercurius, 70}, {P::Venus, 160}, {P::Maan, 40}});
    const auto h =
        HeersersHierarchieService::BerekenHierarchie(keten, {}, analyzer, false, false, std::nullopt, logger.get());
    ASSERT_EQ(h.Wortels.size(), 1u);
    EXPECT_EQ(Boom(h.Wortels[0]), "Mercurius(Venus(Maan))");
    EXPECT_TRUE(h.Wortels[0]->IsEindpunt);
    EXPECT_EQ(h.Wortels[0]->LusGroep, 1);
    EXPECT_EQ(h.Wortels[0]->Kinderen[0]->Diepte, 1);
    EXPECT_FALSE(h.Wortels[0]->Kinderen[0]->IsEindpunt);
    EXPECT_EQ(logger->Met("WARN", "[Heersers] Ware Ascendant ontbreekt").size(), 1u);
    EXPECT_EQ(logger->Met("WARN", "[Heersers] Zon ontbreekt").size(), 1u);
    EXPECT_EQ(h.JonesPatroon.Type, JonesType::Onbepaald);

    // Mars in Taurus and Venus in Aries: one loop group, both roots; the Sun in Aries
    // hangs under Mars and Jupiter in Leo under the Sun. Sun and Ascendant known: a day
    // chart (Sun 15, Ascendant 100). Jupiter at 22° Leo holds nothing there (term
    // Mercury, face Mars, day triplicity the Sun): peregrine. Mars and Venus are in
    // detriment, which is not peregrine.
    const auto lus = Posities({{P::Mars, 40}, {P::Venus, 10}, {P::Zon, 15}, {P::Jupiter, 142}, {P::Ascendant, 100}});
    const auto l = HeersersHierarchieService::BerekenHierarchie(lus, {}, analyzer, false, false, std::nullopt);
    ASSERT_EQ(l.Wortels.size(), 3u);
    EXPECT_EQ(Boom(l.Wortels[0]), "Venus");
    EXPECT_EQ(Boom(l.Wortels[1]), "Mars(Zon(Jupiter))");
    EXPECT_EQ(l.Wortels[0]->LusGroep, l.Wortels[1]->LusGroep);
    EXPECT_TRUE(l.Wortels[0]->IsEindpunt && l.Wortels[1]->IsEindpunt);
    EXPECT_FALSE(l.Wortels[0]->IsPeregrien || l.Wortels[1]->IsPeregrien);
    EXPECT_TRUE(l.Wortels[1]->Kinderen[0]->Kinderen[0]->IsPeregrien);
    EXPECT_FALSE(l.Wortels[1]->Kinderen[0]->IsPeregrien);
    // The Ascendant in Cancer without the Moon is a leaf after the roots.
    EXPECT_EQ(l.Wortels[2]->Punt, P::Ascendant);
    EXPECT_EQ(l.Wortels[2]->Longitude, 100);
    EXPECT_EQ(l.Wortels[2]->LusGroep, 0);
}

TEST(HeersersHierarchieService, OuterPlanetsAndHouseTrees)
{
    PlaneetPatroonAnalyzer analyzer;
    const auto posities = Posities({{P::Pluto, 215}, {P::Maan, 220}, {P::Mars, 10}});
    // Modern rulers: Pluto in Scorpio disposes of itself and of the Moon.
    const auto modern = HeersersHierarchieService::BerekenHierarchie(posities, {}, analyzer, true, false, std::nullopt);
    ASSERT_EQ(modern.Wortels.size(), 2u);
    EXPECT_EQ(Boom(modern.Wortels[0]), "Mars");
    EXPECT_EQ(Boom(modern.Wortels[1]), "Pluto(Maan)");
    // Traditional rulers: Pluto is not in the tree; the Moon hangs under Mars.
    const auto klassiek =
        HeersersHierarchieService::BerekenHierarchie(posities, {}, analyzer, false, false, std::nullopt);
    ASSERT_EQ(klassiek.Wortels.size(), 1u);
    EXPECT_EQ(Boom(klassiek.Wortels[0]), "Mars(Maan)");
    // Kept as a point, not as a ruler, when the outer planets count: a child of Mars.
    const auto buiten = HeersersHierarchieService::BerekenHierarchie(posities, {}, analyzer, false, true, std::nullopt);
    EXPECT_EQ(Boom(buiten.Wortels[0]), "Mars(Maan Pluto)");

    // Houses from 0° Aries. Mars (ruler of 1 and 8) at 10° in house 1, Venus (2, 7) at
    // 100 in house 4, the Moon (4) at 220 in house 8, the Sun (5) at 130 in house 5.
    // Recorded: 2 -> 4, 4 -> 8, 7 -> 4, 8 -> 1. House 1 is its own end; 4 and 8 hang
    // below it, 2 and 7 below 4.
    const auto huis = Posities({{P::Mars, 10}, {P::Venus, 100}, {P::Maan, 220}, {P::Zon, 130}});
    const auto h = HeersersHierarchieService::BerekenHierarchie(huis, test::GelijkeHuizen(0), analyzer, false, false,
                                                                std::nullopt);
    ASSERT_EQ(h.HuisWortels.size(), 1u);
    const auto& een = h.HuisWortels[0];
    EXPECT_EQ(een->Huis, 1);
    EXPECT_TRUE(een->IsEindpunt);
    EXPECT_EQ(een->LusGroep, 1);
    ASSERT_EQ(een->Kinderen.size(), 1u);
    const auto& acht = een->Kinderen[0];
    EXPECT_EQ(acht->Huis, 8);
    EXPECT_FALSE(acht->IsEindpunt);
    ASSERT_EQ(acht->Kinderen.size(), 1u);
    EXPECT_EQ(acht->Kinderen[0]->Huis, 4);
    ASSERT_EQ(acht->Kinderen[0]->Kinderen.size(), 2u);
    EXPECT_EQ(acht->Kinderen[0]->Kinderen[0]->Huis, 2);
    EXPECT_EQ(acht->Kinderen[0]->Kinderen[1]->Huis, 7);

    // Every ruler present in its own house (the Sun, ruler of 5, at 10° Leo): no house trees.
    const auto eigen = Posities({{P::Zon, 130}});
    EXPECT_TRUE(HeersersHierarchieService::BerekenHierarchie(eigen, test::GelijkeHuizen(0), analyzer, false, false,
                                                             std::nullopt)
                    .HuisWortels.empty());
}

} // namespace
} // namespace vdv
