// The lines of the rule breakdown of the return-location finders: the rule kind's sentence
// of each language filled by hand from its template, degrees with one decimal in the current
// culture, the R33 wrapper, and the errors that mark a programming fault.

#include "localization/relocatie/DiscepoloRegelTeksten.h"

#include "core/base/Enum.h"
#include "core/base/Fouten.h"
#include "localization/LocalizationService.h"

#include <gtest/gtest.h>
#include <string>

namespace vdv {
namespace {

using S = DiscepoloRegelSoort;
using P = AstroPoint;

class DiscepoloRegelTekstenTest : public ::testing::Test {
protected:
    void SetUp() override { LocalizationService::Instance().SetLanguage("nl"); }
    void TearDown() override { LocalizationService::Instance().SetLanguage("nl"); }

    static std::string In(const char* taal, const DiscepoloRegelTekst& t)
    {
        LocalizationService::Instance().SetLanguage(taal);
        return DiscepoloRegelTeksten::Omschrijving(t, LocalizationService::StringsFor(taal));
    }
};

TEST_F(DiscepoloRegelTekstenTest, RulesReadInEachLanguageWithTheirValuesInPlace)
{
    struct Geval {
        const char* taal;
        DiscepoloRegelTekst t;
        const char* verwacht;
    };
    const Geval gevallen[] = {
        // Degrees with one decimal: a decimal comma in Dutch, German and French, a point in
        // English; the second point's name last although it is the second argument.
        {"nl",
         {.Soort = S::SaturnusDududeridZone, .Punt = P::Mars, .Punt2 = P::Ascendant, .Graden = 2.5, .Graden2 = 3.14},
         "Saturnus (2,5°) + Mars (3,1°) beide binnen 5° van de hoek (Ascendant) → Saturnus overheerst"},
        {"en",
         {.Soort = S::SaturnusDududeridZone, .Punt = P::Mars, .Punt2 = P::Ascendant, .Graden = 2.5, .Graden2 = 3.14},
         "Saturn (2.5°) + Mars (3.1°) both within 5° of the Ascendant → Saturn prevails"},
        {"de",
         {.Soort = S::SaturnusDududeridZone, .Punt = P::Zon, .Punt2 = P::Midhemel, .Graden = 0.96, .Graden2 = 12.0},
         "Saturn (1,0°) + Sonne (12,0°) beide weniger als 5° vom Winkel entfernt (Medium Coeli) → Saturn überwiegt"},
        // The theme house: the theme's name stands before the house in Dutch and English and
        // after it in German and French.
        {"nl",
         {.Soort = S::ThemaHuis, .Huis = 7, .Punt = P::Venus, .Thema = SolaarThema::Liefde},
         "SR Venus in Liefde-huis 7"},
        {"en",
         {.Soort = S::ThemaHuis, .Huis = 7, .Punt = P::Venus, .Thema = SolaarThema::Liefde},
         "SR Venus in Love house 7"},
        {"de",
         {.Soort = S::ThemaHuis, .Huis = 7, .Punt = P::Venus, .Thema = SolaarThema::Liefde},
         "Solar-Venus im Haus 7 des Themas Liebe"},
        {"fr",
         {.Soort = S::ThemaHuis, .Huis = 7, .Punt = P::Venus, .Thema = SolaarThema::Liefde},
         "Vénus de RS en maison 7 du thème Amour"},
        {"de",
         {.Soort = S::BeschermdHuis, .Huis = 2, .Punt = P::Jupiter, .Thema = SolaarThema::Geld},
         "Solar-Jupiter im geschützten Haus 2 (Thema Geld)"},
        {"fr",
         {.Soort = S::BeschermdHuis, .Huis = 6, .Punt = P::Saturnus, .Thema = SolaarThema::Gezondheid},
         "Saturne de RS en maison protégée 6 (thème Santé)"},
        {"de",
         {.Soort = S::R13HardAspect, .Punt = P::Pluto, .Punt2 = P::Maan},
         "R13-Ort + Pluto in hartem Aspekt zum Radix-Mond → günstige Wirkung vermindert"},
        {"fr",
         {.Soort = S::BenefiekConjunctMc, .Punt = P::Venus, .Graden = 1.5},
         "Vénus en conjonction avec le MC de RS (1,5°)\u00A0: favorable, juste après Jupiter"},
        {"en",
         {.Soort = S::JupiterConjunctMc, .Graden = 0.04},
         "Jupiter closely conjunct the SR MC (0.0°): best combination"},
        {"nl",
         {.Soort = S::SplitStellium, .Aantal = 2, .Aantal2 = 1},
         "Split-stellium 12/1 (2 in h.12, 1 in h.1; telt als stellium in 12)"},
        {"fr", {.Soort = S::StelliumInSrHuis, .Huis = 10, .Aantal = 4}, "Stellium (4 planètes) en maison 10 de RS"},
        {"de",
         {.Soort = S::PlanetenInHuis11, .Aantal = 3},
         "3 Planet(en) im Solar-Haus 11 (H11 = Trauer; Discepolo: kein Ausschlusskriterium)"},
        {"nl",
         {.Soort = S::SaturnusZelfdeHuis, .Huis = 12, .Punt = P::Maan},
         "Saturnus + Maan samen in SR huis 12 → Saturnus overheerst"},
        {"en", {.Soort = S::JupiterBistabiel, .Huis = 8}, "SR Jupiter in SR house 2/7/8 (bistable)"},
        // Suppressed by R33: the rule's own line inside the wrapper of the language.
        {"en",
         {.Soort = S::NataleAscInSrHuis, .Huis = 5, .OnderdruktDoorR33 = true},
         "Natal Asc in SR house 5 (cancelled by R33)"},
        {"nl",
         {.Soort = S::SrPlaneetInSrHuis, .Huis = 1, .Punt = P::Mars, .OnderdruktDoorR33 = true},
         "SR Mars in SR huis 1 (onderdrukt door R33)"},
        {"fr",
         {.Soort = S::NataleAscInSrHuis, .Huis = 5, .OnderdruktDoorR33 = true},
         "AS natal en maison 5 de RS (annulé par R33)"},
    };
    for (const auto& g : gevallen) EXPECT_EQ(In(g.taal, g.t), g.verwacht) << g.taal << " " << NaamOfGetal(g.t.Soort);
}

// Every kind in every language shows each value it carries: houses and counts in plain digits,
// degrees with one decimal, the names of its points and its theme in the language's words.
TEST_F(DiscepoloRegelTekstenTest, EveryKindShowsTheValuesItCarriesInEveryLanguage)
{
    enum Veld { Huis = 1, Aantal = 2, Aantal2 = 4, Punt = 8, Punt2 = 16, Graden = 32, Graden2 = 64, Thema = 128 };
    const int gebruikt[17] = {
        Huis,
        Aantal | Huis,
        Punt | Huis,
        0,
        Huis,
        Aantal,
        Aantal | Aantal2,
        Huis,
        Punt | Huis | Thema,
        Punt | Huis | Thema,
        Punt | Punt2,
        0,
        Graden,
        Huis,
        Punt | Graden,
        Graden | Punt | Graden2 | Punt2,
        Punt | Huis,
    };
    struct Woorden {
        const char* taal;
        const char* punt;  // Neptunus
        const char* punt2; // Chiron is the same everywhere; the Vertex too, so take the MC
        const char* graden;
        const char* graden2;
        const char* thema;
    };
    const Woorden woorden[] = {
        {"nl", "Neptunus", "Midhemel", "4,5", "6,5", "Gezondheid"},
        {"en", "Neptune", "Midheaven", "4.5", "6.5", "Health"},
        {"de", "Neptun", "Medium Coeli", "4,5", "6,5", "Gesundheit"},
        {"fr", "Neptune", "Milieu du Ciel", "4,5", "6,5", "Santé"},
    };
    for (const auto& w : woorden) {
        for (int soort = 0; soort < 17; ++soort) {
            const DiscepoloRegelTekst t{.Soort = static_cast<S>(soort),
                                        .Huis = 9,
                                        .Aantal = 4,
                                        .Aantal2 = 3,
                                        .Punt = P::Neptunus,
                                        .Punt2 = P::Midhemel,
                                        .Graden = 4.5,
                                        .Graden2 = 6.5,
                                        .Thema = SolaarThema::Gezondheid};
            const std::string regel = In(w.taal, t);
            const auto toont = [&](const char* stukje) { return regel.find(stukje) != std::string::npos; };
            const int g = gebruikt[soort];
            const std::string wat = std::string(w.taal) + " kind " + std::to_string(soort) + ": " + regel;
            // Each value, and whether its absence is telling (digits may stand in any text).
            const struct {
                int veld;
                const char* stukje;
                bool nietElders;
            } waarden[] = {{Huis, "9", false},         {Aantal, "4", false},    {Aantal2, "3", false},
                           {Punt, w.punt, true},       {Punt2, w.punt2, false}, {Graden, w.graden, true},
                           {Graden2, w.graden2, true}, {Thema, w.thema, true}};
            for (const auto& v : waarden) {
                if (g & v.veld) {
                    EXPECT_TRUE(toont(v.stukje)) << wat << " lacks " << v.stukje;
                } else if (v.nietElders) {
                    EXPECT_FALSE(toont(v.stukje)) << wat << " shows " << v.stukje;
                }
            }
        }
    }
}

// A lunar return's rule lines name the lunar return where the solar return's name the solar
// one, in the abbreviation each language's lunar rows carry ("LR 3", "MR 3", "RL 3").
TEST_F(DiscepoloRegelTekstenTest, LunarReturnLinesNameTheLunarReturn)
{
    struct Geval {
        const char* taal;
        DiscepoloRegelTekst t;
        const char* verwacht;
    };
    const Geval gevallen[] = {
        {"nl", {.Soort = S::SrPlaneetInSrHuis, .Huis = 1, .Punt = P::Mars}, "LR Mars in LR huis 1"},
        {"en", {.Soort = S::NataleAscInSrHuis, .Huis = 12}, "Natal Asc in LR house 12"},
        {"de", {.Soort = S::SrPlaneetInSrHuis, .Huis = 6, .Punt = P::Saturnus}, "MR-Saturn im Haus 6"},
        {"de", {.Soort = S::JupiterGunstigHuis, .Huis = 10}, "Jupiter im MR-Haus 10 (günstig)"},
        {"fr", {.Soort = S::StelliumInSrHuis, .Huis = 10, .Aantal = 4}, "Stellium (4 planètes) en maison 10 de RL"},
        {"fr",
         {.Soort = S::JupiterConjunctMc, .Graden = 1.5},
         "Jupiter en conjonction étroite avec le MC de RL (1,5°)\u00A0: meilleure combinaison"},
        {"en",
         {.Soort = S::SlechteSrVerdubbeld},
         "Poor LR + outer planet in hard aspect to natal Sun/Asc/MC/Moon: "
         "negative effect doubled"},
    };
    for (const auto& g : gevallen) {
        LocalizationService::Instance().SetLanguage(g.taal);
        EXPECT_EQ(DiscepoloRegelTeksten::Omschrijving(g.t, LocalizationService::StringsFor(g.taal),
                                                      LocatieReturnSoort::Lunaar),
                  g.verwacht)
            << g.taal << " " << NaamOfGetal(g.t.Soort);
    }

    // No kind in any language names the solar return in a lunar line.
    const struct {
        const char* taal;
        const char* solaar;
        const char* lunaar;
    } namen[] = {{"nl", "SR", "LR"}, {"en", "SR", "LR"}, {"de", "Solar", "MR"}, {"fr", "RS", "RL"}};
    for (const auto& n : namen) {
        LocalizationService::Instance().SetLanguage(n.taal);
        const IAppStrings& s = LocalizationService::StringsFor(n.taal);
        int metLunaar = 0;
        for (int soort = 0; soort < 17; ++soort) {
            const DiscepoloRegelTekst t{.Soort = static_cast<S>(soort), .Huis = 9, .Aantal = 4, .Punt = P::Venus};
            const std::string lunaar = DiscepoloRegelTeksten::Omschrijving(t, s, LocatieReturnSoort::Lunaar);
            const std::string solaar = DiscepoloRegelTeksten::Omschrijving(t, s, LocatieReturnSoort::Solaar);
            EXPECT_EQ(lunaar.find(n.solaar), std::string::npos) << n.taal << " " << soort << ": " << lunaar;
            EXPECT_EQ(lunaar.find(n.lunaar) != std::string::npos, solaar.find(n.solaar) != std::string::npos)
                << n.taal << " " << soort << ": " << lunaar << " / " << solaar;
            if (lunaar.find(n.lunaar) != std::string::npos) ++metLunaar;
        }
        EXPECT_EQ(metLunaar, 14) << n.taal; // all but the split stellium, R13 and Saturn with a benefic on an angle
    }
}

// The words come from the text object given, the number format from the current culture.
TEST_F(DiscepoloRegelTekstenTest, WordsFollowTheTextObjectAndNumbersTheCurrentCulture)
{
    LocalizationService::Instance().SetLanguage("nl");
    EXPECT_EQ(DiscepoloRegelTeksten::Omschrijving({.Soort = S::SrPlaneetInSrHuis, .Huis = 3, .Punt = P::Zon},
                                                  LocalizationService::StringsFor("de")),
              "Solar-Sonne im Haus 3");
    EXPECT_EQ(DiscepoloRegelTeksten::Omschrijving({.Soort = S::JupiterConjunctMc, .Graden = 1.26},
                                                  LocalizationService::StringsFor("en")),
              "Jupiter closely conjunct the SR MC (1,3°): best combination");
}

TEST_F(DiscepoloRegelTekstenTest, ThemesHaveTheirNamesAndUnknownKindsAndThemesAreFaults)
{
    const IAppStrings& nl = LocalizationService::StringsFor("nl");
    const char* namen[] = {"Geen", "Geld", "Familie", "Gezondheid", "Carrière", "Liefde"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(DiscepoloRegelTeksten::ThemaNaam(static_cast<SolaarThema>(i), nl), namen[i]);
    EXPECT_EQ(DiscepoloRegelTeksten::ThemaNaam(SolaarThema::Carriere, LocalizationService::StringsFor("fr")),
              "Carrière");

    try {
        DiscepoloRegelTeksten::Omschrijving({.Soort = static_cast<S>(17)}, nl);
        ADD_FAILURE() << "kind 17 gave a text";
    } catch (const ArgumentBuitenBereikFout& f) {
        EXPECT_NE(std::string(f.what()).find("Onbekende Discepolo-regelsoort"), std::string::npos) << f.what();
        EXPECT_NE(std::string(f.what()).find("17"), std::string::npos) << f.what();
    }
    try {
        DiscepoloRegelTeksten::ThemaNaam(static_cast<SolaarThema>(6), nl);
        ADD_FAILURE() << "theme 6 gave a name";
    } catch (const ArgumentBuitenBereikFout& f) {
        EXPECT_NE(std::string(f.what()).find("Onbekend solaar-thema"), std::string::npos) << f.what();
        EXPECT_EQ(f.ParamNaam(), "thema");
    }
    // A theme rule with a broken theme is the same fault; a rule without a theme ignores it.
    EXPECT_THROW(DiscepoloRegelTeksten::Omschrijving(
                     {.Soort = S::ThemaHuis, .Punt = P::Mars, .Thema = static_cast<SolaarThema>(-1)}, nl),
                 ArgumentBuitenBereikFout);
    EXPECT_EQ(DiscepoloRegelTeksten::Omschrijving(
                  {.Soort = S::JupiterGunstigHuis, .Huis = 10, .Thema = static_cast<SolaarThema>(-1)}, nl),
              "Jupiter in SR huis 10 (gunstig)");
}

} // namespace
} // namespace vdv
