// Almuten score breakdown records.
#include "core/models/analyse/AlmutenScoreDetail.h"
#include "core/models/analyse/ScoreBijdrage.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace vdv {
namespace {

// Checks two rules of the score records: a contribution built without its last flag reports false
// for it, and a detail compares its score map by pointer, not by contents.
TEST(ScoreBijdrage, MarginFlagDefaultsToFalse)
{
    const ScoreBijdrage b{"Zon", 125.0, Zodiac::Leeuw, DigniteitType::Domicilie, 5};
    EXPECT_FALSE(b.BinnenOrb);
}

TEST(AlmutenScoreDetail, MapsCompareByInstance)
{
    const auto scores = std::make_shared<const std::map<AstroPoint, int>>(
        std::map<AstroPoint, int>{{AstroPoint::Zon, 9}, {AstroPoint::Mars, 4}});
    const AlmutenScoreDetail a{AstroPoint::Zon, "Zon", 9, scores};
    AlmutenScoreDetail zelfde = a;
    EXPECT_EQ(a, zelfde);

    AlmutenScoreDetail kopieKaart = a;
    // Dereferencing scores copies the entries into a new allocation, so only the pointer differs
    // between the two details.
    kopieKaart.ScorePerKandidaat = std::make_shared<const std::map<AstroPoint, int>>(*scores);
    EXPECT_NE(a, kopieKaart) << "equal contents in a distinct map object";

    // Defaults share one empty map, so two empty details are equal and never null.
    const AlmutenScoreDetail leeg1{}, leeg2{};
    EXPECT_EQ(leeg1, leeg2);
    // Asserted, not just expected, because the next line dereferences the pointer.
    ASSERT_NE(leeg1.Bijdragen, nullptr);
    EXPECT_TRUE(leeg1.Bijdragen->empty());
}

} // namespace
} // namespace vdv
