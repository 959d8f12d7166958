// The cycles of the slow planets on the real ephemeris (the distribution's files): the
// Pluto cycle moments of three births, the Saturn layer of a life, the estimates without an
// ephemeris, and the world cycles around two moments. Every expected moment was found with
// swetest on the same files (hourly then bisected to the second, longitudes of date) and is
// met to within an hour.
#include "services/ephemeris/EfemerideTestOmgeving.h"
#include "services/evolutionair/GenerationeleAnalyseService.h"
#include "services/evolutionair/ZudoziWereldcyclusService.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace vdv {
namespace {

using A = AstroPoint;
using F = WereldcyclusFase;

DateTimeOffset Utc(int j, int m, int d, int u = 0, int min = 0, int s = 0)
{
    return DateTimeOffset(j, m, d, u, min, s, TimeSpan::Zero());
}

double UrenTussen(const DateTime& a, const DateTimeOffset& b)
{
    return std::fabs((DateTimeOffset(a, TimeSpan::Zero()) - b).TotalHours());
}

class Cycli : public ::testing::Test {
protected:
    std::shared_ptr<test::VastleggendeLogger> logger_ = std::make_shared<test::VastleggendeLogger>();
    std::shared_ptr<EphemerisService> efemeride_ = std::make_shared<EphemerisService>(test::DebianEphe, logger_);

    std::vector<PuntPositie> Posities(const DateTimeOffset& t, std::vector<AstroPoint> punten)
    {
        return efemeride_->CalculatePositions(t, punten);
    }
};

TEST_F(Cycli, PlutoVierkantDriehoekEnOppositieVanDrieGeboorten)
{
    struct Verwacht {
        F Soort;
        DateTimeOffset Moment;
        double Leeftijd;
    };
    struct Geval {
        int Jaar;
        double NatalePluto; // swetest, 1 January 12:00 UT
        std::vector<Verwacht> Momenten;
    };
    // Pluto's first passage over natal Pluto + 90, + 120 and + 180 degrees; the later trine
    // and square come after 110 years for all three. Ages are days since birth / 365.2425.
    const Geval gevallen[] = {
        {1950,
         137.7894,
         {{F::OpgaandVierkant, Utc(1990, 11, 12, 10, 5, 45), 40.863},
          {F::OpgaandDriehoek, Utc(2002, 12, 18, 19, 9, 9), 52.963},
          {F::Oppositie, Utc(2034, 3, 31, 4, 38, 4), 84.245}}},
        {1970,
         177.3916,
         {{F::OpgaandVierkant, Utc(2007, 1, 11, 5, 10, 26), 37.027},
          {F::OpgaandDriehoek, Utc(2022, 2, 15, 6, 17, 47), 52.124},
          {F::Oppositie, Utc(2064, 5, 14, 13, 40, 37), 94.368}}},
        {1990,
         227.0931,
         {{F::OpgaandVierkant, Utc(2034, 3, 2, 18, 14, 19), 44.166},
          {F::OpgaandDriehoek, Utc(2056, 3, 29, 15, 36, 5), 66.241}}},
    };
    const GenerationeleAnalyseService s(logger_, efemeride_);
    for (const Geval& g : gevallen) {
        const DateTimeOffset geboorte = Utc(g.Jaar, 1, 1, 12);
        const auto pluto = Posities(geboorte, {A::Pluto});
        ASSERT_EQ(pluto.size(), 1u);
        EXPECT_NEAR(pluto[0].Longitude, g.NatalePluto, 1e-3);
        const auto proxies = s.BerekenPlutoProxies(geboorte, geboorte.AddYears(110), ZodiacSystem::Tropisch,
                                                   Ayanamsa::Lahiri, {}, pluto[0].Longitude);
        std::vector<Verwacht> gezien;
        ASSERT_GE(proxies.size(), g.Momenten.size()) << g.Jaar;
        for (std::size_t i = 0; i < g.Momenten.size(); ++i) {
            EXPECT_EQ(proxies[i].Soort, g.Momenten[i].Soort) << g.Jaar << " " << i;
            EXPECT_LT(UrenTussen(proxies[i].Datum, g.Momenten[i].Moment), 1.0) << g.Jaar << " " << i;
            EXPECT_NEAR(proxies[i].LeeftijdJaren, g.Momenten[i].Leeftijd, 0.001) << g.Jaar << " " << i;
        }
        EXPECT_EQ(proxies.size(), g.Momenten.size()) << g.Jaar;
    }
}

TEST_F(Cycli, SaturnusLaagVanEenGeboorteIn1970)
{
    const DateTimeOffset geboorte = Utc(1970, 1, 1, 12);
    const DateTimeOffset referentie = Utc(2026, 1, 1);
    const std::vector<AstroPoint> traag = {A::Saturnus, A::Uranus, A::Neptunus, A::Pluto};
    const GenerationeleAnalyseService s(logger_, efemeride_);
    const auto lagen = s.BerekenStandaard(geboorte, referentie, Posities(geboorte, traag), Posities(referentie, traag));
    ASSERT_EQ(lagen.size(), 4u);
    EXPECT_EQ(lagen[0].Planeet, A::Saturnus);
    EXPECT_EQ(lagen[3].Planeet, A::Pluto);
    const GeneratieLaag& saturnus = lagen[0];
    EXPECT_NEAR(saturnus.BijGeboorte.Longitude, 32.0598, 1e-3); // swetest
    // Age 20453.5 days / 365.2425 = 55.99978 years; / 29.4571 = 1.90106: 0.90106 done.
    EXPECT_NEAR(saturnus.VoltooideCyclusFractie, 0.90106, 1e-4);
    // The next return: Saturn back on 32.0598 on 2028-04-29 07:59:28 (swetest), seven
    // months before the mean estimate (reference + 2.91442 years = 2028-12-01).
    ASSERT_TRUE(saturnus.VolgendeReturn.has_value());
    EXPECT_LT(UrenTussen(*saturnus.VolgendeReturn, Utc(2028, 4, 29, 7, 59, 28)), 1.0);

    // Within 2 x 29.4571 = 58.9142 years (to 2028-11-30): the returns are the first
    // passages of 1998-07-03 12:53:35 and 2028-04-29 07:59:28 (the later passes of the
    // 1998 loop fall within the 380 days the scan skips after a find); the first waxing
    // square after the return of 1998 is on 2005-08-01 11:31:57.
    std::vector<DateTime> conjuncties;
    std::vector<DateTime> vierkanten;
    for (const KwartCyclusMoment& k : saturnus.KwartCyclusMomenten) {
        if (k.KwartType == F::Conjunctie) conjuncties.push_back(k.Datum);
        if (k.KwartType == F::OpgaandVierkant) vierkanten.push_back(k.Datum);
        EXPECT_LT(k.Datum, Utc(2028, 11, 30, 11, 17).UtcDateTime());
    }
    ASSERT_EQ(conjuncties.size(), 2u);
    EXPECT_LT(UrenTussen(conjuncties[0], Utc(1998, 7, 3, 12, 53, 35)), 1.0);
    EXPECT_LT(UrenTussen(conjuncties[1], Utc(2028, 4, 29, 7, 59, 28)), 1.0);
    bool vierkant2005 = false;
    for (const DateTime& d : vierkanten)
        vierkant2005 = vierkant2005 || UrenTussen(d, Utc(2005, 8, 1, 11, 31, 57)) < 1.0;
    EXPECT_TRUE(vierkant2005);
    for (std::size_t i = 1; i < saturnus.KwartCyclusMomenten.size(); ++i)
        EXPECT_LE(saturnus.KwartCyclusMomenten[i - 1].Datum, saturnus.KwartCyclusMomenten[i].Datum);
}

TEST(Generationeel, SchattingenZonderEfemeride)
{
    const DateTimeOffset geboorte = Utc(1970, 1, 1);
    const auto posities = [](double l) {
        std::vector<PuntPositie> p;
        for (A a : {A::Saturnus, A::Uranus, A::Neptunus, A::Pluto}) p.push_back(PuntPositie{a, l, 0, 0, 0});
        return p;
    };
    const GenerationeleAnalyseService s(nullptr, nullptr);
    // Reference 1990-01-01: 7305 days = 20.00041 years.
    const auto lagen = s.BerekenStandaard(geboorte, Utc(1990, 1, 1), posities(10), posities(20));
    ASSERT_EQ(lagen.size(), 4u);
    // Saturn: next return after birth + (0 + 1) x 29.4571 years = 10759.13 days.
    ASSERT_TRUE(lagen[0].VolgendeReturn.has_value());
    EXPECT_NEAR((DateTimeOffset(*lagen[0].VolgendeReturn, TimeSpan::Zero()) - geboorte).TotalDays(), 29.4571 * 365.2425,
                1e-3);
    // Quarters of 7.364275 years up to floor(min(20.00041 / 7.364275 + 2, 30)) = 4, the
    // fourth (29.457 years) after 1990 + 5 years: three, square, opposition, square.
    ASSERT_EQ(lagen[0].KwartCyclusMomenten.size(), 3u);
    EXPECT_EQ(lagen[0].KwartCyclusMomenten[0].KwartType, F::OpgaandVierkant);
    EXPECT_EQ(lagen[0].KwartCyclusMomenten[1].KwartType, F::Oppositie);
    EXPECT_EQ(lagen[0].KwartCyclusMomenten[2].KwartType, F::NeergaandVierkant);
    EXPECT_DOUBLE_EQ(lagen[0].KwartCyclusMomenten[1].GraadOffset, 180.0);
    // Uranus under 84.0205 years: a return; Neptune and Pluto none.
    EXPECT_TRUE(lagen[1].VolgendeReturn.has_value());
    EXPECT_FALSE(lagen[2].VolgendeReturn.has_value());
    EXPECT_FALSE(lagen[3].VolgendeReturn.has_value());
    // 20.00041 / 84.0205 = 0.23804.
    EXPECT_NEAR(lagen[1].VoltooideCyclusFractie, 0.23804, 1e-5);
    // A reference before birth: nothing completed.
    EXPECT_DOUBLE_EQ(
        s.BerekenStandaard(geboorte, Utc(1960, 1, 1), posities(10), posities(20))[0].VoltooideCyclusFractie, 0.0);
    // A planet missing at the reference moment has no layer.
    auto zonderPluto = posities(20);
    zonderPluto.pop_back();
    EXPECT_EQ(s.BerekenStandaard(geboorte, Utc(1990, 1, 1), posities(10), zonderPluto).size(), 3u);
}

TEST(Wereldcyclus, FaseVanDeElongatie)
{
    struct Geval {
        double Hoek;
        F Fase;
        double Orb;
    };
    const Geval gevallen[] = {{85, F::OpgaandVierkant, 5},    {100, F::Onbekend, 0},   {355, F::Conjunctie, 5},
                              {8, F::Conjunctie, 8},          {352, F::Conjunctie, 8}, {82, F::OpgaandVierkant, 8},
                              {128, F::OpgaandDriehoek, 8},   {172, F::Oppositie, 8},  {240, F::NeergaandDriehoek, 0},
                              {278, F::NeergaandVierkant, 8}, {279, F::Onbekend, 0},   {8.5, F::Onbekend, 0}};
    for (const Geval& g : gevallen) {
        const auto [orb, fase] = ZudoziWereldcyclusService::BepaalFase(g.Hoek);
        EXPECT_EQ(fase, g.Fase) << g.Hoek;
        EXPECT_DOUBLE_EQ(orb, g.Orb) << g.Hoek;
    }
    EXPECT_EQ(ZudoziWereldcyclusService::SynodischePeriodeJaren(A::Jupiter, A::Saturnus), 20.0);
    EXPECT_EQ(ZudoziWereldcyclusService::SynodischePeriodeJaren(A::Jupiter, A::Uranus), 30.0);
}

std::vector<AstroPoint> Buitenplaneten()
{
    return {A::Jupiter, A::Saturnus, A::Uranus, A::Neptunus, A::Pluto};
}

TEST_F(Cycli, WereldcyclusFaseIsDeElongatieVanDeSnellerePlaneet)
{
    // 2025-06-01 0h UT: Jupiter stands 87.5136 degrees ahead of Saturn (swetest), the
    // waxing square four and a half years after the conjunction of 2020.
    const DateTimeOffset moment = Utc(2025, 6, 1);
    const ZudoziWereldcyclusService s(logger_, nullptr);
    const auto paren = s.Bereken(Posities(moment, Buitenplaneten()), moment, 20);
    ASSERT_EQ(paren.size(), 7u);
    const WereldcyclusPaar& js = paren[6];
    EXPECT_EQ(js.PlaneetA, A::Jupiter);
    EXPECT_EQ(js.PlaneetB, A::Saturnus);
    EXPECT_EQ(js.HuidigeFase, F::OpgaandVierkant);
    EXPECT_NEAR(js.HuidigOrb, 2.4864, 1e-3);
    // Without an ephemeris service: phases, no timeline.
    for (const WereldcyclusPaar& p : paren) EXPECT_TRUE(!p.Tijdlijn || p.Tijdlijn->empty());

    // Without Pluto its three pairs are left out, each with a line.
    const auto zonderPluto = s.Bereken(Posities(moment, {A::Jupiter, A::Saturnus, A::Uranus, A::Neptunus}), moment, 20);
    EXPECT_EQ(zonderPluto.size(), 4u);
    EXPECT_EQ(logger_->Met("INFO", "[Wereldcycli] Paar Saturnus-Pluto overgeslagen: positie niet beschikbaar.").size(),
              1u);
    EXPECT_EQ(logger_->Met("INFO", "overgeslagen").size(), 3u);
}

TEST_F(Cycli, WereldcyclusTijdlijnTussenTweeGroteConjuncties)
{
    // Around 2010-06-01 with a horizon of 12 years (1998-06-01 to 2022-06-01), every
    // passage of Jupiter's elongation from Saturn over 0, 90, 180 and 270 degrees
    // (swetest, with the retrograde loops that pass an angle three times).
    struct Moment {
        DateTimeOffset Datum;
        F Fase;
    };
    const Moment verwacht[] = {
        {Utc(2000, 5, 28, 16, 3, 52), F::Conjunctie},         {Utc(2005, 12, 17, 5, 16, 27), F::OpgaandVierkant},
        {Utc(2006, 6, 22, 18, 43, 15), F::OpgaandVierkant},   {Utc(2006, 10, 25, 17, 26, 4), F::OpgaandVierkant},
        {Utc(2010, 5, 23, 5, 36, 50), F::Oppositie},          {Utc(2010, 8, 16, 20, 44, 26), F::Oppositie},
        {Utc(2011, 3, 28, 21, 55, 7), F::Oppositie},          {Utc(2015, 8, 3, 10, 36, 32), F::NeergaandVierkant},
        {Utc(2016, 3, 23, 10, 15, 10), F::NeergaandVierkant}, {Utc(2016, 5, 26, 12, 27, 57), F::NeergaandVierkant},
        {Utc(2020, 12, 21, 18, 20, 36), F::Conjunctie},
    };
    const DateTimeOffset moment = Utc(2010, 6, 1);
    const ZudoziWereldcyclusService s(logger_, efemeride_);
    const auto paren = s.Bereken(Posities(moment, Buitenplaneten()), moment, 12);
    ASSERT_EQ(paren.size(), 7u);
    ASSERT_TRUE(paren[6].Tijdlijn.has_value());
    const auto& js = *paren[6].Tijdlijn;
    ASSERT_EQ(js.size(), std::size(verwacht));
    for (std::size_t i = 0; i < js.size(); ++i) {
        EXPECT_EQ(js[i].Fase, verwacht[i].Fase) << i;
        EXPECT_LT(UrenTussen(js[i].Datum, verwacht[i].Datum), 1.0) << i;
    }
    // Saturn and Pluto met on 2020-01-12 16:58:06.
    EXPECT_EQ(paren[0].PlaneetA, A::Saturnus);
    EXPECT_EQ(paren[0].PlaneetB, A::Pluto);
    bool gevonden = false;
    for (const WereldcyclusAspect& w : *paren[0].Tijdlijn)
        gevonden = gevonden || (w.Fase == F::Conjunctie && UrenTussen(w.Datum, Utc(2020, 1, 12, 16, 58, 6)) < 1.0);
    EXPECT_TRUE(gevonden);
    EXPECT_TRUE(logger_->Met("WARN").empty());
}

TEST_F(Cycli, SaturnusPlutoConjunctieVan2053MetZijnLus)
{
    // Passages on 2053-06-15 12:47:36, 2053-07-10 10:38:19 and 2054-02-02 06:55:59
    // (swetest); the second lies within 30 days of the first and counts with it.
    const DateTimeOffset moment = Utc(2050, 1, 1);
    const ZudoziWereldcyclusService s(logger_, efemeride_);
    const auto paren = s.Bereken(Posities(moment, {A::Saturnus, A::Pluto}), moment, 5);
    ASSERT_EQ(paren.size(), 1u);
    std::vector<DateTime> conjuncties;
    for (const WereldcyclusAspect& w : *paren[0].Tijdlijn)
        if (w.Fase == F::Conjunctie) conjuncties.push_back(w.Datum);
    ASSERT_EQ(conjuncties.size(), 2u);
    EXPECT_LT(UrenTussen(conjuncties[0], Utc(2053, 6, 15, 12, 47, 36)), 1.0);
    EXPECT_LT(UrenTussen(conjuncties[1], Utc(2054, 2, 2, 6, 55, 59)), 1.0);
}

TEST_F(Cycli, AtMostTwelveTheNearestBeforeAndAfterTheMoment)
{
    // Jupiter and Pluto within 20 years either side of 2026-12-30 12:00 UT pass their
    // angles 26 times (swetest); the twelve nearest run from 9.75 years before to 9.24
    // years after, the opposition of 2026-07-20 among them; the next nearest (2016-11-24,
    // 10.1 years before) is left out.
    struct Moment {
        DateTimeOffset Datum;
        F Fase;
    };
    const Moment verwacht[] = {
        {Utc(2017, 3, 30, 18, 19, 30), F::NeergaandVierkant}, {Utc(2017, 8, 4, 18, 47, 34), F::NeergaandVierkant},
        {Utc(2020, 4, 5, 2, 43, 50), F::Conjunctie},          {Utc(2020, 6, 30, 5, 47, 43), F::Conjunctie},
        {Utc(2020, 11, 12, 21, 37, 59), F::Conjunctie},       {Utc(2023, 5, 18, 1, 9, 59), F::OpgaandVierkant},
        {Utc(2026, 7, 20, 14, 44, 41), F::Oppositie},         {Utc(2029, 11, 1, 0, 43, 13), F::NeergaandVierkant},
        {Utc(2033, 2, 4, 21, 48, 40), F::Conjunctie},         {Utc(2035, 8, 5, 14, 45, 34), F::OpgaandVierkant},
        {Utc(2035, 10, 25, 9, 18, 55), F::OpgaandVierkant},   {Utc(2036, 3, 28, 19, 22, 47), F::OpgaandVierkant},
    };
    const DateTimeOffset moment = Utc(2026, 12, 30, 12);
    const ZudoziWereldcyclusService s(logger_, efemeride_);
    const auto paren = s.Bereken(Posities(moment, {A::Jupiter, A::Pluto}), moment, 20);
    ASSERT_EQ(paren.size(), 1u);
    const auto& t = *paren[0].Tijdlijn;
    ASSERT_EQ(t.size(), std::size(verwacht));
    for (std::size_t i = 0; i < t.size(); ++i) {
        EXPECT_EQ(t[i].Fase, verwacht[i].Fase) << i;
        EXPECT_LT(UrenTussen(t[i].Datum, verwacht[i].Datum), 1.0) << i;
    }
}

TEST_F(Cycli, StopGeeftDeParenTotDan)
{
    std::stop_source stop;
    stop.request_stop();
    const DateTimeOffset moment = Utc(2010, 6, 1);
    const ZudoziWereldcyclusService s(logger_, efemeride_);
    EXPECT_TRUE(s.Bereken(Posities(moment, Buitenplaneten()), moment, 12, ZodiacSystem::Tropisch, Ayanamsa::Lahiri,
                          stop.get_token())
                    .empty());
    const GenerationeleAnalyseService g(logger_, efemeride_);
    EXPECT_TRUE(g.BerekenPlutoProxies(moment, moment.AddYears(110), ZodiacSystem::Tropisch, Ayanamsa::Lahiri,
                                      stop.get_token(), 100.0)
                    .empty());
}

} // namespace
} // namespace vdv
