// The lines and headings of the transit summary. The catalogue's words are read from the
// current texts; what is checked here is how glyphs, names, words, dates and times are put
// together, with the CLDR month and weekday names of each culture.

#include "localization/transits/TransitSamenvattingOpmaak.h"

#include "core/format/Formatteer.h"
#include "core/models/technieken/HuisIngresGebeurtenisItem.h"
#include "core/models/technieken/IngresGebeurtenisItem.h"
#include "core/models/technieken/MaanFaseGebeurtenisItem.h"
#include "core/models/technieken/RetourGebeurtenisItem.h"
#include "core/models/technieken/StatieGebeurtenisItem.h"
#include "core/models/technieken/TransitNatalGebeurtenis.h"
#include "localization/LocalizationService.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

// Builds event items, headings and times by hand and compares the formatter's text with literals,
// joined with words read from the current catalogue. The formatter takes no language argument, so
// language is shared state in the LocalizationService singleton: a test must switch it before both
// the call and the expected text. Two of the tests end in English or French, and the fixture sets
// Dutch before and after each one so that no test inherits another's language.
class TransitSamenvattingOpmaakTest : public ::testing::Test {
protected:
    void SetUp() override { LocalizationService::Instance().SetLanguage("nl"); }
    void TearDown() override { LocalizationService::Instance().SetLanguage("nl"); }
    // Looks the texts up on each call, so an expectation written after SetLanguage reads the new
    // language's words.
    const IAppStrings& T() const { return LocalizationService::Instance().Strings(); }
    static std::string S(std::string_view s) { return std::string(s); }

    const DateTimeOffset moment{DateTime(2020, 12, 19, 14, 5, 0), TimeSpan::FromHours(1)};
};

// Each event kind goes through the same RijTekst by pointer, and none of the expected lines holds
// the time of the moment.
TEST_F(TransitSamenvattingOpmaakTest, EventLinesJoinGlyphsNamesAndWords)
{
    TransitGebeurtenis transit;
    transit.TransitPunt = AstroPoint::Mars;
    transit.RadixPunt = AstroPoint::Zon;
    transit.Aspect = AspectType::Kwadrant;
    const TransitNatalGebeurtenis t(moment, TransitCategorie::Persoonlijk, transit);
    EXPECT_EQ(TransitSamenvattingOpmaak::RijTekst(&t),
              "\u2642 Mars \u25A1 Vierkant " + S(T().SamenvattingGeboorte()) + " \u2609 Zon");
    // The Midheaven's "glyph" is its abbreviation: the point is named once, not "MC Midhemel".
    transit.RadixPunt = AstroPoint::Midhemel;
    const TransitNatalGebeurtenis mc(moment, TransitCategorie::Persoonlijk, transit);
    EXPECT_EQ(TransitSamenvattingOpmaak::RijTekst(&mc),
              "\u2642 Mars \u25A1 Vierkant " + S(T().SamenvattingGeboorte()) + " Midhemel");

    IngresGebeurtenis ingres;
    ingres.Punt = AstroPoint::Venus;
    ingres.VanTeken = Zodiac::Ram;
    ingres.NaarTeken = Zodiac::Stier;
    const IngresGebeurtenisItem i(moment, TransitCategorie::Persoonlijk, ingres);
    // The sign left comes before the arrow and the sign entered after it, each with its own glyph.
    EXPECT_EQ(TransitSamenvattingOpmaak::RijTekst(&i), "\u2640 Venus \u2648 Ram \u2192 \u2649 Stier");

    MaanFaseGebeurtenis fase;
    fase.Fase = MaanKwartaalFase::VolleMaan;
    const MaanFaseGebeurtenisItem m(moment, TransitCategorie::Maan, fase);
    // The event sets only a phase, yet the line still opens with the Moon's glyph and name.
    EXPECT_EQ(TransitSamenvattingOpmaak::RijTekst(&m), "\u263D Maan \u2014 Volle Maan");

    // Every return but the Moon's is named a solar return.
    const RetourGebeurtenisItem jupiter(moment, TransitCategorie::Persoonlijk, AstroPoint::Jupiter);
    // A return line has the glyph but not the planet's name, unlike the other kinds here.
    EXPECT_EQ(TransitSamenvattingOpmaak::RijTekst(&jupiter), "\u2643 " + S(T().ReturnSolaar()));
    const RetourGebeurtenisItem maan(moment, TransitCategorie::Maan, AstroPoint::Maan);
    EXPECT_EQ(TransitSamenvattingOpmaak::RijTekst(&maan), "\u263D " + S(T().ReturnLunaar()));

    // A point without a glyph leaves its part empty: the line begins with a space.
    HuisIngresGebeurtenis huis;
    huis.Punt = AstroPoint::ParsSpiritus;
    huis.NaarHuis = 7;
    const HuisIngresGebeurtenisItem h(moment, TransitCategorie::Persoonlijk, huis);
    // The house number 7 is filled into the catalogue's pattern, so word order stays with the
    // language.
    EXPECT_EQ(TransitSamenvattingOpmaak::RijTekst(&h),
              " Geestespunt " + FormatteerTekst(T().SamenvattingOpCuspGeboortehuis(), 7));
    // A null item gives an empty line instead of an error.
    EXPECT_EQ(TransitSamenvattingOpmaak::RijTekst(nullptr), "");

    LocalizationService::Instance().SetLanguage("en");
    StatieGebeurtenis statie;
    statie.Punt = AstroPoint::Saturnus;
    statie.Type = StatieType::DirectStation;
    const StatieGebeurtenisItem s(moment, TransitCategorie::Persoonlijk, statie);
    EXPECT_EQ(TransitSamenvattingOpmaak::RijTekst(&s), "\u2644 Saturn " + S(T().SamenvattingKeertDirect()));
}

TEST_F(TransitSamenvattingOpmaakTest, HeadingsAndTimesNameTheDayOnce)
{
    const DateTime dag(2020, 12, 19); // a Saturday
    // Today's fixed heading adds the date without a weekday.
    EXPECT_EQ(TransitSamenvattingOpmaak::KopTekst(DagBucket::Vandaag, dag, DagGroepering::VasteBuckets),
              S(T().SamenvattingKopVandaag()) + " \u2014 19 december");
    // Grouped per calendar day, the same date gets its weekday and no catalogue word.
    EXPECT_EQ(TransitSamenvattingOpmaak::KopTekst(DagBucket::Komende, dag, DagGroepering::PerKalenderdag),
              "zaterdag 19 december");
    // The bucket for the coming days shows no date under fixed buckets, although one is passed in.
    EXPECT_EQ(TransitSamenvattingOpmaak::KopTekst(DagBucket::Komende, dag, DagGroepering::VasteBuckets),
              S(T().SamenvattingKopKomendeDagen()));
    // A value outside the enum is written as its number and does not throw.
    EXPECT_EQ(TransitSamenvattingOpmaak::KopTekst(static_cast<DagBucket>(9), dag, DagGroepering::VasteBuckets), "9");

    const DateTime tijd(2020, 12, 19, 14, 5, 0);
    // Tomorrow's row needs only the clock time.
    EXPECT_EQ(TransitSamenvattingOpmaak::TijdTekst(tijd, DagBucket::Morgen, DagGroepering::VasteBuckets), "14:05");

    LocalizationService::Instance().SetLanguage("en");
    // Past rows carry weekday and date under either grouping; the French case below checks the
    // fixed buckets.
    EXPECT_EQ(TransitSamenvattingOpmaak::TijdTekst(tijd, DagBucket::Verleden, DagGroepering::PerKalenderdag),
              "Sat 19 Dec 14:05");
    EXPECT_EQ(TransitSamenvattingOpmaak::KopTekst(DagBucket::Overmorgen, dag, DagGroepering::VasteBuckets),
              S(T().SamenvattingKopOvermorgen()) + " \u2014 19 December");

    LocalizationService::Instance().SetLanguage("fr");
    EXPECT_EQ(TransitSamenvattingOpmaak::KopTekst(DagBucket::Komende, dag, DagGroepering::PerKalenderdag),
              "samedi 19 décembre");
    EXPECT_EQ(TransitSamenvattingOpmaak::TijdTekst(tijd, DagBucket::Verleden, DagGroepering::VasteBuckets),
              "sam. 19 déc. 14:05");
}

TEST_F(TransitSamenvattingOpmaakTest, PlainTextLosesTheProgramFontsGlyphsOnly)
{
    // Removing U+E102 leaves a leading space, which is trimmed, and the run of three spaces
    // shrinks to one. The standard Unicode astrological signs stay.
    EXPECT_EQ(TransitSamenvattingOpmaak::ZonderAstroGlyphs("\uE102 Pholus \u260C Conjunctie   \u2609 Zon "),
              "Pholus \u260C Conjunctie \u2609 Zon");
    // Tests the edges of the private use area: U+E000 and U+F8FF are its first and last code
    // points and go, while U+F900 lies just past it and stays.
    EXPECT_EQ(TransitSamenvattingOpmaak::ZonderAstroGlyphs("\uF8FF\uE000x\uF900"), "x\uF900");
    EXPECT_EQ(TransitSamenvattingOpmaak::ZonderAstroGlyphs(""), "");
}

} // namespace
} // namespace vdv
