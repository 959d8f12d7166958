// The explanations of the pre-natal charts: the language a code gives, and the shape every
// text must have for its panel (an opening paragraph, a subheading, a closing paragraph).
#include "desktop/invoer/PrenataleEducatieContent.h"

#include "desktop/weergave/EducatieRij.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

// The set picked by a language code is compared with what that language's own function returns, so
// a wrong branch in the choice shows as two unequal sets.
TEST(PrenataleEducatie, EveryCodeButTheThreeOthersGivesDutch)
{
    // "eng" starts like a known code yet must give Dutch, so a match on the first two letters
    // alone would fail here.
    for (const char* code : {"nl", "", "NL", "es", "eng"}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(PrenataleEducatieContent::Beginner(code), PrenataleEducatieContent::BeginnerNl());
        EXPECT_EQ(PrenataleEducatieContent::Astroloog(code), PrenataleEducatieContent::AstroloogNl());
    }
    EXPECT_EQ(PrenataleEducatieContent::Beginner("en"), PrenataleEducatieContent::BeginnerEn());
    EXPECT_EQ(PrenataleEducatieContent::Astroloog("de"), PrenataleEducatieContent::AstroloogDe());
    EXPECT_EQ(PrenataleEducatieContent::Beginner("fr"), PrenataleEducatieContent::BeginnerFr());
    // The comparisons above would still pass if a function held another language's texts; these
    // literal titles and the opening sentence pin the content itself.
    EXPECT_EQ(PrenataleEducatieContent::BeginnerEn()[0].Titel, "What is a prenatal chart?");
    EXPECT_EQ(PrenataleEducatieContent::AstroloogEn()[3].Titel, "The prenatal eclipse as a sensitive degree");
    // rfind from position 0 can match only at the very start, so a result of 0 means the text
    // begins with this sentence.
    EXPECT_EQ(PrenataleEducatieContent::BeginnerNl()[0].Tekst.rfind(
                  "Een prenatale horoscoop is de kaart van de laatste Nieuwe of Volle Maan vlak vóór je geboorte.", 0),
              0u);
}

TEST(PrenataleEducatie, EverySetHoldsFourTextsOfParagraphSubheadingAndClosingParagraph)
{
    using Bouwer = PrenataleEducatieContent::Set (*)();
    for (const Bouwer bouwer : {&PrenataleEducatieContent::BeginnerNl, &PrenataleEducatieContent::AstroloogNl,
                                &PrenataleEducatieContent::BeginnerEn, &PrenataleEducatieContent::AstroloogEn,
                                &PrenataleEducatieContent::BeginnerDe, &PrenataleEducatieContent::AstroloogDe,
                                &PrenataleEducatieContent::BeginnerFr, &PrenataleEducatieContent::AstroloogFr}) {
        const auto set = bouwer();
        ASSERT_EQ(set.size(), 4u);
        for (const auto& [kop, tekst] : set) {
            SCOPED_TRACE(kop);
            EXPECT_FALSE(kop.empty());
            // size() counts bytes, not letters: in UTF-8 an "é" takes two of the 800.
            EXPECT_GE(tekst.size(), 400u);
            EXPECT_LE(tekst.size(), 800u);
            EXPECT_NE(tekst.find("\n\n#"), std::string::npos);
            const auto alineas = EducatieRij::ParseAlineas(tekst);
            // A fatal check, because the three lines below index the paragraphs up to 2.
            ASSERT_EQ(alineas.size(), 3u);
            EXPECT_FALSE(alineas[0].IsKop);
            EXPECT_TRUE(alineas[1].IsKop);
            EXPECT_FALSE(alineas[2].IsKop);
        }
    }
}

} // namespace
} // namespace vdv
