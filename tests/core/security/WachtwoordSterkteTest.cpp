// Acceptance rule and strength score of a new master password.
#include "core/security/MasterWachtwoordHelper.h"

#include <gtest/gtest.h>
#include <string>

namespace vdv {
namespace {

using H = MasterWachtwoordHelper;

TEST(WachtwoordSterkte, AcceptanceRule)
{
    struct Case {
        std::string wachtwoord;
        bool aanvaard;
    };
    const Case cases[] = {
        {"", false},
        {"abc", false},
        {"Abcdefgh1", false},  // 9 characters, all classes: still too short
        {"abcdefghij", false}, // 10 lowercase letters
        {"Abcdefghij", false}, // no non-letter
        {"abcdefghi1", false}, // no uppercase
        {"ABCDEFGHI1", false}, // no lowercase
        {"Abcdefghi1", true},  // 1 uppercase, 8 lowercase, 1 digit
        {"Abcdefghi ", true},  // a blank is not a letter
        {"Abcdefghij!", true}, // 11 characters
        {"abcdefghijk", false},
        {"abcdefghijkl", true}, // 12 characters, whatever they are
        {"            ", true},
        // Titlecase letters (U+01C5) count neither as upper nor as lower case.
        {"\xC7\x85"
         "bcdefghi1",
         false},
        // "É" and "é" are letters of their cases outside ASCII.
        {"\xC3\x89"
         "bcdefghi1",
         true},
        // Lengths are UTF-16 units: U+1D400 (a letter outside the basic plane) counts twice.
        {"Abcdefg1\xF0\x9D\x90\x80", true}, // 9 characters, 10 units
    };
    for (const auto& c : cases) EXPECT_EQ(H::BepaalSterkte(c.wachtwoord), c.aanvaard) << c.wachtwoord;
}

TEST(WachtwoordSterkte, ScoreOfTheStrengthBar)
{
    struct Case {
        std::string wachtwoord;
        int score;
    };
    const Case cases[] = {
        {"", 0},
        {"abc", 0},
        {"abcdefg", 0},      // 7 characters: not above 7
        {"abcdefgh", 1},     // eight lowercase letters
        {"Abcdefgh", 2},     // one uppercase and seven lowercase
        {"Abcdefgh1", 3},    // the same with a digit
        {"Abcdefghijk1", 4}, // twelve characters, both cases and a digit
        {"abcdefghijkl", 2}, // long, one case
        {"12345678", 2},     // length and a non-letter
        {"ABC1", 1},         // no lowercase: no point for the cases
        {"\xC7\x85"
         "a1",
         1}, // titlecase is not uppercase
    };
    for (const auto& c : cases) EXPECT_EQ(H::TelTekenklassen(c.wachtwoord), c.score) << c.wachtwoord;
}

} // namespace
} // namespace vdv
