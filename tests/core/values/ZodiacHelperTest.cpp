/*
 * Checks which sign a longitude falls in, which element and modality belong to a sign, and where a
 * longitude lands when mirrored to its antiscion and contra-antiscion. Each test walks a table of
 * hand-worked cases, including wraps past 0 and 360.
 */
#include "core/values/ZodiacHelper.h"

#include "core/values/Spiegelpunten.h"

#include <gtest/gtest.h>
#include <limits>

namespace vdv {
namespace {

TEST(ZodiacHelper, TekenVanEenLengte)
{
    struct Geval {
        double Lengte;
        Zodiac Teken;
    };
    // The sign is the wrapped longitude divided by 30, rounded down and counted from Ram: 215 / 30
    // = 7.17 gives index 7, Schorpioen. The tiny negative value must not wrap to a thirteenth
    // sign.
    const Geval gevallen[] = {
        {0, Zodiac::Ram},       {29.9999, Zodiac::Ram},     {30, Zodiac::Stier}, {45.5, Zodiac::Stier},
        {125.5, Zodiac::Leeuw}, {359.9999, Zodiac::Vissen}, {360, Zodiac::Ram},  {-0.5, Zodiac::Vissen},
        {390, Zodiac::Stier},   {-1e-20, Zodiac::Ram},      {-350, Zodiac::Ram}, {215, Zodiac::Schorpioen},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Lengte);
        EXPECT_EQ(ZodiacHelper::TekenVan(g.Lengte), g.Teken);
    }
    EXPECT_EQ(ZodiacHelper::TekenVan(std::numeric_limits<double>::quiet_NaN()), std::nullopt);
    EXPECT_EQ(ZodiacHelper::TekenVan(std::numeric_limits<double>::infinity()), std::nullopt);
}

TEST(ZodiacHelper, ElementEnModaliteit)
{
    using Z = Zodiac;
    using E = Element;
    using M = Modaliteit;
    struct Geval {
        Z Teken;
        E Element;
        M Modaliteit;
    };
    // Elements repeat every four signs and modalities every three, so each combination occurs once
    // in the twelve. Values beyond them get the same answer as Ram.
    const Geval gevallen[] = {
        {Z::Ram, E::Vuur, M::Cardinaal},
        {Z::Stier, E::Aarde, M::Vast},
        {Z::Tweelingen, E::Lucht, M::Beweeglijk},
        {Z::Kreeft, E::Water, M::Cardinaal},
        {Z::Leeuw, E::Vuur, M::Vast},
        {Z::Maagd, E::Aarde, M::Beweeglijk},
        {Z::Weegschaal, E::Lucht, M::Cardinaal},
        {Z::Schorpioen, E::Water, M::Vast},
        {Z::Boogschutter, E::Vuur, M::Beweeglijk},
        {Z::Steenbok, E::Aarde, M::Cardinaal},
        {Z::Waterman, E::Lucht, M::Vast},
        {Z::Vissen, E::Water, M::Beweeglijk},
        // Values outside the twelve signs.
        {static_cast<Z>(13), E::Vuur, M::Cardinaal},
        {static_cast<Z>(-1), E::Vuur, M::Cardinaal},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(AlsGetal(g.Teken));
        EXPECT_EQ(ZodiacHelper::ElementVan(g.Teken), g.Element);
        EXPECT_EQ(ZodiacHelper::ModaliteitVan(g.Teken), g.Modaliteit);
    }
}

TEST(Spiegelpunten, AntiscionEnContraAntiscion)
{
    struct Geval {
        double Lengte, Antiscion, Contra;
    };
    // The antiscion is 180 minus the longitude and the contra-antiscion 360 minus it, both wrapped
    // below 360: 359 gives -179, thus 181, and 1. For 0 the contra value must be 0, not 360.
    const Geval gevallen[] = {
        {0, 180, 0}, {90, 90, 270}, {180, 0, 180}, {270, 270, 90}, {359, 181, 1}, {45.5, 134.5, 314.5},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Lengte);
        EXPECT_DOUBLE_EQ(Spiegelpunten::Antiscion(g.Lengte), g.Antiscion);
        EXPECT_DOUBLE_EQ(Spiegelpunten::ContraAntiscion(g.Lengte), g.Contra);
    }
}

} // namespace
} // namespace vdv
