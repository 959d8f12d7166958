// The primary-direction table: hand-solved rows on the equator, the age window, the
// circumpolar count per method and the methods' positions composed with their inverse.
#include "core/calculation/PrimaireDirectieTabelWiskunde.h"

#include "support/Hemelbol.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace vdv {
namespace {

constexpr double kEps = 23.4392911;
constexpr double kNaibod = 0.9856472222222221;
using M = PrimaireDirectieMethode;
using T = PrimaireDirectieTabelWiskunde;

PrimaireDirectieInvoer Invoer(double phi, M methode, std::vector<PrimaireDirectiePunt> punten)
{
    return PrimaireDirectieInvoer{.Obliquiteit = kEps,
                                  .Breedtegraad = phi,
                                  .Armc = 0.0,
                                  .Methode = methode,
                                  .Punten = std::move(punten),
                                  .MaxLeeftijd = 120.0};
}

const PrimaireDirectieRij* Zoek(const PrimaireDirectieTabelResultaat& r, AstroPoint prom, AstroPoint sig, AspectType a,
                                AspectKant k, DirectieRichting d)
{
    for (const auto& rij : r.Rijen)
        if (rij->PromissorPunt == prom && rij->SignificatorPunt == sig && rij->AspectType == a && rij->Kant == k &&
            rij->Richting == d)
            return rij.get();
    return nullptr;
}

// On the equator with ARMC 0: the Sun at 0 Aries, Mars at 0 Cancer. Right ascension of
// longitude 120 is atan2(sin 120 cos eps, cos 120) = 122.18126 (and of 60: 57.81874);
// every semi-arc is 90, and under the Ptolemaic method position = meridian distance.
TEST(PrimaireDirectieTabelWiskunde, HandberekendeRijenOpDeEvenaar)
{
    const auto r = T::BerekenTabel(
        Invoer(0.0, M::Ptolemaeisch, {{AstroPoint::Zon, 0.0}, {AstroPoint::Mars, 90.0}, {AstroPoint::Ascendant, 33}}));
    const double ra120 = 122.18125916628426;

    // Sinister square of the Sun (longitude 90) to the midheaven: arc 90.
    auto rij = Zoek(r, AstroPoint::Zon, AstroPoint::Midhemel, AspectType::Kwadrant, AspectKant::Sinister,
                    DirectieRichting::Direct);
    ASSERT_NE(rij, nullptr);
    EXPECT_NEAR(rij->Boog, 90.0, 1e-9);
    EXPECT_NEAR(rij->Leeftijd, 90.0 / kNaibod, 1e-9);
    // Sinister trine (longitude 120) to the ascendant: ra - 90.
    rij = Zoek(r, AstroPoint::Zon, AstroPoint::Ascendant, AspectType::Trigon, AspectKant::Sinister,
               DirectieRichting::Direct);
    ASSERT_NE(rij, nullptr);
    EXPECT_NEAR(rij->Boog, ra120 - 90.0, 1e-9);
    // The same trine to Mars (meridian distance 90), direct.
    rij =
        Zoek(r, AstroPoint::Zon, AstroPoint::Mars, AspectType::Trigon, AspectKant::Sinister, DirectieRichting::Direct);
    ASSERT_NE(rij, nullptr);
    EXPECT_NEAR(rij->Boog, ra120 - 90.0, 1e-9);
    // Converse: Mars brought to the Sun's body, arc 90.
    rij =
        Zoek(r, AstroPoint::Zon, AstroPoint::Mars, AspectType::Conjunctie, AspectKant::Geen, DirectieRichting::Convers);
    ASSERT_NE(rij, nullptr);
    EXPECT_NEAR(rij->Boog, 90.0, 1e-9);

    // Left out: the Sun's body on the midheaven (arc exactly 0), its square to Mars
    // (exactly 0), its conjunction to the ascendant (arc 270, beyond 120 years).
    EXPECT_EQ(Zoek(r, AstroPoint::Zon, AstroPoint::Midhemel, AspectType::Conjunctie, AspectKant::Geen,
                   DirectieRichting::Direct),
              nullptr);
    EXPECT_EQ(Zoek(r, AstroPoint::Zon, AstroPoint::Mars, AspectType::Kwadrant, AspectKant::Sinister,
                   DirectieRichting::Direct),
              nullptr);
    EXPECT_EQ(Zoek(r, AstroPoint::Zon, AstroPoint::Ascendant, AspectType::Conjunctie, AspectKant::Geen,
                   DirectieRichting::Direct),
              nullptr);
    // Nothing is circumpolar on the equator, and the dropped arcs are not counted.
    EXPECT_EQ(r.CircumpolairOvergeslagen, 0);
    // The Ascendant in the input is neither promissor nor significator.
    for (const auto& x : r.Rijen) EXPECT_NE(x->PromissorPunt, AstroPoint::Ascendant);
}

// Regiomontanus at latitude 52 with the Sun as significator at 100 and Mars as promissor
// at 140 (both on the ecliptic, ARMC 0), against the position circles worked out with
// vectors (support/Hemelbol.h): direct, Mars turns with the sky until it lies on the
// Sun's circle, the arc being how far its meridian distance moves; converse, the Sun is
// brought onto Mars's circle.
TEST(PrimaireDirectieTabelWiskunde, RegiomontanusLangsDePositiecirkels)
{
    namespace h = test::hemel;
    constexpr double Phi = 52.0;
    const auto r =
        T::BerekenTabel(Invoer(Phi, M::Regiomontanus, {{AstroPoint::Zon, 100.0}, {AstroPoint::Mars, 140.0}}));
    const auto [raZon, decZon] = h::Equatoriaal(100.0, 0.0, kEps);
    const auto [raMars, decMars] = h::Equatoriaal(140.0, 0.0, kEps);
    const auto n360 = [](double x) { return std::fmod(std::fmod(x, 360.0) + 360.0, 360.0); };

    const double marsOpZonCirkel = h::OpPositieCirkel(h::Punt(raZon, decZon), decMars, Phi);
    const auto direct =
        Zoek(r, AstroPoint::Mars, AstroPoint::Zon, AspectType::Conjunctie, AspectKant::Geen, DirectieRichting::Direct);
    ASSERT_NE(direct, nullptr);
    EXPECT_NEAR(direct->Boog, n360(raMars - marsOpZonCirkel), 1e-7);

    // Converse with the roles turned, the Sun as promissor: Mars is carried onto the Sun's
    // circle, the same turn of the sky. (Mars as promissor conversely, and the Sun directly,
    // take nearly a full turn, beyond 120 years: no rows.)
    const auto convers =
        Zoek(r, AstroPoint::Zon, AstroPoint::Mars, AspectType::Conjunctie, AspectKant::Geen, DirectieRichting::Convers);
    ASSERT_NE(convers, nullptr);
    EXPECT_NEAR(convers->Boog, n360(raMars - marsOpZonCirkel), 1e-7);
    EXPECT_EQ(
        Zoek(r, AstroPoint::Mars, AstroPoint::Zon, AspectType::Conjunctie, AspectKant::Geen, DirectieRichting::Convers),
        nullptr);
    const double zonOpMarsCirkel = h::OpPositieCirkel(h::Punt(raMars, decMars), decZon, Phi);
    EXPECT_GT(n360(raZon - zonOpMarsCirkel), 120.0 * kNaibod);

    // Not the Ptolemaic arc (the difference of right ascensions) under another name.
    EXPECT_GT(std::fabs(direct->Boog - (raMars - raZon)), 0.5);
}

TEST(PrimaireDirectieTabelWiskunde, VolgordeVensterEnRollen)
{
    const auto r = T::BerekenTabel(Invoer(51.5, M::Placidus,
                                          {{AstroPoint::Zon, 14.0},
                                           {AstroPoint::Maan, 201.0},
                                           {AstroPoint::ParsFortunae, 77.0},
                                           {AstroPoint::Saturnus, 300.0},
                                           {AstroPoint::Venus, 350.0}}));
    ASSERT_FALSE(r.Rijen.empty());
    bool fortuinAlsSignificator = false;
    for (std::size_t i = 0; i < r.Rijen.size(); ++i) {
        const auto& x = *r.Rijen[i];
        EXPECT_GT(x.Boog, 0.0);
        EXPECT_LT(x.Boog, 120.0 * kNaibod);
        EXPECT_DOUBLE_EQ(x.Leeftijd, x.Boog / kNaibod);
        EXPECT_NE(x.PromissorPunt, AstroPoint::ParsFortunae);
        EXPECT_NE(x.PromissorPunt, x.SignificatorPunt);
        fortuinAlsSignificator = fortuinAlsSignificator || x.SignificatorPunt == AstroPoint::ParsFortunae;
        if (x.AspectType == AspectType::Conjunctie || x.AspectType == AspectType::Oppositie) {
            EXPECT_EQ(x.Kant, AspectKant::Geen);
        } else {
            EXPECT_NE(x.Kant, AspectKant::Geen);
        }
        if (i > 0) {
            EXPECT_LE(r.Rijen[i - 1]->Leeftijd, x.Leeftijd);
        }
    }
    EXPECT_TRUE(fortuinAlsSignificator);
}

// Latitude 70: |tan 70 tan dec| reaches 1 at a declination of about 20. The Sun at 0
// Cancer (dec 23.44) has aspect points at 90 and 270 beyond it; Mars at 0 Aries has six
// of its eight (the sextiles, squares and trines, dec +-20.15 and +-23.44). Counted by
// hand for Placidus and Regiomontanus:
//   Sun:  2 ascendant rows + 2 points x (direct, converse) to Mars            =  6
//   Mars: 6 ascendant rows + 8 points x 2 to the Sun, itself circumpolar      = 22
// Under the Ptolemaic method only the 8 ascendant rows fail.
TEST(PrimaireDirectieTabelWiskunde, CircumpolairOvergeslagenPerMethode)
{
    const std::vector<PrimaireDirectiePunt> punten = {{AstroPoint::Zon, 90.0}, {AstroPoint::Mars, 0.0}};
    EXPECT_EQ(T::BerekenTabel(Invoer(70.0, M::Placidus, punten)).CircumpolairOvergeslagen, 28);
    EXPECT_EQ(T::BerekenTabel(Invoer(70.0, M::Regiomontanus, punten)).CircumpolairOvergeslagen, 28);
    const auto ptol = T::BerekenTabel(Invoer(70.0, M::Ptolemaeisch, punten));
    EXPECT_EQ(ptol.CircumpolairOvergeslagen, 8);
    // The Sun's body still has its midheaven row and its Ptolemaic arc to Mars, both 90
    // (meridian distance 90 against Mars at 0).
    const auto mc = Zoek(ptol, AstroPoint::Zon, AstroPoint::Midhemel, AspectType::Conjunctie, AspectKant::Geen,
                         DirectieRichting::Direct);
    ASSERT_NE(mc, nullptr);
    EXPECT_NEAR(mc->Boog, 90.0, 1e-9);
    const auto mars = Zoek(ptol, AstroPoint::Zon, AstroPoint::Mars, AspectType::Conjunctie, AspectKant::Geen,
                           DirectieRichting::Direct);
    ASSERT_NE(mars, nullptr);
    EXPECT_NEAR(mars->Boog, 90.0, 1e-9);
}

TEST(PrimaireDirectieTabelWiskunde, MethodePositieMetHaarInverse)
{
    for (M methode : {M::Placidus, M::Regiomontanus, M::Ptolemaeisch}) {
        for (double dec : {-23.0, -5.0, 0.0, 12.0, 23.4}) {
            for (double a = -179.0; a <= 180.0; a += 7.0) {
                const auto pos = T::PositieVolgensMethode(a, dec, 52.0, methode);
                ASSERT_TRUE(pos);
                const auto terug = T::MeridiaanAfstandVolgensMethode(*pos, dec, 52.0, methode);
                ASSERT_TRUE(terug);
                EXPECT_NEAR(T::Normaliseer180(*terug - a), 0.0, 1e-9)
                    << NaamOfGetal(methode) << " dec " << dec << " a " << a;
            }
        }
    }
    // Regiomontanus on the equator: k = 0, the position is the meridian distance.
    EXPECT_NEAR(*T::PositieVolgensMethode(40.0, 20.0, 0.0, M::Regiomontanus), 40.0, 1e-12);
    // Beyond the circumpolar limit both methods have no position; Ptolemy still has.
    EXPECT_FALSE(T::PositieVolgensMethode(10.0, 25.0, 70.0, M::Placidus));
    EXPECT_FALSE(T::PositieVolgensMethode(10.0, 25.0, 70.0, M::Regiomontanus));
    EXPECT_FALSE(T::MeridiaanAfstandVolgensMethode(10.0, 25.0, 70.0, M::Regiomontanus));
    EXPECT_EQ(*T::PositieVolgensMethode(10.0, 25.0, 70.0, M::Ptolemaeisch), 10.0);
}

TEST(PrimaireDirectieTabelWiskunde, Hulpstappen)
{
    EXPECT_EQ(T::Normaliseer180(180.0), 180.0);
    EXPECT_EQ(T::Normaliseer180(-180.0), 180.0);
    EXPECT_EQ(T::Normaliseer180(190.0), -170.0);
    EXPECT_TRUE(T::IsBruikbaarProduct(0.999));
    EXPECT_FALSE(T::IsBruikbaarProduct(1.0));
    EXPECT_FALSE(T::IsBruikbaarProduct(-1.5));
    EXPECT_FALSE(T::IsBruikbaarProduct(std::nan("")));
    EXPECT_FALSE(T::GeldigeHalveDagboog(25.0, 70.0));
    EXPECT_NEAR(*T::GeldigeHalveDagboog(0.0, 70.0), 90.0, 1e-12);
    const auto h = T::NaarHemelpunt(90.0, kEps, 100.0);
    EXPECT_NEAR(h.A, -10.0, 1e-9);
    EXPECT_NEAR(h.Dec, kEps, 1e-12);
}

} // namespace
} // namespace vdv
