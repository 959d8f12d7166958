// The period techniques: profections, firdaria, zodiacal releasing and decennials, with
// the lengths the tables give (written out in days in each case).
#include "core/base/Fouten.h"
#include "services/klassiek/KlassiekeKaart.h"
#include "services/tijdsheren/DecennialsService.h"
#include "services/tijdsheren/FirdariaService.h"
#include "services/tijdsheren/ProfectiesService.h"
#include "services/tijdsheren/TijdsheerTijd.h"
#include "services/tijdsheren/ZodiacalReleasingService.h"
#include "support/VastleggendeLogger.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

using P = AstroPoint;
using Z = Zodiac;

const DateTime Geboorte(2000, 1, 1, 0, 0, 0, DateTimeKind::Utc);

double DagenNa(DateTime t, DateTime van = Geboorte)
{
    return TijdsheerTijd::InDagen(t - van);
}

DateTime NaDagen(double dagen)
{
    return Geboorte + TijdsheerTijd::Dagen(dagen);
}

TEST(ProfectiesService, YearMonthAndDay)
{
    const ProfectiesService s;
    const HeersersInstellingen h;
    const auto cusps = test::GelijkeHuizen(95); // Ascendant 5° Cancer
    struct Geval {
        double dagen;
        int leeftijd, huis;
    };
    for (const Geval g : {Geval{-10, 0, 1}, Geval{12 * 365.2425 + 1, 12, 1}, Geval{13 * 365.2425 + 1, 13, 2},
                          Geval{30 * 365.2425 + 10, 30, 7}, Geval{9 * 365.2425 + 1, 9, 10}}) {
        const auto r = s.Bereken(Geboorte, cusps, h, NaDagen(g.dagen), ProfectiesResolutie::Jaar,
                                 ProfectiesSysteem::WholeSignTraditioneel);
        EXPECT_EQ(r.Leeftijdsjaar, g.leeftijd) << g.dagen;
        EXPECT_EQ(r.GeprofectedHuisJaar, g.huis) << g.dagen;
        EXPECT_FALSE(r.GeprofectedHuisMaand.has_value());
    }
    // The tenth sign from Cancer is Aries: Mars.
    EXPECT_EQ(s.Bereken(Geboorte, cusps, h, NaDagen(9 * 365.2425 + 1), ProfectiesResolutie::Jaar,
                        ProfectiesSysteem::WholeSignTraditioneel)
                  .JaarHeerser,
              P::Mars);

    // 40 days: one month of 30.436875 days completed, month house 2 (Leo, the Sun).
    const auto maand = s.Bereken(Geboorte, cusps, h, NaDagen(40), ProfectiesResolutie::Maand,
                                 ProfectiesSysteem::WholeSignTraditioneel);
    EXPECT_EQ(maand.GeprofectedHuisMaand, 2);
    EXPECT_EQ(maand.MaandHeerser, P::Zon);
    EXPECT_FALSE(maand.GeprofectedHuisDag.has_value());
    // 31 days: month house 2, and 31 - 30.436875 < 2.53640625, so day house 2 as well.
    const auto dag =
        s.Bereken(Geboorte, cusps, h, NaDagen(31), ProfectiesResolutie::Dag, ProfectiesSysteem::WholeSignTraditioneel);
    EXPECT_EQ(dag.GeprofectedHuisMaand, 2);
    EXPECT_EQ(dag.GeprofectedHuisDag, 2);
    // 36 days: two day steps (5.56 days into the month): day house 4.
    EXPECT_EQ(
        s.Bereken(Geboorte, cusps, h, NaDagen(36), ProfectiesResolutie::Dag, ProfectiesSysteem::WholeSignTraditioneel)
            .GeprofectedHuisDag,
        4);

    // Quadrant houses without cusps: no lords, houses all the same.
    const auto leeg = s.Bereken(Geboorte, {}, h, NaDagen(40), ProfectiesResolutie::Dag,
                                ProfectiesSysteem::QuadrantModernExperimenteel);
    EXPECT_EQ(leeg.GeprofectedHuisJaar, 1);
    EXPECT_FALSE(leeg.JaarHeerser || leeg.MaandHeerser || leeg.DagHeerser);
    // Modern rulers: year house 2 from 5° Capricorn is Aquarius, Uranus (Saturn otherwise).
    HeersersInstellingen modern;
    modern.Essentieel->GebruikModerneHeersers = true;
    const auto steenbok = test::GelijkeHuizen(275);
    EXPECT_EQ(s.Bereken(Geboorte, steenbok, modern, NaDagen(366), ProfectiesResolutie::Jaar,
                        ProfectiesSysteem::WholeSignTraditioneel)
                  .JaarHeerser,
              P::Uranus);
    EXPECT_EQ(s.Bereken(Geboorte, steenbok, h, NaDagen(366), ProfectiesResolutie::Jaar,
                        ProfectiesSysteem::WholeSignTraditioneel)
                  .JaarHeerser,
              P::Saturnus);
}

TEST(FirdariaService, DiurnalAndNocturnalSequences)
{
    const FirdariaService s;
    const auto dag = s.Bereken(Geboorte, true);
    ASSERT_EQ(dag.size(), 9u);
    const P volgorde[] = {P::Zon,     P::Venus, P::Mercurius, P::Maan,     P::Saturnus,
                          P::Jupiter, P::Mars,  P::Knoop,     P::Zuidknoop};
    const int jaren[] = {10, 8, 13, 9, 11, 12, 7, 3, 2};
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(dag[i].Planeet, volgorde[i]);
        EXPECT_NEAR(DagenNa(dag[i].Eind, dag[i].Start), jaren[i] * 365.2425, 1e-6) << i;
        if (i > 0) {
            EXPECT_EQ(dag[i].Start, dag[i - 1].Eind);
        }
        EXPECT_EQ(dag[i].SubPeriodes.size(), 7u);
    }
    // 75 years in all.
    EXPECT_NEAR(DagenNa(dag.back().Eind), 27393.1875, 1e-6);

    // The Sun's sub-periods: a seventh each, in the diurnal order; the last ends at the end.
    const auto& zon = dag[0].SubPeriodes;
    const P zonSub[] = {P::Zon, P::Venus, P::Mercurius, P::Maan, P::Saturnus, P::Jupiter, P::Mars};
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(zon[i].Planeet, zonSub[i]);
        EXPECT_NEAR(DagenNa(zon[i].Eind, zon[i].Start), 3652.425 / 7, 1e-6);
        EXPECT_TRUE(zon[i].SubPeriodes.empty());
    }
    EXPECT_EQ(zon[6].Eind, dag[0].Eind);
    // The North Node's begin with Saturn and follow the Chaldean order.
    const P knoopSub[] = {P::Saturnus, P::Jupiter, P::Mars, P::Zon, P::Venus, P::Mercurius, P::Maan};
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(dag[7].SubPeriodes[i].Planeet, knoopSub[i]);

    const auto nacht = s.Bereken(Geboorte, false);
    EXPECT_EQ(nacht[0].Planeet, P::Maan);
    EXPECT_NEAR(DagenNa(nacht[0].Eind), 9 * 365.2425, 1e-6);
    EXPECT_EQ(nacht[0].SubPeriodes[1].Planeet, P::Saturnus);
    EXPECT_EQ(nacht[6].Planeet, P::Mercurius);

    // An end 80 years on: the second cycle's Sun period too; 75 years and 6 hours: none.
    const auto tachtig = s.Bereken(Geboorte, true, NaDagen(80 * 365.2425));
    ASSERT_EQ(tachtig.size(), 10u);
    EXPECT_EQ(tachtig[9].Planeet, P::Zon);
    EXPECT_NEAR(DagenNa(tachtig[9].Start), 27393.1875, 1e-6);
    EXPECT_EQ(s.Bereken(Geboorte, true, NaDagen(27393.1875 + 0.25)).size(), 9u);
}

TEST(ZodiacalReleasingService, LevelOneFromLeo)
{
    const ZodiacalReleasingService s;
    const auto p = s.Bereken(Geboorte, NaDagen(50 * 365.2425), 1, false, 130);
    ASSERT_EQ(p.size(), 4u); // Leo 19, Virgo 20, Libra 8 (47 years), Scorpio 15
    EXPECT_EQ(p[0].Teken, Z::Leeuw);
    EXPECT_EQ(p[0].Heerser, P::Zon);
    EXPECT_NEAR(DagenNa(p[0].Eind), 19 * 365.2425, 1e-6);
    EXPECT_EQ(p[1].Teken, Z::Maagd);
    EXPECT_EQ(p[2].Teken, Z::Weegschaal);
    EXPECT_EQ(p[3].Teken, Z::Schorpioen);
    EXPECT_EQ(p[3].Niveau, 1);
    EXPECT_TRUE(p[0].SubPeriodes.empty());
}

TEST(ZodiacalReleasingService, LoosingOfTheBondInCapricorn)
{
    const ZodiacalReleasingService s;
    const auto p = s.Bereken(Geboorte, NaDagen(1), 2, false, 280); // 10° Capricorn
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].Teken, Z::Steenbok);
    EXPECT_NEAR(DagenNa(p[0].Eind), 9861.5475, 1e-6);
    // Level 2 in 30-day years: Capricorn 810, Aquarius 900, Pisces 360, Aries 450, Taurus
    // 240, Gemini 600, Cancer 750, Leo 570, Virgo 600, Libra 240, Scorpio 450, Sagittarius
    // 360: 6,330 days. Then the loosing of the bond to Cancer (750), Leo ... Sagittarius,
    // and Capricorn cut at the end (9,861.5475 - 9,300 = 561.5475 days).
    const auto& sub = p[0].SubPeriodes;
    const Z tekens[] = {Z::Steenbok,   Z::Waterman,     Z::Vissen,       Z::Ram,     Z::Stier,
                        Z::Tweelingen, Z::Kreeft,       Z::Leeuw,        Z::Maagd,   Z::Weegschaal,
                        Z::Schorpioen, Z::Boogschutter, Z::Kreeft,       Z::Leeuw,   Z::Maagd,
                        Z::Weegschaal, Z::Schorpioen,   Z::Boogschutter, Z::Steenbok};
    ASSERT_EQ(sub.size(), std::size(tekens));
    for (std::size_t i = 0; i < sub.size(); ++i) {
        EXPECT_EQ(sub[i].Teken, tekens[i]) << i;
        EXPECT_EQ(sub[i].IsLoosingOfBond, i == 12) << i;
        EXPECT_EQ(sub[i].Niveau, 2);
    }
    EXPECT_NEAR(DagenNa(sub[11].Eind), 6330, 1e-6);
    EXPECT_NEAR(DagenNa(sub[12].Eind, sub[12].Start), 750, 1e-6);
    EXPECT_NEAR(DagenNa(sub[18].Eind, sub[18].Start), 561.5475, 1e-6);
    EXPECT_EQ(sub[18].Eind, p[0].Eind);
}

TEST(ZodiacalReleasingService, NoLoosingInAriesAndTheSwitchForLevelThree)
{
    const ZodiacalReleasingService s;
    // Aries lasts 5,478.6375 days, not more than 6,330: its level 2 runs Aries (450) to
    // Capricorn (5,070 days in all) and Aquarius cut at 408.6375 days.
    const auto ram = s.Bereken(Geboorte, NaDagen(1), 2, false, 10);
    const auto& sub = ram[0].SubPeriodes;
    ASSERT_EQ(sub.size(), 11u);
    EXPECT_NEAR(DagenNa(sub[0].Eind), 450, 1e-6);
    EXPECT_EQ(sub[10].Teken, Z::Waterman);
    EXPECT_NEAR(DagenNa(sub[10].Eind, sub[10].Start), 408.6375, 1e-6);
    for (const auto& z : sub) EXPECT_FALSE(z.IsLoosingOfBond);

    // In Capricorn the level-2 Aquarius period lasts 900 days, more than 211 x 2.5 = 527.5:
    // with the switch its level 3 looses the bond at the thirteenth period, to Leo.
    const auto aan = s.Bereken(Geboorte, NaDagen(1), 3, true, 280);
    const auto& waterman = aan[0].SubPeriodes[1];
    ASSERT_EQ(waterman.Teken, Z::Waterman);
    ASSERT_GE(waterman.SubPeriodes.size(), 13u);
    EXPECT_TRUE(waterman.SubPeriodes[12].IsLoosingOfBond);
    EXPECT_EQ(waterman.SubPeriodes[12].Teken, Z::Leeuw);
    EXPECT_NEAR(DagenNa(waterman.SubPeriodes[11].Eind, waterman.Start), 527.5, 1e-6);
    EXPECT_EQ(waterman.SubPeriodes[0].Niveau, 3);
    const auto uit = s.Bereken(Geboorte, NaDagen(1), 3, false, 280);
    for (const auto& z : uit[0].SubPeriodes[1].SubPeriodes) EXPECT_FALSE(z.IsLoosingOfBond);
    // Level 2 looses the bond with or without the switch.
    EXPECT_TRUE(uit[0].SubPeriodes[12].IsLoosingOfBond);
}

TEST(ZodiacalReleasingService, ActivePeriodAndTheLot)
{
    const ZodiacalReleasingService s;
    const auto p = s.Bereken(Geboorte, NaDagen(50 * 365.2425), 1, false, 130);
    EXPECT_EQ(ZodiacalReleasingService::ZoekActievePeriode(p, p[0].Eind)->Teken, Z::Maagd);
    EXPECT_EQ(ZodiacalReleasingService::ZoekActievePeriode(p, Geboorte)->Teken, Z::Leeuw);
    EXPECT_FALSE(ZodiacalReleasingService::ZoekActievePeriode(p, NaDagen(-1)).has_value());

    // Spirit by day: Asc + Sun - Moon = 100 + 10 - 50 = 60; Fortune by day 140.
    const auto kaart = test::Posities({{P::Ascendant, 100}, {P::Zon, 10}, {P::Maan, 50}});
    EXPECT_DOUBLE_EQ(ZodiacalReleasingService::BerekenLotLongitude(kaart, {}, true, ZodiacalReleasingBron::LotVanGeest),
                     60);
    EXPECT_DOUBLE_EQ(
        ZodiacalReleasingService::BerekenLotLongitude(kaart, {}, false, ZodiacalReleasingBron::LotVanGeest), 140);
    EXPECT_DOUBLE_EQ(
        ZodiacalReleasingService::BerekenLotLongitude(kaart, {}, true, ZodiacalReleasingBron::LotVanFortuin), 140);

    // Without the Sun: NaN, a warning from each step, and no timeline.
    auto logger = std::make_shared<test::VastleggendeLogger>();
    const double nan =
        ZodiacalReleasingService::BerekenLotLongitude(test::Posities({{P::Ascendant, 100}, {P::Maan, 50}}), {}, true,
                                                      ZodiacalReleasingBron::LotVanGeest, logger.get());
    EXPECT_TRUE(std::isnan(nan));
    EXPECT_TRUE(ZodiacalReleasingService(logger).Bereken(Geboorte, NaDagen(100), 2, false, nan).empty());
    const auto regels = logger->Regels();
    ASSERT_EQ(regels.size(), 2u);
    EXPECT_EQ(regels[0].Tekst, "[Heersers] Ware Ascendant, Zon of Maan ontbreekt in de posities — "
                               "Zodiacal-Releasing-Lot kon niet berekend worden, valt terug op double.NaN");
    EXPECT_NE(regels[0].Lid.find("BerekenLotLongitude"), std::string::npos);
    EXPECT_EQ(regels[1].Tekst, "[Heersers] Lot-longitude is onbekend (NaN) — Zodiacal-Releasing-tijdlijn wordt "
                               "overgeslagen in plaats van een verzonnen startteken te gebruiken");
}

TEST(DecennialsService, OrderPeriodsAndRefusals)
{
    const DecennialsService s;
    const auto kaart = test::Posities({{P::Zon, 10},
                                       {P::Maan, 35},
                                       {P::Mercurius, 20},
                                       {P::Venus, 332},
                                       {P::Mars, 135},
                                       {P::Jupiter, 1},
                                       {P::Saturnus, 298}});
    // By longitude: Jupiter, Sun, Mercury, Moon, Mars, Saturn, Venus; from the Sun on.
    const std::vector<AstroPoint> volgorde = {P::Zon,      P::Mercurius, P::Maan,   P::Mars,
                                              P::Saturnus, P::Venus,     P::Jupiter};
    EXPECT_EQ(DecennialsService::PlaneetVolgorde(P::Zon, kaart), volgorde);

    const auto p = s.Bereken(P::Zon, kaart, Geboorte, std::nullopt, DecennialsKlok::DavuviDertigDagen);
    // 129 x 30 = 3,870 days each; birth + 110 years (40,178 days) is reached by the eleventh.
    ASSERT_EQ(p.size(), 11u);
    for (std::size_t k = 0; k < p.size(); ++k) {
        EXPECT_NEAR(DagenNa(p[k].Start), 3870.0 * k, 1e-6) << k;
        EXPECT_EQ(p[k].Planeet, volgorde[k % 7]) << k;
    }
    EXPECT_GT(p.back().Eind, Geboorte.AddYears(110));
    // Sub-periods start with the period's planet, follow the order, in minor years of 129:
    // the Sun 19 x 30 = 570 days, Mercury 600, the Moon 750; the seventh ends at the end.
    const auto& sub = p[0].SubPeriodes;
    ASSERT_EQ(sub.size(), 7u);
    EXPECT_EQ(sub[0].Planeet, P::Zon);
    EXPECT_NEAR(DagenNa(sub[0].Eind, sub[0].Start), 570, 1e-6);
    EXPECT_NEAR(DagenNa(sub[2].Eind, sub[2].Start), 750, 1e-6);
    EXPECT_EQ(sub[6].Planeet, P::Jupiter);
    EXPECT_EQ(sub[6].Eind, p[0].Eind);
    EXPECT_EQ(p[4].SubPeriodes[0].Planeet, P::Saturnus);
    EXPECT_NEAR(DagenNa(p[4].SubPeriodes[0].Eind, p[4].SubPeriodes[0].Start), 900, 1e-6);

    // The tropical month: 129 x 30.436875 days.
    const auto tropisch = s.Bereken(P::Zon, kaart, Geboorte, NaDagen(1), DecennialsKlok::TropischeMaand);
    ASSERT_EQ(tropisch.size(), 1u);
    EXPECT_NEAR(DagenNa(tropisch[0].Eind), 3926.356875, 1e-6);
    EXPECT_THROW(s.Bereken(P::Zon, kaart, Geboorte, NaDagen(1), static_cast<DecennialsKlok>(7)),
                 ArgumentBuitenBereikFout);

    auto logger = std::make_shared<test::VastleggendeLogger>();
    const DecennialsService gelogd(logger);
    EXPECT_TRUE(gelogd.Bereken(P::Knoop, kaart, Geboorte, std::nullopt, DecennialsKlok::DavuviDertigDagen).empty());
    auto zonderSaturnus = kaart;
    zonderSaturnus.pop_back();
    EXPECT_EQ(DecennialsService::OntbrekendePlaneten(zonderSaturnus), std::vector<AstroPoint>{P::Saturnus});
    EXPECT_TRUE(
        gelogd.Bereken(P::Zon, zonderSaturnus, Geboorte, std::nullopt, DecennialsKlok::DavuviDertigDagen).empty());
    const auto regels = logger->Regels();
    ASSERT_EQ(regels.size(), 2u);
    EXPECT_EQ(regels[0].Tekst, "[Decennials] Geen berekening: startplaneet Knoop is geen klassieke planeet.");
    EXPECT_EQ(regels[1].Tekst, "[Decennials] Geen berekening: planeet ontbreekt in de kaart (Saturnus).");
}

} // namespace
} // namespace vdv
