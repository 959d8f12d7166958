// The whole-chart patterns, one synthetic chart per shape at the boundaries the rules
// give (120° and 180° of occupied arc, a handle gap of 90° or 120°, a pair within 20°,
// gaps of 60° and 61°, eight signs, four points within 10°).
#include "services/klassiek/PlaneetPatroonAnalyzer.h"

#include <gtest/gtest.h>
#include <vector>

namespace vdv {
namespace {

using P = AstroPoint;

constexpr P Tien[] = {P::Zon,     P::Maan,     P::Mercurius, P::Venus,    P::Mars,
                      P::Jupiter, P::Saturnus, P::Uranus,    P::Neptunus, P::Pluto};

// The ten planets at these longitudes, in planet order.
std::vector<PuntPositie> Planeten(std::vector<double> lengtes)
{
    std::vector<PuntPositie> uit;
    for (std::size_t i = 0; i < lengtes.size(); ++i) uit.push_back({.Punt = Tien[i], .Longitude = lengtes[i]});
    return uit;
}

JonesPatroon Analyseer(std::vector<double> lengtes, std::optional<PlaneetPatroonOpties> opties = std::nullopt)
{
    PlaneetPatroonAnalyzer a;
    return a.Analyseer(Planeten(std::move(lengtes)), opties);
}

TEST(PlaneetPatroonAnalyzer, BundleAcrossAries)
{
    const auto b = Analyseer({350, 355, 0, 10, 20, 30, 40, 50, 60, 105});
    EXPECT_EQ(b.Type, JonesType::Bundel);
    EXPECT_DOUBLE_EQ(b.BezetteBoog, 115);
    EXPECT_DOUBLE_EQ(b.GrootsteGatVan, 105);
    EXPECT_DOUBLE_EQ(b.GrootsteGatTot, 350);
    EXPECT_FALSE(b.Focuspunt.has_value());
    // Points by longitude: Mercury at 0 first, Sun and Moon (350, 355) last.
    ASSERT_TRUE(b.AllePunten.has_value());
    EXPECT_EQ(b.AllePunten->front(), P::Mercurius);
    EXPECT_EQ(b.AllePunten->back(), P::Maan);
    // 120° is still a bundle, 121° a bowl.
    EXPECT_EQ(Analyseer({0, 10, 20, 30, 40, 50, 60, 70, 80, 120}).Type, JonesType::Bundel);
    EXPECT_EQ(Analyseer({0, 10, 20, 30, 40, 50, 60, 70, 80, 121}).Type, JonesType::Kom);
}

TEST(PlaneetPatroonAnalyzer, BucketSlingAndBowl)
{
    // Nine planets within 50°, the tenth at 145: occupied 145, the handle gap 95.
    const std::vector<double> emmer = {0, 5, 10, 20, 25, 30, 40, 45, 50, 145};
    const auto e = Analyseer(emmer);
    EXPECT_EQ(e.Type, JonesType::Emmer);
    EXPECT_EQ(e.Focuspunt, P::Pluto);
    EXPECT_EQ(Analyseer(emmer, PlaneetPatroonOpties{.GebruikStrengHengsel = true}).Type, JonesType::Kom);
    // A handle gap of exactly 90° still makes a bucket; 89° does not.
    EXPECT_EQ(Analyseer({0, 5, 10, 20, 25, 30, 40, 45, 50, 140}).Type, JonesType::Emmer);
    EXPECT_EQ(Analyseer({0, 5, 10, 20, 25, 30, 40, 45, 50, 139}).Type, JonesType::Kom);

    // Two planets 10° apart as the handle: a sling turning on the first of them.
    const auto s = Analyseer({0, 5, 10, 20, 25, 30, 40, 50, 140, 150});
    EXPECT_EQ(s.Type, JonesType::Sling);
    EXPECT_EQ(s.Focuspunt, P::Neptunus);
    EXPECT_EQ(Analyseer({0, 5, 10, 20, 25, 30, 40, 50, 140, 160}).Type, JonesType::Sling); // 20° apart
    EXPECT_EQ(Analyseer({0, 5, 10, 20, 25, 30, 40, 50, 140, 165}).Type, JonesType::Kom);   // 25° apart
    // The classic bucket: nine planets within 150°, the handle across from them at 255°
    // with 105° on either side. The occupied arc is 255°, the bowl only 150°.
    const auto overkant = Analyseer({0, 20, 40, 60, 80, 100, 120, 135, 150, 255});
    EXPECT_EQ(overkant.Type, JonesType::Emmer);
    EXPECT_EQ(overkant.Focuspunt, P::Pluto);
    EXPECT_DOUBLE_EQ(overkant.BezetteBoog, 255);
    // The strict handle (gaps of 120°) refuses it.
    EXPECT_NE(
        Analyseer({0, 20, 40, 60, 80, 100, 120, 135, 150, 255}, PlaneetPatroonOpties{.GebruikStrengHengsel = true})
            .Type,
        JonesType::Emmer);
    // A pair 10° apart across from eight planets within 150°: a sling on the first of them.
    const auto paar = Analyseer({0, 20, 40, 60, 80, 100, 120, 150, 245, 255});
    EXPECT_EQ(paar.Type, JonesType::Sling);
    EXPECT_EQ(paar.Focuspunt, P::Neptunus);
    // 180° occupied is still a bowl, no handle (the second gap is 30°).
    EXPECT_EQ(Analyseer({0, 20, 40, 60, 80, 100, 120, 140, 160, 180}).Type, JonesType::Kom);
}

TEST(PlaneetPatroonAnalyzer, Locomotive)
{
    // Spread over 230° with one empty arc of 130°: led by the planet after the arc.
    const auto k = Analyseer({0, 20, 50, 80, 110, 140, 170, 200, 215, 230});
    EXPECT_EQ(k.Type, JonesType::Komeet);
    EXPECT_EQ(k.Focuspunt, P::Zon);
    EXPECT_DOUBLE_EQ(k.GrootsteGatVan, 230);
    // The same with the arc moved so that it ends at 100: the planet there leads.
    const auto v = Analyseer({100, 120, 150, 180, 210, 240, 270, 300, 315, 330});
    EXPECT_EQ(v.Focuspunt, P::Zon);
    EXPECT_DOUBLE_EQ(v.BezetteBoog, 230);
}

TEST(PlaneetPatroonAnalyzer, SplaySeesawSplashAndFan)
{
    // Groups of 3, 3 and 4 between three gaps of 70°: a splay.
    EXPECT_EQ(Analyseer({0, 20, 40, 110, 130, 150, 220, 240, 260, 290}).Type, JonesType::Splay);

    // Seven classical planets in groups of three and four between two gaps of exactly
    // 60°: a seesaw; the splay test would want 61°.
    PlaneetPatroonOpties klassiek{.GebruikKlassiekeSet = true};
    const auto leer = Analyseer({0, 48, 96, 156, 204, 252, 300}, klassiek);
    EXPECT_EQ(leer.Type, JonesType::Leer);
    EXPECT_DOUBLE_EQ(leer.BezetteBoog, 300);

    // Ten points in eight signs, no gap above 60°: a splash, unless four of them lie
    // within 10° (27° to 36° here), which makes it a fan.
    EXPECT_EQ(Analyseer({27, 30, 33, 38, 80, 130, 180, 230, 280, 330}).Type, JonesType::Strooier);
    EXPECT_EQ(Analyseer({27, 30, 33, 36, 80, 130, 180, 230, 280, 330}).Type, JonesType::Fanvorm);
}

TEST(PlaneetPatroonAnalyzer, PointSetsAndTooFewPoints)
{
    PlaneetPatroonAnalyzer a;
    // Six of the ten planets: too few.
    const auto zes = a.Analyseer(Planeten({50, 40, 30, 20, 10, 0}));
    EXPECT_EQ(zes.Type, JonesType::Onbepaald);
    EXPECT_EQ(zes.BezetteBoog, 0);
    ASSERT_EQ(zes.AllePunten->size(), 6u);
    EXPECT_EQ((*zes.AllePunten)[0], P::Jupiter);
    EXPECT_EQ((*zes.AllePunten)[5], P::Zon);

    // Five of the seven classical planets are enough for the classical set.
    const auto vijf = a.Analyseer(Planeten({0, 10, 20, 30, 40}), PlaneetPatroonOpties{.GebruikKlassiekeSet = true});
    EXPECT_EQ(vijf.Type, JonesType::Bundel);

    // Angles and nodes count only when asked for; outer planets not in the classical set.
    auto posities = Planeten({0, 10, 20, 30, 40, 50, 60, 70, 80, 90});
    posities.push_back({.Punt = P::Ascendant, .Longitude = 200});
    posities.push_back({.Punt = P::Knoop, .Longitude = 300});
    EXPECT_EQ(a.Analyseer(posities).AllePunten->size(), 10u);
    const auto alles = a.Analyseer(posities, PlaneetPatroonOpties{.GebruikHoeken = true, .GebruikMaansknoop = true});
    EXPECT_EQ(alles.AllePunten->size(), 12u);
    EXPECT_EQ(alles.AllePunten->back(), P::Knoop);
    EXPECT_EQ(a.Analyseer(posities, PlaneetPatroonOpties{.GebruikKlassiekeSet = true}).AllePunten->size(), 7u);
}

} // namespace
} // namespace vdv
