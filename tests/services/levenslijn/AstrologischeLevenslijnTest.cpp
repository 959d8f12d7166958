// The life line on made-up skies whose passages follow from their formulas: the return
// search's walk over shifted windows and its fallback to the estimate, the milestones a
// refined candidate gives, an orb period dated at its entry and exit, the nodal and
// progressed-lunation families, the firdaria block, the composite refusals, the blocks a
// request switches off, the natal points that are missing, and a stop that never leaves a
// partial list behind.
#include "services/levenslijn/AstrologischeLevenslijn.h"

#include "core/base/Fouten.h"
#include "core/interfaces/LevenslijnNietBeschikbaarException.h"
#include "services/levenslijn/LevenslijnFamilies.h"
#include "services/levenslijn/LevenslijnService.h"
#include "services/tijdsheren/FirdariaService.h"
#include "support/NepHemel.h"
#include "support/VastleggendeLogger.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <numbers>
#include <set>
#include <vector>

namespace vdv {
namespace {

using A = AstroPoint;
using T = MijlpaalType;
constexpr double J = 365.2422;
// The firdaria count the time lords' year.
constexpr double FirdariaJaar = 365.2425;

const DateTimeOffset Epoch(2000, 1, 1, 0, 0, 0, TimeSpan::Zero());

Radix Geboortekaart()
{
    Radix r;
    r.GeboorteTijdUtc = Epoch;
    r.Latitude = 52.0;
    r.Longitude = 5.0;
    return r;
}

// Nothing but what the test switches on, on the calling thread.
LevenslijnVerzoek Niets(int jaren)
{
    LevenslijnVerzoek v;
    v.AantalJaren = jaren;
    v.BerekenKern = false;
    v.BerekenNodaal = false;
    v.InclNieuweEMaan = false;
    v.MaxParallelisme = 1;
    return v;
}

std::vector<LevenslijnMijlpaal> VanType(const std::vector<LevenslijnMijlpaal>& alle, T type)
{
    std::vector<LevenslijnMijlpaal> uit;
    for (const auto& m : alle)
        if (m.Type == type) uit.push_back(m);
    return uit;
}

double SecondenTussen(const DateTimeOffset& a, const DateTimeOffset& b)
{
    return std::fabs((a - b).TotalSeconds());
}

struct Omgeving {
    std::shared_ptr<test::NepHemel> hemel = std::make_shared<test::NepHemel>(Epoch);
    std::shared_ptr<test::VastleggendeLogger> logger = std::make_shared<test::VastleggendeLogger>();
    AstrologischeLevenslijn levenslijn{hemel, logger};
};

TEST(LevenslijnReturnZoektocht, WalksTheShiftedWindowsUpToAQuarterPeriodAndFallsBackToTheEstimate)
{
    Omgeving o;
    o.hemel->ZetLineair(A::Jupiter, 40.0, 0.0); // natal Jupiter; FindReturn never finds a passage
    o.hemel->VindReturn = [](A, double, const DateTimeOffset&) { return std::nullopt; };
    LevenslijnVerzoek v = Niets(30);
    v.BerekenKern = true;
    const auto jupiter = VanType(o.levenslijn.Bereken(Geboortekaart(), v), T::JupiterReturn);

    // Estimates at 11.862 and 23.724 years; the third (35.586) minus 1600 days lies after 30.
    ASSERT_EQ(jupiter.size(), 2u);
    for (int n = 1; n <= 2; ++n) {
        const auto& m = jupiter[n - 1];
        EXPECT_LT(SecondenTussen(m.Datum, Epoch + TimeSpan::FromDays(n * 11.862 * J)), 1e-3);
        EXPECT_TRUE(m.IsGeschat);
        EXPECT_EQ(m.Ordinaal, n);
        EXPECT_FALSE(m.PeriodeBegin || m.ExacteDoorgangen || m.LabelLeeftijd);
    }
    // W = 0.25 x 11.862 x 365.2422 = 1083.1 days: shifts 0, -400, +400, -800, +800, each from 200
    // days before the shifted estimate; an estimate is not refined, so no other search.
    const auto starts = o.hemel->ReturnStarts(A::Jupiter);
    ASSERT_EQ(starts.size(), 10u);
    const DateTimeOffset e1 = Epoch + TimeSpan::FromDays(11.862 * J);
    const double verwacht[] = {-200, -600, 200, -1000, 600};
    for (int i = 0; i < 5; ++i) EXPECT_LT(SecondenTussen(starts[i], e1 + TimeSpan::FromDays(verwacht[i])), 1e-3) << i;
    EXPECT_EQ(o.logger->Met("WARN", "ook niet na een vensterwandeling tot ±1083 dagen").size(), 2u);
}

TEST(LevenslijnReturnZoektocht, APassageFoundOnlyInAShiftedWindowIsLoggedWithItsShift)
{
    Omgeving o;
    // Natal Jupiter at 0; afterwards opposite, so it is never within orb.
    o.hemel->Zet(A::Jupiter, [](double d) { return d < 0.5 ? 0.0 : 180.0; });
    const DateTimeOffset e1 = Epoch + TimeSpan::FromDays(11.862 * J);
    const DateTimeOffset gevonden = e1 - TimeSpan::FromDays(350);
    o.hemel->VindReturn = [&](A, double, const DateTimeOffset& vanaf) -> std::optional<DateTimeOffset> {
        if (SecondenTussen(vanaf, e1 - TimeSpan::FromDays(600)) < 1e-3) return gevonden;
        return std::nullopt;
    };
    LevenslijnVerzoek v = Niets(20);
    v.BerekenKern = true;
    const auto jupiter = VanType(o.levenslijn.Bereken(Geboortekaart(), v), T::JupiterReturn);
    ASSERT_FALSE(jupiter.empty());
    EXPECT_EQ(jupiter[0].Datum, gevonden);
    EXPECT_FALSE(jupiter[0].IsGeschat);
    EXPECT_FALSE(jupiter[0].HeeftMeerdereDoorgangen);
    EXPECT_EQ(o.logger->Met("INFO", "vensterverschuiving van -400 dagen").size(), 1u);
}

TEST(LevenslijnMijlpalen, ARefinedCandidateIsDatedByItsOrbPeriodWhenThatLastsSixtyDays)
{
    const DateTimeOffset ruw = Epoch + TimeSpan::FromDays(10000);
    const DateTimeOffset begin = ruw - TimeSpan::FromDays(30);
    const MijlpaalKandidaat saturnus{A::Saturnus, 12.0, ruw, false, T::SaturnReturn, 1, [](const DateTimeOffset&) {
                                         return std::optional<std::int32_t>(27);
                                     }};
    const auto periode = [&](double dagen, bool beginAfgekapt = false, bool eindeAfgekapt = false) {
        return OrbPeriode{begin, begin + TimeSpan::FromDays(dagen), beginAfgekapt, eindeAfgekapt};
    };
    const DateTimeOffset ver = Epoch + TimeSpan::FromDays(20000);
    const std::vector<DateTimeOffset> drie{ruw, ruw + TimeSpan::FromDays(100), ruw + TimeSpan::FromDays(200)};
    struct Geval {
        const char* naam;
        MijlpaalKandidaat k;
        std::optional<std::vector<DateTimeOffset>> doorgangen;
        std::optional<OrbPeriode> periode;
        DateTimeOffset einde;
        std::size_t aantal;
        DateTimeOffset datum;
        bool metPeriode, meerdere;
        // The exact passages the row keeps: all of several, and a single one where the row is
        // dated at its orb entry (else the date itself is the passage).
        std::size_t exact = 0;
    };
    MijlpaalKandidaat geschat = saturnus;
    geschat.IsGeschat = true;
    const Geval gevallen[] = {
        {"59 days: no period", saturnus, std::vector<DateTimeOffset>{ruw}, periode(59), ver, 1, ruw, false, false},
        {"60 days: begin and end", saturnus, drie, periode(60), ver, 2, begin, true, true, 3},
        {"dated at its orb entry, its one exact passage kept", saturnus, std::vector<DateTimeOffset>{ruw}, periode(60),
         ver, 2, begin, true, false, 1},
        {"an estimate ignores what it is given", geschat, drie, periode(300), ver, 1, ruw, false, false},
        {"dated after the end of the span: nothing",
         saturnus,
         std::nullopt,
         periode(300),
         begin - TimeSpan::FromTicks(1),
         0,
         {},
         false,
         false},
        {"exactly at the end of the span: kept", saturnus, std::nullopt, periode(300), begin, 1, begin, true, false},
        {"an end after the span: dropped, its start kept", saturnus, std::nullopt, periode(300),
         begin + TimeSpan::FromDays(299), 1, begin, true, false},
    };
    for (const Geval& g : gevallen) {
        const auto m = LevenslijnFamilies::MaakMijlpalen(g.k, g.doorgangen, g.periode, g.einde);
        ASSERT_EQ(m.size(), g.aantal) << g.naam;
        if (m.empty()) continue;
        EXPECT_EQ(m[0].Datum, g.datum) << g.naam;
        EXPECT_EQ(m[0].PeriodeBegin.has_value(), g.metPeriode) << g.naam;
        EXPECT_EQ(m[0].HeeftMeerdereDoorgangen, g.meerdere) << g.naam;
        EXPECT_EQ(m[0].ExacteDoorgangen ? m[0].ExacteDoorgangen->size() : 0u, g.exact) << g.naam;
        if (g.exact == 1) {
            EXPECT_EQ(m[0].ExacteDoorgangen->front(), ruw) << g.naam;
        }
        EXPECT_EQ(m[0].LabelLeeftijd, std::optional<std::int32_t>(27)) << g.naam;
        if (m.size() == 2) {
            EXPECT_EQ(m[1].Type, T::SaturnReturnEinde);
            EXPECT_EQ(m[1].Datum, begin + TimeSpan::FromDays(60));
            EXPECT_FALSE(m[1].PeriodeBegin.has_value());
        }
    }
}

TEST(LevenslijnAspectPeriode, TheNeptuneSquareIsDatedAtItsEntryIntoAndExitFromOneDegreeOfOrb)
{
    Omgeving o;
    // Natal Neptune at 10, moving 90 degrees in 41 years: separation 89 at d = 89 / v.
    const double v = 90.0 / (41.0 * J);
    o.hemel->ZetLineair(A::Neptunus, 10.0, v);
    LevenslijnVerzoek verzoek = Niets(90);
    verzoek.BerekenKern = true;
    const auto alle = o.levenslijn.Bereken(Geboortekaart(), verzoek);
    const auto begin = VanType(alle, T::NeptunusKwadrant);
    const auto einde = VanType(alle, T::NeptunusKwadrantEinde);
    ASSERT_EQ(begin.size(), 1u);
    ASSERT_EQ(einde.size(), 1u);
    EXPECT_LT(SecondenTussen(begin[0].Datum, Epoch + TimeSpan::FromDays(89.0 / v)), 60.0);
    EXPECT_LT(SecondenTussen(einde[0].Datum, Epoch + TimeSpan::FromDays(91.0 / v)), 60.0);
    EXPECT_FALSE(begin[0].IsGeschat);
    EXPECT_FALSE(begin[0].HeeftMeerdereDoorgangen); // one passage: no list
    EXPECT_EQ(begin[0].LabelLeeftijd, std::optional<std::int32_t>(40));
    EXPECT_EQ(einde[0].LabelLeeftijd, std::optional<std::int32_t>(41));
    EXPECT_TRUE(begin[0].PeriodeEinde.has_value());
}

TEST(LevenslijnAspectPeriode, ARetrogradeLoopMakesOnePeriodFromTheFirstEntryToTheLastExit)
{
    Omgeving o;
    // Pluto creeping past its square with a yearly swing large enough to leave and re-enter orb.
    const double v = 90.0 / (40.0 * J);
    const auto pluto = [v](double d) { return 5.0 + v * d + 1.2 * std::sin(2.0 * std::numbers::pi * d / 365.25); };
    o.hemel->Zet(A::Pluto, pluto);
    LevenslijnVerzoek verzoek = Niets(90);
    verzoek.BerekenKern = true;
    const auto alle = o.levenslijn.Bereken(Geboortekaart(), verzoek);

    // The expected edges from the formula: the first and last day within 1 degree of 95.
    const auto inOrb = [&](double d) { return std::fabs(std::fmod(pluto(d) - 5.0 + 360.0, 360.0) - 90.0) <= 1.0; };
    const auto rand = [&](double binnen, double buiten) {
        for (int i = 0; i < 60; ++i) {
            const double m = (binnen + buiten) / 2.0;
            (inOrb(m) ? binnen : buiten) = m;
        }
        return binnen;
    };
    double eerste = -1, laatste = -1;
    for (double d = 28 * J; d < 60 * J; d += 0.5) {
        if (inOrb(d) && eerste < 0) eerste = rand(d, d - 0.5);
        if (inOrb(d) && !inOrb(d + 0.5)) laatste = rand(d, d + 0.5);
    }
    ASSERT_GT(eerste, 0.0);
    ASSERT_GT(laatste - eerste, 365.0); // the loop: in, out, in and out again
    const auto begin = VanType(alle, T::PlutoKwadrant);
    const auto einde = VanType(alle, T::PlutoKwadrantEinde);
    ASSERT_EQ(begin.size(), 1u);
    ASSERT_EQ(einde.size(), 1u);
    EXPECT_LT(SecondenTussen(begin[0].Datum, Epoch + TimeSpan::FromDays(eerste)), 60.0);
    EXPECT_LT(SecondenTussen(einde[0].Datum, Epoch + TimeSpan::FromDays(laatste)), 60.0);
    // Its exact passages over 95 degrees, counted on the formula.
    std::vector<double> exact;
    for (double d = eerste; d < laatste; d += 0.25)
        if ((pluto(d) < 95.0) != (pluto(d + 0.25) < 95.0)) exact.push_back(d);
    ASSERT_FALSE(exact.empty());
    EXPECT_EQ(begin[0].HeeftMeerdereDoorgangen, exact.size() > 1);
    EXPECT_EQ(begin[0].ExacteDoorgangen ? begin[0].ExacteDoorgangen->size() : 1u, exact.size());
}

// The mean node going round backwards once in 18.613 years from 60 at birth.
double KnoopSnelheid()
{
    return 360.0 / (18.613 * J);
}

TEST(LevenslijnNodaal, AnEighteenYearSpanHasItsOppositionButNoReturn)
{
    Omgeving o;
    const double r = KnoopSnelheid();
    o.hemel->ZetLineair(A::Knoop, 60.0, -r);
    LevenslijnVerzoek v = Niets(18);
    v.BerekenNodaal = true;
    const auto alle = o.levenslijn.Bereken(Geboortekaart(), v);
    ASSERT_EQ(alle.size(), 1u);
    EXPECT_EQ(alle[0].Type, T::NodalOppositie);
    EXPECT_EQ(alle[0].Planeet, A::Knoop);
    EXPECT_EQ(alle[0].Ordinaal, 1);
    EXPECT_EQ(alle[0].LabelLeeftijd, std::optional<std::int32_t>(9));
    // 60 - r d = 240 - 360: d = 180 / r.
    EXPECT_LT(SecondenTussen(alle[0].Datum, Epoch + TimeSpan::FromDays(180.0 / r)), 1.0);
}

TEST(LevenslijnNodaal, TheTrueNodeAttachesEachExactPassageOfItsCluster)
{
    Omgeving o;
    const double r = KnoopSnelheid();
    // A fortnightly swing that turns the node round near each passage.
    const auto knoop = [r](double d) { return 60.0 - r * d + 0.5 * std::sin(2.0 * std::numbers::pi * d / 13.6); };
    o.hemel->Zet(A::NoordknoopWaar, knoop);
    LevenslijnVerzoek v = Niets(40);
    v.BerekenNodaal = true;
    v.GebruikWareKnoop = true;
    const auto returns = VanType(o.levenslijn.Bereken(Geboortekaart(), v), T::NodalReturn);
    ASSERT_EQ(returns.size(), 2u);
    for (const auto& m : returns) {
        EXPECT_EQ(m.Planeet, A::NoordknoopWaar);
        ASSERT_TRUE(m.HeeftMeerdereDoorgangen);
        const auto& d = *m.ExacteDoorgangen;
        ASSERT_GE(d.size(), 2u);
        // The milestone's date is the passage the conjunction search landed on.
        EXPECT_TRUE(
            std::any_of(d.begin(), d.end(), [&](const DateTimeOffset& t) { return SecondenTussen(t, m.Datum) < 1.0; }));
        for (std::size_t i = 0; i < d.size(); ++i) {
            const double l = std::fmod(knoop(o.hemel->Dagen(d[i])) - 60.0 + 720.0, 360.0);
            EXPECT_LT(std::min(l, 360.0 - l), 1e-6) << "passage " << i;
            if (i > 0) {
                EXPECT_GT(d[i], d[i - 1]);
            }
        }
    }
}

TEST(LevenslijnProgressieveMaan, PhasesFallWhereTheProgressedAngleReachesThemAndAnEarlyPhaseEndIsSkipped)
{
    Omgeving o;
    // Progressed Moon - Sun = 30 + 12.1904 A degrees at age A (the angle of a day after birth).
    o.hemel->ZetLineair(A::Zon, 0.0, 0.9856);
    o.hemel->ZetLineair(A::Maan, 30.0, 13.176);
    LevenslijnVerzoek v = Niets(31);
    v.InclNieuweEMaan = true;
    v.InclVierkanten = true;
    const auto alle = o.levenslijn.Bereken(Geboortekaart(), v);
    const double w = 13.176 - 0.9856;
    struct Fase {
        T type;
        double hoek;
        int ordinaal;
    };
    // Born at 30 degrees, inside the new-moon phase: its end at 45 (1.2 years) comes before any
    // new moon; the next end (405, 30.8 years) follows the first new moon (360, 27.1 years).
    const Fase verwacht[] = {{T::ProgressiefEersteVierkant, 90, 0},
                             {T::ProgressiefVolleMaan, 180, 0},
                             {T::ProgressiefLaatsteVierkant, 270, 0},
                             {T::ProgressiefNieuweMaan, 360, 1},
                             {T::ProgressiefNieuweMaanEinde, 405, 1}};
    ASSERT_EQ(alle.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        const double leeftijd = (verwacht[i].hoek - 30.0) / w;
        EXPECT_EQ(alle[i].Type, verwacht[i].type) << i;
        EXPECT_EQ(alle[i].Ordinaal, verwacht[i].ordinaal) << i;
        EXPECT_EQ(alle[i].LabelLeeftijd, std::optional<std::int32_t>(static_cast<int>(leeftijd))) << i;
        EXPECT_LT(SecondenTussen(alle[i].Datum, Epoch + TimeSpan::FromDays(leeftijd * J)), 60.0) << i;
    }
}

TEST(LevenslijnFirdaria, TheDayAndNightSequencesStartEveryPeriodFromBirthToTheEndOfTheSpan)
{
    const DateTimeOffset einde = Epoch.AddYears(90);
    // The Sun above the horizon: (Sun - Ascendant) beyond 180.
    const auto dag = AstrologischeLevenslijn::FirdariaBlok(Epoch, einde, 300.0, 100.0, 10.0, std::nullopt);
    const int jaren[] = {0, 10, 18, 31, 40, 51, 63, 70, 73, 75, 85};
    const A heersers[] = {A::Zon,  A::Venus, A::Mercurius, A::Maan, A::Saturnus, A::Jupiter,
                          A::Mars, A::Knoop, A::Zuidknoop, A::Zon,  A::Venus};
    ASSERT_EQ(dag.size(), 11u);
    for (std::size_t i = 0; i < dag.size(); ++i) {
        EXPECT_LT(std::fabs(SecondenTussen(dag[i].Datum, Epoch + TimeSpan::FromDays(jaren[i] * FirdariaJaar))), 1.0)
            << i;
        EXPECT_EQ(dag[i].Planeet, heersers[i]) << i;
        EXPECT_EQ(dag[i].Ordinaal, i < 9 ? 1 : 2) << i;
        EXPECT_EQ(dag[i].Type, T::FirdariaPeriode);
    }
    EXPECT_EQ(dag[2].LabelDuurJaren, std::optional<std::int32_t>(13));

    // The Sun 50 degrees past the Ascendant: in the second house, below the horizon.
    const auto nacht = AstrologischeLevenslijn::FirdariaBlok(Epoch, einde, 150.0, 100.0, 10.0, std::nullopt);
    EXPECT_EQ(nacht.front().Planeet, A::Maan);
    EXPECT_EQ(nacht[1].Planeet, A::Saturnus);
    // A start exactly at the end of the span is kept.
    EXPECT_EQ(AstrologischeLevenslijn::FirdariaBlok(Epoch, Epoch + TimeSpan::FromDays(10 * FirdariaJaar), 300.0, 100.0,
                                                    10.0, std::nullopt)
                  .size(),
              2u);
}

// Born 10 March 1950, 14:20 UT in Amsterdam (UT+1), a day chart: the Mercury period begins
// after 10 + 8 = 18 years of 365.2425 days, 6,574.365 days, on 9 March 1968 at 23:05:36 UT,
// which is 10 March on the birth place's clock (a year of 365.2422 days gives 22:57:49 UT,
// 9 March there). The time-lords screen's periods start at the same instants.
TEST(LevenslijnFirdaria, ThePeriodsStartWhereTheTimeLordsStartThem)
{
    const DateTimeOffset geboorte(1950, 3, 10, 15, 20, 0, TimeSpan::FromHours(1));
    const auto blok =
        AstrologischeLevenslijn::FirdariaBlok(geboorte, geboorte.AddYears(85), 300.0, 100.0, 10.0, std::nullopt);
    ASSERT_GE(blok.size(), 3u);
    EXPECT_EQ(blok[2].Planeet, A::Mercurius);
    EXPECT_LT(std::fabs(SecondenTussen(blok[2].Datum, DateTimeOffset(1968, 3, 9, 23, 5, 36, TimeSpan::Zero()))), 1.0);
    EXPECT_EQ(blok[2].Datum.ToOffset(TimeSpan::FromHours(1)).Day(), 10);

    const auto perioden = FirdariaService().Bereken(geboorte.UtcDateTime(), true,
                                                    geboorte.UtcDateTime() + TimeSpan::FromDays(86 * FirdariaJaar));
    ASSERT_GE(perioden.size(), blok.size());
    for (std::size_t i = 0; i < blok.size(); ++i) {
        EXPECT_EQ(blok[i].Planeet, perioden[i].Planeet) << i;
        EXPECT_EQ(blok[i].Datum.UtcDateTime(), perioden[i].Start) << i;
    }
}

// Beyond the polar circle the horizon decides, as on the time-lords screen: Tromsø (69.65° N,
// 18.96° E), 21 June 1990 01:00 local (20 June 23:00 UT), the midnight Sun 3° up. From
// swetest: Sun 89.3418°, Ascendant 342.3383°, Midheaven 272.6165°, ARMC 272.8515°. By the
// ecliptic half of the Ascendant alone (Sun - Ascendant = 107°) it would be a night chart.
TEST(LevenslijnFirdaria, TheMidnightSunAboveThePolarCircleMakesADayChart)
{
    const DateTimeOffset einde = Epoch.AddYears(20);
    const auto dag =
        AstrologischeLevenslijn::FirdariaBlok(Epoch, einde, 89.3418, 342.3383, 272.6165, KaartHorizon{69.65, 272.8515});
    ASSERT_FALSE(dag.empty());
    EXPECT_EQ(dag.front().Planeet, A::Zon);
    EXPECT_EQ(dag[1].Planeet, A::Venus);
    // The same longitudes without a horizon of their own (as a composite has them) keep the
    // ecliptic rule.
    EXPECT_EQ(
        AstrologischeLevenslijn::FirdariaBlok(Epoch, einde, 89.3418, 342.3383, 272.6165, std::nullopt).front().Planeet,
        A::Maan);
}

TEST(LevenslijnFirdaria, AnAscendantThatCannotBeComputedSkipsTheBlockWithItsWarningAndKeepsTheReturns)
{
    Omgeving o;
    o.hemel->ZetLineair(A::Zon, 280.0, 0.9856);
    o.hemel->HuizenFout = "geen huizen op deze breedte";
    LevenslijnVerzoek v = Niets(5);
    v.InclZonneReturns = true;
    v.ToonFirdaria = true;
    const auto alle = o.levenslijn.Bereken(Geboortekaart(), v);
    EXPECT_TRUE(VanType(alle, T::FirdariaPeriode).empty());
    // 365.26 days apart (360 / 0.9856): the fifth at 1826.3 days, before 2005-01-01 (day 1827).
    EXPECT_EQ(VanType(alle, T::ZonneReturn).size(), 5u);
    EXPECT_EQ(o.logger
                  ->Met("WARN", "[Levenslijn] Ascendant niet berekenbaar — Firdaria-blok overgeslagen: geen huizen op "
                                "deze breedte")
                  .size(),
              1u);
}

TEST(LevenslijnComposiet, AnUntrustedCompositeIsRefusedWithItsReason)
{
    Omgeving o;
    Radix r = Geboortekaart();
    r.Type = ChartType::Composiet;
    r.Posities = Lijst<PuntPositie>({PuntPositie{A::Knoop, 61.0}});
    struct Geval {
        bool frame;
        bool asc;
        LevenslijnOnbeschikbaarReden reden;
        const char* logDeel;
    };
    for (const Geval& g : {Geval{false, true, LevenslijnOnbeschikbaarReden::OngeverifieerdeContext, "(GeenContext)"},
                           Geval{true, false, LevenslijnOnbeschikbaarReden::GeenGenererendMoment, "(Vertrouwd)"}}) {
        r.ComposietZodiacSysteem = g.frame ? std::optional(ZodiacSystem::Tropisch) : std::nullopt;
        r.ComposietAyanamsa = g.frame ? std::optional(Ayanamsa::Lahiri) : std::nullopt;
        r.ComposietZodiacOffset = g.frame ? std::optional(0.0) : std::nullopt;
        r.ComposietHarmonischeFactor = g.frame ? std::optional(1) : std::nullopt;
        r.Asc = g.asc ? std::optional(100.0) : std::nullopt;
        r.Mc = 10.0;
        try {
            o.levenslijn.Bereken(r, LevenslijnVerzoek{});
            ADD_FAILURE() << g.logDeel;
        } catch (const LevenslijnNietBeschikbaarException& e) {
            EXPECT_EQ(e.Reden(), g.reden);
        }
        EXPECT_EQ(o.logger->Met("WARN", std::string("Composietkaart niet vertrouwd ") + g.logDeel).size(), 1u);
    }
    EXPECT_EQ(o.hemel->PositieAanroepen(), 0);
}

TEST(LevenslijnComposiet, ATrustedCompositeCountsFromItsStoredPositionsAndHasNoProgressedLunation)
{
    Omgeving o;
    const double r = KnoopSnelheid();
    o.hemel->ZetLineair(A::Knoop, 60.0, -r); // the sky's node at birth: 60; the stored one: 61
    o.hemel->ZetLineair(A::Zon, 0.0, 0.9856);
    o.hemel->ZetLineair(A::Maan, 30.0, 13.176);
    Radix k = Geboortekaart();
    k.Type = ChartType::Composiet;
    k.Posities = Lijst<PuntPositie>({PuntPositie{A::Knoop, 61.0}});
    k.ComposietZodiacSysteem = ZodiacSystem::Tropisch;
    k.ComposietAyanamsa = Ayanamsa::Lahiri;
    k.ComposietZodiacOffset = 0.0;
    k.ComposietHarmonischeFactor = 1;
    k.Asc = 100.0;
    k.Mc = 10.0;
    LevenslijnVerzoek v = Niets(20);
    v.BerekenNodaal = true;
    v.InclNieuweEMaan = true;
    const auto returns = VanType(o.levenslijn.Bereken(k, v), T::NodalReturn);
    ASSERT_EQ(returns.size(), 1u);
    // 60 - r d = 61 - 360: d = 359 / r, 18.9 days before the sky's own return.
    EXPECT_LT(SecondenTussen(returns[0].Datum, Epoch + TimeSpan::FromDays(359.0 / r)), 1.0);
    EXPECT_TRUE(VanType(o.levenslijn.Bereken(k, v), T::ProgressiefNieuweMaan).empty());
}

TEST(LevenslijnBlokken, NothingAskedGivesNothingAndTheContainerServiceNeverGivesTheOptionalBlocks)
{
    Omgeving o;
    o.hemel->ZetLineair(A::Zon, 0.0, 0.9856);
    o.hemel->ZetLineair(A::Maan, 30.0, 13.176);
    o.hemel->ZetLineair(A::Knoop, 60.0, -KnoopSnelheid());
    EXPECT_TRUE(o.levenslijn.Bereken(Geboortekaart(), Niets(90)).empty());
    EXPECT_EQ(o.hemel->PositieAanroepen(), 0);

    LevenslijnService dienst(o.hemel, o.logger);
    const auto alle = dienst.Bereken(Geboortekaart(), 40);
    ASSERT_FALSE(alle.empty());
    for (const auto& m : alle) {
        EXPECT_NE(m.Type, T::ZonneReturn);
        EXPECT_NE(m.Type, T::MaanReturn);
        EXPECT_NE(m.Type, T::FirdariaPeriode);
        EXPECT_NE(m.Type, T::ProgressiefEersteVierkant);
        EXPECT_NE(m.Type, T::ProgressiefLaatsteVierkant);
    }
    EXPECT_FALSE(VanType(alle, T::ProgressiefVolleMaan).empty());
    EXPECT_FALSE(VanType(alle, T::NodalReturn).empty());
    EXPECT_TRUE(
        std::is_sorted(alle.begin(), alle.end(), [](const auto& a, const auto& b) { return a.Datum < b.Datum; }));
}

TEST(LevenslijnBlokken, ANatalBodyTheEphemerisCannotGiveIsNamedAndOnlyItsMilestonesGo)
{
    Omgeving o;
    o.hemel->ZetLineair(A::Zon, 0.0, 0.9856);
    o.hemel->ZetLineair(A::Maan, 30.0, 13.176);
    o.hemel->ZetLineair(A::Neptunus, 10.0, 90.0 / (41.0 * J));
    LevenslijnVerzoek v = Niets(50);
    v.BerekenKern = true;
    v.InclNieuweEMaan = true;
    std::vector<A> ontbrekend;
    const auto alle = o.levenslijn.Bereken(Geboortekaart(), v, {}, nullptr, &ontbrekend);
    EXPECT_EQ(std::set<A>(ontbrekend.begin(), ontbrekend.end()),
              (std::set<A>{A::Jupiter, A::Saturnus, A::Uranus, A::Pluto, A::Chiron}));
    EXPECT_TRUE(VanType(alle, T::JupiterReturn).empty());
    EXPECT_EQ(VanType(alle, T::NeptunusKwadrant).size(), 1u);
    EXPECT_FALSE(VanType(alle, T::ProgressiefVolleMaan).empty());
    EXPECT_FALSE(
        o.logger->Met("WARN", "Jupiter ontbreekt in de ephemeris-uitkomst (natal, geboorte 2000-01-01)").empty());
}

TEST(LevenslijnAnnulering, AStopDuringTheLunarReturnsEndsTheLineWithoutReportingWhatWasFoundSoFar)
{
    Omgeving o;
    o.hemel->ZetLineair(A::Zon, 0.0, 0.9856);
    o.hemel->ZetLineair(A::Maan, 30.0, 13.176);
    std::stop_source stop;
    int maan = 0;
    o.hemel->BijReturn = [&](A p) {
        if (p == A::Maan && ++maan == 50) stop.request_stop();
    };
    LevenslijnVerzoek v = Niets(90);
    v.InclMaanReturns = true;
    int meldingen = 0;
    EXPECT_THROW(o.levenslijn.Bereken(Geboortekaart(), v, stop.get_token(),
                                      [&](const std::vector<LevenslijnMijlpaal>&) { ++meldingen; }),
                 GeannuleerdFout);
    EXPECT_EQ(meldingen, 0);
    EXPECT_LT(maan, 60); // the loop stopped at its next test
}

TEST(LevenslijnReturns, SolarAndLunarReturnsAreCountedFromBirthAndTheLunarOnesKeepTheirMonthsOfAge)
{
    Omgeving o;
    o.hemel->ZetLineair(A::Zon, 0.0, 0.9856);
    o.hemel->ZetLineair(A::Maan, 30.0, 13.176);
    LevenslijnVerzoek v = Niets(2);
    v.InclZonneReturns = true;
    v.InclMaanReturns = true;
    const auto alle = o.levenslijn.Bereken(Geboortekaart(), v);
    const auto zon = VanType(alle, T::ZonneReturn);
    const auto maan = VanType(alle, T::MaanReturn);
    // The Moon gains 360 degrees on its place every 360 / 13.176 = 27.32 days: 26 in 2 years
    // (731 days, 2000 being a leap year); the Sun every 365.26 days: 2.
    ASSERT_EQ(maan.size(), 26u);
    ASSERT_EQ(zon.size(), 2u);
    for (std::size_t i = 0; i < maan.size(); ++i) {
        EXPECT_EQ(maan[i].Ordinaal, static_cast<int>(i) + 1);
        EXPECT_LT(SecondenTussen(maan[i].Datum, Epoch + TimeSpan::FromDays((i + 1) * 360.0 / 13.176)), 1.0) << i;
        const double jaren = (i + 1) * 360.0 / 13.176 / J;
        EXPECT_EQ(maan[i].LabelLeeftijd, std::optional<std::int32_t>(static_cast<int>(jaren * 12.0))) << i;
    }
    EXPECT_EQ(maan[0].LabelLeeftijd, std::optional<std::int32_t>(0));
    EXPECT_EQ(zon[1].Ordinaal, 2);
}

TEST(LevenslijnGeboorte, AProgressedChartCountsFromItsBirthWhicheverSignItsAgeHas)
{
    Radix r = Geboortekaart();
    r.Type = ChartType::SecundaireProgressie;
    for (double waarde : {30.0, -30.0}) {
        r.DirectieWaarde = waarde;
        EXPECT_EQ(AstrologischeLevenslijn::Geboortemoment(r), Epoch - TimeSpan::FromDays(30 * J)) << waarde;
    }
    r.Type = ChartType::ZonneReturn;
    EXPECT_EQ(AstrologischeLevenslijn::Geboortemoment(r), Epoch);
}

} // namespace
} // namespace vdv
