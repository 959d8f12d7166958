// Theme significator table and Sabian symbol numbering.
#include "core/base/Fouten.h"
#include "core/models/analyse/SabianSymbool.h"
#include "core/models/analyse/ThemaSignificator.h"

#include <gtest/gtest.h>
#include <vector>

namespace vdv {
namespace {

using P = AstroPoint;

// Pins two lookups: from a theme to its houses, significators and angles, and from a zodiac index
// to a sign and a number within it. Rows of expected values are compared with what the static
// factories return, and the lists are compared as vectors, so their order counts too. Outside
// their domain the two differ: the theme lookup answers with an empty optional, the symbol lookup
// throws.
struct ThemaRij {
    DuidingThema Thema;
    std::vector<int> Huizen;
    std::vector<AstroPoint> Significatoren;
    std::vector<AstroPoint> Assen;
};

TEST(ThemaSignificator, EveryThemeHasItsHousesSignificatorsAndAngles)
{
    const ThemaRij tabel[] = {
        {DuidingThema::ZelfVoorkomen, {1}, {P::Zon, P::Mars, P::Mercurius}, {P::Ascendant}},
        {DuidingThema::GeldBezit, {2, 8}, {P::Jupiter, P::Venus}, {}},
        {DuidingThema::CommunicatieLeren, {3}, {P::Mercurius}, {}},
        {DuidingThema::ThuisFamilie, {4}, {P::Maan, P::Zon, P::Saturnus}, {}},
        {DuidingThema::KinderenCreativiteit, {5}, {P::Venus, P::Jupiter, P::Zon}, {}},
        {DuidingThema::WerkGezondheid, {6}, {P::Mars, P::Saturnus, P::Mercurius}, {}},
        {DuidingThema::LiefdeRelaties, {7}, {P::Venus, P::Mars}, {}},
        {DuidingThema::TransformatieIntimiteit, {8}, {P::Pluto, P::Mars, P::Saturnus}, {}},
        {DuidingThema::ReizenLevensvisie, {9}, {P::Jupiter}, {}},
        {DuidingThema::CarriereRoeping, {10}, {P::Zon, P::Saturnus, P::Mars}, {P::Midhemel}},
        {DuidingThema::VriendschapIdealen, {11}, {P::Jupiter, P::Venus, P::Uranus}, {}},
        {DuidingThema::SpiritualiteitInnerlijk, {12}, {P::Neptunus, P::Jupiter, P::Saturnus}, {}},
    };
    for (const auto& rij : tabel) {
        const auto ts = ThemaSignificator::VoorThema(rij.Thema);
        // The lines below dereference the optional, so a theme without an entry has to end the
        // test here.
        ASSERT_TRUE(ts.has_value()) << rij.Thema;
        EXPECT_EQ(ts->Huizen.Vector(), rij.Huizen) << rij.Thema;
        EXPECT_EQ(ts->Significatoren.Vector(), rij.Significatoren) << rij.Thema;
        EXPECT_EQ(ts->Assen.Vector(), rij.Assen) << rij.Thema;
        EXPECT_EQ(*ts, *ThemaSignificator::VoorThema(rij.Thema)) << "one fixed table, the same lists every call";
    }
}

TEST(ThemaSignificator, WholeChartAndUndeclaredValuesHaveNoEntry)
{
    EXPECT_FALSE(ThemaSignificator::VoorThema(DuidingThema::Volledig).has_value());
    // The casts make numbers that belong to no theme, one too high and one negative; a lookup that
    // used the number as an index unchecked would fail here.
    EXPECT_FALSE(ThemaSignificator::VoorThema(static_cast<DuidingThema>(13)).has_value());
    EXPECT_FALSE(ThemaSignificator::VoorThema(static_cast<DuidingThema>(-1)).has_value());
}

TEST(SabianSymbool, IndexGivesSignAndNumberWithinIt)
{
    struct Geval {
        int Index;
        Zodiac Teken;
        int Graad;
    };
    // index n is symbol n mod 30 + 1 of sign n / 30; 45 (15°30' Taurus) is the 16th of Taurus
    const Geval gevallen[] = {
        {0, Zodiac::Ram, 1},     {29, Zodiac::Ram, 30},        {30, Zodiac::Stier, 1},
        {45, Zodiac::Stier, 16}, {180, Zodiac::Weegschaal, 1}, {359, Zodiac::Vissen, 30},
    };
    // Indexes 29 and 30 lie on either side of a sign boundary: 29 / 30 = 0 remainder 29 gives Ram
    // 30, and 30 / 30 = 1 remainder 0 gives Stier 1. The number runs from 1 to 30.
    for (const auto& g : gevallen) {
        const auto s = SabianSymbool::VoorIndex(g.Index, "beeld", "duiding");
        EXPECT_EQ(s.Index, g.Index);
        EXPECT_EQ(s.Teken, g.Teken) << g.Index;
        EXPECT_EQ(s.GraadInTeken, g.Graad) << g.Index;
    }
    // Valid indexes are 0 to 359; the nearest values outside are refused, not wrapped round the
    // circle.
    EXPECT_THROW(SabianSymbool::VoorIndex(-1, "", ""), ArgumentBuitenBereikFout);
    EXPECT_THROW(SabianSymbool::VoorIndex(360, "", ""), ArgumentBuitenBereikFout);
}

} // namespace
} // namespace vdv
