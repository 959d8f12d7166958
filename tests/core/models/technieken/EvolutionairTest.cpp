// Evolutionary records: the Pluto polarity's derived flag and late-set node list, and the
// record types that share their members without being interchangeable.
#include "core/models/technieken/GeneratieLaag.h"
#include "core/models/technieken/KortBoogPlaneet.h"
#include "core/models/technieken/PlutoPolariteit.h"
#include "core/models/technieken/SkippedStep.h"
#include "core/models/technieken/ZRPeriode.h"

#include <concepts>
#include <gtest/gtest.h>
#include <string>

namespace vdv {
namespace {

// Checks the evolutionary records for defaults, derived values, equality and printed form.
// Polariteit supplies a fresh record without node data, and the tests then set the node flags or
// the node list on their own copy, as these may be filled in after construction. The remaining
// tests keep look-alike record types apart and show that nested lists are compared by instance but
// printed by content.
PlutoPolariteit Polariteit()
{
    return PlutoPolariteit{.Pluto = PuntPositie{.Punt = AstroPoint::Pluto, .Longitude = 215.0},
                           .PolariteitsLongitude = 35.0,
                           .PolariteitsTeken = Zodiac::Stier,
                           .PolariteitsHuis = 4,
                           .HeerserPluto = AstroPoint::Pluto,
                           .HeerserPolariteit = AstroPoint::Venus};
}

TEST(PlutoPolariteit, WithoutNodePositionsTheListIsEmptyAndTheFlagsFalse)
{
    const PlutoPolariteit p = Polariteit();
    EXPECT_TRUE(p.KnoopPosities.empty());
    EXPECT_FALSE(p.PlutoIsRetrograde);
    EXPECT_FALSE(p.PlutoConjunctKnopen);
    EXPECT_FALSE(p.PlutoConjunctNoordKnoop);
    EXPECT_FALSE(p.PlutoConjunctZuidKnoop);
    EXPECT_TRUE(p.PolariteitPointGeldt());
}

TEST(PlutoPolariteit, PolarityPointAppliesUnlessConjunctTheNorthNode)
{
    struct Geval {
        bool noord;
        bool zuid;
        bool geldt;
    };
    // All four combinations are tried: the north flag alone decides, and a south conjunction
    // neither switches the point off nor restores it when both are set.
    for (const Geval g :
         {Geval{false, false, true}, Geval{false, true, true}, Geval{true, false, false}, Geval{true, true, false}}) {
        PlutoPolariteit p = Polariteit();
        p.PlutoConjunctNoordKnoop = g.noord;
        p.PlutoConjunctZuidKnoop = g.zuid;
        // This is a stored field that does not follow the other two, so the test keeps it in step
        // by hand.
        p.PlutoConjunctKnopen = g.noord || g.zuid;
        EXPECT_EQ(p.PolariteitPointGeldt(), g.geldt) << "noord " << g.noord << ", zuid " << g.zuid;
    }
}

TEST(PlutoPolariteit, NodePositionsTakePartInEqualityAndComeLastButOneInThePrintedForm)
{
    const PlutoPolariteit zonder = Polariteit();
    PlutoPolariteit met = Polariteit();
    met.KnoopPosities = Lijst<PuntPositie>{PuntPositie{.Punt = AstroPoint::Knoop, .Longitude = 120.0}};
    EXPECT_NE(zonder, met);
    // Both records were built separately with a default node list. Lists compare by instance, so
    // this holds only if default lists count as the same instance.
    EXPECT_EQ(zonder, Polariteit());

    const std::string tekst = met.ToString();
    const auto knopen = tekst.find(", KnoopPosities = [PuntPositie { Punt = Knoop, Longitude = 120");
    const auto geldt = tekst.find(", PolariteitPointGeldt = True }");
    // Both positions must be real before they are compared, since npos is the largest value and
    // would distort the ordering checks.
    ASSERT_NE(knopen, std::string::npos) << tekst;
    ASSERT_NE(geldt, std::string::npos) << tekst;
    EXPECT_LT(tekst.find("PlutoConjunctZuidKnoop = False"), knopen);
    EXPECT_LT(knopen, geldt);
    // Start plus length equals the whole size, so nothing is printed after the derived flag.
    EXPECT_EQ(geldt + std::string(", PolariteitPointGeldt = True }").size(), tekst.size());
}

TEST(SkippedStep, IsNeverInterchangeableWithAShortArcPlanet)
{
    // Checked at compile time: adding a comparison or conversion that made the two types
    // comparable would stop the build.
    static_assert(!std::equality_comparable_with<SkippedStep, KortBoogPlaneet>);
    const SkippedStep stap{.Planeet = AstroPoint::Mars, .Longitude = 100.0, .Teken = Zodiac::Kreeft, .Huis = 4};
    const KortBoogPlaneet boog{.Planeet = AstroPoint::Mars, .Longitude = 100.0, .Teken = Zodiac::Kreeft, .Huis = 4};
    // All four members hold the same values, so only the record name can make the hashes differ.
    EXPECT_NE(HashWaarde(stap), HashWaarde(boog)) << "the record's name is part of its hash";
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(stap.ToString().rfind("SkippedStep { ", 0), 0u);
    EXPECT_EQ(boog.ToString().rfind("KortBoogPlaneet { ", 0), 0u);
}

TEST(GeneratieLaag, AbsentNextReturnPrintsAsNothing)
{
    const GeneratieLaag laag{.Planeet = AstroPoint::Neptunus};
    const std::string tekst = laag.ToString();
    // The comma directly after the equals sign and space shows the missing value; the empty list
    // beside it still prints its brackets.
    EXPECT_NE(tekst.find(", VolgendeReturn = , KwartCyclusMomenten = [] }"), std::string::npos) << tekst;
}

TEST(ZRPeriode, SubPeriodListsCompareByInstanceAlsoWhenNested)
{
    const ZRPeriode sub{.Teken = Zodiac::Stier, .Heerser = AstroPoint::Venus, .Niveau = 2};
    const Lijst<ZRPeriode> lijst{sub};
    const ZRPeriode a{.Teken = Zodiac::Ram, .Heerser = AstroPoint::Mars, .SubPeriodes = lijst};
    ZRPeriode b = a;
    EXPECT_EQ(a, b) << "a copy shares the list";
    // The new list holds the same single sub-period, so the instance is all that changes.
    b.SubPeriodes = Lijst<ZRPeriode>{sub};
    EXPECT_NE(a, b) << "an equal-content list is another instance";
    // Printing does descend into the nested periods, although equality stops at the list instance.
    EXPECT_NE(a.ToString().find("SubPeriodes = [ZRPeriode { Teken = Stier"), std::string::npos) << a.ToString();
}

} // namespace
} // namespace vdv
