// The interpolation between exact library positions on which the searches sample: its
// distance from direct library calls over twenty decades stays well inside the bound each
// estimate carries, for every interpolated body, in every density, in the tropical and a
// sidereal zodiac; near the Sun and where the library has no file it gives no estimate.
#include "services/ephemeris/zoeken/Steunpunten.h"

#include "core/utilities/HoekWiskunde.h"
#include "services/ephemeris/zoeken/ZoekPrimitieven.h"
#include "services/zoeken/ZoekTestOmgeving.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <swephexp.h>
#include <vector>

namespace vdv {
namespace {

using test::HoekAfstand;

struct Afstanden {
    double Lengte = 0.0;
    double Snelheid = 0.0;
    int Geschat = 0;
};

// The largest distances of the estimates of `lichaam` from direct calls, at 15 moments
// in each of 20 years a decade apart from 1900 to 2090, each distance as a fraction of
// the estimate's own bound.
Afstanden Meet(EphemerisService& service, int lichaam, Steunpunten::Dichtheid dichtheid, bool siderisch)
{
    const int vlaggen = siderisch ? ZoekPrimitieven::SiderischeVlaggen : ZoekPrimitieven::TropischeVlaggen;
    const double offset = siderisch ? 0.75 : 0.0;
    const std::vector<int> lichamen = {lichaam};
    std::mt19937_64 toeval(static_cast<std::uint64_t>(lichaam) * 7919 + (siderisch ? 1 : 0));
    Afstanden a;
    for (int jaar = 1900; jaar < 2100; jaar += 10) {
        const double begin = HoekWiskunde::NaarJulianDag(test::Utc(jaar, 1, 1));
        Steunpunten tabel(lichamen, vlaggen, SE_SIDM_LAHIRI, offset, begin, begin + 365.0, dichtheid);
        tabel.Vul(service.Pool(), 4);
        std::uniform_real_distribution<double> moment(begin, begin + 365.0);
        for (int i = 0; i < 15; ++i) {
            // Asked at a moment's own Julian day, as the searches ask.
            const DateTimeOffset t = ZoekPrimitieven::MomentUitJulianDag(moment(toeval));
            Steunpunten::Schatting s;
            if (!tabel.Schat(lichaam, HoekWiskunde::NaarJulianDag(t), s)) continue;
            const auto [lengte, snelheid] = test::Bibliotheek(lichaam, t, vlaggen, siderisch ? SE_SIDM_LAHIRI : -1);
            const double verwacht = siderisch ? HoekWiskunde::Normaliseer360(lengte + offset) : lengte;
            a.Lengte = std::max(a.Lengte, HoekAfstand(s.Lengte, verwacht) / s.LengteFout);
            a.Snelheid = std::max(a.Snelheid, std::fabs(s.Snelheid - snelheid) / s.SnelheidFout);
            ++a.Geschat;
        }
    }
    return a;
}

class SteunpuntenTest : public test::ZoekTest {};

TEST_F(SteunpuntenTest, EstimatesStayWellInsideTheirBoundsOverTwentyDecades)
{
    const int lichamen[] = {SE_SUN,    SE_MOON,    SE_MERCURY, SE_VENUS,     SE_MARS,      SE_JUPITER, SE_SATURN,
                            SE_URANUS, SE_NEPTUNE, SE_PLUTO,   SE_MEAN_NODE, SE_MEAN_APOG, SE_CHIRON,  SE_PHOLUS,
                            SE_CERES,  SE_PALLAS,  SE_JUNO,    SE_VESTA,     SE_INTP_APOG};
    for (const int lichaam : lichamen) {
        for (const auto dichtheid : {Steunpunten::Dichtheid::Fijn, Steunpunten::Dichtheid::Grof}) {
            for (const bool siderisch : {false, true}) {
                SCOPED_TRACE(testing::Message() << "lichaam " << lichaam << (siderisch ? " siderisch" : "")
                                                << " dichtheid " << static_cast<int>(dichtheid));
                const Afstanden a = Meet(Service(), lichaam, dichtheid, siderisch);
                // Most moments are estimated (not those of a planet near the Sun), and
                // every estimate lies within half its bound of the library's value.
                EXPECT_GT(a.Geschat, 200);
                EXPECT_LT(a.Lengte, 0.5);
                EXPECT_LT(a.Snelheid, 0.5);
            }
        }
    }
}

TEST_F(SteunpuntenTest, TwoEstimatesOfOneIntervalDifferByLessThanTheirDifferenceBound)
{
    // The minimiser compares two estimates close together on the bound of their errors'
    // difference: the floor plus the speed bound times the time between.
    const int vlaggen = ZoekPrimitieven::TropischeVlaggen;
    for (const int lichaam : {SE_SUN, SE_MOON, SE_MERCURY, SE_MARS, SE_JUPITER, SE_PLUTO, SE_INTP_APOG}) {
        SCOPED_TRACE(lichaam);
        const std::vector<int> lichamen = {lichaam};
        const double begin = HoekWiskunde::NaarJulianDag(test::Utc(1987, 1, 1));
        Steunpunten tabel(lichamen, vlaggen, -1, 0.0, begin, begin + 3653.0, Steunpunten::Dichtheid::Fijn);
        tabel.Vul(Service().Pool(), 8);
        std::mt19937_64 toeval(static_cast<std::uint64_t>(lichaam) + 11);
        std::uniform_real_distribution<double> moment(begin, begin + 3653.0);
        std::uniform_real_distribution<double> seconden(1.0, 3600.0);
        int vergeleken = 0;
        for (int i = 0; i < 400; ++i) {
            const DateTimeOffset a = ZoekPrimitieven::MomentUitJulianDag(moment(toeval));
            const DateTimeOffset b = a + TimeSpan::FromSeconds(seconden(toeval));
            Steunpunten::Schatting sa;
            Steunpunten::Schatting sb;
            if (!tabel.Schat(lichaam, HoekWiskunde::NaarJulianDag(a), sa) ||
                !tabel.Schat(lichaam, HoekWiskunde::NaarJulianDag(b), sb) || sa.Stuk != sb.Stuk)
                continue;
            const double fa = ZoekPrimitieven::GetekendVerschil(sa.Lengte - test::Bibliotheek(lichaam, a).first);
            const double fb = ZoekPrimitieven::GetekendVerschil(sb.Lengte - test::Bibliotheek(lichaam, b).first);
            const double grens = sa.Vloer + sa.SnelheidFout * (b - a).TotalDays();
            EXPECT_LT(std::fabs(fa - fb), 0.5 * grens) << a;
            ++vergeleken;
        }
        EXPECT_GT(vergeleken, 300);
    }
}

TEST_F(SteunpuntenTest, NoEstimateNearTheSunOrWithoutAFile)
{
    const int vlaggen = ZoekPrimitieven::TropischeVlaggen;
    // Jupiter's conjunction with the Sun of 2024 May 18: a Grof
    // table gives nothing there, a Fijn one its closer nodes, and nothing within 0.5°.
    const double conjunctie = HoekWiskunde::NaarJulianDag(test::Utc(2024, 5, 18, 12));
    ASSERT_LT(HoekAfstand(test::Bibliotheek(SE_JUPITER, test::Utc(2024, 5, 18, 12)).first,
                          test::Bibliotheek(SE_SUN, test::Utc(2024, 5, 18, 12)).first),
              1.0);
    const std::vector<int> jupiter = {SE_JUPITER};
    Steunpunten grof(jupiter, vlaggen, -1, 0.0, conjunctie - 60, conjunctie + 30, Steunpunten::Dichtheid::Grof);
    grof.Vul(Service().Pool(), 4);
    Steunpunten fijn(jupiter, vlaggen, -1, 0.0, conjunctie - 30, conjunctie + 30, Steunpunten::Dichtheid::Fijn);
    fijn.Vul(Service().Pool(), 4);
    Steunpunten::Schatting s;
    EXPECT_FALSE(grof.Schat(SE_JUPITER, conjunctie, s));
    EXPECT_TRUE(grof.Schat(SE_JUPITER, conjunctie - 40, s)); // an interval (32 days) earlier
    for (double d = -6.0; d <= 6.0; d += 0.05) {
        const DateTimeOffset t = ZoekPrimitieven::MomentUitJulianDag(conjunctie + d);
        const double afstand = HoekAfstand(test::Bibliotheek(SE_JUPITER, t).first, test::Bibliotheek(SE_SUN, t).first);
        if (fijn.Schat(SE_JUPITER, HoekWiskunde::NaarJulianDag(t), s)) {
            EXPECT_GT(afstand, 0.45) << t;
            EXPECT_LT(HoekAfstand(s.Lengte, test::Bibliotheek(SE_JUPITER, t).first), 0.5 * s.LengteFout) << t;
        } else if (afstand > 3.1) {
            ADD_FAILURE() << "no estimate " << afstand << "° from the Sun at " << t;
        }
    }
    // Bodies without a table entry, or whose nodes the library cannot give from a file.
    const std::vector<int> andere = {SE_TRUE_NODE, SE_OSCU_APOG, SE_AST_OFFSET + 7066};
    Steunpunten zonder(andere, vlaggen, -1, 0.0, conjunctie - 30, conjunctie + 30, Steunpunten::Dichtheid::Fijn);
    zonder.Vul(Service().Pool(), 4);
    for (const int l : andere) EXPECT_FALSE(zonder.Schat(l, conjunctie, s)) << l;
    EphemerisService leeg(test::LegeMap(), logger_);
    const std::vector<int> maan = {SE_MOON};
    Steunpunten analytisch(maan, vlaggen, -1, 0.0, conjunctie - 3, conjunctie + 3, Steunpunten::Dichtheid::Fijn);
    analytisch.Vul(leeg.Pool(), 2);
    EXPECT_FALSE(analytisch.Schat(SE_MOON, conjunctie, s)); // the analytic theory is not interpolated
}

TEST_F(SteunpuntenTest, ATableFilledAsItGoesTakesTheDistanceFromTheSunFromItsModel)
{
    // Around Jupiter's conjunction of 2024 May 18: the close tables compute Jupiter's
    // nodes only and give nothing at the conjunction; one that samples near the Sun puts
    // nodes 6 hours apart into the interval there.
    const double conjunctie = HoekWiskunde::NaarJulianDag(test::Utc(2024, 5, 18, 12));
    const std::vector<int> jupiter = {SE_JUPITER};
    Steunpunten grof(jupiter, ZoekPrimitieven::TropischeVlaggen, -1, 0.0, conjunctie - 60, conjunctie + 30,
                     Steunpunten::Dichtheid::Grof);
    grof.Vul(Service().Pool(), 4);
    const DateTimeOffset t = test::Utc(2024, 4, 8);
    // Two days before the conjunction, about 1.4° from the Sun.
    const DateTimeOffset dichtBij = test::Utc(2024, 5, 16, 12);
    const double afstandZon =
        HoekAfstand(test::Bibliotheek(SE_JUPITER, dichtBij).first, test::Bibliotheek(SE_SUN, dichtBij).first);
    ASSERT_GT(afstandZon, 0.5);
    ASSERT_LT(afstandZon, 3.0);
    for (const bool dichtBijZon : {false, true}) {
        SCOPED_TRACE(dichtBijZon);
        Steunpunten dicht(grof, jupiter, dichtBijZon);
        EphemerisSessionPool::Lening entry(Service().Pool());
        Steunpunten::Schatting s;
        ASSERT_TRUE(dicht.SchatOpVerzoek(SE_JUPITER, HoekWiskunde::NaarJulianDag(t), *entry, s));
        EXPECT_EQ(dicht.Aanroepen(), 2);
        EXPECT_LT(HoekAfstand(s.Lengte, test::Bibliotheek(SE_JUPITER, t).first), 0.5 * s.LengteFout);
        EXPECT_FALSE(dicht.SchatOpVerzoek(SE_JUPITER, conjunctie, *entry, s));
        // The interval's two nodes, and with close nodes near the Sun the seven between.
        EXPECT_EQ(dicht.Aanroepen(), dichtBijZon ? 2 + 2 + 7 : 2 + 2);
        const bool geschat = dicht.SchatOpVerzoek(SE_JUPITER, HoekWiskunde::NaarJulianDag(dichtBij), *entry, s);
        EXPECT_EQ(geschat, dichtBijZon);
        if (geschat) {
            EXPECT_LT(HoekAfstand(s.Lengte, test::Bibliotheek(SE_JUPITER, dichtBij).first), 0.5 * s.LengteFout);
        }
    }
}

TEST_F(SteunpuntenTest, TheSunOfTheShortSeriesStaysWithinItsBound)
{
    // Against direct calls every 37.3 days over the years 0 to 3000 (universal time).
    const double van = HoekWiskunde::NaarJulianDag(test::Utc(1, 1, 1));
    const double tot = HoekWiskunde::NaarJulianDag(test::Utc(3000, 1, 1));
    double grootsteDeel = 0.0;
    for (double jd = van; jd < tot; jd += 37.3) {
        const DateTimeOffset t = ZoekPrimitieven::MomentUitJulianDag(jd);
        const double afstand =
            HoekAfstand(Steunpunten::ZonBenaderd(HoekWiskunde::NaarJulianDag(t)), test::Bibliotheek(SE_SUN, t).first);
        grootsteDeel = std::max(grootsteDeel, afstand / Steunpunten::ZonBenaderdFout(HoekWiskunde::NaarJulianDag(t)));
    }
    EXPECT_LT(grootsteDeel, 1.0);
    // Around today it is close: within a hundredth of a degree.
    const DateTimeOffset nu = test::Utc(2024, 6, 1);
    EXPECT_LT(
        HoekAfstand(Steunpunten::ZonBenaderd(HoekWiskunde::NaarJulianDag(nu)), test::Bibliotheek(SE_SUN, nu).first),
        0.01);
}

TEST_F(SteunpuntenTest, OppositeTheSunEveryMomentIsEstimated)
{
    // Jupiter's opposition of 2024 December 7: the distance from the Sun passes 180°
    // within one interval of every density, far from the Sun all the same.
    const DateTimeOffset oppositie = test::Utc(2024, 12, 7, 12);
    ASSERT_GT(HoekAfstand(test::Bibliotheek(SE_JUPITER, oppositie).first, test::Bibliotheek(SE_SUN, oppositie).first),
              179.0);
    const double jd = HoekWiskunde::NaarJulianDag(oppositie);
    const std::vector<int> jupiter = {SE_JUPITER};
    for (const auto dichtheid : {Steunpunten::Dichtheid::Fijn, Steunpunten::Dichtheid::Grof}) {
        SCOPED_TRACE(static_cast<int>(dichtheid));
        Steunpunten tabel(jupiter, ZoekPrimitieven::TropischeVlaggen, -1, 0.0, jd - 40, jd + 40, dichtheid);
        tabel.Vul(Service().Pool(), 4);
        for (double d = -20.0; d <= 20.0; d += 0.5) {
            const DateTimeOffset t = ZoekPrimitieven::MomentUitJulianDag(jd + d);
            Steunpunten::Schatting s;
            ASSERT_TRUE(tabel.Schat(SE_JUPITER, HoekWiskunde::NaarJulianDag(t), s)) << t;
            EXPECT_LT(HoekAfstand(s.Lengte, test::Bibliotheek(SE_JUPITER, t).first), 0.5 * s.LengteFout) << t;
        }
    }
}

TEST_F(SteunpuntenTest, TheStretchesWhereABodyMayTurnHoldEveryStation)
{
    // Over 2024, in both zodiacs: every change of sign of the library's speed between two
    // samples 6 hours apart lies in a stretch where the table says the body may turn,
    // and those stretches are short; the Sun and the Moon never turn. Mercury turns
    // retrograde on 2024-04-01 at 22:14 UT (swetest -b1.4.2024 -ut22:14 -p2: speed 0).
    const std::vector<int> lichamen = {SE_SUN,     SE_MOON,   SE_MERCURY, SE_VENUS,   SE_MARS,
                                       SE_JUPITER, SE_SATURN, SE_URANUS,  SE_NEPTUNE, SE_PLUTO};
    const double van = HoekWiskunde::NaarJulianDag(test::Utc(2024, 1, 1));
    const double tot = HoekWiskunde::NaarJulianDag(test::Utc(2025, 1, 1));
    const double mercuriusKeert = HoekWiskunde::NaarJulianDag(test::Utc(2024, 4, 1, 22, 14));
    for (const bool siderisch : {false, true}) {
        SCOPED_TRACE(siderisch);
        const int vlaggen = siderisch ? ZoekPrimitieven::SiderischeVlaggen : ZoekPrimitieven::TropischeVlaggen;
        Steunpunten tabel(lichamen, vlaggen, SE_SIDM_LAHIRI, 0.0, van, tot, Steunpunten::Dichtheid::Fijn);
        tabel.Vul(Service().Pool(), 3);
        for (const int lichaam : lichamen) {
            SCOPED_TRACE(lichaam);
            const auto stukken = tabel.MogelijkeKeerpunten(lichaam, 1e-3);
            const auto binnen = [&stukken](double a, double b) {
                return std::any_of(stukken.begin(), stukken.end(),
                                   [a, b](const auto& s) { return s.first <= b && a <= s.second; });
            };
            double duur = 0.0;
            for (const auto& [a, b] : stukken) duur += b - a;
            if (lichaam == SE_SUN || lichaam == SE_MOON) {
                EXPECT_TRUE(stukken.empty());
            }
            EXPECT_LT(duur, 0.15 * (tot - van));
            int keren = 0;
            double vorige = test::Bibliotheek(lichaam, ZoekPrimitieven::MomentUitJulianDag(van), vlaggen,
                                              siderisch ? SE_SIDM_LAHIRI : -1)
                                .second;
            for (double jd = van + 0.25; jd <= tot; jd += 0.25) {
                const double snelheid = test::Bibliotheek(lichaam, ZoekPrimitieven::MomentUitJulianDag(jd), vlaggen,
                                                          siderisch ? SE_SIDM_LAHIRI : -1)
                                            .second;
                if (vorige * snelheid <= 0.0) {
                    ++keren;
                    EXPECT_TRUE(binnen(jd - 0.25, jd)) << jd;
                }
                vorige = snelheid;
            }
            if (lichaam == SE_MERCURY) {
                EXPECT_GE(keren, 6);
                EXPECT_TRUE(binnen(mercuriusKeert, mercuriusKeert));
            }
        }
    }
}

TEST_F(SteunpuntenTest, ANodeIsTheLibrarysOwnCallWhicheverWorkerComputedIt)
{
    // Jupiter around its conjunction with the Sun (2024-05-18) and the Moon, in a sidereal
    // zodiac: the nodes (every 2 days, and every 6 hours within 3° of the Sun) hold the
    // library's own longitude and speed, to the bit, whether one worker filled the table
    // (which foresees the 6-hourly nodes) or five (which split the period); between nodes
    // there is none, and the estimates of both tables are the same.
    const std::vector<int> lichamen = {SE_MOON, SE_JUPITER};
    const double conjunctie = HoekWiskunde::NaarJulianDag(test::Utc(2024, 5, 18, 12));
    const int vlaggen = ZoekPrimitieven::SiderischeVlaggen;
    Steunpunten een(lichamen, vlaggen, SE_SIDM_LAHIRI, 0.5, conjunctie - 40, conjunctie + 40,
                    Steunpunten::Dichtheid::Fijn);
    Steunpunten vijf(lichamen, vlaggen, SE_SIDM_LAHIRI, 0.5, conjunctie - 40, conjunctie + 40,
                     Steunpunten::Dichtheid::Fijn);
    een.Vul(Service().Pool(), 1);
    vijf.Vul(Service().Pool(), 5);
    int zesUurs = 0;
    for (double jd = std::floor(conjunctie) - 10.0; jd <= conjunctie + 10.0; jd += 0.125) {
        const bool knoopMoment = std::fmod(jd - 2451545.0, 0.25) == 0.0;
        for (const int lichaam : lichamen) {
            for (Steunpunten* tabel : {&een, &vijf}) {
                double lengte = 0.0;
                double snelheid = 0.0;
                const bool knoop = tabel->Knoop(lichaam, jd, lengte, snelheid);
                if (!knoopMoment) {
                    EXPECT_FALSE(knoop) << jd;
                    continue;
                }
                if (!knoop) continue;
                const auto [l, v] =
                    test::Bibliotheek(lichaam, ZoekPrimitieven::MomentUitJulianDag(jd), vlaggen, SE_SIDM_LAHIRI);
                EXPECT_EQ(lengte, l) << lichaam << " " << jd;
                EXPECT_EQ(snelheid, v) << lichaam << " " << jd;
                const bool tussen = lichaam == SE_JUPITER && std::fmod(jd - 2451545.0, 2.0) != 0.0;
                if (tussen && tabel == &een) ++zesUurs;
            }
            Steunpunten::Schatting a;
            Steunpunten::Schatting b;
            const bool metA = een.Schat(lichaam, jd, a);
            ASSERT_EQ(metA, vijf.Schat(lichaam, jd, b)) << lichaam << " " << jd;
            if (metA) {
                EXPECT_EQ(a.Lengte, b.Lengte);
                EXPECT_EQ(a.Snelheid, b.Snelheid);
            }
        }
    }
    // The 3° of the conjunction take Jupiter some 6 days each way: the 2-day intervals
    // there have three 6-hourly nodes inside each day.
    EXPECT_GT(zesUurs, 20);
}

} // namespace
} // namespace vdv
