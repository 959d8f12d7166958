// The explanations beside the aspect list: the language a code gives, the headings the panel
// shows, and the shape every text must have for it (plain paragraphs, no subheadings).
#include "desktop/analyse/AspectenlijstEducatieContent.h"

#include "desktop/weergave/EducatieRij.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace vdv {
namespace {

using Set = AspectenlijstEducatieContent::Set;

std::vector<std::string> Koppen(const Set& set)
{
    std::vector<std::string> koppen;
    for (const auto& [kop, tekst] : set) koppen.push_back(kop);
    return koppen;
}

TEST(AspectenlijstEducatie, OnlyTheExactCodesEnDeFrLeaveDutch)
{
    // Upper case and a region part are other codes, so they give Dutch.
    for (const char* code : {"nl", "", "EN", "en-GB", "Fr", "de-DE", "es"}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(AspectenlijstEducatieContent::Items(code), AspectenlijstEducatieContent::ItemsNl());
    }
    EXPECT_EQ(AspectenlijstEducatieContent::Items("en"), AspectenlijstEducatieContent::ItemsEn());
    EXPECT_EQ(AspectenlijstEducatieContent::Items("de"), AspectenlijstEducatieContent::ItemsDe());
    EXPECT_EQ(AspectenlijstEducatieContent::Items("fr"), AspectenlijstEducatieContent::ItemsFr());
    EXPECT_NE(AspectenlijstEducatieContent::ItemsFr(), AspectenlijstEducatieContent::ItemsNl());
}

TEST(AspectenlijstEducatie, HeadingsInEveryLanguageInPanelOrder)
{
    using Koppen4 = std::vector<std::string>;
    EXPECT_EQ(Koppen(AspectenlijstEducatieContent::Items("nl")),
              (Koppen4{"Wat is de aspectenlijst?", "Toepassing versus Scheiding (\u2197 / \u2198)", "Orb-tolerantie",
                       "Welke aspecten worden getoond?"}));
    EXPECT_EQ(Koppen(AspectenlijstEducatieContent::Items("en")),
              (Koppen4{"What is the aspect list?", "Applying versus Separating (\u2197 / \u2198)", "Orb tolerance",
                       "Which aspects are shown?"}));
    EXPECT_EQ(Koppen(AspectenlijstEducatieContent::Items("de")),
              (Koppen4{"Was ist die Aspektliste?", "Zunehmend versus Abnehmend (\u2197 / \u2198)", "Orbtoleranz",
                       "Welche Aspekte werden angezeigt?"}));
    // French sets a no-break space (U+00A0) before the question mark.
    EXPECT_EQ(Koppen(AspectenlijstEducatieContent::Items("fr")),
              (Koppen4{"Qu'est-ce que la liste d'aspects\u00A0?", "Applicant versus S\u00E9parant (\u2197 / \u2198)",
                       "Tol\u00E9rance d'orbe", "Quels aspects sont affich\u00E9s\u00A0?"}));
}

TEST(AspectenlijstEducatie, EveryTextIsPlainParagraphsTheSecondThree)
{
    using Bouwer = Set (*)();
    for (const Bouwer bouwer : {&AspectenlijstEducatieContent::ItemsNl, &AspectenlijstEducatieContent::ItemsEn,
                                &AspectenlijstEducatieContent::ItemsDe, &AspectenlijstEducatieContent::ItemsFr}) {
        const Set set = bouwer();
        ASSERT_EQ(set.size(), 4u);
        for (std::size_t i = 0; i < set.size(); ++i) {
            SCOPED_TRACE(set[i].Titel);
            const auto alineas = EducatieRij::ParseAlineas(set[i].Tekst);
            ASSERT_GE(alineas.size(), 2u);
            // Applying and separating: one paragraph each, then their weight.
            if (i == 1) {
                EXPECT_EQ(alineas.size(), 3u);
            }
            for (const EducatieAlinea& a : alineas) {
                EXPECT_FALSE(a.IsKop);
                EXPECT_FALSE(a.Tekst.empty());
                // One paragraph is one line; a stray line end would break it in the panel.
                EXPECT_EQ(a.Tekst.find('\n'), std::string::npos);
            }
        }
    }
}

TEST(AspectenlijstEducatie, FrenchKeepsNoBreakSpacesAtHighPunctuationAndGuillemets)
{
    // Before ? : ; ! and the closing guillemet, after the opening one.
    const std::string nbsp = "\u00A0";
    const std::string open = "\u00AB";
    const std::string dicht = "\u00BB";
    for (const auto& [kop, tekst] : AspectenlijstEducatieContent::ItemsFr()) {
        SCOPED_TRACE(kop);
        for (const std::string& deel : {kop, tekst}) {
            for (std::size_t p = 0; p < deel.size(); ++p) {
                const bool ervoor = std::string_view("?:;!").find(deel[p]) != std::string_view::npos ||
                                    deel.compare(p, dicht.size(), dicht) == 0;
                const bool erna = deel.compare(p, open.size(), open) == 0;
                if (ervoor) {
                    EXPECT_TRUE(p >= nbsp.size() && deel.compare(p - nbsp.size(), nbsp.size(), nbsp) == 0)
                        << deel.substr(0, p + 1);
                }
                if (erna) {
                    EXPECT_EQ(deel.compare(p + open.size(), nbsp.size(), nbsp), 0) << deel.substr(0, p + 1);
                }
            }
        }
    }
}

} // namespace
} // namespace vdv
