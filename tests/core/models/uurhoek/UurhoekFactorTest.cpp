// Chart factor records of the horary analysis: angular, out-of-bounds and natural
// significators, declination parallels.
#include "core/models/uurhoek/AngulaireSignificator.h"
#include "core/models/uurhoek/DeclinatieParallel.h"
#include "core/models/uurhoek/NatuurlijkeSignificator.h"
#include "core/models/uurhoek/OobSignificator.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace vdv {
namespace {

// Tests of the records that mark single chart factors, driven by tables of literal cases. The
// static functions Zoek, BepaalNaderend and IsBuitenGrenzen get plain numbers, so no chart is set
// up and the tests share no state. Most rows sit on or next to a limit: the orb, the angle itself,
// 0 Aries or the obliquity. The last test covers value equality of a record whose longitude was
// left out.
struct ParallelGeval {
    double A;
    double B;
    double Orb;
    bool Gevonden;
    bool IsContra;
    double VerwachteOrb;
};

TEST(DeclinatieParallel, ParallelIsTriedBeforeContraParallelWithinAnInclusiveOrb)
{
    const ParallelGeval gevallen[] = {
        {20.5, -20.0, 1.0, true, true, 0.5},     // |20.5 + -20.0|
        {20.5, 20.0, 1.0, true, false, 0.5},     // |20.5 - 20.0|
        {-12.25, -11.25, 1.0, true, false, 1.0}, // exactly on the orb counts
        {0.3, -0.3, 1.0, true, false, 0.6},      // both hold: parallel wins
        {20.5, 18.0, 1.0, false, false, 0.0},    {20.5, -18.0, 1.0, false, false, 0.0},
    };
    for (const auto& g : gevallen) {
        const auto p = DeclinatieParallel::Zoek(AstroPoint::Mars, "Mars", g.A, AstroPoint::Venus, "Venus", g.B, g.Orb);
        ASSERT_EQ(p.has_value(), g.Gevonden) << g.A << " / " << g.B;
        // An empty result has nothing further to compare, and reading through it would be
        // undefined behaviour.
        if (!p) continue;
        EXPECT_EQ(p->IsContraParallel, g.IsContra) << g.A << " / " << g.B;
        EXPECT_NEAR(p->Orb, g.VerwachteOrb, 1e-12) << g.A << " / " << g.B;
        EXPECT_EQ(p->PuntA, AstroPoint::Mars);
        EXPECT_EQ(p->DeclinatieB, g.B);
    }
}

TEST(DeclinatieParallel, NotANumberDeclinationFindsNothing)
{
    // Each comparison with NaN is false, so the orb test has to be one that must succeed. Written
    // as "reject when the distance exceeds the orb", it would let NaN through as a hit.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(DeclinatieParallel::Zoek(AstroPoint::Zon, "Zon", nan, AstroPoint::Maan, "Maan", 1.0, 1.0));
}

struct NaderendGeval {
    double Longitude;
    double Hoek;
    bool Retrograde;
    bool Verwacht;
};

TEST(AngulaireSignificator, ApproachingFollowsMotionAcrossTheZeroPoint)
{
    const NaderendGeval gevallen[] = {
        {98.0, 100.0, false, true},                              // direct, 2 deg before the angle
        {102.0, 100.0, false, false},                            // direct, already past
        {102.0, 100.0, true, true},                              // retrograde, coming back to it
        {98.0, 100.0, true, false},   {359.0, 1.0, false, true}, // 2 deg before across 0 Aries, not 358 after
        {1.0, 359.0, false, false},   {1.0, 359.0, true, true},  {100.0, 100.0, false, false}, // exactly on the angle
        {100.0, 100.0, true, false},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(AngulaireSignificator::BepaalNaderend(g.Longitude, g.Hoek, g.Retrograde), g.Verwacht)
            << g.Longitude << " vs " << g.Hoek << (g.Retrograde ? " R" : "");
}

TEST(OobSignificator, OutOfBoundsBeyondTheObliquityOnEitherSide)
{
    EXPECT_TRUE(OobSignificator::IsBuitenGrenzen(23.5));
    EXPECT_TRUE(OobSignificator::IsBuitenGrenzen(-23.5));
    EXPECT_FALSE(OobSignificator::IsBuitenGrenzen(23.4392911)); // on the boundary is within bounds
    EXPECT_FALSE(OobSignificator::IsBuitenGrenzen(-23.0));
    // The optional second argument replaces the default limit: 23.3 lies within 23.4392911 but
    // beyond 23.2.
    EXPECT_TRUE(OobSignificator::IsBuitenGrenzen(23.3, 23.2));
}

TEST(NatuurlijkeSignificator, LongitudeNotSuppliedIsNaNAndStillCompareEqual)
{
    const NatuurlijkeSignificator a{
        AstroPoint::Jupiter, "Jupiter", "welvaart/uitbreiding", "Kreeft", 4, "Verhoging", false, false};
    const NatuurlijkeSignificator b = a;
    EXPECT_TRUE(std::isnan(a.Longitude));
    // NaN is unequal to itself, so a plain memberwise comparison would make this copy differ from
    // its source. Equality has to treat two missing longitudes as the same, and the hash must
    // agree with it.
    EXPECT_EQ(a, b);
    EXPECT_EQ(HashWaarde(a), HashWaarde(b));
}

} // namespace
} // namespace vdv
