// One term per concept in each language: the term list of the catalogue
// (referentie/termen.tsv) holds the interpretation tables, the archetypal phrase tables and the
// texts the horary judgement writes in code, as catalogue_check, naslag_check and
// educatie_check hold the catalogue, the reference pages and the education texts.

#include "Termen.h"
#include "localization/teksten/BronTeksten.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace vdv::test {
namespace {

const std::filesystem::path kBron(VDV_SOURCE_DIR);

const catalogus::Termenlijst& Lijst()
{
    static const catalogus::Termenlijst lijst =
        catalogus::LeesTermen(kBron / "src" / "localization" / "catalogue" / "referentie" / "termen.tsv");
    return lijst;
}

std::string Meldingen(const std::vector<BronTekst>& teksten, const std::string& taal)
{
    std::string uit;
    for (const BronTekst& t : teksten)
        for (const std::string& f : catalogus::TermFouten(Lijst(), t.Tekst, taal)) uit += t.Plaats + ": " + f + "\n";
    return uit;
}

const std::vector<std::string> kTalen = {"nl", "en", "de", "fr"};

// The check finds an other spelling in a table cell of the language whose column it stands in,
// and in a string of that language's wording class, and only there.
TEST(TermenOveral, AnOtherSpellingIsFoundInItsLanguageOnly)
{
    ASSERT_TRUE(Lijst().Fouten.empty()) << Lijst().Fouten.front().Tekst;
    const std::vector<BronTekst> duits = {{"t.tsv:2", "Der Pars Spiritus steht im zwölften Haus."}};
    EXPECT_NE(Meldingen(duits, "de").find("t.tsv:2: 'pars spiritus'"), std::string::npos) << Meldingen(duits, "de");
    EXPECT_EQ(Meldingen(duits, "en"), "");
    const std::vector<BronTekst> nederlands = {{"t.tsv:3", "Venus in ballingschap in Schorpioen."}};
    EXPECT_NE(Meldingen(nederlands, "nl").find("'ballingschap'"), std::string::npos);
    const auto literals = StringLiteralsIn("return \"Lune hors course\";\n", "UurhoekOordeelStringsFr.cpp");
    EXPECT_NE(Meldingen(literals, "fr").find("'hors course'"), std::string::npos);
}

TEST(TermenOveral, TheInterpretationTablesKeepToTheTermList)
{
    const auto tabellen = BestandenMet(kBron / "data" / "interpretation", {".tsv"});
    ASSERT_GT(tabellen.size(), 10u);
    for (const std::string& taal : kTalen) {
        std::vector<BronTekst> cellen;
        for (const auto& tabel : tabellen) {
            const auto c = TaalCellen(tabel, taal);
            cellen.insert(cellen.end(), c.begin(), c.end());
        }
        EXPECT_FALSE(cellen.empty()) << taal;
        EXPECT_EQ(Meldingen(cellen, taal), "") << taal;
    }
}

TEST(TermenOveral, TheArchetypalPhrasesKeepToTheTermList)
{
    const auto tabellen = BestandenMet(kBron / "data" / "archetypen", {".tsv"});
    ASSERT_EQ(tabellen.size(), 4u);
    for (const std::string& taal : kTalen) {
        std::vector<BronTekst> cellen;
        for (const auto& tabel : tabellen) {
            const auto c = TaalCellen(tabel, taal);
            cellen.insert(cellen.end(), c.begin(), c.end());
        }
        EXPECT_FALSE(cellen.empty()) << taal;
        EXPECT_EQ(Meldingen(cellen, taal), "") << taal;
    }
}

// The wording classes of each language, and the Dutch texts the analysis stores (the pointers of a
// topic, the themes of the natural significators), which the other classes hold as the keys of
// their translation tables.
TEST(TermenOveral, TheHoraryWordingKeepsToTheTermList)
{
    const std::filesystem::path map = kBron / "src" / "services" / "uurhoek";
    std::set<std::string> nederlandseSleutels;
    std::vector<BronTekst> nederlands;
    for (const char* bestand : {"TopicHinter.cpp", "NatuurlijkeSignificatoren.cpp"})
        for (BronTekst& t : StringLiterals(map / bestand)) {
            nederlandseSleutels.insert(t.Tekst);
            nederlands.push_back(std::move(t));
        }
    ASSERT_GT(nederlandseSleutels.size(), 40u);
    EXPECT_EQ(Meldingen(nederlands, "nl"), "");
    const std::vector<std::pair<std::string, std::string>> klassen = {{"nl", "UurhoekOordeelStringsNl.cpp"},
                                                                      {"en", "UurhoekOordeelStringsEn.cpp"},
                                                                      {"en", "IUurhoekOordeelStrings.cpp"},
                                                                      {"de", "UurhoekOordeelStringsDe.cpp"},
                                                                      {"fr", "UurhoekOordeelStringsFr.cpp"}};
    for (const auto& [taal, bestand] : klassen) {
        std::vector<BronTekst> literals;
        for (BronTekst& t : StringLiterals(map / bestand))
            if (!nederlandseSleutels.contains(t.Tekst)) literals.push_back(std::move(t));
        EXPECT_GT(literals.size(), 10u) << bestand;
        EXPECT_EQ(Meldingen(literals, taal), "") << bestand;
    }
}

} // namespace
} // namespace vdv::test
