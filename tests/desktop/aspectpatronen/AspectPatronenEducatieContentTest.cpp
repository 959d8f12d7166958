// The aspect patterns panel: an introduction and one section per kind in every language,
// each one paragraph, in the panel's order.
#include "desktop/aspectpatronen/AspectPatronenEducatieContent.h"

#include "desktop/weergave/EducatieRij.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vdv {
namespace {

// Holds the panel's titles in Dutch and English as literal lists and compares them, order
// included, with what Items returns for a language code. German and French are checked on their
// shape only: the number of sections, one paragraph in each, and titles that differ between the
// two. A section that is added, removed or moved therefore needs a change in both lists and in the
// count below.
TEST(AspectPatronenEducatieContent, AnIntroductionAndOneParagraphPerKindInEachLanguage)
{
    // The order of the panel, as its Dutch and English titles.
    const std::vector<std::string> nl = {"Wat zijn aspectpatronen?",
                                         "Grote Driehoek",
                                         "T-Vierkant",
                                         "Groot Vierkant",
                                         "Yod (Vinger van God)",
                                         "Vlieger",
                                         "Kleine Driehoek",
                                         "Harde Rechthoek",
                                         "Thor's Hamer",
                                         "Irritatiedriehoek",
                                         "Pythagorische Driehoek",
                                         "Kleine Leerdriehoek (Huber-school)",
                                         "Middelgrote Leerdriehoek (Huber-school)",
                                         "Grote Leerdriehoek (Huber-school)",
                                         "Gouden Yod",
                                         "Wieg (Cradle)",
                                         "Vlinder",
                                         "Dubbele Yod-sleutel",
                                         "Mystieke Rechthoek",
                                         "Stellium",
                                         "Boomerang Yod",
                                         "Grand Sextile (Davidster)",
                                         "Pentagram",
                                         "Wig (Wedge)",
                                         "Trapezium"};
    // Entry by entry this list runs parallel to the Dutch one, with the introduction first. Both
    // hold 25 titles, so a new kind has to go in at the same place in each.
    const std::vector<std::string> en = {"What are aspect patterns?",
                                         "Grand Trine",
                                         "T-Square",
                                         "Grand Cross",
                                         "Yod (Finger of God)",
                                         "Kite",
                                         "Minor Grand Trine",
                                         "Hard Rectangle",
                                         "Thor's Hammer",
                                         "Irritation Triangle",
                                         "Pythagorean Triangle",
                                         "Small Learning Triangle (Huber school)",
                                         "Medium Learning Triangle (Huber school)",
                                         "Large Learning Triangle (Huber school)",
                                         "Golden Yod",
                                         "Cradle",
                                         "Butterfly",
                                         "Double Yod Key",
                                         "Mystic Rectangle",
                                         "Stellium",
                                         "Boomerang Yod",
                                         "Grand Sextile (Star of David)",
                                         "Pentagram",
                                         "Wedge",
                                         "Trapezoid"};
    // Reduces the sections to their titles in the order received. Nothing is sorted, so two
    // swapped sections make the comparison fail.
    const auto titels = [](const EducatieSecties& s) {
        std::vector<std::string> t;
        for (const auto& sectie : s) t.push_back(sectie.Titel);
        return t;
    };
    EXPECT_EQ(titels(AspectPatronenEducatieContent::Items("nl")), nl);
    // An unknown language code falls back to Dutch, not to English and not to an empty panel.
    EXPECT_EQ(titels(AspectPatronenEducatieContent::Items("xx")), nl);
    EXPECT_EQ(titels(AspectPatronenEducatieContent::Items("en")), en);
    // The trace adds the language to each failure message; without it, a failing count would not
    // tell which of the four languages is wrong.
    for (const char* taal : {"nl", "en", "de", "fr"}) {
        SCOPED_TRACE(taal);
        const auto secties = AspectPatronenEducatieContent::Items(taal);
        // One introduction and 24 kinds. A wrong count ends the whole test here, so the languages
        // after it are not checked in that run.
        ASSERT_EQ(secties.size(), 25U);
        // Each text must parse to exactly one paragraph: an empty result fails just as a text
        // split in two does. The title in the message points to the section.
        for (const auto& s : secties) EXPECT_EQ(EducatieRij::ParseAlineas(s.Tekst).size(), 1U) << s.Titel;
    }
    // If German and French both fell back to the same language, their titles would be equal and
    // this would fail. The count above could not notice that, since a fallback has 25 sections as
    // well.
    EXPECT_NE(titels(AspectPatronenEducatieContent::Items("de")), titels(AspectPatronenEducatieContent::Items("fr")));
}

} // namespace
} // namespace vdv
