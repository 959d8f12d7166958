// Every person a text names is a historical one. The words below stand for no astrologer who
// ever lived (the program was built from texts that used them in place of the real authors);
// no text a user can come to read may show them: not the catalogue, not a data file, not a
// string of the code. Names in code (VazudOrbKolom, ZudoziWereldcyclusService) are the code's
// own and stay: a word counts only where no letter joins it on either side.

#include "localization/teksten/BronTeksten.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace vdv::test {
namespace {

const std::vector<std::string_view> kVerzonnen = {"Diziz",  "Dovivod",    "Dududerid", "Vazud", "Davuvi",
                                                  "Zudozi", "Vezodovare", "Doradedoz", "Rure"};

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
}

// The invented names that stand as words of their own in the text.
std::vector<std::string> VerzonnenIn(std::string_view tekst)
{
    std::vector<std::string> uit;
    for (std::string_view naam : kVerzonnen) {
        for (std::size_t p = tekst.find(naam); p != std::string_view::npos; p = tekst.find(naam, p + 1)) {
            const bool links = p == 0 || !IsLetter(tekst[p - 1]);
            const bool rechts = p + naam.size() >= tekst.size() || !IsLetter(tekst[p + naam.size()]);
            if (links && rechts) {
                uit.emplace_back(naam);
                break;
            }
        }
    }
    return uit;
}

std::string Meldingen(const std::vector<BronTekst>& teksten)
{
    std::string uit;
    for (const BronTekst& t : teksten)
        for (const std::string& naam : VerzonnenIn(t.Tekst)) uit += t.Plaats + ": " + naam + "\n";
    return uit;
}

TEST(Persoonsnamen, TheWordTestFindsAnInventedNameOnlyAsAWordOfItsOwn)
{
    struct Geval {
        std::string_view tekst;
        std::vector<std::string> verwacht;
    };
    const std::vector<Geval> gevallen = {
        {"Normaal (10°, Diziz)", {"Diziz"}},
        {"Bron: Vazud, on the parts of the fifth house", {"Vazud"}},
        {"[Zudozi] Paar Saturnus-Pluto", {"Zudozi"}},
        {"Rure Diziz", {"Diziz", "Rure"}},
        {"kolomVazudEigen", {}},
        {"services/evolutionair/ZudoziWereldcyclusService.h", {}},
        {"Normaal (10°, Green)", {}},
        {"Ruregel", {}},
    };
    for (const Geval& g : gevallen) EXPECT_EQ(VerzonnenIn(g.tekst), g.verwacht) << g.tekst;
}

// The literals are read as the compiler reads them: comments and character literals are no
// strings, a raw string runs to its own delimiter, an escaped quote does not end a string.
TEST(Persoonsnamen, TheStringsOfASourceAreItsLiterals)
{
    const std::string bron = "// \"Diziz\" in a comment\n"
                             "auto a = '\"'; auto b = \"een \\\"x\\\" twee\";\n"
                             "/* \"Vazud\"\n over lines */ auto c = R\"x(raw \"q\" )x\";\n"
                             "int d = 1'000'000; auto e = \"laatste\";\n";
    const auto l = StringLiteralsIn(bron, "f.cpp");
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].Plaats, "f.cpp:2");
    EXPECT_EQ(l[0].Tekst, "een \\\"x\\\" twee");
    EXPECT_EQ(l[1].Plaats, "f.cpp:4");
    EXPECT_EQ(l[1].Tekst, "raw \"q\" ");
    EXPECT_EQ(l[2].Plaats, "f.cpp:5");
    EXPECT_EQ(l[2].Tekst, "laatste");
}

TEST(Persoonsnamen, NoCatalogueTextNamesAnInventedPerson)
{
    const std::filesystem::path map = std::filesystem::path(VDV_SOURCE_DIR) / "src" / "localization" / "catalogue";
    std::vector<BronTekst> teksten;
    for (const auto& bestand : BestandenMet(map, {".tsv"})) {
        for (BronTekst r : Regels(bestand)) {
            // The first cell is the member's name, code.
            const std::size_t tab = r.Tekst.find('\t');
            if (tab == std::string::npos) continue;
            r.Tekst = r.Tekst.substr(tab + 1);
            teksten.push_back(std::move(r));
        }
    }
    ASSERT_GT(teksten.size(), 1000u);
    EXPECT_EQ(Meldingen(teksten), "");
}

TEST(Persoonsnamen, NoDataFileNamesAnInventedPerson)
{
    std::vector<BronTekst> teksten;
    for (const auto& bestand : BestandenMet(std::filesystem::path(VDV_SOURCE_DIR) / "data",
                                            {".txt", ".tsv", ".svg", ".md", ".sql", ".desktop"})) {
        const auto regels = Regels(bestand);
        teksten.insert(teksten.end(), regels.begin(), regels.end());
    }
    ASSERT_GT(teksten.size(), 10000u);
    EXPECT_EQ(Meldingen(teksten), "");
}

TEST(Persoonsnamen, NoStringOfTheCodeNamesAnInventedPerson)
{
    std::vector<BronTekst> teksten;
    for (const char* map : {"src", "qml"})
        for (const auto& bestand : BestandenMet(std::filesystem::path(VDV_SOURCE_DIR) / map, {".cpp", ".h", ".qml"})) {
            const auto literals = StringLiterals(bestand);
            teksten.insert(teksten.end(), literals.begin(), literals.end());
        }
    ASSERT_GT(teksten.size(), 10000u);
    EXPECT_EQ(Meldingen(teksten), "");
}

} // namespace
} // namespace vdv::test
