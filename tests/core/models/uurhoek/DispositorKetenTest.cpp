// Dispositor chains from a significator, with the traditional rulers.
#include "core/models/uurhoek/DispositorKeten.h"

#include "core/base/Enum.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>

namespace vdv {
namespace {

// A chart as a map of longitudes; names are the member names.
DispositorKeten Keten(AstroPoint start, const std::map<AstroPoint, double>& kaart)
{
    // The start must be in the map, because at throws for a missing key. Other points may be
    // missing: the lookup then returns no longitude, which is how a test cuts a chain short.
    return DispositorKeten::Bouw(
        start, kaart.at(start),
        [&](AstroPoint p) -> std::optional<double> {
            const auto it = kaart.find(p);
            if (it == kaart.end()) return std::nullopt;
            return it->second;
        },
        [](AstroPoint p) { return NaamOfGetal(p); }, [](Zodiac z) { return NaamOfGetal(z); });
}

TEST(DispositorKeten, PlanetInItsOwnSignIsItsOwnFinalDispositor)
{
    const auto keten = Keten(AstroPoint::Mars, {{AstroPoint::Mars, 10.0}}); // 10 Aries
    // Longitude 10.0 lies in the first 30 degrees, so the sign is Ram, which Mars rules. The chain
    // stops at this one node, and its dispositor stays empty instead of naming Mars itself.
    ASSERT_EQ(keten.Nodes.size(), 1u);
    EXPECT_EQ(keten.Nodes[0].Punt, AstroPoint::Mars);
    EXPECT_FALSE(keten.Nodes[0].Dispositor.has_value());
    EXPECT_FALSE(keten.Nodes[0].DispositorNaam.has_value());
    EXPECT_EQ(keten.Nodes[0].Teken, Zodiac::Ram);
    EXPECT_EQ(keten.Nodes[0].TekenNaam, "Ram");
    EXPECT_TRUE(keten.EindigtInEigenTeken);
    EXPECT_FALSE(keten.IsCyclisch);
    EXPECT_EQ(keten.StartNaam, "Mars");
}

TEST(DispositorKeten, MutualDispositorsCloseTheLoopWithARepeatedNode)
{
    // Venus at 10 Gemini (ruled by Mercury), Mercury at 10 Taurus (ruled by Venus).
    const auto keten = Keten(AstroPoint::Venus, {{AstroPoint::Venus, 70.0}, {AstroPoint::Mercurius, 40.0}});
    // 70 degrees is 2 signs plus 10 and 40 degrees is 1 sign plus 10. Two planets give three
    // nodes, because the start is added once more to show where the loop closes.
    ASSERT_EQ(keten.Nodes.size(), 3u);
    EXPECT_EQ(keten.Nodes[0].Punt, AstroPoint::Venus);
    EXPECT_EQ(keten.Nodes[0].Dispositor, AstroPoint::Mercurius);
    EXPECT_EQ(keten.Nodes[0].DispositorNaam, "Mercurius");
    EXPECT_EQ(keten.Nodes[1].Punt, AstroPoint::Mercurius);
    EXPECT_EQ(keten.Nodes[1].Dispositor, AstroPoint::Venus);
    EXPECT_EQ(keten.Nodes[2].Punt, AstroPoint::Venus);
    // The repeated node is complete, with its own dispositor, so code that walks the nodes must
    // not take a filled dispositor to mean that another node follows.
    EXPECT_EQ(keten.Nodes[2].Dispositor, AstroPoint::Mercurius);
    EXPECT_TRUE(keten.IsCyclisch);
    EXPECT_FALSE(keten.EindigtInEigenTeken);
}

TEST(DispositorKeten, ChainRunsToTheFinalDispositor)
{
    // Moon 5 Leo -> Sun 15 Sagittarius -> Jupiter 20 Pisces (own sign).
    const auto keten =
        Keten(AstroPoint::Maan, {{AstroPoint::Maan, 125.0}, {AstroPoint::Zon, 255.0}, {AstroPoint::Jupiter, 350.0}});
    // 125 is 4 signs plus 5 degrees, 255 is 8 signs plus 15 and 350 is 11 signs plus 20. Each
    // sign's ruler is the next node, until Jupiter is reached in a sign it rules.
    ASSERT_EQ(keten.Nodes.size(), 3u);
    EXPECT_EQ(keten.Nodes[0].Dispositor, AstroPoint::Zon);
    EXPECT_EQ(keten.Nodes[1].Dispositor, AstroPoint::Jupiter);
    EXPECT_EQ(keten.Nodes[2].Punt, AstroPoint::Jupiter);
    EXPECT_FALSE(keten.Nodes[2].Dispositor.has_value());
    EXPECT_TRUE(keten.EindigtInEigenTeken);
}

TEST(DispositorKeten, MissingDispositorCutsTheChainWithoutAVerdict)
{
    // Moon 5 Aries; Mars is not in the chart.
    const auto keten = Keten(AstroPoint::Maan, {{AstroPoint::Maan, 5.0}});
    ASSERT_EQ(keten.Nodes.size(), 1u);
    // The dispositor follows from the sign alone, so Mars is named even though it has no longitude
    // and gets no node.
    EXPECT_EQ(keten.Nodes[0].Dispositor, AstroPoint::Mars);
    // Both flags are false when the chain breaks off, so a false cycle flag does not imply that a
    // final dispositor was found.
    EXPECT_FALSE(keten.EindigtInEigenTeken);
    EXPECT_FALSE(keten.IsCyclisch);
}

TEST(DispositorKeten, LongitudeWithoutASignEndsAtOnceWithoutAVerdict)
{
    // The start is present in the chart, but NaN falls in no sign. The node is kept with an empty
    // sign, and without a sign there is no ruler to follow.
    const auto keten = Keten(AstroPoint::Maan, {{AstroPoint::Maan, std::nan("")}});
    ASSERT_EQ(keten.Nodes.size(), 1u);
    EXPECT_FALSE(keten.Nodes[0].Teken.has_value());
    EXPECT_FALSE(keten.Nodes[0].Dispositor.has_value());
    EXPECT_FALSE(keten.EindigtInEigenTeken);
    EXPECT_FALSE(keten.IsCyclisch);
}

} // namespace
} // namespace vdv
