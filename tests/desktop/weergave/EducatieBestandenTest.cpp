// The rules of the education text files (data/educatie) that the test educatie_check runs on
// the program's folder: each fault found in a small folder of its own.

#include "Educatie.h"
#include "Termen.h"

#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace vdv {
namespace {

const catalogus::Termenlijst& Termen()
{
    // Read at the first call and kept for the run, so the many small folders below do not each
    // read the list again.
    static const catalogus::Termenlijst lijst =
        catalogus::LeesTermen(VDV_SOURCE_DIR "/src/localization/catalogue/referentie/termen.tsv");
    return lijst;
}

// A folder of the given files (path -> contents); the checker's faults, "place: text", one a line.
std::string Fouten(const std::map<std::string, std::string>& bestanden)
{
    // The folder is removed when this object goes out of scope. The checker therefore has to
    // finish inside the function, and only the text built from its faults leaves it.
    QTemporaryDir map;
    const std::filesystem::path basis = map.path().toStdString();
    for (const auto& [pad, inhoud] : bestanden) {
        // A key such as "a/items.nl.txt" holds a subfolder, and a stream does not create folders:
        // without this step the file would not be written.
        std::filesystem::create_directories((basis / pad).parent_path());
        // Binary mode keeps the line ends as the case wrote them. In text mode Windows would turn
        // each \n into \r\n, and the carriage-return rule would fire on good files. The unnamed
        // stream closes at the end of the statement, so the contents are on disk before they are
        // read.
        std::ofstream(basis / pad, std::ios::binary) << inhoud;
    }
    std::string uit;
    for (const auto& f : educatie::Controleer(educatie::Lees(basis), Termen())) uit += f.Plaats + ": " + f.Tekst + "\n";
    return uit;
}

constexpr const char* kTwee = "=== Een\nEen zin.\n\n=== Twee\nNog een zin.\n";

// The same text for all four languages gives equal section counts, so a fault in a case comes from
// what the case changes.
std::map<std::string, std::string> VierTalen(const char* inhoud = kTwee)
{
    return {
        {"a/items.nl.txt", inhoud}, {"a/items.en.txt", inhoud}, {"a/items.de.txt", inhoud}, {"a/items.fr.txt", inhoud}};
}

TEST(EducatieBestanden, EenGoedeMapHeeftGeenFouten)
{
    EXPECT_EQ(Fouten(VierTalen()), "");
    // The numbers have to rise but need not follow on: 3 and then 7 is accepted.
    auto genummerd = VierTalen("=== [3] Een\nEen zin.\n\n=== [7] Twee\nNog een zin.\n");
    EXPECT_EQ(Fouten(genummerd), "");
}

TEST(EducatieBestanden, ElkeFoutWordtGemeld)
{
    struct Geval {
        const char* Naam;
        std::map<std::string, std::string> Wijziging; // files replaced ("" removes one)
        // A part of the output is enough, since one change may give several faults: numbering the
        // Dutch file alone also makes it differ from the other three.
        const char* Verwacht;
    };
    // The case of the differing number replaces all four files, so that 3 against 2 in the English
    // one is the sole difference. Rising is strict: 2 followed by 2 is a fault.
    const Geval gevallen[] = {
        {"a language missing", {{"a/items.fr.txt", ""}}, "a/items: no fr file"},
        {"fewer sections",
         {{"a/items.de.txt", "=== Een\nEen zin.\n"}},
         "a/items.de.txt: 1 sections, the Dutch file has 2"},
        {"a section without text", {{"a/items.en.txt", "=== Een\n\n=== Twee\nNog een zin.\n"}}, "has no text"},
        {"a carriage return",
         {{"a/items.nl.txt", "=== Een\r\nEen zin.\n\n=== Twee\nNog een zin.\n"}},
         "carriage return"},
        {"text before the first title", {{"a/items.nl.txt", std::string("Vooraf.\n") + kTwee}}, "before the first"},
        {"a badly named file", {{"a/items.es.txt", kTwee}}, "a/items.es.txt: a file is named"},
        {"French without its no-break space",
         {{"a/items.fr.txt", "=== Un\nUne phrase : la voici.\n\n=== Deux\nUne autre.\n"}},
         "a/items.fr.txt:1: 'Un'"},
        {"a number that differs from Dutch",
         {{"a/items.nl.txt", "=== [1] Een\nEen zin.\n\n=== [2] Twee\nNog een zin.\n"},
          {"a/items.en.txt", "=== [1] Een\nEen zin.\n\n=== [3] Twee\nNog een zin.\n"},
          {"a/items.de.txt", "=== [1] Een\nEen zin.\n\n=== [2] Twee\nNog een zin.\n"},
          {"a/items.fr.txt", "=== [1] Een\nEen zin.\n\n=== [2] Twee\nNog een zin.\n"}},
         "the number 3, the Dutch file has 2"},
        {"a title without its number",
         {{"a/items.nl.txt", "=== [1] Een\nEen zin.\n\n=== Twee\nNog een zin.\n"}},
         "begins with its number"},
        {"numbers that do not rise",
         {{"a/items.nl.txt", "=== [2] Een\nEen zin.\n\n=== [2] Twee\nNog een zin.\n"}},
         "the numbers of a content rise"},
        {"a count the table does not give",
         {{"aantallen.tsv", "inhoud\tnl\ten\tde\tfr\na/items\t2\t2\t2\t1\n"}},
         "a/items.fr.txt: 2 sections, aantallen.tsv says 1"},
        {"a row of the table without its content",
         {{"aantallen.tsv", "inhoud\tnl\ten\tde\tfr\nb/items\t2\t2\t2\t2\n"}},
         "no content 'b/items'"},
    };
    for (const Geval& g : gevallen) {
        // Each case starts from a new faultless set, so no change carries over to the next.
        auto bestanden = VierTalen();
        for (const auto& [pad, inhoud] : g.Wijziging) {
            // Empty contents stand for removal, so a case cannot ask for an empty file. Other
            // paths are replaced or, like aantallen.tsv and a/items.es.txt, added to the four.
            if (inhoud.empty())
                bestanden.erase(pad);
            else
                bestanden[pad] = inhoud;
        }
        // The second call, in the message, runs only when the expectation fails.
        EXPECT_NE(Fouten(bestanden).find(g.Verwacht), std::string::npos) << g.Naam << "\n" << Fouten(bestanden);
    }
}

// Each language speaks to the reader in one form: Dutch "je", German "Sie", French "vous". The
// other form (a pronoun, or an imperative that belongs to it) is refused, the right one passes.
TEST(EducatieBestanden, EachLanguageSpeaksToTheReaderInOneForm)
{
    struct Geval {
        const char* taal;
        const char* tekst;
        const char* verwacht; // part of the fault, or empty
    };
    // Refused and accepted sentences stand side by side to mark the border: "verfolge" against
    // "Verfolgen Sie", and the French verb in "Note le signe" against the noun before a colon.
    // Ordinary German words in -e, such as "runde Sache", must pass, and English has no second
    // form to refuse.
    const Geval gevallen[] = {
        {"nl", "Kies je huis voordat je de kaart leest.", ""},
        {"nl", "Kies uw huis voordat u de kaart leest.", "never as u ('uw')"},
        {"de", "Prüfen Sie das Ergebnis an der Frage. Sie ändern die Orben im Menü.", ""},
        {"de", "Du änderst die Orben in den Aspekt-Einstellungen.", "never as du ('Du')"},
        {"de", "Was du auch wählst, verwende es für jedes Horoskop.", "never as du ('du')"},
        {"de", "Die Zahl ist klein. Zähle die Grade, die noch fehlen.", "'Zähle' is the imperative of du"},
        {"de", "Notiere Zeichen und Grad.", "'Notiere' is the imperative of du"},
        {"de", "Um das zu prüfen, verfolge ihn bis zum Ende seines Zeichens.", "'verfolge' is the imperative of du"},
        {"de", "Verfolgen Sie ihn und notieren Sie jeden Aspekt, den er im achten Haus vollendet.", ""},
        {"de", "Das achte Haus ist eine runde Sache.", ""},
        {"fr", "Vous modifiez les orbes dans les paramètres des aspects.", ""},
        {"fr", "Tu modifies les orbes dans les paramètres des aspects.", "never as tu ('Tu')"},
        {"fr", "Cela t'aide à juger.", "never as tu ('t')"},
        {"fr", "Note le signe et le degré.", "'Note' is the imperative of tu"},
        {"fr", "Une syzygie seule. Donne-lui du poids.", "'Donne' is the imperative of tu"},
        {"fr", "Note\u00A0: la Lune compte aussi.", ""},
        {"en", "You change the orbs in the aspect settings.", ""},
    };
    for (const Geval& g : gevallen) {
        std::string uit;
        for (const auto& f : educatie::AansprekingFouten(g.tekst, g.taal)) uit += f + "\n";
        // The empty case needs its own branch: searching for an empty text succeeds in any string,
        // so the other branch would accept every fault.
        if (*g.verwacht == '\0')
            EXPECT_EQ(uit, "") << g.tekst;
        else
            EXPECT_NE(uit.find(g.verwacht), std::string::npos) << g.tekst << "\n" << uit;
    }
    // The checker holds every section to it, at its line.
    auto bestanden = VierTalen();
    bestanden["a/items.de.txt"] = "=== Eins\nEin Satz.\n\n=== Zwei\nDu liest weiter.\n";
    EXPECT_NE(Fouten(bestanden).find("a/items.de.txt:4: 'Zwei': German speaks to the reader as Sie"), std::string::npos)
        << Fouten(bestanden);
}

// A content whose languages differ on purpose holds the counts of its row.
TEST(EducatieBestanden, DeTabelVanAantallenStaatAfwijkingenToe)
{
    auto bestanden = VierTalen();
    bestanden["a/items.nl.txt"] = std::string(kTwee) + "\n=== Drie\nEen derde zin.\n";
    // Without a table the Dutch count is the measure, so adding a third Dutch section puts the
    // other languages at fault.
    EXPECT_NE(Fouten(bestanden).find("2 sections, the Dutch file has 3"), std::string::npos);
    // The row takes the place of the comparison with Dutch: 3 for nl and 2 for each of the others.
    // Columns are separated by tabs, and the line that begins with % is passed over.
    bestanden["aantallen.tsv"] = "% why\ninhoud\tnl\ten\tde\tfr\na/items\t3\t2\t2\t2\n";
    EXPECT_EQ(Fouten(bestanden), "");
}

} // namespace
} // namespace vdv
