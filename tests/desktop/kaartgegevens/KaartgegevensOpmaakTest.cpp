// The chart data screen's column texts, against hand calculations written beside each case.
#include "desktop/kaartgegevens/KaartgegevensOpmaak.h"

#include "desktop/support/Taal.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

using O = KaartgegevensOpmaak;

TEST(KaartgegevensOpmaakTest, SiderealTimeReadsAsHoursMinutesAndSeconds)
{
    // Amsterdam, 4.9° east, at J2000.0: 285.36061837° / 15 = 19.0240412 h = 19h01m26.55s,
    // rounded to the whole second.
    EXPECT_EQ(O::FormatUren(19.0240412247), "19:01:27");
}

TEST(KaartgegevensOpmaakTest, TextsRoundFirstThenSplitAndCarry)
{
    struct Lengte {
        double Graden;
        const char* Tekst;
        const char* Teken;
    };
    const Lengte lengtes[] = {
        {15.5, "15\u00B030'00\"", "\u2648"},
        // 29°59'59.6" Virgo rounds to 0° Libra: the sign follows the rounded longitude.
        {150.0 + 29.0 + 59.0 / 60 + 59.6 / 3600, "00\u00B000'00\"", "\u264E"},
        // 29°59'59.4" stays in Virgo.
        {150.0 + 29.0 + 59.0 / 60 + 59.4 / 3600, "29\u00B059'59\"", "\u264D"},
        {0.0, "00\u00B000'00\"", "\u2648"},
        {359.99999, "00\u00B000'00\"", "\u2648"}, // 359°59'59.96" carries into Aries
    };
    for (const Lengte& l : lengtes) {
        SCOPED_TRACE(l.Graden);
        EXPECT_EQ(O::FormatLengte(l.Graden), l.Tekst);
        EXPECT_EQ(O::TekenSymbool(l.Graden), l.Teken);
    }

    struct Hoek {
        double Graden;
        const char* Tekst;
    };
    const Hoek declinaties[] = {
        {0.0, " 00\u00B000'"},         {-5.5, "-05\u00B030'"}, {23.4393, " 23\u00B026'"}, // 0.4393 × 60 = 26.36'
        {23.99999, " 24\u00B000'"},    // 23°59.9994' rounds up into the degree
        {-0.004, " 00\u00B000'"},      // -0.24' rounds to nothing, and nothing has no sign
        {-23.5291585, "-23\u00B032'"}, // 0.5291585 × 60 = 31.75'
    };
    for (const Hoek& h : declinaties) EXPECT_EQ(O::FormatDecl(h.Graden), h.Tekst) << h.Graden;

    const Hoek uren[] = {
        {5.5, "05:30:00"},
        {12.345, "12:20:42"},   // 0.345 h = 20.7 min = 20 min 42 s
        {23.99999, "00:00:00"}, // 23:59:59.964 rounds into the next day
        {0.0, "00:00:00"},
    };
    for (const Hoek& h : uren) EXPECT_EQ(O::FormatUren(h.Graden), h.Tekst) << h.Graden;
}

TEST(KaartgegevensOpmaakTest, CuspRulersDifferOnlyForScorpioAquariusAndPisces)
{
    test::Taal taal("en");
    struct Geval {
        double Lengte;
        const char* Klassiek;
        const char* Modern;
    };
    const Geval gevallen[] = {
        {5.0, "Mars", "Mars"},       {45.0, "Venus", "Venus"},      {215.0, "Mars", "Pluto"},
        {305.0, "Saturn", "Uranus"}, {335.0, "Jupiter", "Neptune"}, {125.0, "Sun", "Sun"},
    };
    for (const Geval& g : gevallen) {
        const auto [klassiek, modern] = O::HuisHeersers(g.Lengte);
        EXPECT_EQ(klassiek, g.Klassiek) << g.Lengte;
        EXPECT_EQ(modern, g.Modern) << g.Lengte;
    }
}

} // namespace
} // namespace vdv
