// The AI prompt text against a chart worked by hand: equal houses from an Ascendant at
// 10° Leo (cusp n at 130° + 30°(n − 1)), so every house below is a subtraction; the sect from
// the Sun below the horizon (the Sun 115.5° past the Ascendant); the traditional ruler of Leo
// (the Sun); elements and modalities counted sign by sign; and positions read at whole
// minutes, rounded (299.9999° is 0°00' Aquarius, an orb of 1.9999° is 2°00').
#include "desktop/analyse/AiDuidingPrompt.h"

#include "core/base/Enum.h"
#include "desktop/support/Taal.h"
#include "localization/LocalizationService.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <sstream>

namespace vdv {
namespace {

using A = AstroPoint;
using T = AspectType;

// Splits at each '\n'. Blank lines in the middle stay as empty strings, which the tests use to
// find where a section ends; a line end at the very end of the text adds no extra line.
std::vector<std::string> Regels(const std::string& tekst)
{
    std::vector<std::string> uit;
    std::istringstream in(tekst);
    for (std::string r; std::getline(in, r);) uit.push_back(r);
    return uit;
}

// Compares whole lines, not parts of them: "Sun 5°30' Sagittarius" is not found in "Sun 5°30'
// Sagittarius in house 4". The tests use that to show that nothing follows the expected text.
bool Bevat(const std::vector<std::string>& regels, const std::string& regel)
{
    return std::find(regels.begin(), regels.end(), regel) != regels.end();
}

// Holds the chart that the tests turn into a prompt. Googletest makes a new fixture object for
// each test, so a test may overwrite or clear parts of the chart without touching the next one;
// what it leaves alone, such as the cusps, keeps the values set in the constructor.
class AiDuidingPromptTest : public ::testing::Test {
protected:
    AiDuidingPromptTest()
    {
        // Chiron first: the prompt lists it after the planets.
        k.Posities = {
            {A::Chiron, 5.0, 0, 1, 0.05},        {A::Zon, 245.5, 0, 1, 1.0},
            {A::Maan, 10.25, 0, 1, 13.0},        {A::Mercurius, 153.0 + 7.0 / 60, 0, 1, -0.5},
            {A::Venus, 250.0, 0, 1, 1.2},        {A::Mars, 255.0, 0, 1, 0.7},
            {A::Jupiter, 95.0, 0, 1, -0.0001}, // stationary: no mark
            {A::Saturnus, 15.0, 0, 1, 0.1},      {A::Uranus, 20.0, 0, 1, 0.05},
            {A::Neptunus, 299.9999, 0, 1, 0.02}, {A::Pluto, 215.0, 0, 1, 0.01},
            {A::Midhemel, 40.0, 0, 1, 0},        {A::Ascendant, 130.0, 0, 1, 0},
        };
        // House 7 is stored first, so a reader that took the place in the list for the house
        // number would give wrong houses. The fmod brings cusps past 360° back into the circle:
        // house 9 is 130 + 240 = 370, which becomes 10° Aries.
        for (int n : {7, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12})
            k.Huizen.push_back({n, std::fmod(130.0 + 30.0 * (n - 1), 360.0)});
        // The types are not in order of angle here: the trine stands first in this list and last
        // in the prompt. The final field chooses between applying and separating, whatever the
        // sign of the orb before it; an orb is in decimal degrees, so 4.75 is written as 4°45'.
        k.Aspecten = {
            {T::Trigon, A::Zon, A::Maan, 120, 4.75, true},
            {T::Quincunx, A::Zon, A::Saturnus, 150, 0.5, true},
            {T::Conjunctie, A::Venus, A::Mars, 0, 5.0, false},
            {T::Kwadrant, A::Maan, A::Jupiter, 90, -5.25, false},
            {T::Sextiel, A::Mercurius, A::Jupiter, 60, 1.9999, true},
        };
        k.HuisSysteem = HouseSystem::Equal;
        k.Type = ChartType::Geboortekaart;
    }

    // Asks for the strings on each call instead of keeping them, so a prompt built after a change
    // of language comes out in the new one. Called without an argument it gives the bare prompt
    // that several tests compare with.
    std::string Prompt(const AiDuidingOpties& o = {}) const
    {
        return AiDuidingPrompt::Bouw(k, o, LocalizationService::Instance().Strings());
    }

    // As a member it is in place before the body of a test runs, so the tests can expect English
    // text unless they set another language themselves.
    test::Taal taal_{"en"};
    AiDuidingKaart k;
};

TEST_F(AiDuidingPromptTest, ZonderOptiesAlleenInleidingKaartgegevensEnPosities)
{
    // The whole text is compared, so an extra section, a blank line or a line end after Midheaven
    // would fail too. The Moon shows a house found across 0° Aries: 10.25 − 130 + 360 = 240.25,
    // which is eight full houses of 30° and so house 9. The negative speed of Mercury gives the ℞
    // mark. The two angles come last and carry no house, although the Midheaven is stored before
    // the Ascendant.
    const std::string verwacht = "You are an experienced astrologer. Please provide an extensive interpretation of the "
                                 "following chart.\n"
                                 "\n"
                                 "CHART DATA\n"
                                 "Chart type: Natal chart\n"
                                 "House system: Equal House\n"
                                 "Sect: Night chart\n"
                                 "\n"
                                 "PLANETARY POSITIONS\n"
                                 "Sun 5°30' Sagittarius in house 4\n"
                                 "Moon 10°15' Aries in house 9\n"
                                 "Mercury ℞ 3°07' Virgo in house 1\n"
                                 "Venus 10°00' Sagittarius in house 5\n"
                                 "Mars 15°00' Sagittarius in house 5\n"
                                 "Jupiter 5°00' Cancer in house 11\n"
                                 "Saturn 15°00' Aries in house 9\n"
                                 "Uranus 20°00' Aries in house 9\n"
                                 "Neptune 0°00' Aquarius in house 6\n"
                                 "Pluto 5°00' Scorpio in house 3\n"
                                 "Chiron 5°00' Aries in house 8\n"
                                 "Ascendant 10°00' Leo\n"
                                 "Midheaven 10°00' Taurus";
    EXPECT_EQ(Prompt(), verwacht);
}

TEST_F(AiDuidingPromptTest, StructuuroverzichtHuiscuspenEnMajeureAspecten)
{
    AiDuidingOpties o;
    o.MetStructuuroverzicht = true;
    o.MetHuiscuspen = true;
    o.MetMajeureAspecten = true;
    o.MetToepassing = true;
    const auto r = Regels(Prompt(o));

    // Gives the lines after a heading, up to the end of the prompt. When the heading is missing
    // the result is empty, because stepping one past the end would be undefined; the size check
    // that follows then stops the test before an index is used.
    const auto na = [&](const std::string& kop) {
        const auto it = std::find(r.begin(), r.end(), kop);
        EXPECT_NE(it, r.end()) << kop;
        return std::vector<std::string>(it == r.end() ? r.end() : it + 1, r.end());
    };
    const auto overzicht = na("STRUCTURAL OVERVIEW");
    ASSERT_GE(overzicht.size(), 7u);
    EXPECT_EQ(overzicht[0], "Ascendant ruler: Sun 5°30' Sagittarius in house 4");
    // Fire: Sun, Moon, Venus, Mars, Saturn, Uranus; Water: Jupiter, Pluto; Earth: Mercury;
    // Air: Neptune (0° Aquarius, not 29° Capricorn). Earth before Air at equal counts.
    EXPECT_EQ(overzicht[1], "Dominant elements: Fire 6, Water 2, Earth 1, Air 1");
    // Cardinal: Moon, Saturn, Uranus, Jupiter; Mutable: Sun, Venus, Mars, Mercury; Fixed:
    // Neptune, Pluto. Cardinal before Mutable at equal counts.
    EXPECT_EQ(overzicht[2], "Dominant modality: Cardinal 4, Mutable 4, Fixed 2");
    // Angular are houses 1, 4, 7 and 10; no planet of this chart stands in 7 or 10. The order
    // follows the house number, so Mercury in house 1 precedes the Sun, which leads the list of
    // positions.
    EXPECT_EQ(overzicht[3], "Angular planets: Mercury (House 1), Sun (House 4)");
    // Equal stellia: the sign that holds a planet first in the listed order (the Sun) first.
    EXPECT_EQ(overzicht[4], "Stellium in Sagittarius: Sun, Venus, Mars");
    EXPECT_EQ(overzicht[5], "Stellium in Aries: Moon, Saturn, Uranus");
    // The blank line directly after the second stellium shows that the section ends here and no
    // third one is reported.
    EXPECT_EQ(overzicht[6], "");

    const auto cuspen = na("House cusps:");
    // Twelve houses and the blank line after them; index n − 1 holds house n.
    ASSERT_GE(cuspen.size(), 13u);
    EXPECT_EQ(cuspen[0], "House 1: ♌ Leo 10°00'");
    EXPECT_EQ(cuspen[6], "House 7: ♒ Aquarius 10°00'");
    EXPECT_EQ(cuspen[8], "House 9: ♈ Aries 10°00'");
    EXPECT_EQ(cuspen[11], "House 12: ♋ Cancer 10°00'");
    EXPECT_EQ(cuspen[12], "");

    // By type (conjunction 0 … trine 120), the quincunx left out; the orb's size, rounded.
    EXPECT_EQ(na("Major aspects:"), (std::vector<std::string>{
                                        "Venus Conjunction Mars (orb: 5°00', separating)",
                                        "Mercury Sextile Jupiter (orb: 2°00', applying)",
                                        "Moon Square Jupiter (orb: 5°15', separating)",
                                        "Sun Trine Moon (orb: 4°45', applying)",
                                    }));
}

// A stellium's sign stands after a preposition: German takes the dative with its article,
// which differs from sign to sign ("im Schützen", "in den Zwillingen"); French writes "en".
TEST_F(AiDuidingPromptTest, StelliumNoemtHetTekenZoalsDeTaalHetNaEenVoorzetselSchrijft)
{
    struct Geval {
        const char* taal;
        std::vector<std::string> stellia;
    };
    // The Aries group moved to Gemini for the second German line.
    const Geval gevallen[] = {
        {"nl", {"Stellium in Boogschutter: Zon, Venus, Mars", "Stellium in Tweelingen: Maan, Saturnus, Uranus"}},
        {"de", {"Stellium im Schützen: Sonne, Venus, Mars", "Stellium in den Zwillingen: Mond, Saturn, Uranus"}},
        {"fr",
         {"Stellium en Sagittaire\u00A0: Soleil, Vénus, Mars", "Stellium en Gémeaux\u00A0: Lune, Saturne, Uranus"}},
    };
    // Moves 10.25°, 15° and 20° to 70.25°, 75° and 80°, all within Gemini (60° to 90°). The group
    // still has three planets, so the one in Sagittarius, which holds the Sun, stays first.
    for (A p : {A::Maan, A::Saturnus, A::Uranus})
        for (auto& pos : k.Posities)
            if (pos.Punt == p) pos.Longitude += 60.0;
    AiDuidingOpties o;
    o.MetStructuuroverzicht = true;
    for (const Geval& g : gevallen) {
        // Must come before the prompt is built, since the strings are fetched during that call.
        // One object for each turn of the loop keeps every case to its own language.
        test::Taal taal(g.taal);
        std::vector<std::string> stellia;
        // The filter works for all three languages because each of them opens the line with the
        // same word.
        for (const std::string& r : Regels(Prompt(o)))
            if (r.starts_with("Stellium")) stellia.push_back(r);
        EXPECT_EQ(stellia, g.stellia) << g.taal;
    }
}

TEST_F(AiDuidingPromptTest, FocusvraagWordtGetrimdEnLegeVraagVoegtNietsToe)
{
    // The prompt without a question is the yardstick: a question of only spaces and a tab must
    // give exactly this text, without even the label.
    const std::string zonder = Prompt();
    AiDuidingOpties o;
    o.Focusvraag = "   \t ";
    EXPECT_EQ(Prompt(o), zonder);

    // Spaces at both ends are dropped and the line end inside becomes a single space. Left in, it
    // would split the question over two lines of the prompt.
    o.Focusvraag = "  What about\nmy career?  ";
    const auto r = Regels(Prompt(o));
    ASSERT_GE(r.size(), 5u);
    EXPECT_EQ(r[1], "");
    EXPECT_EQ(r[2], "Specific question: What about my career?") << "one line, whatever was pasted";
    EXPECT_EQ(r[3], "");
    EXPECT_EQ(r[4], "CHART DATA");
}

TEST_F(AiDuidingPromptTest, ToepassingAlleenMetMajeureAspectenEnMineureAlleenGevenNiets)
{
    AiDuidingOpties o;
    o.MetToepassing = true;
    EXPECT_EQ(Prompt(o), Prompt()) << "applying without the aspects changes nothing";

    o.MetToepassing = false;
    o.MetMajeureAspecten = true;
    const std::string met = Prompt(o);
    // The bracket closes directly after the orb in the text searched for, so this also proves that
    // no word about applying follows while that option is off.
    EXPECT_NE(met.find("Sun Trine Moon (orb: 4°45')"), std::string::npos) << met;

    // At 150° and 30° both aspects are minor. The prompt must then equal the one built without any
    // options.
    k.Aspecten = {{T::Quincunx, A::Zon, A::Saturnus, 150, 0.5, true}, {T::SemiSextiel, A::Zon, A::Mars, 30, 1, true}};
    EXPECT_EQ(Prompt(o), Prompt()) << "only minor aspects: not even the heading";
}

TEST_F(AiDuidingPromptTest, SekteDagOpDeAscendantNachtTegenover)
{
    struct Geval {
        double zon;
        double asc;
        const char* sekte;
    };
    // What counts is the Sun's distance past the Ascendant, taken round the circle. In these cases
    // 0° is day, 20°, 90° and 180° are night, and 270° and 350° are day. The fifth case, for
    // example, is 10 − 350 + 360 = 20, so the Sun is below the horizon.
    const Geval gevallen[] = {
        {130.0, 130.0, "Sect: Day chart"},   // on the Ascendant: rising, day
        {310.0, 130.0, "Sect: Night chart"}, // on the Descendant: setting, night
        {40.0, 130.0, "Sect: Day chart"},    // at the Midheaven
        {220.0, 130.0, "Sect: Night chart"}, // at the Imum Coeli
        {10.0, 350.0, "Sect: Night chart"},  // just below the Ascendant across 0° Aries
        {340.0, 350.0, "Sect: Day chart"},   // just above it
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.zon << " " << g.asc);
        // The fixture's cusps stay as they were and do not decide the sect. With the Sun at 10°
        // they would put it in house 9, above the horizon, yet the case with the Ascendant at 350°
        // expects night.
        k.Posities = {{A::Zon, g.zon, 0, 1, 1}, {A::Ascendant, g.asc, 0, 1, 0}};
        EXPECT_TRUE(Bevat(Regels(Prompt()), g.sekte));
    }
    // The same Sun at 40° gave a day chart above, with the Ascendant at 130°. Without that point
    // there is nothing to measure from and the answer falls back to night.
    k.Posities = {{A::Zon, 40.0, 0, 1, 1}};
    EXPECT_TRUE(Bevat(Regels(Prompt()), "Sect: Night chart")) << "without an Ascendant";
}

TEST_F(AiDuidingPromptTest, HuisOverNulRam)
{
    // Three uneven houses: the first runs from 350° across 0° to 20°, the third from 50° to 350°.
    // A position of 5° is 15° past the first cusp, less than the 30° that house spans, so it is in
    // house 1. A cusp belongs to the house it starts, not to the one it ends, and an empty list
    // gives 0 for no house.
    const std::vector<HuisCusp> cuspen = {{1, 350.0}, {2, 20.0}, {3, 50.0}};
    EXPECT_EQ(AiDuidingPrompt::BepaalHuis(355.0, cuspen), 1);
    EXPECT_EQ(AiDuidingPrompt::BepaalHuis(5.0, cuspen), 1);
    EXPECT_EQ(AiDuidingPrompt::BepaalHuis(350.0, cuspen), 1) << "on the cusp: the house it opens";
    EXPECT_EQ(AiDuidingPrompt::BepaalHuis(20.0, cuspen), 2);
    EXPECT_EQ(AiDuidingPrompt::BepaalHuis(349.9, cuspen), 3) << "the last house runs to the first cusp";
    EXPECT_EQ(AiDuidingPrompt::BepaalHuis(10.0, {}), 0);
}

TEST_F(AiDuidingPromptTest, ZonderCuspenGeenHuizenEnGeenHoekplaneten)
{
    // Both options stay on, so the test shows that asking for cusps that are not there leaves out
    // their heading as well, while the rest of the structural overview is still written.
    k.Huizen.clear();
    AiDuidingOpties o;
    o.MetStructuuroverzicht = true;
    o.MetHuiscuspen = true;
    const auto r = Regels(Prompt(o));
    EXPECT_TRUE(Bevat(r, "Sun 5°30' Sagittarius"));
    EXPECT_TRUE(Bevat(r, "STRUCTURAL OVERVIEW"));
    EXPECT_FALSE(Bevat(r, "House cusps:"));
    for (const auto& regel : r) {
        EXPECT_EQ(regel.find("in house"), std::string::npos) << regel;
        EXPECT_EQ(regel.find("Angular planets"), std::string::npos) << regel;
    }
}

TEST_F(AiDuidingPromptTest, StelliaGroottesEnVolgorde)
{
    struct Geval {
        const char* naam;
        std::vector<PuntPositie> posities;
        std::vector<std::string> stellia;
    };
    // Signs follow from the longitude in steps of 30°: 275° to 295.5° all fall in Capricorn, 270°
    // to 300°. In the last case Chiron at 5° and the Ascendant at 6° also lie in Aries; if they
    // counted, Aries would have five and come before the four in Capricorn.
    const Geval gevallen[] = {
        {"two in a sign give none", {{A::Zon, 10, 0, 1, 1}, {A::Maan, 20, 0, 1, 1}, {A::Mars, 100, 0, 1, 1}}, {}},
        {"one sign of three",
         {{A::Zon, 10, 0, 1, 1}, {A::Maan, 20, 0, 1, 1}, {A::Mars, 25, 0, 1, 1}, {A::Venus, 100, 0, 1, 1}},
         {"Stellium in Aries: Sun, Moon, Mars"}},
        // Four in Capricorn come before three in Aries, though the Aries planets stand first;
        // the names in the planets' order; Chiron and the Ascendant do not count.
        {"four before three",
         {{A::Zon, 10, 0, 1, 1},
          {A::Maan, 20, 0, 1, 1},
          {A::Mars, 25, 0, 1, 1},
          {A::Pluto, 280, 0, 1, 1},
          {A::Saturnus, 290, 0, 1, 1},
          {A::Venus, 295.5, 0, 1, 1},
          {A::Jupiter, 275, 0, 1, 1},
          {A::Chiron, 5, 0, 1, 1},
          {A::Ascendant, 6, 0, 1, 1}},
         {"Stellium in Capricorn: Venus, Jupiter, Saturn, Pluto", "Stellium in Aries: Sun, Moon, Mars"}},
    };
    AiDuidingOpties o;
    o.MetStructuuroverzicht = true;
    // With the cusps gone, the cases rest on the longitudes alone.
    k.Huizen.clear();
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        k.Posities = g.posities;
        std::vector<std::string> stellia;
        for (const auto& r : Regels(Prompt(o)))
            if (r.starts_with("Stellium")) stellia.push_back(r);
        EXPECT_EQ(stellia, g.stellia);
    }
}

TEST_F(AiDuidingPromptTest, PuntZonderWaardeKomtNietInDePrompt)
{
    // A longitude that is not a number stands for a point without a value. Such a point is
    // dropped, and the points beside it keep their line and their house.
    k.Posities = {{A::Zon, 245.5, 0, 1, 1}, {A::Maan, std::nan(""), 0, 1, 13}};
    const auto r = Regels(Prompt());
    EXPECT_TRUE(Bevat(r, "Sun 5°30' Sagittarius in house 4"));
    // Position lines open with the name of the point, so looking at the start of each line is
    // enough to find a Moon.
    for (const auto& regel : r) EXPECT_FALSE(regel.starts_with("Moon")) << "never 0° Aries: " << regel;
}

TEST_F(AiDuidingPromptTest, TaalwisselGeeftElkLabelInDeNieuweTaal)
{
    AiDuidingOpties o;
    o.MetStructuuroverzicht = true;
    o.MetMajeureAspecten = true;
    o.MetToepassing = true;
    // Taken while English is still set. The chart and the options are the same for both prompts,
    // so only the language can make them differ.
    const std::string engels = Prompt(o);
    test::Taal duits("de");
    const std::string tekst = Prompt(o);
    const auto r = Regels(tekst);
    EXPECT_TRUE(Bevat(r, "HOROSKOPDATEN")) << tekst;
    EXPECT_TRUE(Bevat(r, "Sekte: Nachthoroskop"));
    // German puts the house number inside the phrase, so the whole phrase has to come from the
    // language and not just the word for house.
    EXPECT_TRUE(Bevat(r, "Sonne 5°30' Schütze im 4. Haus"));
    EXPECT_TRUE(Bevat(r, "Sonne Trigon Mond (Orbis: 4°45', applikativ)"));
    EXPECT_TRUE(Bevat(r, "Dominante Elemente: Feuer 6, Wasser 2, Erde 1, Luft 1"));
    for (const char* woord : {"house", "Sun ", "Sect", "applying", "Fire"})
        EXPECT_EQ(tekst.find(woord), std::string::npos) << woord;
    EXPECT_NE(engels, tekst);
}

// Needs neither a chart nor a language, so it runs without the fixture. The rank is what sorts
// points in the prompt: planets from 0, Chiron at 10 after Pluto at 9, and the Ascendant at 90
// behind all the other groups listed here. The last row belongs between 54 and 65.
TEST(AiDuidingPromptRang, VolgordeVanDePunten)
{
    const std::pair<A, int> gevallen[] = {
        {A::Zon, 0},
        {A::Pluto, 9},
        {A::Chiron, 10},
        {A::Vesta, 16},
        {A::Makemake, 21},
        {A::Knoop, 30},
        {A::ZuidknoopWaar, 33},
        {A::WitteMaan, 38},
        {A::Lilith, 39},
        {A::EastPoint, 42},
        {A::ParsFortunae, 43},
        {A::ParsVirtutis, 48},
        {A::LotVriendschap, 54},
        {A::Caduceuspunt, 65},
        {A::Ascendant, 90},
        {A::ImumCoeli, 93},
        {A::ParsSpiritusnacht, 55},
    };
    for (const auto& [punt, rang] : gevallen) EXPECT_EQ(AiDuidingPrompt::Rang(punt), rang) << AlsGetal(punt);
}

} // namespace
} // namespace vdv
