/*
 * Checks how FormatteerTekst fills numbered items in a pattern, and how Cultuur finds and switches
 * cultures. An item's format goes to the formatter for its argument type, after which the result
 * is padded to the item's width. Most calls pass a culture explicitly; the last test changes the
 * current culture that the shorter overloads read, and restores it afterwards.
 */
#include "core/base/Enum.h"
#include "core/base/Fouten.h"
#include "core/format/Formatteer.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace vdv {

// Each X entry pairs a name with its number; the tests below rely on Groen being 2 and on 9 having
// no name.
#define VDV_TESTKLEUR_LEDEN(X) X(Rood, 1) X(Groen, 2)
VDV_ENUM(TestKleur, VDV_TESTKLEUR_LEDEN)

namespace {

TEST(FormatteerTekst, ItemsWithFormatsAndWidths)
{
    const Cultuur& nl = Cultuur::Voor("nl-NL");
    const Cultuur& iv = Cultuur::Invariant();
    EXPECT_EQ(FormatteerTekst(nl, "{0} conjunct {1} - {2:F1}\xC2\xB0", "Zon", "Maan", 3.25),
              "Zon conjunct Maan - 3,2\xC2\xB0");
    EXPECT_EQ(FormatteerTekst(iv, "{0:F3}\xC2\xB0, {1:F3}\xC2\xB0", 52.3702, 4.8952), "52.370\xC2\xB0, 4.895\xC2\xB0");
    // Positive widths align right and negative ones left. Padding follows formatting: 2.25 becomes
    // "2.2", then gains two spaces.
    EXPECT_EQ(FormatteerTekst(iv, "[{0,5}] [{0,-5}] [{1,5:F1}]", 42, 2.25), "[   42] [42   ] [  2.2]");
    EXPECT_EQ(FormatteerTekst(iv, "{1}{0}{1}", "a", "b"), "bab");
    // Doubled braces are literal, so the triple ones read as a brace, the item and a brace.
    EXPECT_EQ(FormatteerTekst(iv, "{{0}} {{{0}}}", 7), "{0} {7}");
    // Arguments that no item uses are accepted.
    EXPECT_EQ(FormatteerTekst(iv, "{4:+#;-#;0}", 0, 0, 0, 0, -3), "-3");
    EXPECT_EQ(FormatteerTekst(iv, "{0:N0} B", std::int64_t{1048576}), "1,048,576 B");
    EXPECT_EQ(FormatteerTekst(iv, "{0:hh\\:mm}", TimeSpan(1, 30, 0)), "01:30");
    EXPECT_EQ(FormatteerTekst(nl, "{0:d MMMM yyyy}", DateTime(2024, 3, 5)), "5 maart 2024");
    EXPECT_EQ(FormatteerTekst(iv, "zonder argumenten"), "zonder argumenten");
}

TEST(FormatteerTekst, ArgumentKinds)
{
    const Cultuur& iv = Cultuur::Invariant();
    const std::string tekst = "x";
    const std::optional<double> leeg;
    const std::optional<int> vijf = 5;
    EXPECT_EQ(FormatteerTekst(iv, "{0} {1} {2} {3}", true, false, tekst, std::string_view("y")), "True False x y");
    // An empty optional prints nothing, whereas a filled one applies the format to its value.
    EXPECT_EQ(FormatteerTekst(iv, "[{0}] [{1:D2}]", leeg, vijf), "[] [05]");
    // A value without a name falls back to its number.
    EXPECT_EQ(FormatteerTekst(iv, "{0} {0:D} {1}", TestKleur::Groen, static_cast<TestKleur>(9)), "Groen 2 9");
    EXPECT_EQ(FormatteerTekst(iv, "{0}", 'c'), "c");
    EXPECT_EQ(FormatteerTekst(iv, "{0}", 0.1 + 0.2), "0.30000000000000004");
}

// Counting UTF-8 bytes would pad too little: é takes two bytes and the emoji four.
TEST(FormatteerTekst, WidthCountsUtf16Units)
{
    const Cultuur& iv = Cultuur::Invariant();
    EXPECT_EQ(FormatteerTekst(iv, "[{0,3}]", "\xC3\xA9"), "[  \xC3\xA9]");                // é: one unit
    EXPECT_EQ(FormatteerTekst(iv, "[{0,3}]", "\xF0\x9F\x98\x80"), "[ \xF0\x9F\x98\x80]"); // 😀: two units
}

TEST(FormatteerTekst, MalformedPatterns)
{
    const Cultuur& iv = Cultuur::Invariant();
    // One argument is passed, so only index 0 exists.
    EXPECT_THROW(FormatteerTekst(iv, "{1}", 1), FormaatFout);
    EXPECT_THROW(FormatteerTekst(iv, "{0", 1), FormaatFout);
    EXPECT_THROW(FormatteerTekst(iv, "a } b", 1), FormaatFout);
    EXPECT_THROW(FormatteerTekst(iv, "{a}", 1), FormaatFout);
    EXPECT_THROW(FormatteerTekst(iv, "{0,}", 1), FormaatFout);
    EXPECT_THROW(FormatteerTekst(iv, "{0:Q}", 1), FormaatFout); // the item's own format is checked too
}

TEST(Cultuur, LookupAndCurrentCulture)
{
    EXPECT_EQ(Cultuur::Voor("nl-NL").Naam(), "nl-NL");
    EXPECT_EQ(Cultuur::Voor("fr_fr").Naam(), "fr-FR");
    EXPECT_TRUE(Cultuur::Voor("").IsInvariant());
    EXPECT_THROW(Cultuur::Voor("tr-TR"), ArgumentFout);
    // Zoek reports an unknown culture with a null pointer where Voor throws.
    EXPECT_EQ(Cultuur::Zoek("xx"), nullptr);
    EXPECT_EQ(Cultuur::Voor("de-DE").TaalCode(), "de");

    const Cultuur& vorige = Cultuur::Huidig();
    Cultuur::ZetHuidig("de-DE");
    EXPECT_EQ(Cultuur::Huidig(), Cultuur::Voor("de-DE"));
    EXPECT_EQ(FormatteerGetal(1.5, "F1"), "1,5");
    EXPECT_EQ(FormatteerTekst("{0:F2}", 2.0), "2,00");
    // Without this, later tests in the same process would format with German separators.
    Cultuur::ZetHuidig(vorige);
}

} // namespace
} // namespace vdv
