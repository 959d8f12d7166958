// Primary-direction arithmetic: conversions against published values, the mundane
// position composed with its inverse, and arcs that really carry one point to the
// other's proportional place.
#include "core/calculation/DirectieWiskunde.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace vdv {
namespace {

// Degrees to radians, pi / 180. The functions under test take and return degrees; only the direct
// calls to std::sin and its kin in this test need the factor.
constexpr double kRad = 0.017453292519943295;
constexpr double kEps = 23.4392911;

TEST(DirectieWiskunde, EclipticaNaarEquatoriaal)
{
    // Meeus, Astronomical Algorithms, example 13.a (Pollux): lambda 113.215630,
    // beta 6.684170, epsilon 23.4392911 give alpha 116.328942, delta 28.026183.
    const auto pollux = DirectieWiskunde::EclipticaNaarEquatoriaal(113.215630, 6.684170, kEps);
    // The published figures have six decimals, so 1e-6 is the closest sensible tolerance. The
    // solstice points below follow exactly from geometry and are held to 1e-12.
    EXPECT_NEAR(pollux.Ra, 116.328942, 1e-6);
    EXPECT_NEAR(pollux.Dec, 28.026183, 1e-6);
    // The solstice point: right ascension 90, declination the obliquity.
    const auto zomer = DirectieWiskunde::EclipticaNaarEquatoriaal(90, 0, kEps);
    EXPECT_NEAR(zomer.Ra, 90.0, 1e-12);
    EXPECT_NEAR(zomer.Dec, kEps, 1e-12);
    // Right ascension stays in [0, 360).
    const auto winter = DirectieWiskunde::EclipticaNaarEquatoriaal(-90, 0, kEps);
    EXPECT_NEAR(winter.Ra, 270.0, 1e-12);
    EXPECT_NEAR(winter.Dec, -kEps, 1e-12);
}

// These functions return an optional that is empty when the point never crosses the horizon at
// that latitude. The dereferences with * are valid only because the inputs were chosen to have a
// result.
TEST(DirectieWiskunde, HalveDagboogEnAscensies)
{
    // At declination 0 the product of tangents is 0 and acos(0) is 90, whatever the latitude.
    EXPECT_NEAR(*DirectieWiskunde::HalveDagboog(0, 52), 90.0, 1e-12);
    // acos(-tan 45 tan 20) = acos(-0.36397)
    EXPECT_NEAR(*DirectieWiskunde::HalveDagboog(20, 45), 111.34422289817164, 1e-9);
    // tan 25 times tan 70 is about 1.28. That lies outside the domain of acos and asin, so neither
    // a semi-arc nor an ascensional difference exists.
    EXPECT_FALSE(DirectieWiskunde::HalveDagboog(25, 70)); // circumpolar
    EXPECT_FALSE(DirectieWiskunde::AscensieVerschil(25, 70));

    // At pole 52 the solstice point has ascensional difference asin(tan 52 tan eps).
    const double ad = std::asin(std::tan(52 * kRad) * std::tan(kEps * kRad)) / kRad;
    EXPECT_NEAR(*DirectieWiskunde::AscensieVerschil(kEps, 52), ad, 1e-12);
    EXPECT_NEAR(*DirectieWiskunde::SchuineAscensie(90, 52, kEps), 90.0 - ad, 1e-9);
    // The equinox points have no ascensional difference.
    EXPECT_NEAR(*DirectieWiskunde::SchuineAscensie(180, 52, kEps), 180.0, 1e-9);
    // The arc is the second point's oblique ascension minus the first's: 180 - (90 - ad) = 90 +
    // ad. Swapping the two longitudes would turn the sign.
    EXPECT_NEAR(*DirectieWiskunde::BoogVerschil(90, 180, 52, kEps), 90.0 + ad, 1e-9);
    // The equinox point at 180 does have an oblique ascension at pole 70, but the solstice point
    // does not, and one empty operand makes the whole result empty.
    EXPECT_FALSE(DirectieWiskunde::BoogVerschil(90, 180, 70, kEps));
}

// The range is half open, (-180, 180]: both -180 and 540 become +180, never -180. Callers can
// compare opposite points without handling two spellings of the same angle.
TEST(DirectieWiskunde, Normaliseer180)
{
    struct Geval {
        double In, Uit;
    };
    const Geval gevallen[] = {{-180, 180}, {180, 180}, {540, 180}, {-190, 170}, {190, -170}, {0, 0}, {-0.5, -0.5}};
    for (const auto& g : gevallen) EXPECT_DOUBLE_EQ(DirectieWiskunde::Normaliseer180(g.In), g.Uit) << g.In;
}

// The position scales each quadrant to 90 degrees. Up to the semi-arc s it is md / s * 90; beyond
// it the rest is divided by 180 - s. For md 120 and s 60 that is 90 + 60 / 120 * 90 = 135. A
// negative md mirrors the result: -30 with s 60 gives 360 - 45 = 315.
TEST(DirectieWiskunde, MundanePositieMetHaarInverse)
{
    EXPECT_DOUBLE_EQ(DirectieWiskunde::MundanePositie(90, 90), 90.0);
    // On the equator every semi-arc is 90: the position is the meridian distance.
    EXPECT_DOUBLE_EQ(DirectieWiskunde::MundanePositie(45, 90), 45.0);
    EXPECT_DOUBLE_EQ(DirectieWiskunde::MundanePositie(135, 90), 135.0);
    EXPECT_DOUBLE_EQ(DirectieWiskunde::MundanePositie(-45, 90), 315.0);
    // Semi-arc 60: the eastern horizon is at md 60, halfway to the lower meridian at 120.
    EXPECT_DOUBLE_EQ(DirectieWiskunde::MundanePositie(120, 60), 135.0);
    EXPECT_DOUBLE_EQ(DirectieWiskunde::MundanePositie(-30, 60), 315.0);

    // The semi-arcs stay strictly between 0 and 180. At either end one pair of quadrants would
    // have no width, and the inverse would not be unique.
    for (double s : {12.5, 45.0, 60.0, 90.0, 111.3, 170.0}) {
        EXPECT_DOUBLE_EQ(DirectieWiskunde::MundanePositie(s, s), 90.0) << s;
        EXPECT_NEAR(DirectieWiskunde::MeridiaanAfstandUitPositie(90, s), s, 1e-12) << s;
        // Starts at -179.5 and includes 180, so each meridian distance on the circle occurs once.
        // Steps of 0.5 are exact in binary, so the loop really reaches 180.
        for (double md = -179.5; md <= 180.0; md += 0.5) {
            const double p = DirectieWiskunde::MundanePositie(md, s);
            ASSERT_GE(p, 0.0);
            ASSERT_LT(p, 360.0);
            // The difference is normalised before the comparison, because two results on either
            // side of the wrap differ by nearly 360 while meaning the same place.
            EXPECT_NEAR(DirectieWiskunde::Normaliseer180(DirectieWiskunde::MeridiaanAfstandUitPositie(p, s) - md), 0.0,
                        1e-9)
                << "s " << s << " md " << md;
        }
        for (double p = 0.0; p < 360.0; p += 0.75) {
            const double md = DirectieWiskunde::MeridiaanAfstandUitPositie(p, s);
            // No normalising here: the position has to come back as the same number, so 0 must
            // return as 0 and not as 360.
            EXPECT_NEAR(DirectieWiskunde::MundanePositie(md, s), p, 1e-9) << "s " << s << " p " << p;
        }
    }
}

// Checks the arc by its effect, not against stored numbers. Both points are converted to
// positions, the ARMC is advanced by the arc, and B must then have the position A had before.
TEST(DirectieWiskunde, DirectieBoogDraagtBNaarDePositieVanA)
{
    struct Geval {
        bool MetBreedte;
        double LengteA, BreedteA, LengteB, Phi, Armc;
    };
    // The rows vary latitude on and off, northern and southern places and the equator. The last
    // can be done by hand: all semi-arcs are 90, A is on the meridian and B opposite, so the arc
    // is half a circle.
    const Geval gevallen[] = {{false, 40, 0, 300, 52, 10},
                              {true, 40, 4.5, 300, 52, 10},
                              {false, 200, 0, 95, -33, 250},
                              {true, 10, -3, 170, 12, 123},
                              {false, 0, 0, 180, 0, 0}};
    for (const auto& g : gevallen) {
        const auto boog =
            DirectieWiskunde::BerekenDirectieBoog(g.MetBreedte, g.LengteA, g.BreedteA, g.LengteB, g.Phi, kEps, g.Armc);
        ASSERT_TRUE(boog);
        // With MetBreedte false A's latitude is replaced by 0. B is always taken on the ecliptic,
        // with or without that flag.
        const auto a = DirectieWiskunde::EclipticaNaarEquatoriaal(g.LengteA, g.MetBreedte ? g.BreedteA : 0, kEps);
        const auto b = DirectieWiskunde::EclipticaNaarEquatoriaal(g.LengteB, 0, kEps);
        const double pA =
            DirectieWiskunde::MundanePositie(a.Ra - g.Armc, *DirectieWiskunde::HalveDagboog(a.Dec, g.Phi));
        // Turn the sphere by the arc: B now stands where A stood.
        const double pB =
            DirectieWiskunde::MundanePositie(b.Ra - (g.Armc + *boog), *DirectieWiskunde::HalveDagboog(b.Dec, g.Phi));
        EXPECT_NEAR(DirectieWiskunde::Normaliseer180(pB - pA), 0.0, 1e-9) << g.LengteA << " " << g.LengteB;

        const auto aspecten = DirectieWiskunde::BerekenAspectDirecties(g.MetBreedte, g.LengteA, g.BreedteA, g.LengteB,
                                                                       g.Phi, kEps, g.Armc);
        ASSERT_TRUE(aspecten);
        ASSERT_EQ(aspecten->size(), 8u);
        // The first aspect is the conjunction, so its arc must equal the plain direction arc.
        EXPECT_NEAR((*aspecten)[0].Waarde, *boog, 1e-12);
        // How far B stands from A's position after each arc, in the order of the results. The
        // signs are opposite to those of AspectPunten: entry 1 belongs to the point 60 degrees
        // before B, and when that point is at A, B itself is 60 past it.
        const double verschuiving[8] = {0, 60, -60, 90, -90, 120, -120, 180};
        for (int i = 0; i < 8; ++i) {
            const double p = DirectieWiskunde::MundanePositie(b.Ra - (g.Armc + (*aspecten)[i].Waarde),
                                                              *DirectieWiskunde::HalveDagboog(b.Dec, g.Phi));
            EXPECT_NEAR(DirectieWiskunde::Normaliseer180(p - pA - verschuiving[i]), 0.0, 1e-9) << i;
        }
    }
    // Circumpolar at latitude 70: no arc.
    EXPECT_FALSE(DirectieWiskunde::BerekenDirectieBoog(false, 90, 0, 0, 70, kEps, 0));
    // The solstice point is B here and A in the line above, so either point without a semi-arc is
    // enough to leave the result empty.
    EXPECT_FALSE(DirectieWiskunde::BerekenAspectDirecties(false, 0, 0, 90, 70, kEps, 0));
}

// Both functions must use one order, since the results are matched by index. The points wrap into
// the circle: 10 - 60 gives 310 and 10 - 120 gives 250. The flag is true for the subtracted side
// of a pair and also for the conjunction and opposition, which have no partner.
TEST(DirectieWiskunde, AspectPuntenEnVolgordeVanDeAspectDirecties)
{
    using D = DirectieWiskunde::AspectDrietal;
    const std::vector<D> verwacht = {{10, AspectType::Conjunctie, true}, {310, AspectType::Sextiel, true},
                                     {70, AspectType::Sextiel, false},   {280, AspectType::Kwadrant, true},
                                     {100, AspectType::Kwadrant, false}, {250, AspectType::Trigon, true},
                                     {130, AspectType::Trigon, false},   {190, AspectType::Oppositie, true}};
    EXPECT_EQ(DirectieWiskunde::AspectPunten(10), verwacht);

    const auto aspecten = DirectieWiskunde::BerekenAspectDirecties(false, 40, 0, 300, 52, kEps, 10);
    ASSERT_TRUE(aspecten);
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ((*aspecten)[i].Aspect, verwacht[i].Aspect);
        EXPECT_EQ((*aspecten)[i].Vlag, verwacht[i].Vlag);
    }
}

// The first argument picks the key and the second is the arc. Key 0 gives one year per degree;
// keys 1 and 2 divide by 0.98564722, so 30 degrees become 30.4368 years. An unknown key such as 7
// behaves like key 0 and does not throw.
TEST(DirectieWiskunde, BoogNaarJaren)
{
    EXPECT_EQ(DirectieWiskunde::BoogNaarJaren(0, 30), 30.0);
    EXPECT_NEAR(DirectieWiskunde::BoogNaarJaren(1, 30), 30.4368, 1e-4);
    EXPECT_EQ(DirectieWiskunde::BoogNaarJaren(2, 30), DirectieWiskunde::BoogNaarJaren(1, 30));
    EXPECT_DOUBLE_EQ(DirectieWiskunde::BoogNaarJaren(1, 0.9856472222222221), 1.0);
    EXPECT_EQ(DirectieWiskunde::BoogNaarJaren(7, 30), 30.0);
}

} // namespace
} // namespace vdv
