// The texts a search is made of: the ASCII folding of the search text, the full-text text
// and its quoted MATCH expression.
#include "infrastructure/places/PlacesDatabase.h"

#include <gtest/gtest.h>
#include <string>

namespace vdv {
namespace {

struct Vouwgeval {
    const char* Invoer;
    const char* Verwacht;
};

// Expected spellings from the folding table (each character looked up by its code point).
TEST(PlaatsTekst, NaarAsciiVolgtDeVouwtabel)
{
    const Vouwgeval gevallen[] = {
        {"Amsterdam 1017", "Amsterdam 1017"},            // ASCII stays, digits included
        {"Zürich", "Zurich"},                            // U+00FC
        {"Œuvre", "OEuvre"},                             // U+0152
        {"œil", "oeil"},                                 // U+0153
        {"Straße", "Strasse"},                           // U+00DF
        {"Æbeltoft", "AEbeltoft"},                       // U+00C6
        {"Þingvellir", "Thingvellir"},                   // U+00DE
        {"þorp", "thorp"},                               // U+00FE
        {"Ĳsselmonde", "IJsselmonde"},                   // U+0132
        {"ĳs", "ijs"},                                   // U+0133
        {"Łódź", "Lodz"},                                // U+0141, U+00F3, U+017A
        {"Ørsted Ålborg", "Orsted Alborg"},              // U+00D8, U+00C5
        {"Ðakovo đ", "Dakovo d"},                        // U+00D0, U+0111
        {"İstanbul ı", "Istanbul i"},                    // U+0130, U+0131
        {"Ștefan ș Țara ț", "Stefan s Tara t"},          // U+0218, U+0219, U+021A, U+021B
        {"ſ ĸ ŉ", "s k n"},                              // U+017F, U+0138, U+0149
        {"Ǎǎ Ǐǐ Ǒǒ Ǔǔ", "Aa Ii Oo Uu"},                  // U+01CD .. U+01D4
        {"Ŵŵ Ŷŷ Ÿÿ", "Ww Yy Yy"},                        // U+0174 .. U+0178, U+00FF
        {"’s-Hertogenbosch", "'s-Hertogenbosch"},        // U+2019
        {"ʼ‘‚‛′", "'''''"},                              // U+02BC, U+2018, U+201A, U+201B, U+2032
        {"a‐b–c—d―e−f", "a-b-c-d-e-f"},                  // U+2010, U+2013, U+2014, U+2015, U+2212
        {"“x” „y‟ ″", "\"x\" \"y\" \""},                 // U+201C .. U+201F, U+2033
        {"Den\u00A0Haag\u2007a\u202Fb", "Den Haag a b"}, // the three no-break spaces
        {"2×3÷4", "234"},                                // U+00D7 and U+00F7 are not in the table
        {"Москва", ""},                                  // Cyrillic is dropped
        {"東京 Tokyo", " Tokyo"},                        // so is Chinese, the space stays
        {"Ko\u0308ln", "Koln"},                          // a decomposed umlaut: the mark is dropped
        {"Ĝĝ Ħħ Ĵĵ Ķķ Ŕŕ", "Gg Hh Jj Kk Rr"},
        {"", ""},
    };
    for (const auto& g : gevallen) EXPECT_EQ(PlacesDatabase::NaarAscii(g.Invoer), g.Verwacht) << g.Invoer;
}

TEST(PlaatsTekst, NaarAsciiVolledigWeigertWatDeVouwingLaatVallen)
{
    EXPECT_EQ(PlacesDatabase::NaarAsciiVolledig("Köln"), "Koln");
    EXPECT_EQ(PlacesDatabase::NaarAsciiVolledig("’s-Gravenhage"), "'s-Gravenhage");
    EXPECT_EQ(PlacesDatabase::NaarAsciiVolledig("Кёльн"), std::nullopt);
    EXPECT_EQ(PlacesDatabase::NaarAsciiVolledig("Köln 科隆"), std::nullopt);
    EXPECT_EQ(PlacesDatabase::NaarAsciiVolledig("2×3"), std::nullopt);
}

TEST(PlaatsTekst, FtsTekstHoudtLettersCijfersSpatiesEnApostrofs)
{
    EXPECT_EQ(PlacesDatabase::MaakFtsTekst("'s-Hertogenbosch"), "'s Hertogenbosch");
    EXPECT_EQ(PlacesDatabase::MaakFtsTekst("  Frankfurt (Oder), DE  "), "Frankfurt  Oder   DE");
    EXPECT_EQ(PlacesDatabase::MaakFtsTekst("a*b\"c\tNEAR(d)"), "a b c NEAR d");
    EXPECT_EQ(PlacesDatabase::MaakFtsTekst("--..--"), "");
    // Only the first 256 characters count: a word cut there is cut.
    const std::string lang = std::string(250, 'x') + " abcdefgh";
    EXPECT_EQ(PlacesDatabase::MaakFtsTekst(lang), std::string(250, 'x') + " abcde");
}

TEST(PlaatsTekst, ElkWoordWordtAlsFts5TekenreeksGeciteerd)
{
    EXPECT_EQ(PlacesDatabase::FtsZoekvraag("'s Hertogenbosch"), "\"'s\" \"Hertogenbosch\"");
    EXPECT_EQ(PlacesDatabase::FtsZoekvraag("Amsterdam OR Rotterdam"), "\"Amsterdam\" \"OR\" \"Rotterdam\"");
    EXPECT_EQ(PlacesDatabase::FtsZoekvraag("NOT  NEAR AND"), "\"NOT\" \"NEAR\" \"AND\"");
    // A word of apostrophes alone holds nothing to search for.
    EXPECT_EQ(PlacesDatabase::FtsZoekvraag("' Kaapstad ''"), "\"Kaapstad\"");
    EXPECT_EQ(PlacesDatabase::FtsZoekvraag("'''"), "");
}

} // namespace
} // namespace vdv
