// The symbol legends of the rulership screens: their rows in order, the aspect rows that
// close most of them, and the language of the texts passed in.

#include "localization/legenda/HeerserLegendaTeksten.h"

#include "localization/LocalizationService.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

// Asks for legends by screen key, with the English texts passed in, and checks row counts, the
// rows at both ends and how two lists compare. The tests share this one reference, so they do not
// depend on the language the service is set to.
const IAppStrings& En = LocalizationService::StringsFor("en");

TEST(HeerserLegendaTeksten, EachScreenHasItsMarksAndMostEndInTheSixAspectColours)
{
    struct Geval {
        const char* scherm;
        std::size_t rijen;
        const char* eersteSymbool;
        bool aspecten;
    };
    // Heerschap has 12 rows: 0 to 5 are its own marks and 6 to 11 the aspects, Conjunction first
    // and Quincunx last. For Uurhoek the flag is false, so its last row must not carry the aspect
    // line symbol.
    for (const auto& g : {Geval{"Heerschap", 12, "\u2605", true}, Geval{"Digniteiten", 14, "D", true},
                          Geval{"Tijdsheren", 13, "\u2605", true}, Geval{"Uurhoek", 5, "\u2192", false},
                          Geval{"Archetypen", 11, "\u2295", true}}) {
        const auto legenda = HeerserLegendaTeksten::VoorScherm(g.scherm, En);
        // Stops the test on a wrong count, before the rows are indexed.
        ASSERT_EQ(legenda.size(), g.rijen) << g.scherm;
        EXPECT_EQ(legenda[0].Symbool, g.eersteSymbool) << g.scherm;
        EXPECT_EQ(legenda.Vector().back().Symbool == "\u2500", g.aspecten) << g.scherm;
    }
    const auto heerschap = HeerserLegendaTeksten::VoorScherm("Heerschap", En);
    EXPECT_EQ(heerschap[6].Symbool, "\u2500");
    EXPECT_EQ(heerschap[6].Naam, "\u25A0 Conjunction");
    EXPECT_EQ(heerschap[6].Uitleg, En.HeaderAspectKleuren());
    EXPECT_EQ(heerschap[11].Naam, "\u25A0 Quincunx");
    EXPECT_EQ(heerschap[3].Symbool, "\u211E");
    EXPECT_EQ(heerschap[3].Naam, En.LegendaRetrograde());
}

TEST(HeerserLegendaTeksten, KeysAreExactAndEveryCallGivesANewListOfEqualRows)
{
    EXPECT_TRUE(HeerserLegendaTeksten::VoorScherm("heerschap", En).empty());
    EXPECT_TRUE(HeerserLegendaTeksten::VoorScherm("", En).empty());
    EXPECT_EQ(HeerserLegendaTeksten::VoorScherm("x", En), HeerserLegendaTeksten::VoorScherm("y", En)); // one empty list

    const auto a = HeerserLegendaTeksten::VoorScherm("Uurhoek", En);
    const auto b = HeerserLegendaTeksten::VoorScherm("Uurhoek", En);
    // Equality here tells lists apart by identity, not by content: two calls with equal rows
    // differ, and ZelfdeInhoud compares the rows themselves.
    EXPECT_NE(a, b);
    EXPECT_TRUE(a.ZelfdeInhoud(b));
}

} // namespace
} // namespace vdv
