/*
 * Checks how angles are turned into text: a longitude as degrees, minutes and seconds within a
 * zodiac sign, and an arc without sign or zodiac. The text must be the same in every culture
 * tried, and a value that is not finite gives a dash. Sign abbreviations come from an optional
 * symbol provider first and from a built-in table otherwise. Providers and culture are shared by
 * the whole process, so the fixture puts them back after each test.
 */
#include "core/utilities/GraadNotatie.h"

#include "core/base/Fouten.h"
#include "core/format/Cultuur.h"

#include <gtest/gtest.h>
#include <limits>

namespace vdv {
namespace {

// Restores the providers and the culture, which are process-wide.
class GraadNotatieTest : public testing::Test {
protected:
    // GoogleTest runs this even when a check in the test body has failed, so a failure cannot leak
    // a provider or culture into later tests.
    void TearDown() override
    {
        GraadNotatie::TekenSymboolLeverancier = nullptr;
        GraadNotatie::TekenNaamLeverancier = nullptr;
        Cultuur::ZetHuidig(*vorige_);
    }

private:
    // Initialised when the fixture is constructed, before the test body can switch culture;
    // GoogleTest builds a new fixture for each test.
    const Cultuur* vorige_ = &Cultuur::Huidig();
};

TEST_F(GraadNotatieTest, GradenMinutenSecondenEnAfkortingInVierCulturen)
{
    struct Geval {
        double Lengte;
        const char* Tekst;
    };
    // 125.5 is 4 * 30 + 5.5, so 5°30' in the fifth sign. -0.5 becomes 359.5 and 725 becomes 5
    // before the split. For 200.015625 the fraction is 56.25", which rounds to 56.
    const Geval gevallen[] = {
        {0, "00\u00B0"
            "00'00\" Ram"},
        {125.5, "05\u00B0"
                "30'00\" Leeuw"},
        {-0.5, "29\u00B0"
               "30'00\" Vissen"},
        // 29.99999° = 29°59'59.964" rounds to 30° = 0° Taurus.
        {29.99999, "00\u00B0"
                   "00'00\" Stier"},
        {200.015625, "20\u00B0"
                     "00'56\" Weeg"},
        {75, "15\u00B0"
             "00'00\" Tweel"},
        {255, "15\u00B0"
              "00'00\" Boogsch"},
        {725, "05\u00B0"
              "00'00\" Ram"},
    };
    // These cultures differ in number formatting, yet one expected text serves them all.
    for (const char* naam : {"nl-NL", "en-GB", "de-DE", "fr-FR"}) {
        Cultuur::ZetHuidig(Cultuur::Voor(naam));
        for (const auto& g : gevallen) {
            SCOPED_TRACE(testing::Message() << naam << " " << g.Lengte);
            EXPECT_EQ(GraadNotatie::FormatteerGraadInTeken(g.Lengte), g.Tekst);
        }
    }
}

TEST_F(GraadNotatieTest, EenBoogIsAfgerondZonderTekenInVierCulturen)
{
    struct Geval {
        double Boog;
        const char* Tekst;
    };
    // The minus sign of -0.25 is dropped, and 150 stays 150 because an arc is not split into signs
    // of 30°.
    const Geval gevallen[] = {
        // 0.345° = 20.7' = 20'42".
        {12.345, "12\u00B0"
                 "20'42\""},
        {-0.25, "00\u00B0"
                "15'00\""},
        // 0.0166666° = 0'59.99976" -> 2°01'00".
        {2.0166666, "02\u00B0"
                    "01'00\""},
        {150.0, "150\u00B0"
                "00'00\""},
    };
    for (const char* naam : {"nl-NL", "en-GB", "de-DE", "fr-FR"}) {
        Cultuur::ZetHuidig(Cultuur::Voor(naam));
        for (const auto& g : gevallen) {
            SCOPED_TRACE(testing::Message() << naam << " " << g.Boog);
            EXPECT_EQ(GraadNotatie::FormatteerBoog(g.Boog), g.Tekst);
        }
    }
    EXPECT_EQ(GraadNotatie::FormatteerBoog(std::numeric_limits<double>::quiet_NaN()), "\u2014");
}

TEST_F(GraadNotatieTest, OngedefinieerdeLengteGeeftDePlaatshouder)
{
    EXPECT_EQ(GraadNotatie::FormatteerGraadInTeken(std::numeric_limits<double>::quiet_NaN()), "\u2014");
    EXPECT_EQ(GraadNotatie::FormatteerGraadInTeken(std::numeric_limits<double>::infinity()), "\u2014");
    EXPECT_EQ(GraadNotatie::FormatteerGraadInTeken(-std::numeric_limits<double>::infinity()), "\u2014");
}

TEST_F(GraadNotatieTest, SymboolLeverancierGaatVoorDeTabel)
{
    // Returning nullopt means "no text for this sign" and sends the lookup on to the table.
    GraadNotatie::TekenSymboolLeverancier = [](Zodiac t) -> std::optional<std::string> {
        if (t == Zodiac::Leeuw) return "\u264C";
        return std::nullopt;
    };
    EXPECT_EQ(GraadNotatie::FormatteerGraadInTeken(125.5), "05\u00B0"
                                                           "30'00\" \u264C");
    EXPECT_EQ(GraadNotatie::FormatteerGraadInTeken(0), "00\u00B0"
                                                       "00'00\" Ram"); // no text: the table
    // The name provider is not read here.
    GraadNotatie::TekenNaamLeverancier = [](Zodiac) -> std::optional<std::string> { return "Naam"; };
    // The symbol provider is still set and has nothing for Stier, so a lookup that did consult the
    // name provider would return "Naam" here.
    EXPECT_EQ(GraadNotatie::TekenAfkorting(Zodiac::Stier), "Stier");
}

TEST_F(GraadNotatieTest, TekenBuitenBereik)
{
    EXPECT_EQ(GraadNotatie::TekenAfkorting(Zodiac::Schorpioen), "Scorp");
    EXPECT_EQ(GraadNotatie::TekenAfkorting(Zodiac::Steenbok), "Steen");
    // The signs run from 0 to 11, so 12 and -1 are the nearest values outside.
    EXPECT_THROW(GraadNotatie::TekenAfkorting(static_cast<Zodiac>(12)), ArgumentBuitenBereikFout);
    EXPECT_THROW(GraadNotatie::TekenAfkorting(static_cast<Zodiac>(-1)), ArgumentBuitenBereikFout);
    GraadNotatie::TekenSymboolLeverancier = [](Zodiac) -> std::optional<std::string> { return "?"; };
    // The provider is asked before the range check, so its answer counts even for a value the
    // table would refuse.
    EXPECT_EQ(GraadNotatie::TekenAfkorting(static_cast<Zodiac>(12)), "?");
}

} // namespace
} // namespace vdv
