// vdv_educatie: compiles the education texts of the screens into the program and checks them.
//
//   vdv_educatie genereer <data/educatie> <output folder>
//   vdv_educatie controleer <data/educatie> <termen.tsv>
//
// The generator fails only on what it cannot read; the rules are the checker's.

#include "../gedeeld/SchrijfAlsGewijzigd.h"
#include "Educatie.h"
#include "Termen.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

using namespace vdv::educatie;

// Runs the two commands of the tool: one turns the education texts into C++ files, the other
// checks them against the rules and the term list. Both read the folder with Lees and print faults
// to the error stream through Meld. The exit code is 0 on success, 1 on faults or a failed write,
// and 2 on wrong usage.
int Meld(const std::vector<Melding>& fouten)
{
    for (const auto& f : fouten) std::cerr << f.Plaats << ": " << f.Tekst << '\n';
    return fouten.empty() ? 0 : 1;
}

int Genereer(const std::filesystem::path& map, const std::filesystem::path& uitvoer)
{
    const Educatie e = Lees(map);
    // Stops before anything is written, so the output folder keeps what it had.
    if (Meld(e.Fouten) != 0) return 1;
    std::filesystem::create_directories(uitvoer);
    // This Genereer is found through the namespace of its argument; the function of the same name
    // here takes two paths.
    for (const auto& [naam, inhoud] : Genereer(e)) {
        if (!vdv::gereedschap::SchrijfAlsGewijzigd(uitvoer / naam, inhoud)) {
            std::cerr << "vdv_educatie: cannot write " << (uitvoer / naam).string() << '\n';
            return 1;
        }
    }
    return 0;
}

int Controleer(const std::filesystem::path& map, const std::filesystem::path& termenBestand)
{
    const auto termen = vdv::catalogus::LeesTermen(termenBestand);
    const Educatie e = Lees(map);
    std::vector<Melding> fouten = Controleer(e, termen);
    // The check above starts from the faults of e but does not add those of the term list. Adding
    // them here makes an unreadable list fail the command.
    for (const auto& f : termen.Fouten) fouten.push_back({f.Plaats, f.Tekst});
    Meld(fouten);
    std::size_t secties = 0;
    for (const Inhoud& i : e.Inhouden)
        for (const auto& lijst : i.PerTaal) secties += lijst.size();
    std::cout << e.Inhouden.size() << " contents, " << secties << " sections in four languages; " << fouten.size()
              << " faults\n";
    return fouten.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string opdracht = argc > 1 ? argv[1] : "";
    if (opdracht == "genereer" && argc == 4) return Genereer(argv[2], argv[3]);
    if (opdracht == "controleer" && argc == 4) return Controleer(argv[2], argv[3]);
    std::cerr << "usage: vdv_educatie genereer <data/educatie> <output>\n"
                 "       vdv_educatie controleer <data/educatie> <termen.tsv>\n";
    return 2;
}
