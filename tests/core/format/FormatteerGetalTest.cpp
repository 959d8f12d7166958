/*
 * Pins the exact text FormatteerGetal returns for doubles and integers, under standard formats,
 * custom formats and several cultures. Two tests walk tables of cases and the others make single
 * calls; they share no mutable state, so their order does not matter. The central contrast is
 * rounding: standard formats round the exact binary value of a double and send ties to the even
 * digit, while custom formats work on 15 significant digits and round half away from zero. The
 * same number can therefore print differently by format kind, and the sign of a value that rounds
 * to zero differs too.
 */
#include "core/base/Fouten.h"
#include "core/format/Formatteer.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace vdv {
namespace {

// Expected texts follow the runtime's documented formatting rules with the culture data
// of CLDR 42: decimal comma in nl/de/fr, group "." in nl/de, U+202F in fr.
constexpr const char* Nnbsp = "\xE2\x80\xAF";

// One value and format with its expected text per culture. The fr column is a std::string because
// its grouped numbers are joined at run time with the separator; the other columns are plain
// literals.
struct CultuurRij {
    const char* formaat;
    double waarde;
    const char* invariant;
    const char* nl;
    const char* en;
    const char* de;
    std::string fr;
};

TEST(FormatteerGetal, StandardFormatsInTheFourCultures)
{
    // A std::string is needed here: "1" + f + "234" compiles, whereas adding two char pointers
    // does not.
    const std::string f = Nnbsp;
    // Some rows sit on a boundary. N1 of 999.96 rounds up to 1000.0, so the grouping has to follow
    // the rounding. G keeps 15 integer digits plain but writes 1e15 with an exponent, and at the
    // small end it switches between 0.0001 and 0.00001. G3 of 1234.5678 needs four integer digits,
    // more than its precision, so it becomes 1.23E+03. E pads the exponent to three digits, G to
    // two.
    const CultuurRij rijen[] = {
        {"F1", 12.34, "12.3", "12,3", "12.3", "12,3", "12,3"},
        {"F2", -0.5, "-0.50", "-0,50", "-0.50", "-0,50", "-0,50"},
        {"F0", 2.5, "2", "2", "2", "2", "2"}, // exact tie: to the even digit
        {"F0", 3.5, "4", "4", "4", "4", "4"},
        {"F3", 52.3702, "52.370", "52,370", "52.370", "52,370", "52,370"},
        {"F6", 4.895, "4.895000", "4,895000", "4.895000", "4,895000", "4,895000"},
        {"N0", 1234567.0, "1,234,567", "1.234.567", "1,234,567", "1.234.567", "1" + f + "234" + f + "567"},
        {"N2", -1234.5, "-1,234.50", "-1.234,50", "-1,234.50", "-1.234,50", "-1" + f + "234,50"},
        {"N1", 999.96, "1,000.0", "1.000,0", "1,000.0", "1.000,0", "1" + f + "000,0"},
        {"P0", 0.25, "25 %", "25%", "25%", "25 %", "25 %"},
        {"P1", -0.1234, "-12.3 %", "-12,3%", "-12.3%", "-12,3 %", "-12,3 %"},
        {"E2", 1234.5, "1.23E+003", "1,23E+003", "1.23E+003", "1,23E+003", "1,23E+003"},
        {"e3", -0.000123456, "-1.235e-004", "-1,235e-004", "-1.235e-004", "-1,235e-004", "-1,235e-004"},
        {"", 0.1, "0.1", "0,1", "0.1", "0,1", "0,1"},
        {"R", 1.0 / 3.0, "0.3333333333333333", "0,3333333333333333", "0.3333333333333333", "0,3333333333333333",
         "0,3333333333333333"},
        {"G", 1e15, "1E+15", "1E+15", "1E+15", "1E+15", "1E+15"},
        {"G", 123456789012345.0, "123456789012345", "123456789012345", "123456789012345", "123456789012345",
         "123456789012345"},
        {"G", 0.0001, "0.0001", "0,0001", "0.0001", "0,0001", "0,0001"},
        {"G", 0.00001, "1E-05", "1E-05", "1E-05", "1E-05", "1E-05"},
        {"G3", 1234.5678, "1.23E+03", "1,23E+03", "1.23E+03", "1,23E+03", "1,23E+03"},
        {"G", -60.0, "-60", "-60", "-60", "-60", "-60"},
    };
    const Cultuur& iv = Cultuur::Invariant();
    const Cultuur& nl = Cultuur::Voor("nl-NL");
    const Cultuur& en = Cultuur::Voor("en-GB");
    const Cultuur& de = Cultuur::Voor("de-DE");
    const Cultuur& fr = Cultuur::Voor("fr-FR");
    for (const auto& r : rijen) {
        // The streamed format and value identify the failing row, since every row reports from the
        // same five lines.
        EXPECT_EQ(FormatteerGetal(r.waarde, r.formaat, iv), r.invariant) << r.formaat << " " << r.waarde;
        EXPECT_EQ(FormatteerGetal(r.waarde, r.formaat, nl), r.nl) << r.formaat << " " << r.waarde;
        EXPECT_EQ(FormatteerGetal(r.waarde, r.formaat, en), r.en) << r.formaat << " " << r.waarde;
        EXPECT_EQ(FormatteerGetal(r.waarde, r.formaat, de), r.de) << r.formaat << " " << r.waarde;
        EXPECT_EQ(FormatteerGetal(r.waarde, r.formaat, fr), r.fr) << r.formaat << " " << r.waarde;
    }
}

TEST(FormatteerGetal, StandardFormatsRoundTheExactBinaryValue)
{
    const Cultuur& iv = Cultuur::Invariant();
    // 1.005 is 1.00499999999999989... in binary; 0.125 is exact, a tie, to even.
    EXPECT_EQ(FormatteerGetal(1.005, "F2", iv), "1.00");
    // The tie lies between 0.12 and 0.13 and the even last digit wins; rounding half up would give
    // 0.13.
    EXPECT_EQ(FormatteerGetal(0.125, "F2", iv), "0.12");
    // Here the even neighbour is the upper one, 0.38, so cutting off the digits would fail.
    EXPECT_EQ(FormatteerGetal(0.375, "F2", iv), "0.38");
    // 2^70 = 1180591620717411303424, written out exactly.
    EXPECT_EQ(FormatteerGetal(1180591620717411303424.0, "F0", iv), "1180591620717411303424");
    // The empty format gives the shortest digits that read back as the same double, 17 here, where
    // F0 above writes all 22.
    EXPECT_EQ(FormatteerGetal(1180591620717411303424.0, "", iv), "1.1805916207174113E+21");
    // One digit is enough to single out the smallest subnormal, although its value is nearer
    // 4.94E-324.
    EXPECT_EQ(FormatteerGetal(std::numeric_limits<double>::denorm_min(), "R", iv), "5E-324");
    EXPECT_EQ(FormatteerGetal(-0.0, "", iv), "-0");
    // Standard formats keep the minus even when every printed digit is zero; custom formats drop
    // it.
    EXPECT_EQ(FormatteerGetal(-0.001, "F2", iv), "-0.00");
}

TEST(FormatteerGetal, CustomFormats)
{
    const Cultuur& iv = Cultuur::Invariant();
    const Cultuur& nl = Cultuur::Voor("nl-NL");
    struct Geval {
        const char* formaat;
        double waarde;
        const char* verwacht;
        const Cultuur* cultuur;
    };
    // Sections split by ";" serve positive, negative and zero values. The negative section gets
    // the magnitude, so its minus is a literal: -5 under "+0;-0" prints "-5", not "--5". Without a
    // third section zero uses the first, hence "+0". Percent multiplies by 100 (0.256 becomes
    // 25.6, then 26) and per mille by 1000. Quotes and a backslash make the next characters
    // literal, and "#" prints nothing for a zero.
    const Geval gevallen[] = {
        {"0.00", 3.14159, "3.14", &iv},
        {"0.00", 3.14159, "3,14", &nl},
        {"0", 2.5, "3", &iv}, // custom formats round half away from zero
        {"0", -2.5, "-3", &iv},
        {"0.00", 1.005, "1.01", &iv}, // on 15 significant digits: 1.00500000000000
        {"0.#####", 0.1, "0.1", &iv},
        {"0.#####", 1.0 / 3.0, "0.33333", &iv},
        {"0.#####", 12.0, "12", &iv},
        {"#,##0.0", 1234567.89, "1,234,567.9", &iv},
        {"#,##0.0", 1234567.89, "1.234.567,9", &nl},
        {"00.0", 5.25, "05.3", &iv},
        {"+0;-0", 5.0, "+5", &iv},
        {"+0;-0", -5.0, "-5", &iv},
        {"+0;-0", 0.0, "+0", &iv},
        {"+#;-#;0", 3.0, "+3", &iv},
        {"+#;-#;0", -3.0, "-3", &iv},
        {"+#;-#;0", 0.0, "0", &iv},
        {"+#;-#;0", 0.4, "0", &iv}, // rounds to zero: the zero section
        {"+0.0\xC2\xB0;-0.0\xC2\xB0", 12.34, "+12.3\xC2\xB0", &iv},
        {"+0.0\xC2\xB0;-0.0\xC2\xB0", -12.36, "-12,4\xC2\xB0", &nl},
        {"+0.0000;-0.0000", -0.00012, "-0.0001", &iv},
        {"0%", 0.256, "26%", &iv},
        {"0.0\xE2\x80\xB0", 0.0123, "12.3\xE2\x80\xB0", &iv},
        {"#,##0,", 1234567.0, "1,235", &iv}, // a comma before the point scales by 1000
        {"0.00E+00", 1234.5, "1.23E+03", &iv},
        {"0.0e0", 0.000123, "1.2e-4", &iv},
        {"'Huis' 0", 7.0, "Huis 7", &iv},
        {"\\#0", 7.0, "#7", &iv},
        {"0 pt", 12.0, "12 pt", &iv},
        {"#", 0.0, "", &iv},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(FormatteerGetal(g.waarde, g.formaat, *g.cultuur), g.verwacht) << g.formaat << " " << g.waarde;
    }
}

TEST(FormatteerGetal, ValuesRoundingToZeroNeverShowAMinusInCustomFormats)
{
    const Cultuur& iv = Cultuur::Invariant();
    // With only a positive and a negative section, a negative value that rounds to zero
    // falls back to the first section; it must not become "-+0.0".
    EXPECT_EQ(FormatteerGetal(-0.01, "+0.0;-0.0", iv), "+0.0");
    // The same value under F2 gives "-0.00", so the two format kinds need separate sign handling.
    EXPECT_EQ(FormatteerGetal(-0.001, "0.00", iv), "0.00");
    EXPECT_EQ(FormatteerGetal(-0.0, "0.0", iv), "0.0");
}

TEST(FormatteerGetal, Integers)
{
    const Cultuur& iv = Cultuur::Invariant();
    const Cultuur& de = Cultuur::Voor("de-DE");
    EXPECT_EQ(FormatteerGetal(5, "D2", iv), "05");
    // The precision of D counts digits without the sign: three digits plus the minus.
    EXPECT_EQ(FormatteerGetal(-5, "D3", iv), "-005");
    // The precision is a minimum, so longer numbers are never cut.
    EXPECT_EQ(FormatteerGetal(123, "D2", iv), "123");
    EXPECT_EQ(FormatteerGetal(255, "X2", iv), "FF");
    EXPECT_EQ(FormatteerGetal(10, "x4", iv), "000a");
    // Negative numbers print as two's complement at the width of their own type, so the argument's
    // type must survive until the hex digits are made.
    EXPECT_EQ(FormatteerGetal(-1, "X", iv), "FFFFFFFF");                       // int: 32 bits
    EXPECT_EQ(FormatteerGetal(std::int64_t{-1}, "X", iv), "FFFFFFFFFFFFFFFF"); // 64 bits
    // An 8-bit argument counts as a number, not a character: 200 = 12 * 16 + 8, which is C8.
    EXPECT_EQ(FormatteerGetal(static_cast<std::uint8_t>(200), "X2", iv), "C8");
    EXPECT_EQ(FormatteerGetal(1234567, "N0", de), "1.234.567");
    EXPECT_EQ(FormatteerGetal(-42, "", de), "-42");
    // The magnitude of this value does not fit in a signed 64-bit integer, so simply negating it
    // would overflow.
    EXPECT_EQ(FormatteerGetal(INT64_MIN, "", iv), "-9223372036854775808");
    EXPECT_EQ(FormatteerGetal(UINT64_MAX, "", iv), "18446744073709551615");
    EXPECT_EQ(FormatteerGetal(7, "F1", de), "7,0");
    // 1.25 goes up to 1.3, unlike the tie 0.125 in a double, which F2 rounds to 0.12.
    EXPECT_EQ(FormatteerGetal(125, "E1", iv), "1.3E+002"); // integer digits round half up
    EXPECT_EQ(FormatteerGetal(1, "P0", iv), "100 %");
    EXPECT_EQ(FormatteerGetal(3, "+#;-#;0", iv), "+3");
    EXPECT_EQ(FormatteerGetal(0, "+#;-#;0", iv), "0");
    // A comma directly before the point divides by 1000, so 1500 becomes 1.5.
    EXPECT_EQ(FormatteerGetal(1500, "0,.0", iv), "1.5");
    EXPECT_EQ(FormatteerGetal(31, "0", iv), "31");
}

TEST(FormatteerGetal, SpecialValuesAndBadFormats)
{
    const Cultuur& iv = Cultuur::Invariant();
    const Cultuur& fr = Cultuur::Voor("fr-FR");
    EXPECT_EQ(FormatteerGetal(std::numeric_limits<double>::quiet_NaN(), "F2", iv), "NaN");
    EXPECT_EQ(FormatteerGetal(std::numeric_limits<double>::infinity(), "", iv), "Infinity");
    // Infinity bypasses the custom format and takes the culture's own symbol, with the minus in
    // front.
    EXPECT_EQ(FormatteerGetal(-std::numeric_limits<double>::infinity(), "0.0", fr), "-\xE2\x88\x9E");
    // D and X accept integers only, and R below accepts only floating point, so the argument type
    // takes part in validating the format.
    EXPECT_THROW(FormatteerGetal(1.5, "D2", iv), FormaatFout);
    EXPECT_THROW(FormatteerGetal(1.5, "X2", iv), FormaatFout);
    EXPECT_THROW(FormatteerGetal(1.5, "Q", iv), FormaatFout);
    EXPECT_THROW(FormatteerGetal(1, "R", iv), FormaatFout);
    // The currency format raises a different error type than the unknown letter Q, so callers can
    // tell the two apart.
    EXPECT_THROW(FormatteerGetal(1.5, "C", iv), NietOndersteundFout);
}

} // namespace
} // namespace vdv
