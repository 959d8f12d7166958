// vdv_naslag: compiles the glossary and the history into the program and checks them.
//
//   vdv_naslag genereer <data/naslag> <output folder>
//   vdv_naslag controleer <data/naslag> <termen.tsv>
//   vdv_naslag tekst <nl|en|de|fr> <file of "=== title" sections> <termen.tsv>
//
// The generator fails only on what it cannot read; the rules are the checker's. `tekst` holds
// any file of titled sections (the education texts of the screens) to the rules of one shown
// text of its language.

#include "../gedeeld/SchrijfAlsGewijzigd.h"
#include "Controle.h"
#include "Naslag.h"
#include "Termen.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

using namespace vdv::naslag;

// Writes the faults to standard error and returns the exit code that fits them: 0 for none, 1
// otherwise.
int Meld(const std::vector<Melding>& fouten)
{
    for (const auto& f : fouten) std::cerr << f.Plaats << ": " << f.Tekst << '\n';
    return fouten.empty() ? 0 : 1;
}

int Genereer(const std::filesystem::path& map, const std::filesystem::path& uitvoer)
{
    const Naslag n = Lees(map);
    // Stops before anything is created or written, so content that could not be read completely
    // does not replace generated files.
    if (Meld(n.Fouten) != 0) return 1;
    std::filesystem::create_directories(uitvoer);
    // Ordinary lookup finds the function of two paths that is being defined here; the one that
    // takes a Naslag is found through the namespace of its argument. Controleer below calls its
    // namesake in the same way.
    for (const auto& [naam, inhoud] : Genereer(n)) {
        // The first failure ends the run; files handled before it stay as they are.
        if (!vdv::gereedschap::SchrijfAlsGewijzigd(uitvoer / naam, inhoud)) {
            std::cerr << "vdv_naslag: cannot write " << (uitvoer / naam).string() << '\n';
            return 1;
        }
    }
    return 0;
}

int Controleer(const std::filesystem::path& map, const std::filesystem::path& termenBestand)
{
    const auto termen = vdv::catalogus::LeesTermen(termenBestand);
    Uitslag u = Controleer(Lees(map), termen);
    // Faults in the term list count as faults of the check, so they also make the exit code 1.
    for (const auto& f : termen.Fouten) u.Fouten.push_back({f.Plaats, f.Tekst});
    Meld(u.Fouten);
    // The sizes are printed even when there are faults, and go to standard output, apart from the
    // messages on standard error.
    for (std::size_t t = 0; t < kTalen.size(); ++t) {
        const Maten& m = u.PerTaal[t];
        std::cout << kTalen[t] << ": glossary " << m.Begrippen << " terms, " << m.Onderwerpen << " topics, "
                  << m.Alineas << " paragraphs (" << m.Koppen << " headed), " << m.BegrippenTekens
                  << " characters (topics " << m.KortsteOnderwerp << " to " << m.LangsteOnderwerp << "); history "
                  << m.AstroloogSecties << " sections, " << m.AstroloogAlineas << " paragraphs, " << m.AstroloogKoppen
                  << " headings, " << m.AstroloogTekens << " characters; beginner " << m.BeginnerSecties
                  << " sections, " << m.BeginnerAlineas << " paragraphs, " << m.BeginnerKoppen << " headings, "
                  << m.BeginnerTekens << " characters; captions " << m.KortsteBijschrift << " to "
                  << m.LangsteBijschrift << " characters\n";
    }
    std::cout << "images: " << u.Afbeeldingen << ", on " << u.AstroloogMetAfbeelding << " astrologer's and "
              << u.BeginnerMetAfbeelding << " beginner's sections; " << u.Fouten.size() << " faults\n";
    return u.Fouten.empty() ? 0 : 1;
}

int ControleerTekst(std::string_view taal, const std::filesystem::path& bestand,
                    const std::filesystem::path& termenBestand)
{
    const auto termen = vdv::catalogus::LeesTermen(termenBestand);
    std::ifstream in(bestand, std::ios::binary);
    // Without this test a file that cannot be opened would read as empty and pass with no faults.
    if (!in) {
        std::cerr << "vdv_naslag: cannot read " << bestand.string() << '\n';
        return 1;
    }
    std::ostringstream inhoud;
    inhoud << in.rdbuf();
    std::vector<Melding> fouten;
    for (const auto& f : termen.Fouten) fouten.push_back({f.Plaats, f.Tekst});
    const std::string naam = bestand.filename().string();
    // LeesSecties adds its own faults to `fouten` before the first turn, so these precede the
    // faults of the texts. The loop runs over the returned sections, so adding to `fouten` inside
    // it is harmless.
    for (const Sectie& s : LeesSecties(inhoud.str(), naam, fouten)) {
        // TekstFouten gives no line numbers, so each fault is placed at the heading line of its
        // section.
        const std::string plaats = naam + ":" + std::to_string(s.Regel);
        for (const auto& f : TekstFouten(s.Titel, taal, termen)) fouten.push_back({plaats, "title: " + f});
        for (const auto& f : TekstFouten(s.Tekst, taal, termen)) fouten.push_back({plaats, f});
    }
    Meld(fouten);
    std::cout << naam << ": " << fouten.size() << " faults\n";
    return fouten.empty() ? 0 : 1;
}

// Accepts only the exact codes of kTalen; "NL" is refused.
bool IsTaal(std::string_view t)
{
    for (auto k : kTalen)
        if (k == t) return true;
    return false;
}

} // namespace

// The argument counts include the program's name. An unknown command, a wrong count or an unknown
// language falls through to the usage text and exit code 2, which sets wrong use apart from the 1
// of a failed run.
int main(int argc, char** argv)
{
    const std::string opdracht = argc > 1 ? argv[1] : "";
    if (opdracht == "genereer" && argc == 4) return Genereer(argv[2], argv[3]);
    if (opdracht == "controleer" && argc == 4) return Controleer(argv[2], argv[3]);
    if (opdracht == "tekst" && argc == 5 && IsTaal(argv[2])) return ControleerTekst(argv[2], argv[3], argv[4]);
    std::cerr << "usage: vdv_naslag genereer <data/naslag> <output>\n"
                 "       vdv_naslag controleer <data/naslag> <termen.tsv>\n"
                 "       vdv_naslag tekst <nl|en|de|fr> <file> <termen.tsv>\n";
    return 2;
}
