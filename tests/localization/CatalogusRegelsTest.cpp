// The rules of the text catalogue, on small catalogues made in the test: a group of three
// members, one of them written in C++, and one text fixed word for word.

#include "Catalogus.h"
#include "Termen.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vdv::catalogus {
namespace {

constexpr const char* kKop = "member\tnl\ten\tde\tfr\n";
constexpr const char* kLeden = "# group\tmember\tkind\n"
                               "01\tOpslaan\n"
                               "01\tNieuweVoor\thand\n"
                               "01\tVraag\n"
                               "02\tTekenRam\n";
constexpr const char* kTeksten = "Opslaan\ten\tSave\n";

const std::string kOpslaan = "Opslaan\tOpslaan\tSave\tSpeichern\tEnregistrer\n";
const std::string kNieuwe = "NieuweVoor(ChartType)\tNieuwe\tNew\tNeue\tNouveau\n";
const std::string kVraag = "Vraag\tDoorgaan?\tContinue?\tFortfahren?\tContinuer\u00A0?\n";

std::vector<std::string> Fouten(const std::string& groep01, const std::string& teksten = kTeksten,
                                const std::string& elders = "")
{
    const Catalogus c = LeesCatalogusUitTekst({{"01-algemeen.tsv", kKop + groep01}});
    const ControleUitslag u = Controleer(c, LeesReferentieUitTekst(kLeden, teksten, elders));
    std::vector<std::string> f;
    for (const auto& m : u.Fouten) f.push_back(m.Plaats + ": " + m.Tekst);
    return f;
}

std::string Alles(const std::vector<std::string>& f)
{
    std::string s;
    for (const auto& x : f) s += x + "\n";
    return s;
}

TEST(CatalogusRegels, AWellWrittenGroupPassesAndAMissingGroupIsAccepted)
{
    const Catalogus c = LeesCatalogusUitTekst({{"01-algemeen.tsv", kKop + kOpslaan + kNieuwe + kVraag}});
    const ControleUitslag u = Controleer(c, LeesReferentieUitTekst(kLeden, kTeksten, ""));
    EXPECT_TRUE(u.Fouten.empty()) << Alles(Fouten(kOpslaan + kNieuwe + kVraag));
    EXPECT_EQ(u.AanwezigeGroepen, 1);
    EXPECT_EQ(u.Leden, 3);
    EXPECT_FALSE(u.Volledig); // group 02 and the others are not written yet
}

// Each broken row gives a fault that names the row and what is wrong with it.
TEST(CatalogusRegels, EveryBrokenRuleIsReportedAtItsRow)
{
    struct Geval {
        const char* wat;
        std::string groep;
        std::string verwacht;
    };
    const std::string begin = kOpslaan + kNieuwe;
    const std::vector<Geval> gevallen = {
        {"an empty cell", begin + "Vraag\tDoorgaan?\tContinue?\t\tContinuer\u00A0?\n", "Vraag (de): no text"},
        {"a placeholder only in English", begin + "Vraag\tDoorgaan?\tContinue {0}?\tFortfahren?\tContinuer\u00A0?\n",
         "Vraag (en): placeholders {0}, Dutch has none"},
        {"another format of the same placeholder", begin + "Vraag\t{0:F1}?\t{0:F2}?\t{0:F1}?\t{0:F1}\u00A0?\n",
         "Vraag (en): placeholders {0:F2}, Dutch has {0:F1}"},
        {"a loose brace", begin + "Vraag\tDoor{gaan?\tContinue?\tFortfahren?\tContinuer\u00A0?\n",
         "Vraag (nl): a loose '{'"},
        {"three full stops", begin + "Vraag\tDoorgaan...\tContinue?\tFortfahren?\tContinuer\u00A0?\n",
         "Vraag (nl): three full stops"},
        {"a plain space before a French question mark",
         begin + "Vraag\tDoorgaan?\tContinue?\tFortfahren?\tContinuer ?\n", "Vraag (fr): a plain space before '?'"},
        {"no space at all before a French question mark",
         begin + "Vraag\tDoorgaan?\tContinue?\tFortfahren?\tContinuer?\n",
         "Vraag (fr): no no-break space (U+00A0) before '?'"},
        {"a space before an English question mark",
         begin + "Vraag\tDoorgaan?\tContinue ?\tFortfahren?\tContinuer\u00A0?\n", "Vraag (en): a space before '?'"},
        {"straight quotes in German", begin + "Vraag\tDoorgaan?\tContinue?\t\"Fortfahren\"?\tContinuer\u00A0?\n",
         "Vraag (de): a straight double quote"},
        {"French guillemets without no-break spaces",
         begin + "Vraag\tDoorgaan?\tContinue?\tFortfahren?\t«Continuer»\u00A0?\n",
         "Vraag (fr): no no-break space (U+00A0) after '«'"},
        {"the formal Dutch address", begin + "Vraag\tWilt u doorgaan?\tContinue?\tFortfahren?\tContinuer\u00A0?\n",
         "Vraag (nl): the formal 'u': Dutch addresses the user as 'je'"},
        {"a space before a Dutch colon", begin + "Vraag\tHuissysteem :\tContinue?\tFortfahren?\tContinuer\u00A0?\n",
         "Vraag (nl): a space before ':'"},
        {"a cell that ends with a space", begin + "Vraag\tDoorgaan? \tContinue?\tFortfahren?\tContinuer\u00A0?\n",
         "Vraag (nl): begins or ends with a space"},
        {"an unknown escape", begin + "Vraag\tDoor\\ugaan?\tContinue?\tFortfahren?\tContinuer\u00A0?\n",
         "Vraag (nl): unknown escape"},
        {"four fields", begin + "Vraag\tDoorgaan?\tContinue?\tFortfahren?\n", "has 4"},
        {"a fixed text changed", "Opslaan\tOpslaan\tStore\tSpeichern\tEnregistrer\n" + kNieuwe + kVraag,
         "Opslaan (en): must read \"Save\""},
        {"a member missing", kOpslaan + kVraag, "01-algemeen.tsv: NieuweVoor is missing"},
        {"a member of another group", begin + kVraag + "TekenRam\tRam\tAries\tWidder\tBélier\n",
         "TekenRam belongs to group 02"},
        {"a member the interface does not have", begin + kVraag + "Bestaatniet\ta\tb\tc\td\n",
         "Bestaatniet is no member of the interface"},
        {"a member written twice", kOpslaan + begin + kVraag, "Opslaan is written twice"},
        {"rows out of order", kNieuwe + kOpslaan + kVraag, "out of order: Opslaan comes before NieuweVoor"},
        {"a member in C++ without its parameter list", kOpslaan + "NieuweVoor\tNieuwe\tNew\tNeue\tNouveau\n" + kVraag,
         "NieuweVoor has a body in C++"},
        {"a plain text with a parameter list", "Opslaan()\tOpslaan\tSave\tSpeichern\tEnregistrer\n" + kNieuwe + kVraag,
         "Opslaan is a plain text"},
    };
    for (const auto& g : gevallen) {
        const std::string fouten = Alles(Fouten(g.groep));
        EXPECT_NE(fouten.find(g.verwacht), std::string::npos) << g.wat << "\n" << fouten;
    }
}

TEST(CatalogusRegels, AFixedTextStandsAsItIsAndItsThreeDotsMayBeKeptInEveryLanguage)
{
    // The Dutch text is fixed with three full stops, so the row may keep them everywhere;
    // the French one is fixed without its no-break space and wins over the French rule.
    const std::string vast = "Opslaan\ten\tSave\nVraag\tnl\tVerder...\nVraag\tfr\tContinuer ?\n";
    EXPECT_EQ(Alles(Fouten(kOpslaan + kNieuwe + "Vraag\tVerder...\tGo on...\tWeiter...\tContinuer ?\n", vast)), "");
    EXPECT_NE(Alles(Fouten(kOpslaan + kNieuwe + "Vraag\tVerder…\tGo on...\tWeiter...\tContinuer ?\n", vast))
                  .find("Vraag (nl): must read \"Verder...\""),
              std::string::npos);
}

// A text fixed word for word keeps the one term of its language as well: the term list is
// held against it as against every other row, and its fixed row is changed with it.
TEST(CatalogusRegels, AFixedTextIsHeldToTheTermListToo)
{
    const Termenlijst termen = LeesTermenUitTekst("begrip\ttaal\tterm\tniet\tbehalve\n"
                                                  "house system\tnl\thuissysteem\thuizensysteem\t\n");
    ControleOpties opties;
    opties.Termen = &termen;
    const auto fouten = [&](const std::string& vraagNl, const std::string& vast) {
        const Catalogus c =
            LeesCatalogusUitTekst({{"01-algemeen.tsv", kKop + kOpslaan + kNieuwe + "Vraag\t" + vraagNl +
                                                           "\tContinue?\tFortfahren?\tContinuer\u00A0?\n"}});
        std::string s;
        for (const auto& m : Controleer(c, LeesReferentieUitTekst(kLeden, vast, ""), opties).Fouten)
            s += m.Plaats + ": " + m.Tekst + "\n";
        return s;
    };
    const std::string gemeld = "Vraag (nl): 'huizensysteem': the term list has 'huissysteem'";
    EXPECT_NE(fouten("Huizensysteem:", kTeksten).find(gemeld), std::string::npos);
    EXPECT_NE(fouten("Huizensysteem:", std::string(kTeksten) + "Vraag\tnl\tHuizensysteem:\n").find(gemeld),
              std::string::npos);
    EXPECT_EQ(fouten("Huissysteem:", std::string(kTeksten) + "Vraag\tnl\tHuissysteem:\n"), "");
}

TEST(CatalogusRegels, PunctuationInsideTimesPlaceholdersAndAddressesIsNoSentenceMark)
{
    EXPECT_TRUE(TypografieFouten("Tijd 12:30, {0:F1} en https://example.org", "fr", false).empty());
    EXPECT_TRUE(TypografieFouten("Quoi\u00A0?! Voir «\u00A0ici\u00A0»", "fr", false).empty());
    EXPECT_TRUE(TypografieFouten("Grad 0°59'08\" pro Jahr, „so“", "de", false).empty());
    EXPECT_FALSE(TypografieFouten("Er sagte “so”", "de", false).empty());
    // Quotation marks and apostrophes as each language writes them; a straight double quote
    // after a digit is the mark of arc seconds.
    EXPECT_TRUE(TypografieFouten("Grad 0°59'08\" pro Jahr, “so”, l'app", "en", false).empty());
    EXPECT_FALSE(TypografieFouten("Zo \"zei\" hij", "nl", false).empty());
    EXPECT_FALSE(TypografieFouten("Il dit «\u00A0oui\u00A0» puis “non”", "fr", false).empty());
    EXPECT_FALSE(TypografieFouten("Il dit \"non\"", "fr", false).empty());
    EXPECT_FALSE(TypografieFouten("Impossible d’écrire", "fr", false).empty());
    // "u" inside a word or a placeholder is no address.
    EXPECT_TRUE(TypografieFouten("Je uur, {0} duwt? Nu", "nl", false).empty());
    // Nor is a "u" joined to a digit or a hyphen: an hour unit, a prefix.
    EXPECT_TRUE(TypografieFouten("Sterrentijd 18u42m, 12u; U-boten", "nl", false).empty());
    EXPECT_FALSE(TypografieFouten("Om 12 u precies", "nl", false).empty());
}

// Straight single quotes quote nothing: each language has its own marks. An apostrophe inside
// or at the end of a word, a Dutch elision, a year and the minutes of arc are no quotation.
TEST(CatalogusRegels, AStraightSingleQuoteAsAQuotationMarkIsAFault)
{
    struct Geval {
        const char* taal;
        const char* tekst;
        bool fout;
    };
    const Geval gevallen[] = {
        {"nl", "Gebruik 'Composiet herstellen' om hem op te bouwen.", true},
        {"en", "Saved as '{0}'", true},
        {"de", "Schema '{0}' löschen?", true},
        {"fr", "Que signifie 'rétrograde'\u00A0?", true},
        {"en", "The option ('Sorting') below", true},
        {"nl", "Gebruik “Composiet herstellen” om hem op te bouwen.", false},
        {"de", "Schema „{0}“ löschen?", false},
        {"fr", "Que signifie «\u00A0rétrograde\u00A0»\u00A0?", false},
        {"nl", "Zo'n planeet staat 's nachts in 't zuiden, Tarnas' analyse", false},
        {"en", "Lilly's table and the Magi's gifts; the 'Xs", false},
        {"nl", "Tussen 8°30' en 17°30' van de Zon, de jaren '90 en 'n kans", false},
        {"fr", "l'Ascendant et d'autres maîtres", false},
    };
    for (const auto& g : gevallen) {
        const auto fouten = TypografieFouten(g.tekst, g.taal, false);
        const bool gevonden = std::any_of(fouten.begin(), fouten.end(), [](const std::string& f) {
            return f.find("straight single quote") != std::string::npos;
        });
        EXPECT_EQ(gevonden, g.fout) << g.taal << ": " << g.tekst;
    }
}

// A dash between words is " — " in every language; a hyphen joins words and numbers only.
TEST(CatalogusRegels, AHyphenBetweenSpacesIsADashWrittenWrongly)
{
    struct Geval {
        const char* taal;
        const char* tekst;
        bool fout;
    };
    const Geval gevallen[] = {
        {"de", "Unsicher - das Horoskop zeigt keine klare Richtung", true},
        {"fr", "Ouverture - thème & radicalité", true},
        {"nl", "{0} conjunct {1} - {2:F1}°", true},
        {"de", "Unsicher — das Horoskop zeigt keine klare Richtung", false},
        {"fr", "Ouverture — thème & radicalité", false},
        {"nl", "Zon-Maan, T-vierkant, 1-2-3 en -5", false},
        {"en", "Minus-one-system progression, orb -0.5", false},
    };
    for (const auto& g : gevallen) {
        const auto fouten = TypografieFouten(g.tekst, g.taal, false);
        const bool gevonden = std::any_of(fouten.begin(), fouten.end(), [](const std::string& f) {
            return f.find("hyphen between spaces") != std::string::npos;
        });
        EXPECT_EQ(gevonden, g.fout) << g.taal << ": " << g.tekst;
    }
}

TEST(CatalogusRegels, ANameUsedElsewhereMustStandForAMember)
{
    const std::string groep = kOpslaan + kNieuwe + kVraag;
    EXPECT_EQ(Alles(Fouten(groep, kTeksten, "Opslaan\nBewaren\tOpslaan\n")), "");
    EXPECT_NE(Alles(Fouten(groep, kTeksten, "Bewaren\tBewaar\n")).find("Bewaren stands for Bewaar, which is no member"),
              std::string::npos);
}

TEST(CatalogusRegels, PlaceholdersAreReadWithTheirFormatAndDoubledBracesAreText)
{
    std::string reden;
    EXPECT_EQ(Plaatshouders("{1:F1} en {0} {{niet}} {2,-8}"), (std::vector<std::string>{"1:F1", "0", "2,-8"}));
    EXPECT_FALSE(Plaatshouders("{naam}", &reden));
    EXPECT_NE(reden.find("no numbered placeholder"), std::string::npos);
    EXPECT_FALSE(Plaatshouders("a } b"));
}

TEST(CatalogusRegels, EscapesOfACell)
{
    EXPECT_EQ(LosEscapesOp("a\\nb\\tc\\\\d\\s"), std::optional<std::string>("a\nb\tc\\d "));
    EXPECT_FALSE(LosEscapesOp("a\\"));
    EXPECT_FALSE(LosEscapesOp("\\x41"));
}

TEST(CatalogusRegels, TheGeneratorDeclaresEveryListedMemberAlsoOfGroupsNotWrittenYet)
{
    const Catalogus c = LeesCatalogusUitTekst({{"01-algemeen.tsv", kKop + kOpslaan + kNieuwe + kVraag}});
    const auto code = GenereerEngine(c, LeesReferentieUitTekst(kLeden, kTeksten, ""));
    const std::string& leden = code.at("AppTekstLeden.h");
    EXPECT_NE(leden.find("virtual std::string_view TekenRam() const = 0;"), std::string::npos);
    EXPECT_EQ(leden.find("NieuweVoor"), std::string::npos); // declared by hand
    const std::string& teksten = code.at("StringsTeksten.cpp");
    // A text not written yet reads as its member's name; the French question keeps its
    // no-break space; a cell of a member in C++ is reachable by its name.
    EXPECT_NE(teksten.find("StringsDeTeksten::TekenRam() const\n{\n    return \"TekenRam\"sv;"), std::string::npos);
    EXPECT_NE(teksten.find("return \"Continuer\u00A0?\"sv;"), std::string::npos);
    EXPECT_NE(teksten.find("if (lid == \"NieuweVoor\"sv) return \"Neue\"sv;"), std::string::npos);
}

} // namespace
} // namespace vdv::catalogus
