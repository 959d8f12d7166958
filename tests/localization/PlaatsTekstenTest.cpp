// Country names, place labels and the credits of the About window. Country names are the
// usual ones of each language (the rows the program prescribes, and ISO 3166-1 names as
// Debian's iso-codes gives them); place names come from the exonym table.

#include "core/base/Fouten.h"
#include "core/places/ExoniemenTabel.h"
#include "localization/LocalizationService.h"
#include "localization/plaatsen/Landnamen.h"
#include "localization/plaatsen/OverVensterTeksten.h"
#include "localization/plaatsen/PlaatsLabelLokalisatie.h"

#include <gtest/gtest.h>
#include <set>

namespace vdv {
namespace {

class PlaatsTekstenTest : public ::testing::Test {
protected:
    void SetUp() override { LocalizationService::Instance().SetLanguage("nl"); }
    void TearDown() override { LocalizationService::Instance().SetLanguage("nl"); }
};

TEST_F(PlaatsTekstenTest, TheCountryTableHoldsEveryCountryOnceWithFourNames)
{
    const auto tabel = Landnamen::Tabel();
    ASSERT_EQ(tabel.size(), 242u);
    EXPECT_EQ(tabel.front().Code, "NL");
    EXPECT_EQ(tabel.back().Code, "PN");
    std::set<std::string_view> codes;
    for (const auto& land : tabel) {
        EXPECT_TRUE(codes.insert(land.Code).second) << land.Code;
        for (std::string_view naam : land.Namen) {
            EXPECT_FALSE(naam.empty()) << land.Code;
            // A label ends in ", " and the country; the country's own name has no such comma.
            EXPECT_EQ(naam.find(", "), std::string_view::npos) << land.Code << ": " << naam;
        }
    }
    struct Geval {
        const char* code;
        std::array<std::string_view, 4> namen;
    };
    const Geval gevallen[] = {
        {"DE", {"Duitsland", "Germany", "Deutschland", "Allemagne"}},
        {"GB", {"Verenigd Koninkrijk", "United Kingdom", "Vereinigtes Königreich", "Royaume-Uni"}},
        {"US", {"Verenigde Staten", "United States", "Vereinigte Staaten", "États-Unis"}},
        {"CD", {"DR Congo", "DR Congo", "DR Kongo", "RD Congo"}},
        {"CG", {"Congo-Brazzaville", "Republic of the Congo", "Republik Kongo", "République du Congo"}},
        {"BQ", {"Caribisch Nederland", "Caribbean Netherlands", "Karibische Niederlande", "Pays-Bas caribéens"}},
        {"CI", {"Ivoorkust", "Ivory Coast", "Elfenbeinküste", "Côte d'Ivoire"}},
        {"XK", {"Kosovo", "Kosovo", "Kosovo", "Kosovo"}},
        {"BS", {"Bahama's", "Bahamas", "Bahamas", "Bahamas"}},
        {"JP", {"Japan", "Japan", "Japan", "Japon"}},
        // iso-codes has a common name for these, and only a formal one with a comma for the last.
        {"KR", {"Zuid-Korea", "South Korea", "Südkorea", "Corée du Sud"}},
        {"BO", {"Bolivia", "Bolivia", "Bolivien", "Bolivie"}},
        {"VG",
         {"Britse Maagdeneilanden", "British Virgin Islands", "Britische Jungferninseln", "Îles Vierges britanniques"}},
    };
    for (const auto& g : gevallen) {
        const auto* land = Landnamen::Zoek(g.code);
        ASSERT_NE(land, nullptr) << g.code;
        EXPECT_EQ(land->Namen, g.namen) << g.code;
    }
}

TEST_F(PlaatsTekstenTest, CodesAreNamedInTheCurrentLanguageAndOtherTextsPassThrough)
{
    EXPECT_EQ(Landnamen::Vertaal("nl"), "Nederland");
    LocalizationService::Instance().SetLanguage("en");
    EXPECT_EQ(Landnamen::Vertaal("nl"), "Netherlands");
    EXPECT_EQ(Landnamen::Vertaal("Nederland"), "Nederland");
    EXPECT_EQ(Landnamen::Vertaal(" "), " ");
    LocalizationService::Instance().SetLanguage("xx"); // Dutch names under an unknown code
    EXPECT_EQ(Landnamen::Vertaal("DE"), "Duitsland");
}

// Every name and code finds its own country, except the one name two countries share:
// "Saint-Martin" is the French name of Sint Maarten and every name of Saint Martin.
TEST_F(PlaatsTekstenTest, NamesInAnyLanguageFindTheirCodeAndOnlySaintMartinIsAmbiguous)
{
    EXPECT_EQ(Landnamen::ZoekCode("Allemagne"), "DE");
    EXPECT_EQ(Landnamen::ZoekCode("Deutschland"), "DE");
    EXPECT_EQ(Landnamen::ZoekCode("duitsland"), "DE");
    EXPECT_EQ(Landnamen::ZoekCode("nl"), "NL");
    EXPECT_EQ(Landnamen::ZoekCode("Saint-Martin"), std::nullopt);
    EXPECT_EQ(Landnamen::ZoekCode(""), std::nullopt);
    EXPECT_EQ(Landnamen::ZoekCode("Atlantis"), std::nullopt);
    // The English name an earlier table gave, which stored labels still carry.
    EXPECT_EQ(Landnamen::ZoekCode("Virgin Islands, British"), "VG");
    int dubbelzinnig = 0;
    for (const auto& land : Landnamen::Tabel()) {
        for (std::string_view naam : land.Namen) {
            const auto code = Landnamen::ZoekCode(naam);
            if (ExoniemenTabel::Normaliseer(naam) == "saintmartin") {
                EXPECT_EQ(code, std::nullopt);
                ++dubbelzinnig;
            } else {
                EXPECT_EQ(code, land.Code) << naam;
            }
        }
    }
    EXPECT_EQ(dubbelzinnig, 5); // four names of MF and the French one of SX
}

TEST_F(PlaatsTekstenTest, PlaceLabelsFollowTheLanguage)
{
    LocalizationService::Instance().SetLanguage("en");
    EXPECT_EQ(PlaatsLabelLokalisatie::Vertaal("Den Haag, Nederland", 52.08, 4.30), "The Hague, Netherlands");
    // Without a country the exonym table is still asked, with the coordinates.
    EXPECT_EQ(PlaatsLabelLokalisatie::Vertaal("Den Haag", 52.08, 4.30), "The Hague");
    // A country no language knows: the label as stored.
    EXPECT_EQ(PlaatsLabelLokalisatie::Vertaal("Den Haag, Nergensland", 52.08, 4.30), "Den Haag, Nergensland");
    // A composite label: each part on its own, the separator and an empty last part kept.
    EXPECT_EQ(PlaatsLabelLokalisatie::Vertaal("Den Haag, Nederland + Antwerpen, België", 0, 0),
              "The Hague, Netherlands + Antwerp, Belgium");
    EXPECT_EQ(PlaatsLabelLokalisatie::Vertaal("Den Haag, Nederland + ", 0, 0), "The Hague, Netherlands + ");
    EXPECT_EQ(PlaatsLabelLokalisatie::Vertaal("", 0, 0), "");

    LocalizationService::Instance().SetLanguage("fr");
    EXPECT_EQ(PlaatsLabelLokalisatie::Vertaal("Amsterdam, Nederland", 52.37, 4.89), "Amsterdam, Pays-Bas");
}

// The country is what follows the place, and either may hold a comma: a place with a region in
// its name, and the British Virgin Islands as labels made in English named them before.
TEST_F(PlaatsTekstenTest, PlaceLabelsKeepTheCommasOfThePlaceAndOfAnEarlierCountryName)
{
    struct Geval {
        const char* taal;
        const char* label;
        double lat, lon;
        const char* verwacht;
    };
    const Geval gevallen[] = {
        {"nl", "Road Town, Virgin Islands, British", 18.43, -64.62, "Road Town, Britse Maagdeneilanden"},
        {"en", "Road Town, Virgin Islands, British", 18.43, -64.62, "Road Town, British Virgin Islands"},
        {"en", "Road Town, Britse Maagdeneilanden", 18.43, -64.62, "Road Town, British Virgin Islands"},
        {"de", "Road Town, Britse Maagdeneilanden", 18.43, -64.62, "Road Town, Britische Jungferninseln"},
        {"fr", "Road Town, British Virgin Islands", 18.43, -64.62, "Road Town, Îles Vierges britanniques"},
        {"nl", "Road Town, Tortola, Virgin Islands, British", 18.43, -64.62,
         "Road Town, Tortola, Britse Maagdeneilanden"},
        // The exonym table knows the capital of the United States by its name with a comma (and
        // keeps a spelling that differs from its own only in punctuation).
        {"nl", "Washington, D.C., United States", 38.90, -77.04, "Washington, D.C., Verenigde Staten"},
        {"fr", "Washington, D.C., Verenigde Staten", 38.90, -77.04, "Washington, États-Unis"},
        {"de", "Springfield, IL, US", 39.80, -89.64, "Springfield, IL, Vereinigte Staaten"},
        {"en", "Den Haag, Nederland + Road Town, Virgin Islands, British", 0, 0,
         "The Hague, Netherlands + Road Town, British Virgin Islands"},
        // No tail names a country: the label as stored.
        {"en", "Den Haag, Nederland, Nergensland", 52.08, 4.30, "Den Haag, Nederland, Nergensland"},
    };
    for (const auto& g : gevallen) {
        LocalizationService::Instance().SetLanguage(g.taal);
        EXPECT_EQ(PlaatsLabelLokalisatie::Vertaal(g.label, g.lat, g.lon), g.verwacht) << g.taal << ": " << g.label;
    }
}

TEST_F(PlaatsTekstenTest, TheCreditsHaveTheAttributionOnlyWhenThePlacesDatabaseGivesOne)
{
    const IAppStrings& t = LocalizationService::StringsFor("en");
    const std::string zonder = OverVensterTeksten::Bronvermelding(&t, "  ");
    EXPECT_EQ(zonder,
              std::string(t.BronvermeldingKaartachtergronden()) + "\n" + std::string(t.BronvermeldingPlaatsnamen()));
    const std::string met = OverVensterTeksten::Bronvermelding(&t, "  Data from GeoNames.\n");
    EXPECT_EQ(met, std::string(t.BronvermeldingPlaatsen()) + "\nData from GeoNames.\n\n" + zonder);
    EXPECT_THROW(OverVensterTeksten::Bronvermelding(nullptr, ""), ArgumentNullFout);
}

} // namespace
} // namespace vdv
