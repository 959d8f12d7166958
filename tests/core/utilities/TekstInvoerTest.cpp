// Typed numbers with a decimal comma or point, one-line text clean-up and removal of
// invisible control characters.
#include "core/utilities/GetalInvoer.h"
#include "core/utilities/TekstOpmaak.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace vdv {
namespace {

TEST(GetalInvoer, ReadsCommaOrPoint)
{
    struct Case {
        const char* tekst;
        bool gelukt;
        double waarde;
    };
    const Case cases[] = {
        {"52,37", true, 52.37},
        {"52.37", true, 52.37},
        {"  -4,9 ", true, -4.9},
        {"\t+4.5\n", true, 4.5},
        {"1e3", true, 1000.0},
        {"2,5E-2", true, 0.025},
        {"0", true, 0.0},
        {"1.234,5", false, 0.0}, // becomes 1.234.5
        {"1,234.5", false, 0.0},
        {"1 000", false, 0.0},
        {"", false, 0.0},
        {"   ", false, 0.0},
        {"abc", false, 0.0},
        {"5,", true, 5.0},
        {",5", true, 0.5},
        {"--5", false, 0.0},
        // Not finite: the culture's NaN and infinity symbols, and a value beyond the range.
        {"NaN", false, 0.0},
        {"nan", false, 0.0},
        {"Infinity", false, 0.0},
        {"-Infinity", false, 0.0},
        {"1e999", false, 0.0},
        {"-1e400", false, 0.0},
    };
    for (const auto& c : cases) {
        double waarde = 99.0;
        EXPECT_EQ(GetalInvoer::ProbeerParse(c.tekst, waarde), c.gelukt) << c.tekst;
        EXPECT_DOUBLE_EQ(waarde, c.waarde) << c.tekst;
    }
}

TEST(TekstOpmaak, CleanLine)
{
    struct Case {
        std::string tekst;
        std::size_t maximum;
        std::string verwacht;
    };
    const Case cases[] = {
        {"  Naam\t\nStraat ", 100, "Naam Straat"},
        {"  Naam\t\nStraat ", 4, "Naam"},
        {"  Naam\t\nStraat ", 5, "Naam "}, // a blank at the cut stays
        {"  Naam\t\nStraat ", 0, ""},
        {"\xE2\x80\x8B  ", 100, ""}, // zero-width space (Cf) and blanks
        {"", 100, ""},
        {" \r\n\t", 100, ""},
        {"a \xE2\x80\x8B b", 100, "a b"}, // a dropped format character does not end the run
        {"a\xE2\x80\x8B"
         "b",
         100, "ab"},
        {"a\x07"
         "b",
         100, "ab"}, // bell (Cc)
        {"a\xC2\xA0\xE2\x80\x83"
         "b",
         100, "a b"}, // no-break space and em space are white space
        {"a\xE2\x80\xA8"
         "b",
         100, "a b"},                          // line separator
        {"\xC3\xA9t\xC3\xA9", 2, "\xC3\xA9t"}, // lengths in UTF-16 units, not bytes
        {"Caf\xC3\xA9 ", 100, "Caf\xC3\xA9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TekstOpmaak::SchoonRegel(c.tekst, c.maximum), c.verwacht) << c.tekst << " / " << c.maximum;
}

TEST(TekstOpmaak, RemovesControlAndFormatCharacters)
{
    EXPECT_EQ(TekstOpmaak::VerwijderStuurtekens("a\tb\nc"), "a\tb\nc");
    EXPECT_EQ(TekstOpmaak::VerwijderStuurtekens("a\x07"
                                                "b"),
              "ab"); // bell
    EXPECT_EQ(TekstOpmaak::VerwijderStuurtekens("regel 1\r\nregel 2"), "regel 1\nregel 2");
    EXPECT_EQ(TekstOpmaak::VerwijderStuurtekens("a\xE2\x80\x8D"
                                                "b"),
              "ab"); // zero-width joiner
    EXPECT_EQ(TekstOpmaak::VerwijderStuurtekens("\xEF\xBB\xBF"
                                                "tekst"),
              "tekst"); // byte-order mark (Cf)
    EXPECT_EQ(TekstOpmaak::VerwijderStuurtekens("a\xC2\x85"
                                                "b"),
              "ab"); // NEL is a control character
    EXPECT_EQ(TekstOpmaak::VerwijderStuurtekens("**vet** \xC3\xA9"), "**vet** \xC3\xA9");
    EXPECT_EQ(TekstOpmaak::VerwijderStuurtekens(""), "");
}

} // namespace
} // namespace vdv
