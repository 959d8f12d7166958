// The life line of two real charts (born 1950 and 1985) on the ephemeris service, checked
// against roots found here with direct library calls (swe_calc_ut, a scan of a day and a
// bisection to well under a second): the Saturn returns, the Uranus opposition and the
// Chiron return at their entry into and exit from one degree of orb and at each exact
// passage, the returns of the mean node, and the progressed new and full moons (the age at
// which the Moon of the day after birth meets or faces the Sun of that day). Every date must
// agree within a minute. The firdaria periods follow the time-lord service's sequence. The
// orb scans that skip the samples their motion bound decides give the very same line.
#include "services/ephemeris/EfemerideTestOmgeving.h"
#include "services/ephemeris/EphemerisService.h"
#include "services/ephemeris/SwissEphInstantie.h"
#include "services/levenslijn/AstrologischeLevenslijn.h"
#include "services/tijdsheren/FirdariaService.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <swephexp.h>
#include <vector>

namespace vdv {
namespace {

using T = MijlpaalType;
constexpr double J = 365.2422;
constexpr double Minuut = 60.0;

struct Geboorte {
    const char* naam;
    int jaar, maand, dag, uur, minuut;
    double breedte, lengte;
};

// The library's own Julian day of a universal time, and a moment so many days later.
double JulianDag(const Geboorte& g)
{
    return swe_julday(g.jaar, g.maand, g.dag, g.uur + g.minuut / 60.0, SE_GREG_CAL);
}

class Bibliotheek {
public:
    explicit Bibliotheek(const Geboorte& g) : jd0_(JulianDag(g)) { swe_set_ephe_path(test::DebianEphe); }
    ~Bibliotheek() { SwissEphInstantie::VergeetDraadToestand(); }

    double Lengte(int lichaam, double jd) const
    {
        double xx[6] = {};
        char fout[AS_MAXCH] = {};
        EXPECT_GE(swe_calc_ut(jd, lichaam, SEFLG_SWIEPH, xx, fout), 0) << fout;
        return xx[0];
    }
    double Jd(const DateTimeOffset& moment, const DateTimeOffset& geboorte) const
    {
        return jd0_ + (moment - geboorte).TotalDays();
    }
    double Jd0() const { return jd0_; }

    // Every root of f in [a, b] (f a signed angle in (-180, 180]), scanned in steps and
    // bisected; a jump of 90 degrees or more is the wrap, not a root.
    static std::vector<double> Wortels(const std::function<double(double)>& f, double a, double b, double stap)
    {
        std::vector<double> uit;
        double fa = f(a);
        for (double x = a + stap; x <= b; x += stap) {
            const double fb = f(x);
            if ((fa < 0.0) != (fb < 0.0) && std::fabs(fb - fa) < 90.0) {
                double lo = x - stap, hi = x, flo = fa;
                for (int i = 0; i < 50; ++i) {
                    const double m = (lo + hi) / 2.0;
                    const double fm = f(m);
                    if ((fm < 0.0) == (flo < 0.0)) {
                        lo = m;
                        flo = fm;
                    } else {
                        hi = m;
                    }
                }
                uit.push_back((lo + hi) / 2.0);
            }
            fa = fb;
        }
        return uit;
    }

    static double Gefold(double x)
    {
        double d = std::fmod(x, 360.0);
        if (d > 180.0) d -= 360.0;
        if (d <= -180.0) d += 360.0;
        return d;
    }

private:
    double jd0_;
};

DateTimeOffset Utc(const Geboorte& g)
{
    return DateTimeOffset(g.jaar, g.maand, g.dag, g.uur, g.minuut, 0, TimeSpan::Zero());
}

class LevenslijnEchteHemelTest : public test::EfemerideTest, public ::testing::WithParamInterface<Geboorte> {
protected:
    std::vector<LevenslijnMijlpaal> Bereken(const Radix& r)
    {
        auto service = std::make_shared<EphemerisService>(test::DebianEphe, logger_);
        LevenslijnVerzoek v;
        v.AantalJaren = 90;
        v.ToonFirdaria = true;
        return AstrologischeLevenslijn(service, logger_).Bereken(r, v);
    }
};

// A return, square or opposition of a slow body to its natal place, against the library.
void VergelijkCyclus(const Bibliotheek& lib, const std::vector<LevenslijnMijlpaal>& alle, const DateTimeOffset& geb,
                     T type, T eindeType, int lichaam, double doel, int verwachtAantal)
{
    const auto afstand = [&](double jd) { return Bibliotheek::Gefold(lib.Lengte(lichaam, jd) - doel); };
    const auto orb = [&](double jd) { return std::fabs(afstand(jd)) - 1.0; };
    int aantal = 0;
    for (const LevenslijnMijlpaal& m : alle) {
        if (m.Type != type) continue;
        ++aantal;
        SCOPED_TRACE(testing::Message() << "milestone " << static_cast<int>(type) << " ordinal " << m.Ordinaal);
        ASSERT_FALSE(m.IsGeschat);
        const double jd = lib.Jd(m.Datum, geb);
        // The passages of this cluster: within its orb period.
        const double tot = (m.PeriodeEinde ? lib.Jd(*m.PeriodeEinde, geb) : jd) + 30.0;
        const std::vector<double> exact = Bibliotheek::Wortels(afstand, jd - 30.0, tot, 1.0);
        ASSERT_FALSE(exact.empty());
        if (m.PeriodeBegin) {
            // The orb edges within the 2.5 years either side of the first passage.
            const std::vector<double> randen =
                Bibliotheek::Wortels(orb, exact.front() - 2.5 * J, exact.front() + 2.5 * J, 0.5);
            ASSERT_GE(randen.size(), 2u);
            EXPECT_LT(std::fabs(jd - randen.front()) * 86400.0, Minuut);
            ASSERT_TRUE(m.PeriodeEinde.has_value());
            EXPECT_LT(std::fabs(lib.Jd(*m.PeriodeEinde, geb) - randen.back()) * 86400.0, Minuut);
            bool metEinde = false;
            for (const LevenslijnMijlpaal& e : alle)
                if (e.Type == eindeType && e.Ordinaal == m.Ordinaal) {
                    metEinde = true;
                    EXPECT_EQ(e.Datum, *m.PeriodeEinde);
                }
            EXPECT_TRUE(metEinde);
        } else {
            ASSERT_EQ(exact.size(), 1u);
            EXPECT_LT(std::fabs(jd - exact.front()) * 86400.0, Minuut);
        }
        EXPECT_EQ(m.HeeftMeerdereDoorgangen, exact.size() > 1);
        if (m.ExacteDoorgangen) {
            ASSERT_EQ(m.ExacteDoorgangen->size(), exact.size());
            for (std::size_t i = 0; i < exact.size(); ++i)
                EXPECT_LT(std::fabs(lib.Jd((*m.ExacteDoorgangen)[i], geb) - exact[i]) * 86400.0, Minuut) << i;
        }
    }
    EXPECT_EQ(aantal, verwachtAantal) << static_cast<int>(type);
}

TEST_P(LevenslijnEchteHemelTest, TheSlowCyclesTheNodesAndTheProgressedLunationMatchDirectLibraryRoots)
{
    const Geboorte g = GetParam();
    Radix r;
    r.GeboorteTijdUtc = Utc(g);
    r.Latitude = g.breedte;
    r.Longitude = g.lengte;
    const auto alle = Bereken(r);
    const DateTimeOffset geb = r.GeboorteTijdUtc;
    const Bibliotheek lib(g);
    const double jd0 = lib.Jd0();

    // Saturn returns at about 29.5 and 59 and 88.4 (the third only for the 1950 birth: 2038).
    VergelijkCyclus(lib, alle, geb, T::SaturnReturn, T::SaturnReturnEinde, SE_SATURN, lib.Lengte(SE_SATURN, jd0), 3);
    VergelijkCyclus(lib, alle, geb, T::UranusOppositie, T::UranusOppositieEinde, SE_URANUS,
                    std::fmod(lib.Lengte(SE_URANUS, jd0) + 180.0, 360.0), 1);
    VergelijkCyclus(lib, alle, geb, T::ChironReturn, T::ChironReturnEinde, SE_CHIRON, lib.Lengte(SE_CHIRON, jd0), 1);

    // The mean node's returns: one exact passage each (the mean node never turns).
    const double knoop = lib.Lengte(SE_MEAN_NODE, jd0);
    int returns = 0;
    for (const LevenslijnMijlpaal& m : alle) {
        if (m.Type != T::NodalReturn) continue;
        ++returns;
        const double jd = lib.Jd(m.Datum, geb);
        const auto w = Bibliotheek::Wortels(
            [&](double x) { return Bibliotheek::Gefold(lib.Lengte(SE_MEAN_NODE, x) - knoop); }, jd - 30, jd + 30, 1);
        ASSERT_EQ(w.size(), 1u);
        EXPECT_LT(std::fabs(jd - w[0]) * 86400.0, Minuut) << m.Ordinaal;
    }
    EXPECT_EQ(returns, 4); // 18.6, 37.2, 55.8, 74.5

    // Progressed phases: at age A the Moon and the Sun of JD0 + A days.
    const auto fase = [&](double doel) {
        return [&, doel](double leeftijd) {
            return Bibliotheek::Gefold(lib.Lengte(SE_MOON, jd0 + leeftijd) - lib.Lengte(SE_SUN, jd0 + leeftijd) - doel);
        };
    };
    int fasen = 0;
    for (const LevenslijnMijlpaal& m : alle) {
        const bool nieuw = m.Type == T::ProgressiefNieuweMaan;
        if (!nieuw && m.Type != T::ProgressiefVolleMaan) continue;
        ++fasen;
        const double leeftijd = (m.Datum - geb).TotalDays() / J;
        const auto w = Bibliotheek::Wortels(fase(nieuw ? 0.0 : 180.0), leeftijd - 0.3, leeftijd + 0.3, 0.05);
        ASSERT_EQ(w.size(), 1u) << leeftijd;
        EXPECT_LT(std::fabs(leeftijd - w[0]) * J * 86400.0, Minuut) << leeftijd;
    }
    EXPECT_GE(fasen, 5); // three cycles of about 29.5 years in 90

    // The firdaria: the time-lord service's rulers and lengths, in its order.
    const auto firdaria = [&] {
        std::vector<LevenslijnMijlpaal> f;
        for (const auto& m : alle)
            if (m.Type == T::FirdariaPeriode) f.push_back(m);
        return f;
    }();
    double cusps[13] = {}, ascmc[10] = {};
    swe_houses(jd0, g.breedte, g.lengte, 'P', cusps, ascmc);
    const double zon = lib.Lengte(SE_SUN, jd0);
    const double boven = std::fmod(zon - ascmc[0] + 360.0, 360.0);
    const bool dag = boven == 0.0 || boven > 180.0;
    const auto perioden = FirdariaService().Bereken(geb.UtcDateTime(), dag, geb.AddYears(90).UtcDateTime());
    ASSERT_FALSE(firdaria.empty());
    ASSERT_LE(firdaria.size(), perioden.size());
    for (std::size_t i = 0; i < firdaria.size(); ++i) {
        EXPECT_EQ(firdaria[i].Planeet, perioden[i].Planeet) << i;
        const double jaren = (perioden[i].Eind - perioden[i].Start).TotalDays() / 365.2425;
        EXPECT_EQ(firdaria[i].LabelDuurJaren, std::optional<std::int32_t>(static_cast<int>(std::lround(jaren)))) << i;
        // The service counts 365.2425 days a year, the life line 365.2422: 0.0003 day a year apart.
        const double verschil = std::fabs((firdaria[i].Datum.UtcDateTime() - perioden[i].Start).TotalDays());
        EXPECT_LE(verschil, 0.0003 * 90 + 1e-6) << i;
    }
}

TEST_P(LevenslijnEchteHemelTest, TheScansThatSkipWhatTheMotionBoundDecidesGiveTheSameLineAsAskingEverySample)
{
    const Geboorte g = GetParam();
    Radix r;
    r.GeboorteTijdUtc = Utc(g);
    r.Latitude = g.breedte;
    r.Longitude = g.lengte;
    auto service = std::make_shared<EphemerisService>(test::DebianEphe, logger_);
    const AstrologischeLevenslijn levenslijn(service, logger_);
    LevenslijnVerzoek v;
    const auto snel = levenslijn.Bereken(r, v);
    v.ElkeSampleVragen = true;
    const auto elk = levenslijn.Bereken(r, v);
    ASSERT_EQ(snel.size(), elk.size());
    for (std::size_t i = 0; i < snel.size(); ++i) {
        EXPECT_EQ(snel[i].Type, elk[i].Type) << i;
        EXPECT_EQ(snel[i].Datum, elk[i].Datum) << i;
        EXPECT_EQ(snel[i].PeriodeEinde, elk[i].PeriodeEinde) << i;
        EXPECT_EQ(snel[i].IsGeschat, elk[i].IsGeschat) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(TweeGeboorten, LevenslijnEchteHemelTest,
                         ::testing::Values(Geboorte{"Amsterdam1950", 1950, 6, 15, 14, 20, 52.37, 4.90},
                                           Geboorte{"Utrecht1985", 1985, 3, 21, 10, 30, 52.09, 5.12}),
                         [](const auto& geval) { return std::string(geval.param.naam); });

} // namespace
} // namespace vdv
