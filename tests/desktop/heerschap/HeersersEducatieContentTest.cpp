// The rulership screen's explanations: its topic lists in every language, the language
// choice, and the light markup turned into headings and paragraphs.
#include "desktop/heerschap/HeersersEducatieContent.h"

#include "desktop/weergave/EducatieRij.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace vdv {
namespace {

// Runs the rulership screen's two levels through known, unknown and odd language codes, then
// compares the unfiltered astrologer tables across languages. The per-screen functions return a
// subset of those tables, so the counts here change as soon as an entry joins or leaves the
// screen's selection.
TEST(HeersersEducatieContentTest, TheRulershipScreenShowsItsTopicsInEveryLanguage)
{
    struct Geval {
        const char* Taal;
        const char* EersteAstroloog; // the title of entry 0 of the astrologer level
        const char* EersteBeginner;
    };
    // The codes are matched exactly: "EN" in capitals gives the Dutch texts just as the
    // unsupported "es" does, so Dutch is the fallback and no case folding takes place. The French
    // titles carry a no-break space before the question mark; an ordinary space there would fail
    // the comparison.
    const Geval gevallen[] = {
        {"nl", "Huisheersers — wat lees je in deze tab?", "Huisheersers — wat zijn dat?"},
        {"en", "House rulers — what does this tab show?", "House rulers — what are they?"},
        {"EN", "Huisheersers — wat lees je in deze tab?", "Huisheersers — wat zijn dat?"},
        {"es", "Huisheersers — wat lees je in deze tab?", "Huisheersers — wat zijn dat?"},
        {"de", "Hausherrscher — was zeigt dieser Reiter?", "Hausherrscher — was ist das?"},
        {"fr", "Maîtres de maison — que montre cet onglet\u00a0?", "Maîtres de maison — qu'est-ce que c'est\u00a0?"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.Taal);
        const EducatieSecties astroloog = HeersersEducatieContent::AstroloogHeerschap(g.Taal);
        const EducatieSecties beginner = HeersersEducatieContent::BeginnerHeerschap(g.Taal);
        // The exact counts come first because front() on an empty list is undefined. A failing
        // ASSERT also ends the whole test, so the languages after it are not tried.
        ASSERT_EQ(astroloog.size(), 17u);
        ASSERT_EQ(beginner.size(), 13u);
        EXPECT_EQ(astroloog.front().Titel, g.EersteAstroloog);
        EXPECT_EQ(beginner.front().Titel, g.EersteBeginner);
        // An entry whose text parses to nothing would show a title with no body; the title in the
        // message tells which one it is.
        for (const auto& s : astroloog) EXPECT_FALSE(EducatieRij::ParseAlineas(s.Tekst).empty()) << s.Titel;
        for (const auto& s : beginner) EXPECT_FALSE(EducatieRij::ParseAlineas(s.Tekst).empty()) << s.Titel;
    }
    // Every language holds the same entries of each level.
    for (const char* taal : {"en", "de", "fr"}) {
        const auto nl = HeersersEducatieContent::Astroloog("nl");
        const auto ander = HeersersEducatieContent::Astroloog(taal);
        // Equal sizes make ander[i] valid for every i below. The positions are then compared index
        // by index, so a translation must keep the order of the Dutch table as well as its
        // entries.
        ASSERT_EQ(ander.size(), nl.size());
        for (std::size_t i = 0; i < nl.size(); ++i) EXPECT_EQ(ander[i].Positie, nl[i].Positie);
    }
}

// Checks the first astrologer title and the last beginner title, so both ends of a selection are
// pinned: the astrologer list has to open with entry 2 and the beginner list has to close with
// entry 16.
TEST(HeersersEducatieContentTest, TheDignitiesScreenShowsItsTopicsInEveryLanguage)
{
    struct Geval {
        const char* Taal;
        const char* EersteAstroloog; // the title of entry 2 of the astrologer level
        const char* LaatsteBeginner; // the title of entry 16 of the beginner level
    };
    const Geval gevallen[] = {
        {"nl", "Huisheersers — essentiële waardigheden", "Almuten Figuris — welke planeet regeert de kaart?"},
        {"en", "House rulers — essential dignities", "Almuten Figuris — which planet rules the chart?"},
        {"de", "Hausherrscher — essentielle Würden", "Almuten Figuris — welcher Planet regiert das Horoskop?"},
        {"fr", "Maîtres de maison — dignités essentielles",
         "Almuten Figuris — quelle planète gouverne le thème\u00a0?"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.Taal);
        const EducatieSecties astroloog = HeersersEducatieContent::AstroloogDigniteiten(g.Taal);
        const EducatieSecties beginner = HeersersEducatieContent::BeginnerDigniteiten(g.Taal);
        ASSERT_EQ(astroloog.size(), 11u);
        ASSERT_EQ(beginner.size(), 4u);
        EXPECT_EQ(astroloog.front().Titel, g.EersteAstroloog);
        EXPECT_EQ(beginner.back().Titel, g.LaatsteBeginner);
        // Stricter than for the rulership screen: each text must parse into at least three rows,
        // so one unbroken block of text fails.
        for (const auto& s : astroloog) EXPECT_GE(EducatieRij::ParseAlineas(s.Tekst).size(), 3u) << s.Titel;
        for (const auto& s : beginner) EXPECT_GE(EducatieRij::ParseAlineas(s.Tekst).size(), 3u) << s.Titel;
    }
    // The tables stay in number order with the dignities' entries merged in.
    for (const char* taal : {"nl", "en", "de", "fr"}) {
        const auto alle = HeersersEducatieContent::Astroloog(taal);
        // Comparing with < lets equal neighbours pass: positions 2, 3, 3 count as sorted, while 3,
        // 2 does not.
        EXPECT_TRUE(std::is_sorted(alle.begin(), alle.end(),
                                   [](const auto& a, const auto& b) { return a.Positie < b.Positie; }));
    }
}

// Covers the archetypes selection, and completes the cross-language comparison by doing for the
// beginner tables what the rulership test does for the astrologer ones.
TEST(HeersersEducatieContentTest, TheArchetypesScreenShowsItsTopicsInEveryLanguage)
{
    struct Geval {
        const char* Taal;
        const char* EersteAstroloog; // the title of entry 37 of the astrologer level
        const char* EersteBeginner;  // the title of entry 20 of the beginner level
    };
    const Geval gevallen[] = {
        {"nl", "Pluto-polariteit — Jeffrey Wolf Greens evolutionaire kern", "Wat is evolutionaire astrologie?"},
        {"en", "Pluto polarity — Jeffrey Wolf Green's evolutionary core", "What is evolutionary astrology?"},
        {"de", "Pluto-Polarität — der evolutionäre Kern bei Jeffrey Wolf Green", "Was ist evolutionäre Astrologie?"},
        {"fr", "Polarité de Pluton — le cœur évolutif selon Jeffrey Wolf Green",
         "Qu'est-ce que l'astrologie évolutive\u00a0?"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.Taal);
        const EducatieSecties astroloog = HeersersEducatieContent::AstroloogArchetypen(g.Taal);
        const EducatieSecties beginner = HeersersEducatieContent::BeginnerArchetypen(g.Taal);
        ASSERT_EQ(astroloog.size(), 8u);
        ASSERT_EQ(beginner.size(), 6u);
        EXPECT_EQ(astroloog.front().Titel, g.EersteAstroloog);
        EXPECT_EQ(beginner.front().Titel, g.EersteBeginner);
        for (const auto& s : astroloog) EXPECT_GE(EducatieRij::ParseAlineas(s.Tekst).size(), 3u) << s.Titel;
        for (const auto& s : beginner) EXPECT_GE(EducatieRij::ParseAlineas(s.Tekst).size(), 3u) << s.Titel;
    }
    // The beginner level, too, holds the same entries in every language.
    for (const char* taal : {"en", "de", "fr"}) {
        const auto nl = HeersersEducatieContent::Beginner("nl");
        const auto ander = HeersersEducatieContent::Beginner(taal);
        // Stops before the loop when a translation is shorter, since ander[i] would otherwise read
        // past its end.
        ASSERT_EQ(ander.size(), nl.size());
        for (std::size_t i = 0; i < nl.size(); ++i) EXPECT_EQ(ander[i].Positie, nl[i].Positie);
    }
}

TEST(HeersersEducatieContentTest, AFilterKeepsOnlyTheListedEntriesThatExist)
{
    const std::vector<HeersersEducatieItem> items{{0, "a", "x"}, {3, "b", "y"}, {28, "c", "z"}};
    // Of these, 3 and 28 have an entry and 99 has none, while entry 0 is not listed: two items
    // remain and "b" comes first. A listed number without an entry is skipped silently.
    const int lijst[] = {3, 28, 99};
    const auto uit = HeersersEducatieContent::Filter(items, lijst);
    ASSERT_EQ(uit.size(), 2u);
    EXPECT_EQ(uit[0].Titel, "b");
    // An empty list of positions selects nothing; it does not mean "no filter".
    EXPECT_TRUE(HeersersEducatieContent::Filter(items, {}).empty());
    // The antiscia entries belong to no screen.
    for (auto posities : {HeersersEducatieContent::AstroloogHeerschapPosities(),
                          HeersersEducatieContent::AstroloogDigniteitenPosities(),
                          HeersersEducatieContent::AstroloogTijdsherenPosities(),
                          HeersersEducatieContent::AstroloogArchetypenPosities()})
        EXPECT_EQ(std::count(posities.begin(), posities.end(), 28), 0);
}

} // namespace
} // namespace vdv
