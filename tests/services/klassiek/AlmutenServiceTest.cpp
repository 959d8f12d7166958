// The almuten of a degree, the Almuten Figuris with its bonuses, the Lord of Geniture and
// the two dignities tables. Expected scores are worked out by hand from the published
// tables (Egyptian terms, Chaldean faces, Dorothean triplicities); each case writes the
// sum down.
#include "services/klassiek/AlmutenService.h"

#include "services/klassiek/DigniteitenService.h"
#include "services/klassiek/KlassiekeKaart.h"
#include "support/VastleggendeLogger.h"

#include <gtest/gtest.h>
#include <memory>

namespace vdv {
namespace {

using P = AstroPoint;
using test::GelijkeHuizen;
using test::Posities;

// Sun 10° Aries, Moon 20° Cancer, Ascendant 5° Leo, equal houses from the Ascendant: a
// day chart. Fortune = 125 + 110 - 10 = 225 (15° Scorpio); the Moon is waxing, so the
// syzygy is the Sun's degree, 10.
std::vector<PuntPositie> DagKaart()
{
    return Posities({{P::Zon, 10},
                     {P::Maan, 110},
                     {P::Mercurius, 20},
                     {P::Venus, 40},
                     {P::Mars, 200},
                     {P::Jupiter, 70},
                     {P::Saturnus, 300},
                     {P::Ascendant, 125},
                     {P::Midhemel, 50}});
}

TEST(AlmutenService, ScoreOfTheSunInLeo)
{
    // Own sign +5 and the fire day triplicity +3; the term (Jupiter) and face (Saturn) are not the Sun's.
    EXPECT_EQ(AlmutenService::Score(P::Zon, true, std::nullopt, 125).Score, 8);
    EXPECT_EQ(AlmutenService::Score(P::Zon, false, std::nullopt, 125).Score, 5);
}

TEST(AlmutenService, AlmutenOfADegree)
{
    const AlmutenService s;
    // 14.25° Capricorn by day, Saturn absent: Venus earth day triplicity 3 + term 2 = 5,
    // Mars exaltation 4 + face 1 = 5; the tie goes to Venus.
    const auto zonderSaturnus =
        Posities({{P::Zon, 0}, {P::Maan, 0}, {P::Mercurius, 0}, {P::Venus, 0}, {P::Mars, 0}, {P::Jupiter, 0}});
    EXPECT_EQ(s.BepaalAlmuten(zonderSaturnus, true, std::nullopt, 284.25), P::Venus);
    // With Saturn present its own sign (+5) is not more than 5 either: still Venus.
    auto allen = zonderSaturnus;
    allen.push_back(PuntPositie{.Punt = P::Saturnus});
    EXPECT_EQ(s.BepaalAlmuten(allen, true, std::nullopt, 284.25), P::Venus);
    // 15° Libra with only the lights: the Sun in fall (-4), the Moon nothing (term
    // Mercury, face Saturn, day triplicity Saturn): no almuten.
    EXPECT_FALSE(s.BepaalAlmuten(Posities({{P::Zon, 0}, {P::Maan, 0}}), true, std::nullopt, 195).has_value());
    EXPECT_FALSE(s.BepaalAlmuten(allen, true, std::nullopt, std::nan("")).has_value());
}

TEST(AlmutenService, FigurisWithItsBreakdown)
{
    const AlmutenService s;
    const auto kaart = DagKaart();
    const auto cusps = GelijkeHuizen(125);
    const auto d = s.BerekenFiguris(kaart, cusps, true, true, std::nullopt, std::nullopt, true, false, 0.0);
    ASSERT_TRUE(d.has_value());
    // Sun: Asc 8 (own sign 5 + triplicity 3), Sun 8 (exaltation 4 + triplicity 3 + face 1),
    // Fortune 1 (face of 10-20 Scorpio), syzygy 8.
    // Mars: Sun 5, Fortune 5, syzygy 5 (own signs). Jupiter: Asc 2 (term), Moon 6
    // (exaltation 4 + term 2). Moon: Moon 6 (own sign 5 + face 1). Venus: Moon 3
    // (water day triplicity). Mercury: Fortune 2 (term). Saturn nothing.
    const std::map<AstroPoint, int> verwacht = {{P::Zon, 25},  {P::Maan, 6},    {P::Mercurius, 2}, {P::Venus, 3},
                                                {P::Mars, 15}, {P::Jupiter, 8}, {P::Saturnus, 0}};
    EXPECT_EQ(*d->ScorePerKandidaat, verwacht);
    EXPECT_EQ(d->Winnaar, P::Zon);
    EXPECT_EQ(d->WinnaarNaam, "Zon");
    EXPECT_EQ(d->WinnaarScore, 25);

    const auto& zon = d->Bijdragen->at(P::Zon);
    ASSERT_EQ(zon.size(), 4u);
    EXPECT_EQ(zon[0], (ScoreBijdrage{"Asc", 125, Zodiac::Leeuw, DigniteitType::Domicilie, 8, true}));
    EXPECT_EQ(zon[1], (ScoreBijdrage{"Zon", 10, Zodiac::Ram, DigniteitType::Verhoging, 8, true}));
    EXPECT_EQ(zon[2], (ScoreBijdrage{"Pars Fortunae", 225, Zodiac::Schorpioen, DigniteitType::Gezicht, 1, true}));
    EXPECT_EQ(zon[3].SignificatorNaam, "Syzygy");
    EXPECT_TRUE(d->Bijdragen->at(P::Saturnus).empty());

    // The contributions of one planet alone agree.
    const auto jupiter = s.BerekenBijdragenVoor(P::Jupiter, kaart, true, true, std::nullopt, std::nullopt, false, 0);
    ASSERT_EQ(jupiter.size(), 2u);
    EXPECT_EQ(jupiter[0].DigniteitType, DigniteitType::Term);
    EXPECT_EQ(jupiter[1].DigniteitType, DigniteitType::Verhoging);

    // Without detail the lists stay the shared empty map.
    const auto kort = s.BerekenFiguris(kaart, cusps, true, true, std::nullopt, std::nullopt, false, false, 0.0);
    EXPECT_TRUE(kort->Bijdragen->empty());
    EXPECT_EQ(kort->WinnaarScore, 25);
}

TEST(AlmutenService, IbnEzraBonuses)
{
    const AlmutenService s;
    const auto kaart = DagKaart();
    const auto cusps = GelijkeHuizen(125);
    AlmutenInstellingen bonus;
    bonus.ToonIbnEzraBonusModifiers = true;
    // Houses of the planets (cusps 125, 155, ...): Sun 10 and Mercury 20 in house 9 (5
    // points), Moon 110 in 12 (2), Venus 40 in 10 (11), Mars 200 in 3 (3), Jupiter 70 in
    // 11 (8), Saturn 300 in 6 (1).
    const auto zonderMoment = s.BerekenFiguris(kaart, cusps, true, true, bonus, std::nullopt, false, false, 0.0);
    const std::map<AstroPoint, int> huisPunten = {{P::Zon, 30},  {P::Maan, 8},     {P::Mercurius, 7}, {P::Venus, 14},
                                                  {P::Mars, 18}, {P::Jupiter, 16}, {P::Saturnus, 1}};
    EXPECT_EQ(*zonderMoment->ScorePerKandidaat, huisPunten);

    // Sunday 31 March 2024, 02:30 UT, no day moments: lord of the day the Sun (+7); lord
    // of the hour two clock hours after the Sun in the Chaldean order (Venus, Mercury): +6.
    const DateTimeOffset zondag(2024, 3, 31, 2, 30, 0, TimeSpan::Zero());
    const auto metMoment =
        s.BerekenFiguris(kaart, cusps, true, true, bonus, std::nullopt, false, false, 0.0, zondag, 52.0, 4.9);
    EXPECT_EQ(metMoment->ScorePerKandidaat->at(P::Zon), 37);
    EXPECT_EQ(metMoment->ScorePerKandidaat->at(P::Mercurius), 13);
    EXPECT_EQ(metMoment->ScorePerKandidaat->at(P::Venus), 14);
}

TEST(AlmutenService, TiesGoToTheLowerPoint)
{
    // Sun 12° Aries, Moon 2° Virgo, Ascendant 2° Libra by day; Fortune 22° Aquarius.
    // Sun: 8 (Sun) + 1 (face of early Virgo) + 8 (syzygy at the Sun) = 17.
    // Saturn: 9 at the Ascendant (exaltation 4, triplicity 3, term 2) + 8 at Fortune
    // (own sign 5, triplicity 3) = 17. Mercury: 11 at the Moon + 2 + 2 = 15.
    const auto kaart = Posities({{P::Zon, 12}, {P::Maan, 152}, {P::Ascendant, 182}});
    const auto d = AlmutenService().BerekenFiguris(kaart, {}, true, true, std::nullopt, std::nullopt, false, false, 0);
    EXPECT_EQ(d->ScorePerKandidaat->at(P::Saturnus), 17);
    EXPECT_EQ(d->ScorePerKandidaat->at(P::Mercurius), 15);
    EXPECT_EQ(d->Winnaar, P::Zon);
    EXPECT_EQ(d->WinnaarScore, 17);
}

TEST(AlmutenService, SignBoundaryMarginDropsASignificator)
{
    EssentieeleInstellingen e;
    e.AlmutenOrbThreshold = 1.0;
    // The Moon at 29.5° Cancer: Moon 6 (own sign, face), Jupiter 4 (exaltation; the term
    // is Saturn's), Venus 3 (triplicity) are listed there but not counted.
    auto kaart = DagKaart();
    kaart[1].Longitude = 119.5;
    const auto d =
        AlmutenService().BerekenFiguris(kaart, GelijkeHuizen(125), true, true, std::nullopt, e, true, false, 0);
    int uitgesloten = 0;
    for (const auto& [planeet, lijst] : *d->Bijdragen) {
        int geteld = 0;
        for (const auto& b : lijst) {
            if (b.SignificatorNaam == "Maan") {
                EXPECT_FALSE(b.BinnenOrb);
                ++uitgesloten;
            } else {
                EXPECT_TRUE(b.BinnenOrb);
                geteld += b.Punten;
            }
        }
        EXPECT_EQ(d->ScorePerKandidaat->at(planeet), geteld) << NaamOfGetal(planeet);
    }
    EXPECT_EQ(uitgesloten, 3);
    const auto& jupiter = d->Bijdragen->at(P::Jupiter);
    EXPECT_EQ(jupiter.back(), (ScoreBijdrage{"Maan", 119.5, Zodiac::Kreeft, DigniteitType::Verhoging, 4, false}));
}

TEST(AlmutenService, MissingPointsAreWarnedAbout)
{
    auto logger = std::make_shared<test::VastleggendeLogger>();
    const AlmutenService s(logger);
    auto kaart = DagKaart();
    kaart.erase(kaart.begin() + 7); // no Ascendant: Sun, Moon and the syzygy remain
    const auto d = s.BerekenFiguris(kaart, {}, true, true, std::nullopt, std::nullopt, false, false, 0);
    // Sun 8 + 8 at the Sun and the syzygy; Mars 5 + 5; Moon 6; Jupiter 6; Venus 3.
    EXPECT_EQ(d->ScorePerKandidaat->at(P::Zon), 16);
    EXPECT_EQ(d->ScorePerKandidaat->at(P::Mars), 10);
    ASSERT_EQ(logger->Regels().size(), 1u);
    EXPECT_EQ(logger->Regels()[0].Tekst,
              "[Almuten] Ware Ascendant ontbreekt in de posities — Asc en Pars Fortunae worden overgeslagen als "
              "significator in Almuten Figuris");

    logger->Wis();
    EXPECT_EQ(s.BerekenBijdragenVoor(P::Mars, kaart, true, true, std::nullopt, std::nullopt, false, 0).size(), 2u);
    ASSERT_EQ(logger->Met("WARN", "in BerekenBijdragenVoor").size(), 1u);

    logger->Wis();
    const auto zonderMaan = Posities({{P::Zon, 10}, {P::Ascendant, 125}});
    EXPECT_FALSE(s.BerekenFiguris(zonderMaan, {}, true, true, std::nullopt, std::nullopt, false, false, 0));
    EXPECT_TRUE(s.BerekenBijdragenVoor(P::Zon, zonderMaan, true, true, std::nullopt, std::nullopt, false, 0).empty());
    ASSERT_EQ(logger->Regels().size(), 1u);
    EXPECT_EQ(logger->Regels()[0].Tekst, "[Almuten] Zon of Maan ontbreekt — Almuten Figuris overgeslagen");
}

TEST(AlmutenService, SignificatorSetsAndTheSyzygy)
{
    const AlmutenService s;
    const auto kaart = DagKaart();
    // A known syzygy at 20° Leo replaces the estimate (the Sun's own 10° Aries): the Sun
    // scores own sign 5 + triplicity 3 there.
    const auto exact = s.BerekenBijdragenVoor(P::Zon, kaart, true, true, std::nullopt, std::nullopt, true, 140);
    EXPECT_EQ(exact.back(), (ScoreBijdrage{"Syzygy", 140, Zodiac::Leeuw, DigniteitType::Domicilie, 8, true}));
    AlmutenInstellingen geenExacte;
    geenExacte.GebruikExacteSyzygy = false;
    EXPECT_EQ(s.BerekenBijdragenVoor(P::Zon, kaart, true, true, geenExacte, std::nullopt, true, 140).back().Punten, 8);
    EXPECT_EQ(s.BerekenBijdragenVoor(P::Zon, kaart, true, true, geenExacte, std::nullopt, true, 140)
                  .back()
                  .SignificatorLongitude,
              10);

    // Vazud's set: the MC (20° Taurus) instead of the syzygy, and Fortune by the day
    // formula also at night: 125 + 110 - 10 = 225.
    AlmutenInstellingen vazud;
    vazud.Set = AlmutenSignificatorenSet::Vazud5Punts;
    const auto venus = s.BerekenBijdragenVoor(P::Venus, kaart, false, false, vazud, std::nullopt, false, 0);
    ASSERT_FALSE(venus.empty());
    // Venus at 20° Taurus: own sign 5 (the term is Jupiter's, the face Saturn's).
    EXPECT_EQ(venus.back(), (ScoreBijdrage{"MC", 50, Zodiac::Stier, DigniteitType::Domicilie, 5, true}));
    const auto mars = s.BerekenBijdragenVoor(P::Mars, kaart, false, false, vazud, std::nullopt, false, 0);
    EXPECT_EQ(mars[1].SignificatorNaam, "Pars Fortunae");
    EXPECT_EQ(mars[1].SignificatorLongitude, 225);

    // The experimental set lists the syzygy before the MC.
    AlmutenInstellingen modern;
    modern.Set = AlmutenSignificatorenSet::Modern7PuntsExperimenteel;
    const auto zon = s.BerekenBijdragenVoor(P::Zon, kaart, true, true, modern, std::nullopt, false, 0);
    EXPECT_EQ(zon.back().SignificatorNaam, "Syzygy");
}

TEST(AlmutenService, OuterPlanetsAsCandidates)
{
    EssentieeleInstellingen e;
    e.GebruikModerneHeersers = true;
    e.PlanetenSet = PlanetenSet::PlusChiron;
    const auto d = AlmutenService().BerekenFiguris(DagKaart(), {}, true, true, std::nullopt, e, false, false, 0);
    EXPECT_EQ(d->ScorePerKandidaat->size(), 11u);
    // Pluto rules Scorpio, where Fortune stands: own sign 5.
    EXPECT_EQ(d->ScorePerKandidaat->at(P::Pluto), 5);
    e.GebruikModerneHeersers = false;
    EXPECT_EQ(AlmutenService()
                  .BerekenFiguris(DagKaart(), {}, true, true, std::nullopt, e, false, false, 0)
                  ->ScorePerKandidaat->size(),
              7u);
}

TEST(AlmutenService, LordOfGeniture)
{
    const AlmutenService s;
    // Ascendant 2° Libra, Sun 12° Aries, Moon 2° Virgo, Fortune 22° Aquarius, all
    // scores counted (negative ones too). Saturn: 9 - 4 (fall in Aries) + 0 + 8 = 13;
    // Mercury: 0 + 2 + 11 + 0 = 13: a tie, no lord.
    auto kaart = Posities({{P::Zon, 12},
                           {P::Maan, 152},
                           {P::Mercurius, 0},
                           {P::Venus, 0},
                           {P::Mars, 0},
                           {P::Jupiter, 0},
                           {P::Saturnus, 0},
                           {P::Ascendant, 182}});
    EXPECT_FALSE(s.BerekenLordOfGeniture(kaart, true, std::nullopt, std::nullopt).has_value());
    // The MC at 20° Taurus adds Saturn's face (+1) and nothing for Mercury: Saturn, 14.
    kaart.push_back(PuntPositie{.Punt = P::Midhemel, .Longitude = 50});
    EXPECT_EQ(s.BerekenLordOfGeniture(kaart, true, std::nullopt, std::nullopt), P::Saturnus);
    EXPECT_FALSE(s.BerekenLordOfGeniture({}, true, std::nullopt, std::nullopt).has_value());
}

// The case above with the MC: the breakdown is the choice itself. Saturn at the Ascendant
// 2° Libra 4 + 3 + 2 = 9, at the Sun 12° Aries -4 (fall), at the Moon 2° Virgo 0, at the MC
// 20° Taurus 1 (face), at Fortune 22° Aquarius 5 + 3 = 8: 14, Mercury's 13 the next.
TEST(AlmutenService, LordOfGenitureDetailIsTheChoiceWithItsScores)
{
    const auto kaart = Posities({{P::Zon, 12},
                                 {P::Maan, 152},
                                 {P::Mercurius, 0},
                                 {P::Venus, 0},
                                 {P::Mars, 0},
                                 {P::Jupiter, 0},
                                 {P::Saturnus, 0},
                                 {P::Ascendant, 182},
                                 {P::Midhemel, 50}});
    const auto d = AlmutenService().BerekenLordOfGenitureDetail(kaart, true, std::nullopt, std::nullopt);
    std::vector<std::string> namen;
    for (const auto& s : d.Significatoren) namen.push_back(s.Naam);
    EXPECT_EQ(namen, (std::vector<std::string>{"Asc", "Zon", "Maan", "MC", "Pars Fortunae"}));
    EXPECT_DOUBLE_EQ(d.Significatoren.Vector().back().Longitude, 322.0);
    ASSERT_EQ(d.Kandidaten.size(), 7u);
    EXPECT_EQ(d.Heer, P::Saturnus);
    for (const GenitureKandidaat& k : d.Kandidaten) {
        std::vector<int> scores;
        for (const DignityScore& s : k.Scores) scores.push_back(s.Score);
        if (k.Planeet == P::Saturnus) {
            EXPECT_EQ(scores, (std::vector<int>{9, -4, 0, 1, 8}));
            EXPECT_EQ(k.Totaal, 14);
        }
        if (k.Planeet == P::Mercurius) {
            EXPECT_EQ(k.Totaal, 13);
        }
        EXPECT_LE(k.Totaal, 14);
    }
}

TEST(DigniteitenService, HouseRulersWithTheCuspAlmuten)
{
    const DigniteitenService s;
    const auto kaart = DagKaart();
    const auto cusps = GelijkeHuizen(125);
    HeersersInstellingen h;
    h.Essentieel->GebruikModerneHeersers = true;
    const auto rijen = s.BerekenAlmutenHuisHeersers(kaart, cusps, true, h);
    ASSERT_EQ(rijen.size(), 12u);
    // House 1 at 5° Leo: ruler the Sun, whose own score at 10° Aries is 8; the almuten of
    // 5° Leo is the Sun (8).
    EXPECT_EQ(rijen[0].KlassiekHeerser, P::Zon);
    EXPECT_EQ(rijen[0].ModernHeerser, P::Zon);
    EXPECT_EQ(rijen[0].AlmutenCusp, P::Zon);
    EXPECT_EQ(rijen[0].EssentieelScore, 8);
    // House 4 at 5° Scorpio: Mars traditionally, Pluto in the modern scheme; Mars at 20°
    // Libra is in detriment (-5).
    EXPECT_EQ(rijen[3].KlassiekHeerser, P::Mars);
    EXPECT_EQ(rijen[3].ModernHeerser, P::Pluto);
    EXPECT_EQ(rijen[3].EssentieelScore, -5);
    EXPECT_FALSE(rijen[3].Detail.has_value());
}

TEST(DigniteitenService, CuspScoresNameTheBestEvenBelowZero)
{
    // 5° Cancer by day with Mars and Saturn only: Mars fall -4 + term +2 = -2, Saturn
    // detriment -5.
    const auto kaart = Posities({{P::Saturnus, 0}, {P::Mars, 0}});
    const std::vector<HuisCusp> cusps = {{1, 95}};
    const auto d = DigniteitenService().BerekenCuspScores(cusps, kaart, true, std::nullopt);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].AlmutenPunt, P::Mars);
    EXPECT_EQ(d[0].AlmutenScore, -2);
    EXPECT_EQ(d[0].CuspTeken, Zodiac::Kreeft);
    ASSERT_EQ(d[0].AlleScores.size(), 2u);
    EXPECT_EQ(d[0].AlleScores[0], (CuspDigniteitScore{P::Mars, -2}));
    EXPECT_EQ(d[0].AlleScores[1], (CuspDigniteitScore{P::Saturnus, -5}));

    // No planets, no almuten.
    const auto leeg = DigniteitenService().BerekenCuspScores(cusps, {}, true, std::nullopt);
    EXPECT_FALSE(leeg[0].AlmutenPunt.has_value());
    EXPECT_EQ(leeg[0].AlmutenScore, 0);
    // 15° Libra by day: Venus own sign 5; the Moon and Mercury nothing (term Jupiter,
    // face Saturn, triplicity Saturn). Equal scores keep the planet order, whatever the
    // order of the positions.
    const auto gelijk = DigniteitenService().BerekenCuspScores(
        std::vector<HuisCusp>{{1, 195}}, Posities({{P::Mercurius, 0}, {P::Maan, 0}, {P::Venus, 0}}), true,
        std::nullopt);
    EXPECT_EQ(gelijk[0].AlleScores[0], (CuspDigniteitScore{P::Venus, 5}));
    EXPECT_EQ(gelijk[0].AlleScores[1], (CuspDigniteitScore{P::Maan, 0}));
    EXPECT_EQ(gelijk[0].AlleScores[2], (CuspDigniteitScore{P::Mercurius, 0}));
}

} // namespace
} // namespace vdv
