// Verdict bands of the written horary judgement.
#include "core/models/uurhoek/UurhoekOordeel.h"

#include "core/models/uurhoek/UurhoekOordeelSectie.h"

#include <climits>
#include <gtest/gtest.h>

namespace vdv {
namespace {

// Tests of how a judgement is classified: BepaalVerdictSoort turns radicality, a total weight and
// a perfection flag into a VerdictSoort, and IsJaVerdict reduces that to yes or no. Both tests
// feed the first result straight into the second, so the kind and its yes/no reading are checked
// together. The inputs are ranked: a non-radical chart decides first, then missing perfection, and
// the weight counts after those two.
struct VerdictGeval {
    bool IsRadicaal;
    int Totaal;
    VerdictSoort Verwacht;
    bool IsJa;
};

TEST(UurhoekOordeel, VerdictFollowsTheWeightBandsAtEveryBoundary)
{
    // Both edges of the inner bands are listed, so moving a limit by one fails a row: 7 is still
    // JaMetVoorbehoud while 8 is JaSterk. INT_MAX and INT_MIN show that the outer bands are
    // open-ended. Zero is a band of its own and does not count as yes.
    const VerdictGeval gevallen[] = {
        {true, INT_MAX, VerdictSoort::JaSterk, true},
        {true, 8, VerdictSoort::JaSterk, true},
        {true, 7, VerdictSoort::JaMetVoorbehoud, true},
        {true, 4, VerdictSoort::JaMetVoorbehoud, true},
        {true, 3, VerdictSoort::LichtPositief, true},
        {true, 1, VerdictSoort::LichtPositief, true},
        {true, 0, VerdictSoort::Onzeker, false},
        {true, -1, VerdictSoort::LichtNegatief, false},
        {true, -3, VerdictSoort::LichtNegatief, false},
        {true, -4, VerdictSoort::NeeOverwegend, false},
        {true, -7, VerdictSoort::NeeOverwegend, false},
        {true, -8, VerdictSoort::NeeSterk, false},
        {true, INT_MIN, VerdictSoort::NeeSterk, false},
        // A chart that is not radical is never a yes, whatever its weight.
        {false, 12, VerdictSoort::NietRadicaal, false},
        {false, 0, VerdictSoort::NietRadicaal, false},
        {false, -12, VerdictSoort::NietRadicaal, false},
    };
    for (const auto& g : gevallen) {
        // The third argument says that there is perfection; without it the weight bands would not
        // be reached.
        const auto soort = UurhoekOordeel::BepaalVerdictSoort(g.IsRadicaal, g.Totaal, true);
        EXPECT_EQ(soort, g.Verwacht) << "radicaal " << g.IsRadicaal << ", totaal " << g.Totaal;
        EXPECT_EQ(UurhoekOordeel::IsJaVerdict(soort), g.IsJa) << "totaal " << g.Totaal;
    }
}

// A matter without perfection does not come to pass: no, whatever the testimonies weigh.
TEST(UurhoekOordeel, WithoutPerfectionTheAnswerIsNo)
{
    // The weights run from INT_MAX down to -12 with one and the same outcome. The last row fails
    // on both counts and must report NietRadicaal, which fixes the order of the two checks.
    const VerdictGeval gevallen[] = {
        {true, INT_MAX, VerdictSoort::NeeGeenPerfectie, false}, {true, 17, VerdictSoort::NeeGeenPerfectie, false},
        {true, 1, VerdictSoort::NeeGeenPerfectie, false},       {true, 0, VerdictSoort::NeeGeenPerfectie, false},
        {true, -2, VerdictSoort::NeeGeenPerfectie, false},      {true, -12, VerdictSoort::NeeGeenPerfectie, false},
        {false, 17, VerdictSoort::NietRadicaal, false},
    };
    for (const auto& g : gevallen) {
        const auto soort = UurhoekOordeel::BepaalVerdictSoort(g.IsRadicaal, g.Totaal, false);
        EXPECT_EQ(soort, g.Verwacht) << "radicaal " << g.IsRadicaal << ", totaal " << g.Totaal;
        EXPECT_EQ(UurhoekOordeel::IsJaVerdict(soort), g.IsJa) << "totaal " << g.Totaal;
    }
}

TEST(UurhoekOordeel, SectionIsPositiveUnlessSaidOtherwise)
{
    // The flag is left out of the initializer, so the value comes from the member's default.
    const UurhoekOordeelSectie sectie{OordeelSectieSoort::Context, "Context", "regel 1\nregel 2"};
    EXPECT_TRUE(sectie.IsPositief);
}

} // namespace
} // namespace vdv
