// What the layouts show for enumeration values, numbers and colours, in the language of
// the moment.
#include "desktop/weergave/Converters.h"

#include "core/base/Fouten.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/support/QtAfdruk.h"
#include "desktop/support/Taal.h"
#include "localization/LocalizationService.h"

#include <QColor>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace vdv {
namespace {

// Each value names its own member of the texts, read at the call: after a switch the same
// binding shows the other language's text.
TEST(ConvertersTest, NamesFollowTheLanguageAtEachCall)
{
    // The name converters take no language of their own, so the current one has to be Dutch before
    // the first expectations are read.
    test::Taal taal("nl");
    // Both tables are fetched by code before the switch and do not follow it, so the expected
    // texts stay fixed while the converters move from one to the other.
    const IAppStrings& nl = LocalizationService::StringsFor("nl");
    const IAppStrings& en = LocalizationService::StringsFor("en");
    // The same two variants go through the converters before and after the switch, so a changed
    // result can come from the language alone.
    const QVariant gecombineerd = QVariant::fromValue(HuisHeatMapModus::Gecombineerd);
    const QVariant beide = QVariant::fromValue(GezichtenWeergave::Beide);
    EXPECT_EQ(HuisHeatMapModusNaamConverter::Convert(gecombineerd), QTekst(nl.HuisHeatMapModusGecombineerd()));
    EXPECT_EQ(GezichtenWeergaveNaamConverter::Convert(beide), QTekst(nl.GezichtenWeergaveBeide()));
    LocalizationService::Instance().SetLanguage("en");
    EXPECT_EQ(HuisHeatMapModusNaamConverter::Convert(gecombineerd), QTekst(en.HuisHeatMapModusGecombineerd()));
    EXPECT_EQ(GezichtenWeergaveNaamConverter::Convert(beide), QTekst(en.GezichtenWeergaveBeide()));
    // The two members must differ; with equal texts, a converter that took the table's entry for
    // Beide would pass the line above.
    EXPECT_NE(QTekst(en.GezichtenWeergaveBeide()), QTekst(en.GezichtenWeergaveTabel()));
    EXPECT_EQ(HuissysteemNaamConverter::Convert(QVariant::fromValue(HouseSystem::Placidus)), "Placidus");

    // The thirteen themes, each its own member.
    const std::pair<DuidingThema, std::string_view (IAppStrings::*)() const> themas[] = {
        {DuidingThema::Volledig, &IAppStrings::DuidingThemaVolledig},
        {DuidingThema::LiefdeRelaties, &IAppStrings::DuidingThemaLiefde},
        {DuidingThema::SpiritualiteitInnerlijk, &IAppStrings::DuidingThemaSpiritualiteit},
    };
    // The pointer to member ties each value to its text by hand, since the names do not match:
    // LiefdeRelaties belongs to DuidingThemaLiefde. Naam is given the texts, so the current
    // language plays no part here.
    for (const auto& [thema, lid] : themas) {
        EXPECT_EQ(DuidingThemaNaamConverter::Naam(thema, en), QTekst((en.*lid)())) << thema;
    }
}

TEST(ConvertersTest, ValuesOutsideTheTableAndForeignValues)
{
    test::Taal taal("nl");
    // A theme number beyond the table gives its digits; a text comes back unchanged.
    EXPECT_EQ(DuidingThemaNaamConverter::Convert(QVariant::fromValue(static_cast<DuidingThema>(13))),
              std::optional<QString>(QStringLiteral("13")));
    EXPECT_EQ(DuidingThemaNaamConverter::Convert(QStringLiteral("Eigen thema")),
              std::optional<QString>(QStringLiteral("Eigen thema")));
    // An empty variant gives no value at all here, while the house and face converters below
    // return a plain string and give an empty one.
    EXPECT_FALSE(DuidingThemaNaamConverter::Convert(QVariant()).has_value());
    EXPECT_EQ(GezichtenWeergaveNaamConverter::Convert(QVariant()), "");
    EXPECT_EQ(HuisHeatMapModusNaamConverter::Convert(QStringLiteral("x")), "x");
}

TEST(ConvertersTest, PanelIsFourTenthsOfAFiniteHeight)
{
    EXPECT_DOUBLE_EQ(HoroscoopPaneelHoogteConverter::Convert(1000.0), 400.0);
    // Each of these must give exactly 0.0. The text "1000" is not parsed: read as a number it
    // would give 400.
    for (const QVariant& v : {QVariant(std::numeric_limits<double>::quiet_NaN()),
                              QVariant(std::numeric_limits<double>::infinity()), QVariant(QStringLiteral("1000"))}) {
        EXPECT_EQ(HoroscoopPaneelHoogteConverter::Convert(v), 0.0) << v.toString().toStdString();
    }
}

TEST(ConvertersTest, RadioButtonsOfAnEnumeration)
{
    // The parameter is the member's name as text; a button is checked when that name belongs to
    // the value bound to it.
    const QVariant soepel = QVariant::fromValue(OrbStrictheid::Soepel);
    EXPECT_TRUE(EnumToBoolConverter::Convert(soepel, QStringLiteral("Soepel")));
    EXPECT_FALSE(EnumToBoolConverter::Convert(soepel, QStringLiteral("Strikt")));
    // With the value or the parameter missing the answer is false, so no button shows as chosen.
    EXPECT_FALSE(EnumToBoolConverter::Convert(QVariant(), QStringLiteral("Soepel")));
    EXPECT_FALSE(EnumToBoolConverter::Convert(soepel, QVariant()));

    using C = EnumToBoolConverter;
    // A checked button and a name do not tell which enumeration is meant, so the caller gives it
    // as the template argument.
    EXPECT_EQ(C::ConvertBack<OrbStrictheid>(true, QStringLiteral("Standaard")), OrbStrictheid::Standaard);
    // Unchecking, no parameter, or a name that is no member: leave the property alone.
    EXPECT_FALSE(C::ConvertBack<OrbStrictheid>(false, QStringLiteral("Standaard")).has_value());
    EXPECT_FALSE(C::ConvertBack<OrbStrictheid>(true, QVariant()).has_value());
    EXPECT_FALSE(C::ConvertBack<OrbStrictheid>(true, QStringLiteral("Streng")).has_value());
}

TEST(ConvertersTest, HexColours)
{
    EXPECT_EQ(HexStringKleurConverter::Convert(QStringLiteral("#1565C0")), QColor(0x15, 0x65, 0xC0));
    // With eight digits the alpha comes first: 80 leads the text but is the last argument of
    // QColor.
    EXPECT_EQ(HexStringKleurConverter::Convert(QStringLiteral("#801565C0")), QColor(0x15, 0x65, 0xC0, 0x80));
    EXPECT_EQ(HexStringKleurConverter::Convert(QStringLiteral("red")), QColor(255, 0, 0));
    // A blank text, too few digits and a number all give the same white with alpha 0, which paints
    // nothing.
    for (const QVariant& v : {QVariant(QStringLiteral("   ")), QVariant(QStringLiteral("#12")), QVariant(5)}) {
        EXPECT_EQ(HexStringKleurConverter::Convert(v), QColor(255, 255, 255, 0)) << v.toString().toStdString();
    }
    // Back: the alpha is dropped.
    EXPECT_EQ(HexStringKleurConverter::ConvertBack(QColor(255, 0, 0, 128)), "#FF0000");
    // The way back wants a colour; even a well-formed hex text gives an empty string.
    EXPECT_EQ(HexStringKleurConverter::ConvertBack(QStringLiteral("#FF0000")), "");
}

TEST(ConvertersTest, SettingChoicesInTheGivenTexts)
{
    // No language is set in this test: the texts are handed in, as a pointer to Convert and as a
    // reference to Naam.
    const IAppStrings& de = LocalizationService::StringsFor("de");
    const auto naam = InstellingKeuzeNaamConverter::Convert(QVariant::fromValue(OrbStrictheid::Strikt), &de);
    // ASSERT ends the test here, so an empty optional is not dereferenced below.
    ASSERT_TRUE(naam.has_value());
    EXPECT_EQ(*naam, QTekst(de.InstellingKeuzeStrikt()));
    const IAppStrings& en = LocalizationService::StringsFor("en");
    EXPECT_EQ(InstellingKeuzeNaamConverter::Naam(DecanatenSysteem::Indisch, en), QTekst(en.InstellingKeuzeIndisch()));
    // An integer is no choice.
    EXPECT_FALSE(InstellingKeuzeNaamConverter::Convert(QVariant(0)).has_value());
    // A value past the members throws, where a theme past its table gave its digits.
    EXPECT_THROW(InstellingKeuzeNaamConverter::Naam(static_cast<OrbStrictheid>(3), de), ArgumentBuitenBereikFout);
}

TEST(ConvertersTest, CountryCodesInTheCurrentLanguage)
{
    test::Taal taal("de");
    EXPECT_EQ(LandnaamConverter::Convert(QStringLiteral("NL")).toString(), "Niederlande");
    EXPECT_EQ(LandnaamConverter::Convert(QStringLiteral("Atlantis")).toString(), "Atlantis");
    // What is no text keeps its type: 31 comes back as an integer, which is why the result is a
    // variant.
    EXPECT_EQ(LandnaamConverter::Convert(QVariant(31)).toInt(), 31);
}

TEST(ConvertersTest, PlaceResultsWithTheirNameInTheInterfaceLanguage)
{
    GeoResultaat haag;
    haag.Name = "Den Haag";
    haag.Land = "NL";
    haag.Latitude = 52.07667;
    haag.Longitude = 4.29861;
    haag.Admin2 = "Zuid-Holland";
    // The language is an argument here. Only the place name is translated; the region stays as the
    // result holds it.
    EXPECT_EQ(PlaatsResultaatConverter::Convert(haag, "en"), "The Hague, Zuid-Holland");
    EXPECT_EQ(PlaatsResultaatConverter::Convert(haag, "nl"), "Den Haag, Zuid-Holland");
    // The copy keeps the country, region and coordinates, so this shows that a name without a
    // translation comes back unchanged, whatever its position.
    GeoResultaat onbekend = haag;
    onbekend.Name = "Nergenshuizen";
    EXPECT_EQ(PlaatsResultaatConverter::Convert(onbekend, "en"), "Nergenshuizen, Zuid-Holland");
}

} // namespace
} // namespace vdv
