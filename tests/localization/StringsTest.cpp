// The members written in C++ in the four languages, and texts that the screens rely on.

#include "localization/LocalizationService.h"
#include "localization/astro/AstroTeksten.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace vdv {
namespace {

const IAppStrings& Nl = LocalizationService::StringsFor("nl");
const IAppStrings& En = LocalizationService::StringsFor("en");
const IAppStrings& De = LocalizationService::StringsFor("de");
const IAppStrings& Fr = LocalizationService::StringsFor("fr");

TEST(Strings, NewAgreesWithTheChartTypeInGermanAndFrench)
{
    struct Geval {
        ChartType type;
        const char* duits;
        const char* frans;
    };
    const Geval gevallen[] = {
        {ChartType::Geboortekaart, "Neues", "Nouveau"},  {ChartType::Transit, "Neuer", "Nouveau"},
        {ChartType::SolaireArc, "Neuer", "Nouvel"},      {ChartType::ZonneReturn, "Neue", "Nouvelle"},
        {ChartType::Composiet, "Neues", "Nouveau"},      {ChartType::Ingres, "Neuer", "Nouvel"},
        {ChartType::PrenatalEclips, "Neue", "Nouvelle"}, {static_cast<ChartType>(99), "Neue", "Nouveau"},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(De.NieuweVoor(g.type), g.duits) << AlsGetal(g.type);
        EXPECT_EQ(Fr.NieuweVoor(g.type), g.frans) << AlsGetal(g.type);
        EXPECT_EQ(Nl.NieuweVoor(g.type), "Nieuwe");
        EXPECT_EQ(En.NieuweVoor(g.type), "New");
    }
}

// The composite notices send the user to the Davison chart by the kind's stored name (German
// writes Combin); the four English notices that are fixed word for word say "the Davison chart"
// without it, and the warning on forecasting names it in English too.
TEST(Strings, TheCompositeNoticesNameTheDavisonChartsKind)
{
    for (const IAppStrings* t : {&Nl, &En, &De, &Fr}) {
        const std::string kind = t == &De ? "(Combin)" : "(Combine)";
        EXPECT_NE(t->WaarschuwingPrognoseOpComposiet().find(kind), std::string_view::npos);
        for (std::string_view tekst :
             {t->ComposietGeenLevenslijnMelding(), t->ComposietGeenLocatiezoekerMelding(),
              t->ComposietGeenAstrocartografieMelding(), t->ComposietGeenPrognostiekMelding()}) {
            EXPECT_NE(tekst.find("Davison"), std::string_view::npos) << tekst;
            EXPECT_EQ(tekst.find(kind) != std::string_view::npos, t != &En) << tekst;
        }
    }
}

TEST(Strings, OrdinalsBeforeANounAndTheFirstLunarReturn)
{
    EXPECT_EQ(Nl.RangtelwoordVoluitVoor(3), "Derde");
    EXPECT_EQ(En.RangtelwoordVoluitVoor(3), "Third");
    EXPECT_EQ(De.RangtelwoordVoluitVoor(3), "Dritter");
    EXPECT_EQ(Fr.RangtelwoordVoluitVoor(3), "Troisième");
    EXPECT_EQ(De.RangtelwoordVoluitVoor(1), "Erster"); // where RangtelwoordEerste is "Erste"
    EXPECT_EQ(De.RangtelwoordEerste(), "Erste");
    EXPECT_EQ(Nl.RangtelwoordVoluitVoor(11), "11e");
    EXPECT_EQ(En.RangtelwoordVoluitVoor(11), "11th");
    EXPECT_EQ(De.RangtelwoordVoluitVoor(11), "11.");
    EXPECT_EQ(Fr.RangtelwoordVoluitVoor(11), "11e");

    EXPECT_EQ(Nl.LunaarEerste(), "Lunaar (1e)");
    EXPECT_EQ(En.LunaarEerste(), "Lunar return (1st)");
    EXPECT_EQ(De.LunaarEerste(), "Mondrevolution (1.)");
    EXPECT_EQ(Fr.LunaarEerste(), "Révolution lunaire (1re)");
}

TEST(Strings, TheDegreesInSignPatternIsTheSameInEveryLanguageAndKeepsEveryField)
{
    for (const IAppStrings* t : {&Nl, &En, &De, &Fr}) {
        EXPECT_EQ(t->GraadInTekenOpmaak(15, "Stier", 15, 0), "15° Stier 15' 00\"");
        EXPECT_EQ(t->GraadInTekenOpmaak(0, "", 0, 0), "00°  00' 00\"");
        EXPECT_EQ(t->GraadInTekenOpmaak(-5, "Ram", 7, 9), "-05° Ram 07' 09\"");
    }
}

TEST(Strings, EnglishOrdinalSuffixesByTheLastTwoDigits)
{
    struct Geval {
        int n;
        const char* verwacht;
    };
    for (const auto& g : {Geval{1, "1st"}, Geval{2, "2nd"}, Geval{3, "3rd"}, Geval{4, "4th"}, Geval{11, "11th"},
                          Geval{12, "12th"}, Geval{13, "13th"}, Geval{22, "22nd"}, Geval{101, "101st"},
                          Geval{111, "111th"}, Geval{112, "112th"}, Geval{113, "113th"}, Geval{-1, "-1th"}}) {
        EXPECT_EQ(AstroTeksten::Rangtelwoord(g.n, &En), g.verwacht);
    }
    EXPECT_EQ(AstroTeksten::Rangtelwoord(22, &Nl), "22e");
    EXPECT_EQ(AstroTeksten::Rangtelwoord(22, &De), "22.");
    EXPECT_EQ(AstroTeksten::Rangtelwoord(22, &Fr), "22e");
    EXPECT_EQ(AstroTeksten::Rangtelwoord(1, nullptr), "1e");
}

// The sixteen compass points from north clockwise, each language with its own letters for east
// and west (O is east in Dutch and German, west in French); every call hands a list of its own.
TEST(Strings, TheSixteenWindDirectionsFromNorthClockwiseInEveryLanguage)
{
    using Lijst = std::vector<std::string>;
    struct Geval {
        const IAppStrings* taal;
        Lijst verwacht;
    };
    const Geval gevallen[] = {
        {&Nl, {"N", "NNO", "NO", "ONO", "O", "OZO", "ZO", "ZZO", "Z", "ZZW", "ZW", "WZW", "W", "WNW", "NW", "NNW"}},
        {&En, {"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE", "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"}},
        {&De, {"N", "NNO", "NO", "ONO", "O", "OSO", "SO", "SSO", "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"}},
        {&Fr, {"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE", "S", "SSO", "SO", "OSO", "O", "ONO", "NO", "NNO"}},
    };
    for (const auto& g : gevallen) {
        Lijst eerste = g.taal->Windrichtingen();
        EXPECT_EQ(eerste, g.verwacht) << g.taal->TaalCode();
        eerste[0] = "X";
        EXPECT_EQ(g.taal->Windrichtingen(), g.verwacht) << g.taal->TaalCode();
    }
}

} // namespace
} // namespace vdv
