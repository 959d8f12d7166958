// Names, glyphs and degree texts of astrological things. Glyphs are the Unicode code points
// of the astrological symbols (U+2609 Sun … U+2653 Pisces) and the program font's private
// ones; degree texts are worked out by hand below.

#include "localization/astro/AstroTeksten.h"

#include "localization/LocalizationService.h"
#include "localization/astro/GraadOpmaak.h"
#include "localization/astro/KaartLabelLokalisatie.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace vdv {
namespace {

class AstroTekstenTest : public ::testing::Test {
protected:
    void SetUp() override { LocalizationService::Instance().SetLanguage("nl"); }
    void TearDown() override
    {
        LocalizationService::Instance().SetLanguage("nl");
        AstroTeksten::ZetEigenLettertypeGeladen(false);
    }
};

TEST_F(AstroTekstenTest, PointNamesFollowTheirMembersAndTheTrueNodesAreToldApart)
{
    EXPECT_EQ(AstroTeksten::PuntNaam(AstroPoint::NachtPars), "Geestespunt");
    EXPECT_EQ(AstroTeksten::PuntNaam(AstroPoint::ParsSpiritus), "Geestespunt");
    EXPECT_EQ(AstroTeksten::PuntNaam(AstroPoint::Knoop), "Noordknoop");
    EXPECT_EQ(AstroTeksten::PuntWeergaveNaam(AstroPoint::Knoop), "Noordknoop");
    EXPECT_EQ(AstroTeksten::PuntWeergaveNaam(AstroPoint::NoordknoopWaar), "Noordknoop (waar)");
    EXPECT_EQ(AstroTeksten::PuntNaam(static_cast<AstroPoint>(14)), "14");
    EXPECT_EQ(AstroTeksten::PuntNaam(AstroPoint::Zon, LocalizationService::StringsFor("en")), "Sun");

    LocalizationService::Instance().SetLanguage("en");
    EXPECT_EQ(AstroTeksten::PuntWeergaveNaam(AstroPoint::ZuidknoopWaar), "South Node (true)");
    EXPECT_EQ(AstroTeksten::TekenNaam(Zodiac::Stier), "Taurus");
    EXPECT_EQ(AstroTeksten::AspectNaam(AspectType::Quincunx), "Quincunx");
    EXPECT_EQ(AstroTeksten::ChartTypeNaam(ChartType::SecundaireProgressie), "Secondary progression");
    EXPECT_EQ(AstroTeksten::HuisSysteemNaam(HouseSystem::Equal), "Equal House");
    EXPECT_EQ(AstroTeksten::LunatieFaseNaam(LunatiePhase::Verdelend), "Disseminating");
    EXPECT_EQ(AstroTeksten::MaanKwartaalFaseNaam(MaanKwartaalFase::LaatstKwartier), "Last Quarter");
}

TEST_F(AstroTekstenTest, GlyphsAndTheirFallbacks)
{
    EXPECT_EQ(AstroTeksten::PuntSymbool(AstroPoint::Zon), "\u2609");
    EXPECT_EQ(AstroTeksten::PuntSymbool(AstroPoint::ParsSpiritus), "");
    EXPECT_EQ(AstroTeksten::PuntSymbool(static_cast<AstroPoint>(14)), "");
    EXPECT_EQ(AstroTeksten::PuntSymbool(AstroPoint::EastPoint), "EP");
    EXPECT_EQ(AstroTeksten::TekenSymbool(Zodiac::Ram), "\u2648");
    EXPECT_EQ(AstroTeksten::TekenSymbool(Zodiac::Vissen), "\u2653");
    EXPECT_EQ(AstroTeksten::TekenSymbool(static_cast<Zodiac>(12)), "1");
    EXPECT_EQ(AstroTeksten::AspectSymbool(AspectType::Kwadrant), "\u25A1");
    EXPECT_EQ(AstroTeksten::AspectSymbool(AspectType::BiQuintiel), "bQ");
    EXPECT_EQ(AstroTeksten::AspectSymbool(static_cast<AspectType>(7)), "\u00B7");
    EXPECT_EQ(AstroTeksten::AspectNaam(static_cast<AspectType>(7)), "7");
}

// The program's own font draws U+E101 to U+E10B; without it a table shows what the wheel
// draws instead, never an empty box.
TEST_F(AstroTekstenTest, PrivateGlyphsOnlyWhileTheProgramFontIsLoaded)
{
    struct Geval {
        AstroPoint punt;
        const char* metLettertype;
        const char* zonder;
    };
    const Geval gevallen[] = {
        {AstroPoint::NachtPars, "\uE108", "\u2296"}, {AstroPoint::Pholus, "\uE102", "Ph"},
        {AstroPoint::Priapus, "\uE101", "Pr"},       {AstroPoint::ZwarteMaanGecorrigeerd, "\uE104", "\u26B8"},
        {AstroPoint::Lilith, "\uE10B", "Li"},        {AstroPoint::Makemake, "\uE10A", "Mk"},
        {AstroPoint::Vertex, "\uE106", "Vx"},        {AstroPoint::Zon, "\u2609", "\u2609"},
    };
    for (const auto& g : gevallen) EXPECT_EQ(AstroTeksten::PuntSymbool(g.punt), g.zonder) << AlsGetal(g.punt);
    AstroTeksten::ZetEigenLettertypeGeladen(true);
    for (const auto& g : gevallen) EXPECT_EQ(AstroTeksten::PuntSymbool(g.punt), g.metLettertype) << AlsGetal(g.punt);
}

TEST_F(AstroTekstenTest, LongitudesRoundToWholeSecondsBeforeTheSignIsChosen)
{
    struct Geval {
        double lengte;
        const char* inTeken;
        const char* metGlyph;
    };
    const Geval gevallen[] = {
        // 45.25 = Taurus 15°15'00".
        {45.25, "15° Stier 15' 00\"", "15°15'00\" \u2649"},
        // 29.99999° is 107999.964" and rounds to 108000" = 30°00'00", the start of Taurus.
        {29.99999, "00° Stier 00' 00\"", "00°00'00\" \u2649"},
        // 359.9999 is 1295999.64" -> 1296000" = 360°, which the sign index folds to Aries 0°.
        {359.9999, "00° Ram 00' 00\"", "00°00'00\" \u2648"},
        // 123.456789° = 444444.4404" -> 444444" = 123°27'24", Leo 3°27'24".
        {123.456789, "03° Leeuw 27' 24\"", "03°27'24\" \u264C"},
        // 1.4° is 1°24'00"; in binary its minutes come out as 23.999…, whose seconds round to
        // 60 and carry into the minute.
        {1.4, "01° Ram 24' 00\"", "01°24'00\" \u2648"},
        // 0.5/3600 is half a second: ties go to the even neighbour, 0".
        {0.5 / 3600.0, "00° Ram 00' 00\"", "00°00'00\" \u2648"},
        // 1.5/3600 rounds to 2".
        {1.5 / 3600.0, "00° Ram 00' 02\"", "00°00'02\" \u2648"},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(GraadOpmaak::LengteInTeken(g.lengte), g.inTeken) << g.lengte;
        EXPECT_EQ(GraadOpmaak::GraadMinSecMetTeken(g.lengte), g.metGlyph) << g.lengte;
    }
    EXPECT_EQ(GraadOpmaak::TekenEnNaamVoorLengte(29.99999), "\u2648 Ram"); // unrounded
    EXPECT_EQ(GraadOpmaak::LengteInTeken(std::nan("")), "\u2014");

    LocalizationService::Instance().SetLanguage("en");
    EXPECT_EQ(GraadOpmaak::LengteInTeken(45.25), "15° Taurus 15' 00\"");
    EXPECT_EQ(GraadOpmaak::GraadMinSecMetTeken(45.25), "15°15'00\" \u2649");
}

TEST_F(AstroTekstenTest, CoordinatesTruncateToWholeMinutes)
{
    // 52.374° = 52°22.44' ; 4.898° = 4°53.88' (truncated, not rounded, to 53').
    EXPECT_EQ(GraadOpmaak::Breedtegraad(52.374), "52°22' Noorderbreedte");
    EXPECT_EQ(GraadOpmaak::Lengtegraad(4.898), "004°53' Oosterlengte");
    EXPECT_EQ(GraadOpmaak::Breedtegraad(-0.5), "00°30' Zuiderbreedte");
    EXPECT_EQ(GraadOpmaak::Breedtegraad(0.0), "00°00' Noorderbreedte");
    EXPECT_EQ(GraadOpmaak::Lengtegraad(-122.4194), "122°25' Westerlengte");
    LocalizationService::Instance().SetLanguage("de");
    EXPECT_EQ(GraadOpmaak::Breedtegraad(52.374), "52°22' Nördliche Breite");
}

} // namespace
} // namespace vdv

namespace vdv {
namespace {

// A natal chart's label as stored in one language reads as the word for it in the current
// one; a label the user gave stays as it is.
TEST(KaartLabelLokalisatieTest, AStoredNatalLabelReadsInTheCurrentLanguage)
{
    struct Geval {
        const char* opgeslagen;
        const char* taal;
        const char* getoond;
    };
    const Geval gevallen[] = {
        {"Natal", "nl", "Radix"},
        {"Natal", "de", "Radix"},
        {"Radix", "en", "Natal"},
        {"Radix", "fr", "Natal"},
        {"Natal", "en", "Natal"},
        {"Radix", "nl", "Radix"},
        {"Anna, eigen", "en", "Anna, eigen"},
        {"natal", "nl", "natal"},
        {"", "de", ""},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.opgeslagen) + " in " + g.taal);
        LocalizationService::Instance().SetLanguage(g.taal);
        EXPECT_EQ(KaartLabelLokalisatie::Vertaal(g.opgeslagen), g.getoond);
    }
    LocalizationService::Instance().SetLanguage("nl");
}

} // namespace
} // namespace vdv
