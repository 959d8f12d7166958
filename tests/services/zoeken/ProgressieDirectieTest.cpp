// Progressions, the solar arc and primary directions. The progressed moment is checked
// tick by tick against the rule worked out by hand (whole days of 864 000 000 000 ticks
// plus the truncated fraction); positions and arcs against direct library calls; the
// directions against the spherical formulas written out here.
#include "core/base/Fouten.h"
#include "services/ephemeris/zoeken/PrimaireDirectieBerekenaar.h"
#include "services/ephemeris/zoeken/ProgressieBerekenaar.h"
#include "services/zoeken/ZoekTestOmgeving.h"
#include "support/Hemelbol.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

namespace vdv {
namespace {

using test::Bibliotheek;
using test::Utc;

constexpr double Rad = std::numbers::pi / 180.0;

class ProgressieDirectie : public test::ZoekTest {};

TEST_F(ProgressieDirectie, ProgressedMomentIsTickExact)
{
    const DateTimeOffset geboorte(1990, 3, 10, 14, 30, 0, TimeSpan::FromHours(1));
    const struct {
        double Leeftijd, DagenPerJaar;
        std::int64_t Ticks;
    } gevallen[] = {
        // 30 × 12.368266262204719 = 371.04798786614157 days: 371 × 864e9 + trunc(0.04798786614157 × 864e9).
        {30.0, ProgressieBerekenaar::DagenPerJaarTertiair, 320585461516346},
        {2.5, ProgressieBerekenaar::DagenPerJaarMinEen, 59014785600000}, // 68.30415 days
        {-1.25, ProgressieBerekenaar::DagenPerJaarSecundair, -1080000000000},
        {0.0, ProgressieBerekenaar::DagenPerJaarSecundair, 0},
        {40.0, ProgressieBerekenaar::DagenPerJaarSecundair, 40 * TimeSpan::TicksPerDay},
    };
    for (const auto& g : gevallen) {
        const DateTimeOffset m = ProgressieBerekenaar::ProgressiefMoment(geboorte, g.Leeftijd, g.DagenPerJaar);
        EXPECT_EQ((m - geboorte).Ticks(), g.Ticks) << g.Leeftijd;
        EXPECT_EQ(m.Offset(), geboorte.Offset());
    }
    EXPECT_THROW(ProgressieBerekenaar::ProgressiefMoment(geboorte, 3652059.0, 1.0), ArgumentBuitenBereikFout);
    EXPECT_THROW(ProgressieBerekenaar::ProgressiefMoment(geboorte, std::nan(""), 1.0), ArgumentBuitenBereikFout);
    EXPECT_THROW(ProgressieBerekenaar::ProgressiefMoment(Utc(9999, 6, 1), 365.0, 1.0), ArgumentBuitenBereikFout);
}

TEST_F(ProgressieDirectie, SecondaryProgressionIsTheSkyOneDayPerYearLater)
{
    const DateTimeOffset geboorte = Utc(1990, 3, 10, 12);
    const std::vector<AstroPoint> punten = {AstroPoint::Zon, AstroPoint::Maan, AstroPoint::Mars};
    ProgressieBerekenaar berekenaar(Service());
    const auto p = berekenaar.Progressies(geboorte, 30.0, 1.0, punten);
    ASSERT_EQ(p.size(), 3U);
    EXPECT_NEAR(p[0].Longitude, Bibliotheek(SE_SUN, geboorte.AddDays(30)).first, 1e-9);
    EXPECT_NEAR(p[1].Longitude, Bibliotheek(SE_MOON, geboorte.AddDays(30)).first, 1e-9);
    // Age 0 gives the natal positions; a negative age lies before birth.
    EXPECT_EQ(berekenaar.Progressies(geboorte, 0.0, 1.0, punten), Service().CalculatePositions(geboorte, punten));
    const auto ervoor = berekenaar.Progressies(geboorte, -2.0, 1.0, punten);
    EXPECT_NEAR(ervoor[0].Longitude, Bibliotheek(SE_SUN, geboorte.AddDays(-2)).first, 1e-9);
}

TEST_F(ProgressieDirectie, SolarArcWrapsThroughAries)
{
    // Born with the Sun at about 349.5°; thirty days on it stands near 19°: the arc is
    // the forward distance, about 29.6, never -330.
    const DateTimeOffset geboorte = Utc(1990, 3, 10, 12);
    const double zon0 = Bibliotheek(SE_SUN, geboorte).first;
    const double zon30 = Bibliotheek(SE_SUN, geboorte.AddDays(30)).first;
    ASSERT_GT(zon0, 340.0);
    ASSERT_LT(zon30, 30.0);
    const double boog = zon30 + 360.0 - zon0;
    const std::vector<PuntPositie> radix = {{AstroPoint::Zon, zon0, 0.0001, 0.99, 1.0},
                                            {AstroPoint::Maan, 340.0, 3.0, 0.0025, -13.0}};
    ProgressieBerekenaar berekenaar(Service());
    const auto arc = berekenaar.SolaireArc(geboorte, radix, 30.0);
    ASSERT_EQ(arc.size(), 2U);
    EXPECT_NEAR(arc[0].Longitude, zon30, 1e-9);
    EXPECT_NEAR(arc[1].Longitude, 340.0 + boog - 360.0, 1e-9);
    EXPECT_EQ(arc[1].Latitude, 3.0);
    EXPECT_EQ(arc[1].Distance, 0.0025);
    EXPECT_EQ(arc[1].Speed, -13.0);
    EXPECT_TRUE(arc[1].IsRetrograde());
    EXPECT_EQ(berekenaar.SolaireArc(geboorte, radix, 0.0), radix);
    // Backwards in ephemeris time: an arc just under 360.
    const auto terug = berekenaar.SolaireArc(geboorte, radix, -1.0);
    EXPECT_NEAR(terug[1].Longitude,
                HoekWiskunde::Normaliseer360(340.0 + Bibliotheek(SE_SUN, geboorte.AddDays(-1)).first - zon0), 1e-9);
}

// ---- Primary directions ----------------------------------------------------------------

double WareObliquiteit(const DateTimeOffset& t)
{
    return Bibliotheek(SE_ECL_NUT, t, SEFLG_SWIEPH).first;
}

TEST_F(ProgressieDirectie, ZeroYearsLeavesEveryLongitude)
{
    const DateTimeOffset geboorte = Utc(1975, 8, 20, 6, 40);
    const std::vector<PuntPositie> radix = {{AstroPoint::Zon, 147.2, 0.0},
                                            {AstroPoint::Maan, 12.9, -4.9},
                                            {AstroPoint::Mars, 271.3, 1.5},
                                            {AstroPoint::Pluto, 187.0, 16.0}};
    PrimaireDirectieBerekenaar berekenaar(Pool(), *logger_, Service());
    for (auto methode : {PrimaireDirectieMethode::Ptolemaeisch, PrimaireDirectieMethode::Placidus,
                         PrimaireDirectieMethode::Regiomontanus}) {
        const auto gericht = berekenaar.Posities(radix, 0.0, geboorte, methode, 52.37, 95.0);
        ASSERT_EQ(gericht.size(), radix.size());
        for (std::size_t i = 0; i < radix.size(); ++i) {
            EXPECT_LT(test::HoekAfstand(gericht[i].Longitude, radix[i].Longitude), 1e-9) << NaamOfGetal(methode);
            EXPECT_EQ(gericht[i].Latitude, radix[i].Latitude);
        }
    }
}

TEST_F(ProgressieDirectie, PtolemaicDirectionRotatesTheRightAscension)
{
    // A point at 0° Aries on the ecliptic has right ascension 0 and declination 0; 10
    // years move it to right ascension a = 9.856472222222221, back on the ecliptic with
    // δ kept at 0: λ = atan2(sin a cos ε, cos a).
    const DateTimeOffset geboorte = Utc(1975, 8, 20, 6, 40);
    const double eps = WareObliquiteit(geboorte) * Rad;
    const double a = 10.0 * 0.9856472222222221 * Rad;
    const double verwacht = std::atan2(std::sin(a) * std::cos(eps), std::cos(a)) / Rad;
    const std::vector<PuntPositie> radix = {{AstroPoint::Zon, 0.0, 0.0}};
    const auto gericht = PrimaireDirectieBerekenaar(Pool(), *logger_, Service())
                             .Posities(radix, 10.0, geboorte, PrimaireDirectieMethode::Ptolemaeisch, 70.0, 0.0);
    EXPECT_NEAR(gericht[0].Longitude, verwacht, 1e-9);
    EXPECT_TRUE(logger_->Met("WARN", "[SE][Directies]").empty()); // never circumpolar
}

TEST_F(ProgressieDirectie, CircumpolarPointsFallBackAndAreCountedOnce)
{
    // At 70° N a declination of +25° has tan 70° × tan 25° ≈ 1.28: no semi-arc and no
    // position circle. 90° on the ecliptic has δ = ε ≈ 23.44 (also circumpolar); 0° has δ 0.
    const DateTimeOffset geboorte = Utc(1975, 8, 20, 6, 40);
    const std::vector<PuntPositie> radix = {
        {AstroPoint::Zon, 90.0, 1.6}, {AstroPoint::Maan, 0.0, 0.0}, {AstroPoint::Mars, 80.0, 2.0}};
    PrimaireDirectieBerekenaar berekenaar(Pool(), *logger_, Service());
    const auto ptolemaeisch =
        berekenaar.Posities(radix, 20.0, geboorte, PrimaireDirectieMethode::Ptolemaeisch, 70.0, 10);
    for (auto [methode, tekst] : {std::pair{PrimaireDirectieMethode::Placidus, "echte halve boog"},
                                  std::pair{PrimaireDirectieMethode::Regiomontanus, "positiecirkel"}}) {
        logger_->Wis();
        const auto gericht = berekenaar.Posities(radix, 20.0, geboorte, methode, 70.0, 10.0);
        // The circumpolar points move as the pure rotation does.
        EXPECT_NEAR(gericht[0].Longitude, ptolemaeisch[0].Longitude, 1e-12);
        EXPECT_NEAR(gericht[2].Longitude, ptolemaeisch[2].Longitude, 1e-12);
        const auto w = logger_->Met("WARN", "[SE][Directies]");
        ASSERT_EQ(w.size(), 1U);
        EXPECT_EQ(w[0].Tekst, "[SE][Directies] " + NaamOfGetal(methode) +
                                  ": 2 circumpolair punt(en) op breedte 70.00° hebben geen " + tekst +
                                  "; teruggevallen op de RA-rotatie (RA + boog).");
    }
}

TEST_F(ProgressieDirectie, PlacidusUsesTheSemiArcProportion)
{
    // δ = 0 at latitude 52: the diurnal semi-arc is 90°, so the arc is applied unscaled;
    // a point on the meridian at declination +10 has DSA = acos(-tan 52 tan 10) and
    // moves by arc × DSA / 90.
    const DateTimeOffset geboorte = Utc(1975, 8, 20, 6, 40);
    const double eps = WareObliquiteit(geboorte);
    const std::vector<PuntPositie> radix = {{AstroPoint::Zon, 0.0, 0.0}};
    PrimaireDirectieBerekenaar berekenaar(Pool(), *logger_, Service());
    const auto p = berekenaar.Posities(radix, 10.0, geboorte, PrimaireDirectieMethode::Placidus, 52.0, 0.0);
    const auto t = berekenaar.Posities(radix, 10.0, geboorte, PrimaireDirectieMethode::Ptolemaeisch, 52.0, 0.0);
    EXPECT_NEAR(p[0].Longitude, t[0].Longitude, 1e-9);

    // λ with β = 0 whose declination is 10°: sin λ = sin 10 / sin ε; its RA is the ARMC.
    const double lambda = std::asin(std::sin(10 * Rad) / std::sin(eps * Rad)) / Rad;
    const double ra = std::atan2(std::sin(lambda * Rad) * std::cos(eps * Rad), std::cos(lambda * Rad)) / Rad;
    const double dsa = std::acos(-std::tan(52 * Rad) * std::tan(10 * Rad)) / Rad;
    const double raNieuw = (ra + 10.0 * 0.9856472222222221 * dsa / 90.0) * Rad;
    const double verwacht =
        std::atan2(std::sin(raNieuw) * std::cos(eps * Rad) + std::tan(10 * Rad) * std::sin(eps * Rad),
                   std::cos(raNieuw)) /
        Rad;
    const std::vector<PuntPositie> opMeridiaan = {{AstroPoint::Maan, lambda, 0.0}};
    const auto q = berekenaar.Posities(opMeridiaan, 10.0, geboorte, PrimaireDirectieMethode::Placidus, 52.0, ra);
    EXPECT_NEAR(q[0].Longitude, verwacht, 1e-9);
}

// A directed position under Regiomontanus, against the position circles worked out with
// vectors (support/Hemelbol.h): the point's circle through the horizon's north and south
// points meets the equator at W; the directed circle meets it at W + arc; the directed
// point is where that circle meets the point's own circle of declination, and its
// longitude is read back on the ecliptic.
TEST_F(ProgressieDirectie, RegiomontanusMovesThePositionCircleByTheArc)
{
    namespace h = test::hemel;
    const DateTimeOffset geboorte = Utc(1975, 8, 20, 6, 40);
    const double eps = WareObliquiteit(geboorte);
    constexpr double Phi = 48.0, Ramc = 70.0, Jaren = 25.0;
    const double boog = Jaren * 0.9856472222222221;
    PrimaireDirectieBerekenaar berekenaar(Pool(), *logger_, Service());
    struct Geval {
        double Lengte, Breedte;
    };
    for (const Geval g : {Geval{130.0, 0.0}, Geval{95.0, 2.5}, Geval{40.0, -1.0}, Geval{260.0, 0.0}}) {
        SCOPED_TRACE(g.Lengte);
        const auto [ra, dec] = h::Equatoriaal(g.Lengte, g.Breedte, eps);
        const double w = h::OpPositieCirkel(h::Punt(ra - Ramc, dec), 0.0, Phi);
        const double aNieuw = h::OpPositieCirkel(h::Punt(w + boog, 0.0), dec, Phi);
        ASSERT_FALSE(std::isnan(aNieuw));
        const double verwacht = h::Lengte(aNieuw + Ramc, dec, eps);
        const std::vector<PuntPositie> radix = {{AstroPoint::Mars, g.Lengte, g.Breedte}};
        const auto gericht =
            berekenaar.Posities(radix, Jaren, geboorte, PrimaireDirectieMethode::Regiomontanus, Phi, Ramc);
        EXPECT_LT(test::HoekAfstand(gericht[0].Longitude, verwacht), 1e-7) << gericht[0].Longitude << " " << verwacht;
    }
    EXPECT_TRUE(logger_->Met("WARN", "[SE][Directies]").empty());
}

TEST_F(ProgressieDirectie, SiderealDirectionsAreTheTropicalOnesShifted)
{
    const DateTimeOffset geboorte = Utc(1975, 8, 20, 6, 40);
    const double ayan = Service().BerekenAyanamsaGraden(geboorte, Ayanamsa::Lahiri);
    const double offset = 1.5;
    const std::vector<PuntPositie> tropisch = {{AstroPoint::Zon, 147.2, 0.0}, {AstroPoint::Maan, 12.9, -4.9}};
    std::vector<PuntPositie> siderisch = tropisch;
    for (auto& p : siderisch) p.Longitude = HoekWiskunde::Normaliseer360(p.Longitude - ayan + offset);
    PrimaireDirectieBerekenaar berekenaar(Pool(), *logger_, Service());
    for (auto methode : {PrimaireDirectieMethode::Ptolemaeisch, PrimaireDirectieMethode::Regiomontanus}) {
        const auto t = berekenaar.Posities(tropisch, 33.0, geboorte, methode, 48.0, 200.0);
        const auto s = berekenaar.Posities(siderisch, 33.0, geboorte, methode, 48.0, 200.0, ZodiacSystem::Siderisch,
                                           Ayanamsa::Lahiri, offset);
        for (std::size_t i = 0; i < t.size(); ++i)
            EXPECT_LT(test::HoekAfstand(s[i].Longitude, t[i].Longitude - ayan + offset), 1e-9);
    }
}

TEST_F(ProgressieDirectie, TableFromTropicalLongitudesOfASiderealRequest)
{
    const DateTimeOffset geboorte = Utc(1975, 8, 20, 6, 40);
    const double ayan = Service().BerekenAyanamsaGraden(geboorte, Ayanamsa::Lahiri);
    PrimaireDirectieTabelVerzoek tropisch;
    tropisch.GeboorteTijdUtc = geboorte;
    tropisch.Posities = Lijst<PuntPositie>(std::vector<PuntPositie>{
        {AstroPoint::Zon, 147.2}, {AstroPoint::Maan, 12.9}, {AstroPoint::Mars, 271.3}, {AstroPoint::Venus, 120.4}});
    tropisch.Armc = 95.0;
    tropisch.Breedtegraad = 52.37;
    tropisch.MaxLeeftijd = 90.0;
    PrimaireDirectieTabelVerzoek siderisch = tropisch;
    std::vector<PuntPositie> verschoven = tropisch.Posities.Vector();
    for (auto& p : verschoven) p.Longitude = HoekWiskunde::Normaliseer360(p.Longitude - ayan + 2.0);
    siderisch.Posities = Lijst<PuntPositie>(std::move(verschoven));
    siderisch.Zodiac = ZodiacSystem::Siderisch;
    siderisch.ZodiacOffset = 2.0;

    PrimaireDirectieBerekenaar berekenaar(Pool(), *logger_, Service());
    const auto a = berekenaar.Tabel(tropisch);
    const auto b = berekenaar.Tabel(siderisch);
    ASSERT_FALSE(a.Rijen.empty());
    ASSERT_EQ(a.Rijen.size(), b.Rijen.size());
    for (std::size_t i = 0; i < a.Rijen.size(); ++i) EXPECT_NEAR(a.Rijen[i]->Boog, b.Rijen[i]->Boog, 1e-9);
    std::stop_source bron;
    bron.request_stop();
    EXPECT_THROW(berekenaar.Tabel(tropisch, bron.get_token()), GeannuleerdFout);
}

TEST_F(ProgressieDirectie, TrueSolarArcKey)
{
    // K[1] is the Sun's motion in right ascension over the first day (mean obliquity of
    // the birth day), worked out from two direct library longitudes.
    const DateTimeOffset geboorte = Utc(1975, 8, 20, 6, 40);
    const double eps0 = HoekWiskunde::GemiddeldeObliquiteit(HoekWiskunde::NaarJulianDag(geboorte)) * Rad;
    const auto ra = [eps0](double l) {
        return HoekWiskunde::Normaliseer360(std::atan2(std::sin(l * Rad) * std::cos(eps0), std::cos(l * Rad)) / Rad);
    };
    const double k1 = HoekWiskunde::Normaliseer360(ra(Bibliotheek(SE_SUN, geboorte.AddDays(1)).first) -
                                                   ra(Bibliotheek(SE_SUN, geboorte).first));
    const auto sleutel = PrimaireDirectieBerekenaar(Pool(), *logger_, Service()).WareZonneboogSleutel(geboorte);
    EXPECT_NEAR(sleutel(k1), 1.0, 1e-9);
    EXPECT_NEAR(sleutel(k1 / 2.0), 0.5, 1e-9);
    EXPECT_EQ(sleutel(0.0), 0.0);
    EXPECT_EQ(sleutel(-3.0), 0.0);
    // 135 days of solar motion are under 140°; beyond them the Naibod key.
    EXPECT_DOUBLE_EQ(sleutel(200.0), 200.0 / 0.9856472222222221);
    // In mid August the Sun's daily motion in right ascension is below its mean, so an
    // arc of 10° takes a little more than 10 years.
    EXPECT_GT(sleutel(10.0), 10.0 / 0.9856472222222221);
}

} // namespace
} // namespace vdv
