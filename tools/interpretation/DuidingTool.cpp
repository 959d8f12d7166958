// vdv_duiding: compiles the interpretation text tables into C++ and checks them.
//
//   vdv_duiding genereer <data/interpretation> <output folder>
//   vdv_duiding controleer <data/interpretation>
//
// The generator fails only on a table it cannot read at all; the rules are the checker's. A
// cell not written yet is reported as such and fails nothing; a written cell that breaks a
// rule fails the check.

#include "../gedeeld/SchrijfAlsGewijzigd.h"
#include "Tabellen.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

using namespace vdv::duidingtabellen;

int Genereer(const std::filesystem::path& map, const std::filesystem::path& uitvoer)
{
    const auto tabellen = LeesTabellen(map);
    std::filesystem::create_directories(uitvoer);
    for (const auto& [naam, inhoud] : Genereer(tabellen)) {
        if (!vdv::gereedschap::SchrijfAlsGewijzigd(uitvoer / naam, inhoud)) {
            std::cerr << "vdv_duiding: cannot write " << (uitvoer / naam).string() << '\n';
            return 1;
        }
    }
    return 0;
}

int Controleer(const std::filesystem::path& map)
{
    const Uitslag u = Controleer(LeesTabellen(map), LeesReferentie(map / "reference"));
    for (const auto& f : u.Fouten) std::cerr << f.Plaats << ": " << f.Tekst << '\n';
    for (const auto& s : u.Stand) std::cout << s << '\n';
    std::cout << "interpretation tables: " << (u.Volledig ? "complete in Dutch" : "incomplete") << "; "
              << u.Fouten.size() << " faults\n";
    return u.Fouten.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string opdracht = argc > 1 ? argv[1] : "";
    if (opdracht == "genereer" && argc == 4) return Genereer(argv[2], argv[3]);
    if (opdracht == "controleer" && argc == 3) return Controleer(argv[2]);
    std::cerr << "usage: vdv_duiding genereer <tables> <output>\n"
                 "       vdv_duiding controleer <tables>\n";
    return 2;
}
