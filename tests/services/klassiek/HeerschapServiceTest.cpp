// The rulership screen's heat map, classical house-ruler table and grouped receptions.
#include "services/klassiek/HeerschapService.h"

#include "services/klassiek/KlassiekeKaart.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

using P = AstroPoint;
using test::GelijkeHuizen;
using test::Posities;

TEST(HeerschapService, HouseIntensities)
{
    const HeerschapService s;
    const auto cusps = GelijkeHuizen(0);
    // Saturn at 10° Aries (fall, |-4|) in house 1; the Sun at 5° Leo (own sign and day
    // triplicity, 8) in house 5.
    const auto essentieel =
        s.BerekenHuisIntensiteiten(HuisHeatMapModus::EssentieelTotaal, Posities({{P::Saturnus, 10}, {P::Zon, 125}}),
                                   cusps, true, false, false, false);
    ASSERT_EQ(essentieel.size(), 12u);
    EXPECT_DOUBLE_EQ(essentieel.at(5), 1.0);
    EXPECT_DOUBLE_EQ(essentieel.at(1), 0.5);
    EXPECT_DOUBLE_EQ(essentieel.at(2), 0.0);

    // Three planets in house 10, one in house 4; the Ascendant does not count.
    const auto posities =
        Posities({{P::Mars, 275}, {P::Venus, 280}, {P::Maan, 290}, {P::Jupiter, 95}, {P::Ascendant, 0}});
    const auto accidenteel =
        s.BerekenHuisIntensiteiten(HuisHeatMapModus::AccidenteelTotaal, posities, cusps, true, false, false, false);
    EXPECT_DOUBLE_EQ(accidenteel.at(10), 1.0);
    EXPECT_NEAR(accidenteel.at(4), 1.0 / 3.0, 1e-12);
    EXPECT_DOUBLE_EQ(accidenteel.at(7), 0.0);

    // A single cusp holds no interval: every planet falls back to house 1.
    const auto terugval = s.BerekenHuisIntensiteiten(HuisHeatMapModus::AccidenteelTotaal, posities,
                                                     std::vector<HuisCusp>{{1, 50}}, true, false, false, false);
    EXPECT_DOUBLE_EQ(terugval.at(1), 1.0);
    EXPECT_TRUE(s.BerekenHuisIntensiteiten(HuisHeatMapModus::Geen, posities, cusps, true, false, false, false).empty());
    EXPECT_TRUE(
        s.BerekenHuisIntensiteiten(HuisHeatMapModus::Gecombineerd, posities, {}, true, false, false, false).empty());
}

TEST(HeerschapService, ClassicalHouseRulersWithTooltips)
{
    const HeerschapService s;
    // Jupiter at 20° Cancer, Ascendant 5° Sagittarius (cusp 1), Sun and Moon for the
    // significators: Sun 10° Aries, Moon 5° Pisces.
    const auto posities = Posities({{P::Zon, 10}, {P::Maan, 335}, {P::Jupiter, 110}, {P::Ascendant, 245}});
    const auto cusps = GelijkeHuizen(245);
    const auto rijen = s.BerekenKlassiekeHuisHeersers(posities, cusps, true, true, HeersersInstellingen{}, false, 0);
    ASSERT_EQ(rijen.size(), 12u);
    // 5° Sagittarius: Jupiter own sign 5 + term 2 = 7, the Sun day triplicity 3: Jupiter.
    EXPECT_EQ(rijen[0].KlassiekHeerser, P::Jupiter);
    EXPECT_FALSE(rijen[0].ModernHeerser.has_value());
    EXPECT_EQ(rijen[0].AlmutenCusp, P::Jupiter);
    EXPECT_FALSE(rijen[0].ToontReceptieIndicator);
    // Jupiter at the significators: Asc 5° Sagittarius 7 (own sign, term); Moon 5° Pisces
    // 5 (own sign; term Venus, face Saturn); Sun 10° Aries nothing; Fortune
    // 245 + 335 - 10 = 210 (0° Scorpio) nothing; the syzygy, the Moon waning, opposite
    // the Sun at 190 (10° Libra): nothing.
    EXPECT_EQ(rijen[0].AlmutenTooltipTekst, std::optional<std::string>("Jupiter:\n  Asc → Domicilie +7\n"
                                                                       "  Maan → Domicilie +5"));

    // A cusp where no planet scores above 0 has no almuten and no tooltip: 15° Libra
    // (house 11 at 185 + 10) with only the Sun (fall) and the Moon.
    const auto zonder =
        s.BerekenKlassiekeHuisHeersers(Posities({{P::Zon, 10}, {P::Maan, 335}}), std::vector<HuisCusp>{{11, 195}}, true,
                                       true, HeersersInstellingen{}, false, 0);
    EXPECT_FALSE(zonder[0].AlmutenCusp.has_value());
    EXPECT_FALSE(zonder[0].AlmutenTooltipTekst.has_value());

    const std::vector<ScoreBijdrage> bijdragen = {{"Asc", 245, Zodiac::Boogschutter, DigniteitType::Domicilie, 5, true},
                                                  {"Maan", 110, Zodiac::Kreeft, DigniteitType::Term, 2, false}};
    EXPECT_EQ(HeerschapService::MaakAlmutenTooltip(P::Jupiter, bijdragen),
              std::optional<std::string>("Jupiter:\n  Asc → Domicilie +5\n  Maan → Term +2 (excl.)"));
    EXPECT_FALSE(HeerschapService::MaakAlmutenTooltip(P::Jupiter, {}).has_value());
}

TEST(HeerschapService, GroupedReceptions)
{
    const HeerschapService s;
    const HeersersInstellingen h;
    // Mars in Taurus with Venus in Aries (night, so no triplicity on top): mutual domicile.
    const auto mars = s.GroepeerRecepties(Posities({{P::Mars, 40}, {P::Venus, 10}}), false, h, nullptr, true);
    ASSERT_EQ(mars.size(), 1u);
    EXPECT_EQ(mars[0].Sterkte, 10);
    EXPECT_EQ(mars[0].WederzijdsType, ReceptieType::Domicilie);
    ASSERT_EQ(mars[0].Componenten.size(), 2u);
    EXPECT_EQ(mars[0].Componenten[0],
              (ReceptieComponent{P::Venus, "Venus", P::Mars, "Mars", DigniteitType::Domicilie, Zodiac::Stier}));
    EXPECT_EQ(mars[0].Componenten[1].TekenVanGast, Zodiac::Ram);

    // The Moon at 20° Cancer and Venus at 5° Taurus: at night the Moon receives Venus by
    // exaltation only; by day Venus also receives the Moon by triplicity.
    const auto maanVenus = Posities({{P::Maan, 110}, {P::Venus, 35}});
    const auto nacht = s.GroepeerRecepties(maanVenus, false, h, nullptr, true);
    ASSERT_EQ(nacht.size(), 1u);
    EXPECT_EQ(nacht[0].PuntA, P::Venus);
    EXPECT_EQ(nacht[0].PuntB, P::Maan);
    EXPECT_EQ(nacht[0].Sterkte, 4);
    EXPECT_FALSE(nacht[0].WederzijdsType.has_value());
    const auto dag = s.GroepeerRecepties(maanVenus, true, h, nullptr, true);
    EXPECT_EQ(dag[0].Sterkte, 7);
    EXPECT_EQ(dag[0].Componenten.size(), 2u);
    EXPECT_EQ(s.GroepeerRecepties(maanVenus, true, h, nullptr, false)[0].Sterkte, 4);

    // The Sun in Libra, Saturn in Leo: mixed, Saturn hosting the Sun by exaltation.
    const std::map<AstroPoint, std::string> namen = {{P::Saturnus, "Saturn"}};
    const auto gemengd = s.GroepeerRecepties(Posities({{P::Zon, 190}, {P::Saturnus, 130}}), true, h, &namen, true);
    EXPECT_EQ(gemengd[0].Sterkte, 9);
    EXPECT_EQ(gemengd[0].NaamB, "Saturn");
    EXPECT_EQ(gemengd[0].Componenten[0].DignityType, DigniteitType::Verhoging);
    EXPECT_EQ(gemengd[0].Componenten[1].DignityType, DigniteitType::Domicilie);

    // Uranus in Aries is received by Mars only when the outer planets take part; the
    // groups stay sorted strongest first.
    const auto met = Posities({{P::Uranus, 15}, {P::Mars, 40}, {P::Venus, 10}});
    EXPECT_EQ(s.GroepeerRecepties(met, false, h, nullptr, true).size(), 1u);
    HeersersInstellingen buiten;
    buiten.BuitenplanetenAlsHeersers = true;
    const auto alle = s.GroepeerRecepties(met, false, buiten, nullptr, true);
    ASSERT_EQ(alle.size(), 2u);
    EXPECT_EQ(alle[0].Sterkte, 10);
    EXPECT_EQ(alle[1].PuntA, P::Uranus);
    EXPECT_EQ(alle[1].PuntB, P::Mars);
    EXPECT_EQ(alle[1].Sterkte, 5);
}

} // namespace
} // namespace vdv
