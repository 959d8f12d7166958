// Element, modality and polarity counts over a chart's positions.
#include "core/calculation/ElementAnalyse.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace vdv {
namespace {

PuntPositie Pos(AstroPoint p, double lengte)
{
    return PuntPositie{.Punt = p, .Longitude = lengte};
}

TEST(ElementAnalyse, TeltPerTekenMetGrenzenEnNegatieveLengtes)
{
    // 30 is Taurus (earth, fixed), 360 and 0 are Aries (fire, cardinal), -10 is Pisces
    // (water, mutable), 95 Cancer (water, cardinal), 65 Gemini (air, mutable).
    const std::vector<PuntPositie> posities = {Pos(AstroPoint::Zon, 30.0),       Pos(AstroPoint::Maan, 360.0),
                                               Pos(AstroPoint::Mars, 0.0),       Pos(AstroPoint::Venus, -10.0),
                                               Pos(AstroPoint::Ascendant, 95.0), Pos(AstroPoint::Pluto, 65.0),
                                               Pos(AstroPoint::Zon, 125.0)};
    const std::set<AstroPoint> alle = {AstroPoint::Zon,   AstroPoint::Maan,      AstroPoint::Mars,
                                       AstroPoint::Venus, AstroPoint::Ascendant, AstroPoint::Pluto};
    // The Sun is listed twice (30 Taurus, 125 Leo) and counts twice.
    EXPECT_EQ(ElementAnalyse::TelElementen(posities, alle), (ElementTelling{3, 1, 1, 2}));
    EXPECT_EQ(ElementAnalyse::TelModaliteiten(posities, alle), (ModaliteitTelling{3, 2, 2}));
    EXPECT_EQ(ElementAnalyse::TelPolariteiten(posities, alle), (PolariteitTelling{4, 3}));

    // Only points in the set count.
    const std::set<AstroPoint> zonEnMaan = {AstroPoint::Zon, AstroPoint::Maan};
    EXPECT_EQ(ElementAnalyse::TelElementen(posities, zonEnMaan), (ElementTelling{2, 1, 0, 0}));
}

TEST(ElementAnalyse, LeegGeeftNul)
{
    const std::vector<PuntPositie> posities = {Pos(AstroPoint::Zon, 30.0)};
    EXPECT_EQ(ElementAnalyse::TelElementen(posities, {}).Totaal(), 0);
    EXPECT_EQ(ElementAnalyse::TelModaliteiten({}, {AstroPoint::Zon}).Totaal(), 0);
    EXPECT_EQ(ElementAnalyse::TelPolariteiten({}, {}).Totaal(), 0);
}

TEST(ElementAnalyse, PositieZonderLengteTeltNiet)
{
    // A lot whose geometry had no answer carries NaN: it has no sign.
    const std::vector<PuntPositie> posities = {Pos(AstroPoint::ParsFortunae, std::nan("")), Pos(AstroPoint::Zon, 1)};
    EXPECT_EQ(ElementAnalyse::TelElementen(posities, {AstroPoint::ParsFortunae, AstroPoint::Zon}),
              (ElementTelling{1, 0, 0, 0}));
}

TEST(ElementAnalyse, GedrukteVormMetTotaal)
{
    EXPECT_EQ((ElementTelling{1, 2, 3, 4}).ToString(),
              "ElementTelling { Vuur = 1, Aarde = 2, Lucht = 3, Water = 4, Totaal = 10 }");
    EXPECT_EQ((ModaliteitTelling{1, 0, 2}).ToString(),
              "ModaliteitTelling { Hoofd = 1, Vast = 0, Beweeglijk = 2, Totaal = 3 }");
    EXPECT_EQ((PolariteitTelling{2, 5}).ToString(), "PolariteitTelling { Positief = 2, Negatief = 5, Totaal = 7 }");
}

} // namespace
} // namespace vdv
