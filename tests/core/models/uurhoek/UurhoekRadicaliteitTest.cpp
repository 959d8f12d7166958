// Considerations before judgement and the accidental strength bands.
#include "core/models/uurhoek/AccidenteelNiveauBepaler.h"
#include "core/models/uurhoek/RadicaliteitCheck.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>

namespace vdv {
namespace {

// Tests of two small classifiers: one maps an accidental strength score to a level and its label,
// the other decides from a list of checks whether a chart is radical. The score bands are tested
// at their edges and at the limits of int. For the list, what matters is whether it contains a
// problematic check, not how many checks it holds.
TEST(AccidenteelNiveauBepaler, EveryScoreFallsInItsBandWithItsLabel)
{
    struct Geval {
        int Score;
        AccidenteelNiveau Niveau;
        const char* Label;
    };
    // The bands are not symmetric: the top one starts at 10, the bottom one at -5, and zero stands
    // alone as Neutraal. Level and label are looked up separately from the same score, so a
    // shifted limit has to be changed for both.
    const Geval gevallen[] = {
        {INT_MAX, AccidenteelNiveau::Sterk, "Sterk (acc.)"},
        {10, AccidenteelNiveau::Sterk, "Sterk (acc.)"},
        {9, AccidenteelNiveau::Bovengemiddeld, "Bovengemiddeld (acc.)"},
        {5, AccidenteelNiveau::Bovengemiddeld, "Bovengemiddeld (acc.)"},
        {4, AccidenteelNiveau::Gemiddeld, "Gemiddeld (acc.)"},
        {1, AccidenteelNiveau::Gemiddeld, "Gemiddeld (acc.)"},
        {0, AccidenteelNiveau::Neutraal, "Neutraal (acc.)"},
        {-1, AccidenteelNiveau::Verzwakt, "Verzwakt (acc.)"},
        {-4, AccidenteelNiveau::Verzwakt, "Verzwakt (acc.)"},
        {-5, AccidenteelNiveau::ErnstigVerzwakt, "Ernstig verzwakt (acc.)"},
        {INT_MIN, AccidenteelNiveau::ErnstigVerzwakt, "Ernstig verzwakt (acc.)"},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(AccidenteelNiveauBepaler::Bepaal(g.Score), g.Niveau) << g.Score;
        EXPECT_EQ(AccidenteelNiveauBepaler::Label(g.Score), g.Label) << g.Score;
    }
}

TEST(RadicaliteitCheck, OnlyProblematicChecksMakeAChartNonRadical)
{
    // With three values given, the kind, point and orb come from their defaults.
    const RadicaliteitCheck zonderDefaults{"Saturnus in het 7e huis", true, false};
    EXPECT_EQ(zonderDefaults.Soort, RadicaliteitCheckSoort::Onbekend);
    EXPECT_FALSE(zonderDefaults.Punt.has_value());
    EXPECT_EQ(zonderDefaults.Orb, 0.0);

    const RadicaliteitCheck waarschuwing{"Maan in Via Combusta", true, false, RadicaliteitCheckSoort::MaanViaCombusta,
                                         AstroPoint::Maan};
    const RadicaliteitCheck probleem{"Ascendant < 3° — te vroeg (vraag nog niet rijp)", false, true,
                                     RadicaliteitCheckSoort::AscTeVroeg};

    // With no checks at all there is nothing to object to, so the chart counts as radical.
    EXPECT_TRUE(RadicaliteitCheck::IsRadicaal(Lijst<RadicaliteitCheck>{}));
    EXPECT_TRUE(RadicaliteitCheck::IsRadicaal(Lijst<RadicaliteitCheck>{waarschuwing, waarschuwing}));
    // One problem outweighs a warning that comes before it, so the search may not stop at the
    // first check.
    EXPECT_FALSE(RadicaliteitCheck::IsRadicaal(Lijst<RadicaliteitCheck>{waarschuwing, probleem}));
    EXPECT_FALSE(RadicaliteitCheck::IsRadicaal(Lijst<RadicaliteitCheck>{probleem}));
}

} // namespace
} // namespace vdv
