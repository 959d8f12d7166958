// The evolutionary reading of hand-made charts: the polarity point and its rulers, the
// order in which an aspect is classified, the node orbs, the nodal axis, the skipped steps,
// the short arc, and the birth lunation. Every expected value is worked out in the comment
// beside it from the longitudes of the fixture.
#include "services/evolutionair/EvolutionaireAnalyseService.h"
#include "services/evolutionair/LunatieAnalyseService.h"
#include "support/VastleggendeLogger.h"

#include <gtest/gtest.h>
#include <vector>

namespace vdv {
namespace {

using A = AstroPoint;

PuntPositie P(A punt, double lengte, double snelheid = 0.0)
{
    PuntPositie p;
    p.Punt = punt;
    p.Longitude = lengte;
    p.Speed = snelheid;
    return p;
}

// Equal houses from 0 Aries: house n spans (n - 1) * 30 to n * 30.
std::vector<HuisCusp> GelijkeHuizen()
{
    std::vector<HuisCusp> h;
    for (int i = 1; i <= 12; ++i) h.push_back(HuisCusp{i, (i - 1) * 30.0});
    return h;
}

HeersersInstellingen Heersers(bool modern)
{
    HeersersInstellingen h;
    h.Essentieel->GebruikModerneHeersers = modern;
    return h;
}

TEST(EvolutionaireAnalyse, EenAspectKrijgtDeEersteHoekBinnenDeOrb)
{
    struct Geval {
        double b;
        bool mineur;
        double orb;
        std::optional<double> type;
        double orbUit;
    };
    // a stands at 10; the separation s = |b - 10| folded to 0..180.
    const Geval gevallen[] = {
        {55.0, false, 50.0, 0.0, 45.0},         // s 45: the conjunction is tried first and lies within 50
        {55.0, false, 30.0, 60.0, 15.0},        // s 45: 0 is 45 away (> 30), 60 is 15 away
        {106.0, false, 6.0, 90.0, 6.0},         // s 96: exactly the orb still counts
        {106.5, false, 6.0, std::nullopt, 0.0}, // s 96.5: 6.5 from the square
        {145.0, true, 6.0, 135.0, 0.0},         // s 135 with minor aspects
        {145.0, false, 6.0, std::nullopt, 0.0}, // the same without them
        {149.5, true, 6.0, std::nullopt, 0.0},  // s 139.5: 4.5 from 135, beyond the minor cap of 4
        {164.0, true, 6.0, 150.0, 4.0},         // s 154: 4 from 150, exactly the cap
        {187.0, false, 6.0, 180.0, 3.0},        // s 177: opposition at 3
        {200.0, false, 6.0, std::nullopt, 0.0}, // s 190 folds to 170: 10 from the opposition
    };
    for (const Geval& g : gevallen) {
        const auto a = EvolutionaireAnalyseService::BepaalAspect(P(A::Pluto, 10.0), P(A::Mars, g.b), g.mineur, g.orb);
        ASSERT_EQ(a.has_value(), g.type.has_value()) << g.b << " orb " << g.orb;
        if (!a) continue;
        EXPECT_EQ(static_cast<int>(a->Type), static_cast<int>(*g.type)) << g.b;
        EXPECT_DOUBLE_EQ(a->ExacteHoek, *g.type);
        EXPECT_NEAR(a->Orb, g.orbUit, 1e-9) << g.b;
        EXPECT_EQ(a->PuntA, A::Pluto);
        EXPECT_EQ(a->PuntB, A::Mars);
    }
}

TEST(EvolutionaireAnalyse, ApplyingAlleenAlsDeAfstandMorgenKleinerIs)
{
    // b at 88, a at 0: a square with orb 2. One day later:
    //  a +1/day: s = 87, 3 from 90: separating;
    //  a -1/day: s = 89, 1 from 90: applying;
    //  a -4/day: s = 92, 2 from 90: equal, not applying.
    EXPECT_FALSE(
        EvolutionaireAnalyseService::BepaalAspect(P(A::Pluto, 0.0, 1.0), P(A::Mars, 88.0), false, 6)->IsApplying);
    EXPECT_TRUE(
        EvolutionaireAnalyseService::BepaalAspect(P(A::Pluto, 0.0, -1.0), P(A::Mars, 88.0), false, 6)->IsApplying);
    EXPECT_FALSE(
        EvolutionaireAnalyseService::BepaalAspect(P(A::Pluto, 0.0, -4.0), P(A::Mars, 88.0), false, 6)->IsApplying);
}

TEST(EvolutionaireAnalyse, PolariteitspuntTekenHuisEnHeersers)
{
    const EvolutionaireAnalyseService s;
    const auto huizen = GelijkeHuizen();
    struct Geval {
        double pluto;
        bool modern;
        double polLengte;
        Zodiac polTeken;
        int polHuis;
        A heerserPluto;
        A heerserPolariteit;
    };
    const Geval gevallen[] = {
        {350.0, true, 170.0, Zodiac::Maagd, 6, A::Neptunus, A::Mercurius}, // Pisces / Virgo
        {10.0, true, 190.0, Zodiac::Weegschaal, 7, A::Mars, A::Venus},     // Aries / Libra
        {215.0, true, 35.0, Zodiac::Stier, 2, A::Pluto, A::Venus},         // Scorpio modern / Taurus
        {215.0, false, 35.0, Zodiac::Stier, 2, A::Mars, A::Venus},         // Scorpio traditional
    };
    for (const Geval& g : gevallen) {
        const std::vector<PuntPositie> alle = {P(A::Pluto, g.pluto)};
        const PlutoPolariteit r =
            s.BerekenPlutoPolariteit(alle[0], huizen, alle, Heersers(g.modern), true, true, 8, 6, 8);
        EXPECT_DOUBLE_EQ(r.PolariteitsLongitude, g.polLengte) << g.pluto;
        EXPECT_EQ(r.PolariteitsTeken, g.polTeken) << g.pluto;
        EXPECT_EQ(r.PolariteitsHuis, g.polHuis) << g.pluto;
        EXPECT_EQ(r.HeerserPluto, g.heerserPluto) << g.pluto;
        EXPECT_EQ(r.HeerserPolariteit, g.heerserPolariteit) << g.pluto;
        EXPECT_FALSE(r.PlutoIsRetrograde);
    }
}

// Mean nodes at 100 / 280 and true nodes at 101.5 / 281.5; Pluto at 190 squares all four.
std::vector<PuntPositie> TweeKnoopVarianten(double pluto)
{
    return {P(A::Pluto, pluto, -0.01), P(A::Knoop, 100.0), P(A::NoordknoopWaar, 101.5), P(A::Zuidknoop, 280.0),
            P(A::ZuidknoopWaar, 281.5)};
}

TEST(EvolutionaireAnalyse, ElkKnoopAspectEenKeerVoorDeGekozenVariant)
{
    const EvolutionaireAnalyseService s;
    const auto huizen = GelijkeHuizen();
    const auto alle = TweeKnoopVarianten(190.0);
    const PlutoPolariteit gemiddeld = s.BerekenPlutoPolariteit(alle[0], huizen, alle, Heersers(true), true, true, 8, 6,
                                                               8, MaansknoopVariant::Gemiddeld);
    ASSERT_EQ(gemiddeld.AspectenNaarMaansknopen.size(), 2u);
    EXPECT_EQ(gemiddeld.AspectenNaarMaansknopen[0].PuntB, A::Knoop);
    EXPECT_EQ(gemiddeld.AspectenNaarMaansknopen[1].PuntB, A::Zuidknoop);
    EXPECT_NEAR(gemiddeld.AspectenNaarMaansknopen[0].Orb, 0.0, 1e-9); // |190 - 100| = 90
    EXPECT_TRUE(gemiddeld.PlutoVierkantKnopen);
    EXPECT_TRUE(gemiddeld.PlutoIsRetrograde);

    const PlutoPolariteit waar =
        s.BerekenPlutoPolariteit(alle[0], huizen, alle, Heersers(true), true, true, 8, 6, 8, MaansknoopVariant::Waar);
    ASSERT_EQ(waar.AspectenNaarMaansknopen.size(), 2u);
    EXPECT_EQ(waar.AspectenNaarMaansknopen[0].PuntB, A::NoordknoopWaar);
    EXPECT_EQ(waar.AspectenNaarMaansknopen[1].PuntB, A::ZuidknoopWaar);
    EXPECT_NEAR(waar.AspectenNaarMaansknopen[0].Orb, 1.5, 1e-9); // |190 - 101.5| = 88.5
    // The nodes never count as planets.
    EXPECT_TRUE(waar.AspectenNaarPlaneten.empty());
}

TEST(EvolutionaireAnalyse, VierkantOrbEnKnoopOrbWordenApartGemeten)
{
    const EvolutionaireAnalyseService s;
    const auto huizen = GelijkeHuizen();
    // Pluto at 199: 99 from the north node and 81 from the south node, a square at orb 9
    // to both: within the square orb 10, beyond the node orb 8.
    const auto alle = TweeKnoopVarianten(199.0);
    const PlutoPolariteit r = s.BerekenPlutoPolariteit(alle[0], huizen, alle, Heersers(true), true, true, 8, 6, 10);
    EXPECT_TRUE(r.PlutoVierkantKnopen);
    EXPECT_TRUE(r.AspectenNaarMaansknopen.empty());
    // With the square orb 8 as well, no square is seen.
    EXPECT_FALSE(
        s.BerekenPlutoPolariteit(alle[0], huizen, alle, Heersers(true), true, true, 8, 6, 8).PlutoVierkantKnopen);
}

TEST(EvolutionaireAnalyse, ConjunctieMetDeNoordknoopHeftHetPolariteitspuntOp)
{
    const EvolutionaireAnalyseService s;
    const auto huizen = GelijkeHuizen();
    // Pluto 103, north node 100: conjunct at orb 3.
    const auto noord = TweeKnoopVarianten(103.0);
    const PlutoPolariteit r = s.BerekenPlutoPolariteit(noord[0], huizen, noord, Heersers(true), true, true, 8, 6, 8);
    EXPECT_TRUE(r.PlutoConjunctNoordKnoop);
    EXPECT_FALSE(r.PlutoConjunctZuidKnoop);
    EXPECT_TRUE(r.PlutoConjunctKnopen);
    EXPECT_FALSE(r.PolariteitPointGeldt());
    // Pluto 283, south node 280: the polarity point still applies.
    const auto zuid = TweeKnoopVarianten(283.0);
    const PlutoPolariteit z = s.BerekenPlutoPolariteit(zuid[0], huizen, zuid, Heersers(true), true, true, 8, 6, 8);
    EXPECT_TRUE(z.PlutoConjunctZuidKnoop);
    EXPECT_FALSE(z.PlutoConjunctNoordKnoop);
    EXPECT_TRUE(z.PolariteitPointGeldt());
}

TEST(EvolutionaireAnalyse, HoekpuntenEnMineureAspectenAlleenMetHunSchakelaar)
{
    const EvolutionaireAnalyseService s;
    const auto huizen = GelijkeHuizen();
    // Pluto 10: the Ascendant at 130 is a trine (s 120), Mars at 145 a sesquiquadrate
    // (s 135), Venus at 100 a square, the north node at 190 an opposition (not a planet).
    const std::vector<PuntPositie> alle = {P(A::Pluto, 10.0), P(A::Ascendant, 130.0), P(A::Mars, 145.0),
                                           P(A::Venus, 100.0), P(A::Knoop, 190.0)};
    const auto typen = [](const PlutoPolariteit& r) {
        std::vector<A> uit;
        for (const Aspect& a : r.AspectenNaarPlaneten) uit.push_back(a.PuntB);
        return uit;
    };
    EXPECT_EQ(typen(s.BerekenPlutoPolariteit(alle[0], huizen, alle, Heersers(true), true, true, 8, 6, 8)),
              (std::vector<A>{A::Ascendant, A::Mars, A::Venus}));
    EXPECT_EQ(typen(s.BerekenPlutoPolariteit(alle[0], huizen, alle, Heersers(true), false, false, 8, 6, 8)),
              (std::vector<A>{A::Venus}));
}

TEST(EvolutionaireAnalyse, ZoekMaansknoopPerVariant)
{
    const auto alle = TweeKnoopVarianten(190.0);
    const auto [gevonden1, variant1, knoop1] = EvolutionaireAnalyseService::ZoekMaansknoop(alle, 1);
    EXPECT_TRUE(gevonden1);
    EXPECT_EQ(variant1, 1);
    EXPECT_EQ(knoop1.Punt, A::NoordknoopWaar);
    const auto [gevonden0, variant0, knoop0] = EvolutionaireAnalyseService::ZoekMaansknoop(alle, 7);
    EXPECT_TRUE(gevonden0);
    EXPECT_EQ(variant0, 7);
    EXPECT_EQ(knoop0.Punt, A::Knoop);
    const std::vector<PuntPositie> zonder = {P(A::Pluto, 1.0)};
    const auto [niet, variantNiet, leeg] = EvolutionaireAnalyseService::ZoekMaansknoop(zonder, 1);
    EXPECT_FALSE(niet);
    EXPECT_EQ(variantNiet, 0);
    EXPECT_DOUBLE_EQ(leeg.Longitude, 0.0);
}

TEST(EvolutionaireAnalyse, KnoopAsMetAfgeleideZuidknoop)
{
    const EvolutionaireAnalyseService s;
    const auto huizen = GelijkeHuizen();
    // North node 100 (Cancer), no south node in the chart: it stands at 280 (Capricorn).
    // The Moon at 105 is 5 from the north node, Saturn at 275 5 from the south node, Mars at
    // 100 exactly on the north node, Venus at 150 on neither.
    const std::vector<PuntPositie> alle = {P(A::Knoop, 100.0, -0.05), P(A::Maan, 105.0), P(A::Saturnus, 275.0),
                                           P(A::Mars, 100.0), P(A::Venus, 150.0)};
    const KnoopAsAnalyse r = s.AnalyseerKnoopAs(alle[0], huizen, alle, Heersers(false), 0, 10.0);
    EXPECT_EQ(r.ZuidKnoop.Punt, A::Zuidknoop);
    EXPECT_DOUBLE_EQ(r.ZuidKnoop.Longitude, 280.0);
    EXPECT_DOUBLE_EQ(r.ZuidKnoop.Speed, -0.05);
    EXPECT_EQ(r.HeerserNoord, A::Maan);
    EXPECT_EQ(r.HeerserZuid, A::Saturnus);
    ASSERT_EQ(r.PlanetenOpNoord.size(), 2u);
    EXPECT_EQ(r.PlanetenOpNoord[0].Punt, A::Maan);
    EXPECT_EQ(r.PlanetenOpNoord[1].Punt, A::Mars);
    ASSERT_EQ(r.PlanetenOpZuid.size(), 1u);
    EXPECT_EQ(r.PlanetenOpZuid[0].Punt, A::Saturnus);
    // A negative orb is 0: only Mars, exactly on the node, remains.
    const KnoopAsAnalyse exact = s.AnalyseerKnoopAs(alle[0], huizen, alle, Heersers(false), 0, -1.0);
    ASSERT_EQ(exact.PlanetenOpNoord.size(), 1u);
    EXPECT_EQ(exact.PlanetenOpNoord[0].Punt, A::Mars);
    EXPECT_TRUE(exact.PlanetenOpZuid.empty());
    // The true variant takes ZuidknoopWaar when the chart has it.
    const std::vector<PuntPositie> waar = {P(A::NoordknoopWaar, 101.0), P(A::ZuidknoopWaar, 281.0)};
    EXPECT_DOUBLE_EQ(s.AnalyseerKnoopAs(waar[0], huizen, waar, Heersers(false), 1, 10.0).ZuidKnoop.Longitude, 281.0);
}

TEST(EvolutionaireAnalyse, OvergeslagenStappenTenOpzichteVanDeNoordknoop)
{
    const EvolutionaireAnalyseService s;
    const auto huizen = GelijkeHuizen();
    const PuntPositie noord = P(A::Knoop, 100.0);
    const PuntPositie zuid = P(A::Zuidknoop, 280.0);
    // Mars at 200: (200 - 100) mod 180 = 100, 10 from 90. Venus at 10: 270 mod 180 = 90,
    // exactly square. Saturn at 150: 50 mod 180, 40 from 90.
    const std::vector<PuntPositie> alle = {P(A::Mars, 200.0), P(A::Venus, 10.0), P(A::Saturnus, 150.0)};
    const auto punten = [](const std::vector<SkippedStep>& l) {
        std::vector<A> uit;
        for (const SkippedStep& x : l) uit.push_back(x.Planeet);
        return uit;
    };
    EXPECT_EQ(punten(s.ZoekSkippedSteps(zuid, noord, huizen, alle, 10.0)), (std::vector<A>{A::Mars, A::Venus}));
    EXPECT_EQ(punten(s.ZoekSkippedSteps(zuid, noord, huizen, alle, 9.99)), (std::vector<A>{A::Venus}));
    EXPECT_EQ(punten(s.ZoekSkippedSteps(zuid, noord, huizen, alle, 0.0)), (std::vector<A>{A::Mars, A::Venus}));
    const auto eerste = s.ZoekSkippedSteps(zuid, noord, huizen, alle, 10.0);
    EXPECT_EQ(eerste[0].Teken, Zodiac::Weegschaal); // 200: Libra
    EXPECT_EQ(eerste[0].Huis, 7);
    // Nodes on the same longitude: no axis.
    EXPECT_TRUE(s.ZoekSkippedSteps(noord, noord, huizen, alle, 10.0).empty());
    EXPECT_TRUE(s.ZoekKortBoogPlaneten(noord, noord, huizen, alle).empty());
}

TEST(EvolutionaireAnalyse, KorteBoogTussenDeKnopen)
{
    const EvolutionaireAnalyseService s;
    const auto huizen = GelijkeHuizen();
    const auto punten = [](const std::vector<KortBoogPlaneet>& l) {
        std::vector<A> uit;
        for (const KortBoogPlaneet& x : l) uit.push_back(x.Planeet);
        return uit;
    };
    // Mean nodes: south 280, north 100, b = 180: the half from the south node forward.
    // g = (p - 280) mod 360: Mars 280 -> 0 (on it), Venus 100 -> 180 (not), Moon 10 -> 90
    // (on it), Saturn 200 -> 280 (not).
    const std::vector<PuntPositie> alle = {P(A::Mars, 280.0), P(A::Venus, 100.0), P(A::Maan, 10.0),
                                           P(A::Saturnus, 200.0), P(A::Knoop, 100.0)};
    EXPECT_EQ(punten(s.ZoekKortBoogPlaneten(P(A::Zuidknoop, 280.0), P(A::Knoop, 100.0), huizen, alle)),
              (std::vector<A>{A::Mars, A::Maan}));
    // North at 101.5: b = 181.5 > 180, the short arc runs from the north node forward to
    // the south node: g > 181.5: only Saturn (280).
    EXPECT_EQ(punten(s.ZoekKortBoogPlaneten(P(A::Zuidknoop, 280.0), P(A::NoordknoopWaar, 101.5), huizen, alle)),
              (std::vector<A>{A::Saturnus}));
}

TEST(EvolutionaireAnalyse, WassendIsVoorElkPuntDezelfdeToets)
{
    // Pluto at 10: a point at 100 is 90 ahead (waxing), at 300 it is 290 ahead (waning).
    for (A p : {A::Zon, A::Maan, A::Mars}) {
        EXPECT_TRUE(EvolutionaireAnalyseService::IsBoogKleinerDan180(p, 10.0, 100.0));
        EXPECT_FALSE(EvolutionaireAnalyseService::IsBoogKleinerDan180(p, 10.0, 300.0));
    }
}

TEST(Lunatie, FaseEnVoortgang)
{
    const LunatieAnalyseService s;
    struct Geval {
        double zon;
        double maan;
        LunatiePhase fase;
        double separatie;
        double voortgang;
    };
    const Geval gevallen[] = {
        {0.0, 350.0, LunatiePhase::Balsamisch, 350.0, 35.0 / 45.0}, // 350 = 7 * 45 + 35
        {0.0, 45.0, LunatiePhase::Wassend, 45.0, 0.0},
        {20.0, 10.0, LunatiePhase::Balsamisch, 350.0, 35.0 / 45.0}, // (10 - 20 + 360)
        {100.0, 280.0, LunatiePhase::Vol, 180.0, 0.0},
        {0.0, 134.0, LunatiePhase::EersteKwartier, 134.0, 44.0 / 45.0},
    };
    for (const Geval& g : gevallen) {
        const std::vector<PuntPositie> pos = {P(A::Zon, g.zon), P(A::Maan, g.maan)};
        const auto r = s.Bereken(pos);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->Phase, g.fase) << g.maan;
        EXPECT_DOUBLE_EQ(r->SeparatieGraden, g.separatie);
        EXPECT_NEAR(r->Voortgang, g.voortgang, 1e-12);
    }
}

TEST(Lunatie, ZonOfMaanOntbreekt)
{
    auto logger = std::make_shared<test::VastleggendeLogger>();
    const LunatieAnalyseService s(logger);
    const std::vector<PuntPositie> geen = {P(A::Mars, 1.0)};
    EXPECT_FALSE(s.Bereken(geen).has_value());
    const std::vector<PuntPositie> alleenZon = {P(A::Zon, 1.0)};
    EXPECT_FALSE(s.Bereken(alleenZon).has_value());
    const auto regels = logger->Met("WARN");
    ASSERT_EQ(regels.size(), 2u);
    EXPECT_EQ(regels[0].Tekst, "[Lunatie] Zon ontbreekt in posities — fase kan niet worden berekend.");
    EXPECT_EQ(regels[1].Tekst, "[Lunatie] Maan ontbreekt in posities — fase kan niet worden berekend.");
}

} // namespace
} // namespace vdv
