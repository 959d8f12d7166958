#include "services/chart/DirectieTransformatie.h"

#include "NepEfemeride.h"
#include "core/base/Fouten.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace vdv::test {
namespace {

constexpr double Rad = std::numbers::pi / 180.0;

struct Invoer {
    std::vector<PuntPositie> posities{PuntPositie{AstroPoint::Zon, 100.0, 1.0, 0.98, 0.95},
                                      PuntPositie{AstroPoint::Maan, 350.0}};
    std::vector<HuisCusp> huizen = TwaalfCusps(15.0);
    DateTimeOffset moment{1990, 6, 21, 12, 0, 0, TimeSpan::Zero()};
    std::vector<AstroPoint> punten{AstroPoint::Zon, AstroPoint::Maan};
};

DirectieResultaat Pas(NepEfemeride& e, ChartType type, double waarde, const Invoer& in = Invoer{},
                      ZodiacSystem zodiac = ZodiacSystem::Tropisch,
                      ZonneboogHuizenMethode zb = ZonneboogHuizenMethode::Verschuiven,
                      GedirigeerdMcMethode mcMethode = GedirigeerdMcMethode::MetDirectiemethode,
                      std::optional<double> armc = 287.0)
{
    return DirectieTransformatie::PasToeMetHoekpunten(
        e, type, in.posities, in.huizen, 15.0, 285.0, in.moment, waarde, in.punten, 52.0, 5.0, HouseSystem::Placidus,
        PrimaireDirectieMethode::Ptolemaeisch, zodiac, Ayanamsa::Lahiri, 0.0, armc, 200.0, 10.0, zb, mcMethode);
}

TEST(DirectieTransformatie, HarmonischVermenigvuldigtAlleenDeLengtes)
{
    NepEfemeride e;
    const DirectieResultaat r = Pas(e, ChartType::Harmonisch, 5.0);
    EXPECT_DOUBLE_EQ(r.Posities[0].Longitude, 140.0); // 500 mod 360
    EXPECT_DOUBLE_EQ(r.Posities[1].Longitude, 310.0); // 1750 mod 360
    EXPECT_DOUBLE_EQ(r.Posities[0].Latitude, 1.0);
    EXPECT_DOUBLE_EQ(r.Posities[0].Speed, 0.95);
    EXPECT_TRUE(r.Huizen.ZelfdeInhoud(Lijst<HuisCusp>(TwaalfCusps(15.0))));
    EXPECT_DOUBLE_EQ(r.Asc, 15.0);
    EXPECT_DOUBLE_EQ(r.Mc, 285.0);
    EXPECT_TRUE(e.huisMomenten.empty());
}

TEST(DirectieTransformatie, ZonneboogVerschuiftAlleCuspsEnHoekenMetDeBoog)
{
    NepEfemeride e; // Sun 100 at birth, 130 at the progressed moment: arc 30
    const DirectieResultaat r = Pas(e, ChartType::SolaireArc, 30.0, Invoer{}, ZodiacSystem::Siderisch);
    EXPECT_DOUBLE_EQ(r.Posities[0].Longitude, 111.0); // the solar-arc positions
    for (int h = 0; h < 12; ++h) {
        EXPECT_EQ(r.Huizen[h].Huis, h + 1);
        EXPECT_DOUBLE_EQ(r.Huizen[h].Longitude, std::fmod(15.0 + h * 30.0 + 30.0, 360.0));
    }
    EXPECT_DOUBLE_EQ(r.Asc, 45.0);
    EXPECT_DOUBLE_EQ(r.Mc, 315.0);
    EXPECT_DOUBLE_EQ(r.Vertex, 230.0);
    EXPECT_DOUBLE_EQ(r.EastPoint, 40.0);
    // The arc is measured between tropical Suns, also for a sidereal chart, 30 days apart.
    ASSERT_EQ(e.zonZodiac.size(), 2u);
    EXPECT_EQ(e.zonZodiac[0], ZodiacSystem::Tropisch);
    EXPECT_EQ(e.zonZodiac[1], ZodiacSystem::Tropisch);
    EXPECT_EQ(e.zonMomenten[1] - e.zonMomenten[0], TimeSpan::FromDays(30));
}

TEST(DirectieTransformatie, ZonneboogZonderZonFaaltZichtbaar)
{
    // Without both Suns there is no arc: a chart of directed planets over natal houses
    // would be neither, so the transformation fails instead of returning one.
    for (int welke = 0; welke < 2; ++welke) {
        NepEfemeride e;
        (welke == 0 ? e.zonGeboorte : e.zonGeprogresseerd) = std::nullopt;
        EXPECT_THROW(Pas(e, ChartType::SolaireArc, 30.0), OngeldigeBewerkingFout) << welke;
    }
}

TEST(DirectieTransformatie, ZonneboogVanuitMcWerptHuizenVanDeGedirigeerdeMc)
{
    NepEfemeride e;
    const DirectieResultaat r =
        Pas(e, ChartType::SolaireArc, 30.0, Invoer{}, ZodiacSystem::Tropisch, ZonneboogHuizenMethode::VanuitMc);
    // Directed MC 285 + 30 = 315; its right ascension at ε 23.44: atan2(sin 315 cos ε, cos 315).
    const double ra = std::atan2(std::sin(315 * Rad) * std::cos(23.44 * Rad), std::cos(315 * Rad)) / Rad + 360.0;
    ASSERT_EQ(e.armcs.size(), 1u);
    EXPECT_NEAR(e.armcs[0], ra, 1e-9);
    EXPECT_DOUBLE_EQ(r.Asc, 40.0); // the houses of that ARMC
}

TEST(DirectieTransformatie, PrimaireDirectieKlassiekVerplaatstDeRamcMetNaibod)
{
    NepEfemeride e;
    const DirectieResultaat r = Pas(e, ChartType::PrimaireDirectie, 10.0, Invoer{}, ZodiacSystem::Tropisch,
                                    ZonneboogHuizenMethode::Verschuiven, GedirigeerdMcMethode::Klassiek, 287.0);
    ASSERT_EQ(e.armcs.size(), 1u);
    EXPECT_NEAR(e.armcs[0], 287.0 + 9.856472222222221, 1e-12);
    // The midheaven point handed on is not returned; the MC comes from the new houses.
    for (const PuntPositie& p : r.Posities) {
        EXPECT_NE(p.Punt, AstroPoint::Midhemel);
        EXPECT_NE(p.Punt, AstroPoint::Ascendant);
    }
    EXPECT_EQ(r.Posities.size(), 2u);
    EXPECT_DOUBLE_EQ(r.Mc, 310.0);
}

TEST(DirectieTransformatie, PrimaireDirectieMetDirectiemethodeVolgtDeGedirigeerdeMc)
{
    NepEfemeride e;
    // The directed MC keeps the input MC's declination: for MC 285 directed to 295 the RA
    // is that of the point at longitude 295 with the declination of 285 (β ≥ 0).
    e.gedirigeerd = {PuntPositie{AstroPoint::Zon, 110.0}, PuntPositie{AstroPoint::Midhemel, 295.0}};
    Pas(e, ChartType::PrimaireDirectie, 10.0);
    // By the ecliptic-to-equatorial formulas (Meeus, Astronomical Algorithms, 13.3 and 13.4):
    // the declination of 285 on the ecliptic, the latitude beta at 295 that has it (the root
    // nearest the ecliptic, found by bisection on sin d = sin b cos e + cos b sin e sin l),
    // then tan a = (sin l cos e - tan b sin e) / cos l.
    const double eps = 23.44 * Rad;
    const double dec = std::asin(std::sin(eps) * std::sin(285 * Rad));
    const auto declinatieOp = [&](double beta) {
        return std::asin(std::sin(beta) * std::cos(eps) + std::cos(beta) * std::sin(eps) * std::sin(295 * Rad));
    };
    double laag = -60 * Rad, hoog = 60 * Rad; // the declination grows with beta here
    for (int i = 0; i < 200; ++i) {
        const double midden = (laag + hoog) / 2;
        (declinatieOp(midden) < dec ? laag : hoog) = midden;
    }
    const double beta = (laag + hoog) / 2;
    double ra = std::atan2(std::sin(295 * Rad) * std::cos(eps) - std::tan(beta) * std::sin(eps), std::cos(295 * Rad));
    if (ra < 0) ra += 2 * std::numbers::pi;
    ASSERT_EQ(e.armcs.size(), 1u);
    EXPECT_NEAR(e.armcs[0], ra / Rad, 1e-9);
    EXPECT_LT(beta, 0.0); // 295 lies nearer the equator than 285: the point drops below the ecliptic
}

TEST(DirectieTransformatie, ProgressiesWerpenHuizenOpHunSleutelmoment)
{
    struct Geval {
        ChartType type;
        double dagen;
    };
    for (const Geval g : {Geval{ChartType::SecundaireProgressie, 20.0},
                          Geval{ChartType::TertiaireProgressie, 20.0 * 12.368266262204719},
                          Geval{ChartType::MinEenProgressie, 20.0 * 27.32166}}) {
        NepEfemeride e;
        const Invoer in;
        const DirectieResultaat r = Pas(e, g.type, 20.0, in);
        ASSERT_EQ(e.huisMomenten.size(), 1u);
        EXPECT_NEAR((e.huisMomenten[0] - in.moment).TotalDays(), g.dagen, 1e-6) << NaamOfGetal(g.type);
        EXPECT_DOUBLE_EQ(r.Posities[0].Longitude, 111.0);
        EXPECT_EQ(e.progressieAanroepen, 1);
    }
}

TEST(DirectieTransformatie, AndereSoortBlijftOngewijzigd)
{
    NepEfemeride e;
    const Invoer in;
    const DirectieResultaat r = Pas(e, ChartType::Combine, 12.0, in);
    EXPECT_TRUE(r.Posities.ZelfdeInhoud(Lijst<PuntPositie>(in.posities)));
    EXPECT_DOUBLE_EQ(r.Asc, 15.0);
    EXPECT_EQ(e.progressieAanroepen, 0);
}

TEST(DirectieTransformatie, MomentBuitenHetBereikFaalt)
{
    NepEfemeride e;
    Invoer in;
    in.moment = DateTimeOffset(9999, 12, 1, 0, 0, 0, TimeSpan::Zero());
    EXPECT_THROW(Pas(e, ChartType::SecundaireProgressie, 60.0, in), ArgumentBuitenBereikFout);
}

TEST(DirectieTransformatie, EquatoriaalVanEenEcliptischPunt)
{
    // 90°: RA 90, declination ε; 0°: RA 0, declination 0. 30° at ε 23.44: tan RA = cos ε tan λ.
    auto [ra90, dec90] = DirectieTransformatie::LengteNaarEquatoriaal(90.0, 23.44);
    EXPECT_NEAR(ra90, 90.0, 1e-12);
    EXPECT_NEAR(dec90, 23.44, 1e-12);
    auto [ra30, dec30] = DirectieTransformatie::LengteNaarEquatoriaal(30.0, 23.44);
    EXPECT_NEAR(ra30, std::atan(std::cos(23.44 * Rad) * std::tan(30 * Rad)) / Rad, 1e-12);
    EXPECT_NEAR(dec30, std::asin(0.5 * std::sin(23.44 * Rad)) / Rad, 1e-12);
    auto [ra200, dec200] = DirectieTransformatie::LengteNaarEquatoriaal(200.0, 23.44);
    EXPECT_GT(ra200, 180.0);
    EXPECT_LT(dec200, 0.0);
}

TEST(DirectieTransformatie, RektascensieOpDeEigenDeclinatieIsDieVanHetEcliptischePunt)
{
    // With the declination the point has at latitude 0, the root is β = 0.
    for (double l : {10.0, 75.0, 160.0, 250.0, 330.0}) {
        auto [ra, dec] = DirectieTransformatie::LengteNaarEquatoriaal(l, 23.44);
        EXPECT_NEAR(DirectieTransformatie::RektascensieOpDeclinatie(l, dec, 23.44), ra, 1e-9) << l;
    }
    EXPECT_THROW(DirectieTransformatie::RektascensieOpDeclinatie(90.0, 66.56, 23.44), ArgumentBuitenBereikFout);
    EXPECT_THROW(DirectieTransformatie::RektascensieOpDeclinatie(90.0, -70.0, 23.44), ArgumentBuitenBereikFout);
}

} // namespace
} // namespace vdv::test
