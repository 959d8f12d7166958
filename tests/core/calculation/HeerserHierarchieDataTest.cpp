// The rulership tree data: nodes start without children, and the result compares its
// lists by instance and its pattern by value.
#include "core/calculation/HeerserHierarchieData.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace vdv {
namespace {

TEST(HeerserHierarchieData, KnopenBeginnenLeegEnHebbenIdentiteit)
{
    const TekenheerserKnoop t;
    EXPECT_TRUE(t.Kinderen.empty());
    EXPECT_FALSE(t.IsEindpunt);
    EXPECT_EQ(t.LusGroep, 0);
    const HuisKnoop h;
    EXPECT_TRUE(h.Kinderen.empty());
    EXPECT_NE(HuisKnoop{}, HuisKnoop{});
    EXPECT_EQ(h, h);
}

TEST(HeerserHierarchieData, LijstenOpInstantiePatroonOpWaarde)
{
    auto zon = std::make_shared<TekenheerserKnoop>();
    zon->Punt = AstroPoint::Zon;
    zon->IsEindpunt = true;
    zon->LusGroep = 1;
    auto maan = std::make_shared<TekenheerserKnoop>();
    maan->Punt = AstroPoint::Maan;
    maan->Diepte = 1;
    zon->Kinderen.push_back(maan);
    auto huis1 = std::make_shared<HuisKnoop>();
    huis1->Huis = 1;

    const Lijst<std::shared_ptr<TekenheerserKnoop>> wortels{zon};
    const Lijst<std::shared_ptr<HuisKnoop>> huisWortels{huis1};
    const JonesPatroon patroon{.Type = JonesType::Bundel, .BezetteBoog = 110.0};

    const HeerserHierarchieData a{wortels, huisWortels, patroon};
    const HeerserHierarchieData b{wortels, huisWortels, JonesPatroon{.Type = JonesType::Bundel, .BezetteBoog = 110.0}};
    EXPECT_EQ(a, b);
    EXPECT_EQ(HashWaarde(a), HashWaarde(b));
    // Equal content in another list object is another result.
    const HeerserHierarchieData c{Lijst<std::shared_ptr<TekenheerserKnoop>>{zon}, huisWortels, patroon};
    EXPECT_NE(a, c);
    EXPECT_NE(a, (HeerserHierarchieData{wortels, huisWortels, JonesPatroon{.Type = JonesType::Kom}}));
}

} // namespace
} // namespace vdv
