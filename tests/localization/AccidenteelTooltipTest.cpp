// The tooltips of the accidental dignities say what the accidental score adds for each
// condition. The points, as the score counts them: angular +5, cazimi +5, combust -5, under
// the beams -4, retrograde -5, joy +5, hayyiz +6, peregrine -5, fast +2, slow -2.

#include "localization/LocalizationService.h"

#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace vdv {
namespace {

// The signed point values a text names ("+5", "(−2)", "-5"), as written numbers.
std::set<std::string> Punten(const std::string& tekst)
{
    // A set, so a value named twice counts once and the order in the text does not matter.
    std::set<std::string> uit;
    // The signs are alternatives and not a bracket class because the regex works on bytes and the
    // minus sign takes three in UTF-8. The lookahead skips degrees, minutes and percentages; the
    // digits in it keep "-12°" from being read as -1 after backing up one digit.
    static const std::regex getal("(\\+|−|-)([0-9]+)(?![0-9°′'%])");
    for (auto it = std::sregex_iterator(tekst.begin(), tekst.end(), getal); it != std::sregex_iterator(); ++it)
        uit.insert(((*it)[1] == "+" ? "+" : "-") + (*it)[2].str());
    return uit;
}

TEST(AccidenteelTooltip, EachTooltipNamesThePointsTheScoreAdds)
{
    // The lambdas capture nothing, so they convert to plain function pointers and can be called
    // again for each language.
    struct Geval {
        const char* wat;
        std::string (*tekst)(const IAppStrings&);
        std::set<std::string> punten;
    };
    const Geval gevallen[] = {
        {"near an angle", [](const IAppStrings& s) { return std::string(s.AccidenteelNabijHoekTooltip()); }, {"+5"}},
        {"cazimi", [](const IAppStrings& s) { return std::string(s.AccidenteelCazimiTooltip()); }, {"+5"}},
        {"combust", [](const IAppStrings& s) { return std::string(s.AccidenteelVerbrandTooltip()); }, {"-5"}},
        {"under the beams",
         [](const IAppStrings& s) { return std::string(s.AccidenteelOnderStralenTooltip()); },
         {"-4"}},
        {"retrograde", [](const IAppStrings& s) { return std::string(s.AccidenteelRetrogradeTooltip()); }, {"-5"}},
        {"joy", [](const IAppStrings& s) { return std::string(s.AccidenteelVreugdeTooltip()); }, {"+5"}},
        {"hayyiz", [](const IAppStrings& s) { return std::string(s.AccidenteelHayyizTooltip()); }, {"+6"}},
        {"peregrine", [](const IAppStrings& s) { return std::string(s.AccidenteelPeregrienTooltip()); }, {"-5"}},
        {"speed", [](const IAppStrings& s) { return std::string(s.AccidenteelSnelheidTooltip()); }, {"+2", "-2"}},
    };
    for (const char* taal : {"nl", "en", "de", "fr"}) {
        const IAppStrings& s = LocalizationService::StringsFor(taal);
        for (const Geval& g : gevallen) {
            const std::string t = g.tekst(s);
            // The whole set is compared: a missing value fails, and so does an extra one such as
            // an outdated number left in one translation.
            EXPECT_EQ(Punten(t), g.punten) << taal << " " << g.wat << ": " << t;
        }
    }
}

TEST(AccidenteelTooltip, PointValuesAreReadAsTheTextWritesThem)
{
    EXPECT_EQ(Punten("Snel (+1) = boven. Langzaam (−1) = onder."), (std::set<std::string>{"+1", "-1"}));
    // 8 has no sign before it, so only −5 is taken, and its minus sign comes out as a hyphen.
    EXPECT_EQ(Punten("≤8°30′ van de Zon (−5)."), (std::set<std::string>{"-5"}));
    // The dash in a range is neither a plus nor one of the two minus signs, so 17 is not read as a
    // value.
    EXPECT_EQ(Punten("8°30′–17° van de Zon, Lilly CA p.113, H1/4/7/10"), (std::set<std::string>{}));
}

} // namespace
} // namespace vdv
