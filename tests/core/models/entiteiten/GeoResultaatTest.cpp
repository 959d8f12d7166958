// Display texts of a place from the places database.
#include "core/models/entiteiten/GeoResultaat.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace vdv {
namespace {

struct RegioGeval {
    std::string Name;
    std::optional<std::string> DisplayCity;
    std::optional<std::string> Admin2;
    std::string Verwacht;
};

TEST(GeoResultaat, RegionIsShownOnlyWhenItAddsSomething)
{
    const RegioGeval gevallen[] = {
        {"Den Haag", std::nullopt, "Zuid-Holland", "Den Haag, Zuid-Holland"},
        {"Den Haag", std::nullopt, "Den Haag", "Den Haag"},
        {"Den Haag", std::nullopt, "DEN HAAG", "Den Haag"},             // ignoring case
        {"Den Haag", std::nullopt, "0518", "Den Haag"},                 // digits only: no letter
        {"Yangon", std::nullopt, "MMR013D004", "Yangon"},               // a region code, not a name
        {"London", std::nullopt, "GLA", "London"},                      // Greater London's code
        {"Paris", std::nullopt, "TX", "Paris"},                         // a state's
        {"Zhōngshān", std::nullopt, "中山市", "Zhōngshān, 中山市"},     // a name in a script without case
        {"Hô Chi Minh", std::nullopt, "Quận 1", "Hô Chi Minh, Quận 1"}, // a name with a number
        {"Den Haag", std::nullopt, "   ", "Den Haag"},
        {"Den Haag", std::nullopt, "", "Den Haag"},
        {"Den Haag", std::nullopt, std::nullopt, "Den Haag"},
        {"Köln", "Keulen", "keulen", "Keulen - Köln"}, // repeats the display name
        {"Köln", "Keulen", "KÖLN", "Keulen - Köln"},   // repeats the name, non-ASCII casing
        {"Köln", "Keulen", "Regierungsbezirk Köln", "Keulen - Köln, Regierungsbezirk Köln"},
        {"Αθήνα", std::nullopt, "Αττική", "Αθήνα, Αττική"}, // letters of any script count
    };
    for (const auto& g : gevallen) {
        const GeoResultaat plaats{.Name = g.Name, .DisplayCity = g.DisplayCity, .Admin2 = g.Admin2};
        EXPECT_EQ(plaats.PlaatsMetRegio(), g.Verwacht) << g.Admin2.value_or("<geen>");
    }
}

TEST(GeoResultaat, StoredNamePrefersTheDisplayName)
{
    const GeoResultaat zonder{.Name = "Köln"};
    EXPECT_EQ(zonder.ZoekDisplay(), "Köln");
    EXPECT_EQ(zonder.PlaatsnaamVoorOpslag(), "Köln");

    const GeoResultaat met{.Name = "Köln", .DisplayCity = "Keulen"};
    EXPECT_EQ(met.ZoekDisplay(), "Keulen - Köln");
    EXPECT_EQ(met.PlaatsnaamVoorOpslag(), "Keulen");

    const GeoResultaat leegDisplay{.Name = "Köln", .DisplayCity = ""};
    EXPECT_EQ(leegDisplay.PlaatsnaamVoorOpslag(), "") << "an empty display name is still a display name";
}

TEST(GeoResultaat, HeeftLetter)
{
    EXPECT_TRUE(GeoResultaat::HeeftLetter("12a"));
    EXPECT_TRUE(GeoResultaat::HeeftLetter("東京"));
    EXPECT_FALSE(GeoResultaat::HeeftLetter("1234 - 56"));
    EXPECT_FALSE(GeoResultaat::HeeftLetter(""));
}

} // namespace
} // namespace vdv
