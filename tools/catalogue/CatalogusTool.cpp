// vdv_catalogus: generates the C++ of the text catalogue and checks the catalogue.
//
//   vdv_catalogus genereer-engine <catalogue folder> <output folder>
//   vdv_catalogus genereer-qml <catalogue folder> <output folder>
//   vdv_catalogus controleer <catalogue folder>
//
// The generators fail only on rows they cannot read; the rules are the checker's.

#include "../gedeeld/SchrijfAlsGewijzigd.h"
#include "Catalogus.h"
#include "Termen.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

using namespace vdv::catalogus;

// Prints each fault to the error stream and returns 1 if there were any, else 0, so the result can
// serve as an exit code or be added up.
int Meld(const std::vector<Melding>& fouten)
{
    for (const auto& f : fouten) std::cerr << f.Plaats << ": " << f.Tekst << '\n';
    return fouten.empty() ? 0 : 1;
}

int Genereer(const std::filesystem::path& map, const std::filesystem::path& uitvoer, bool qml)
{
    const Catalogus c = LeesCatalogus(map);
    const Referentie r = LeesReferentie(map / "referentie");
    // The sum makes both calls run, so the faults of both sources are printed; with || the second
    // list would stay silent after a fault in the first. Nothing has been written yet at this
    // point.
    if (Meld(c.Fouten) + Meld(r.Fouten) != 0) return 1;
    std::filesystem::create_directories(uitvoer);
    for (const auto& [naam, inhoud] : qml ? GenereerQml(c, r) : GenereerEngine(c, r)) {
        // The first failed write ends the run with 1; files written earlier in the loop stay.
        if (!vdv::gereedschap::SchrijfAlsGewijzigd(uitvoer / naam, inhoud)) {
            std::cerr << "vdv_catalogus: cannot write " << (uitvoer / naam).string() << '\n';
            return 1;
        }
    }
    return 0;
}

int Controleer(const std::filesystem::path& map)
{
    const Termenlijst termen = LeesTermen(map / "referentie" / "termen.tsv");
    ControleOpties opties;
    // The options keep only a pointer, so termen must outlive the check below.
    opties.Termen = &termen;
    // The argument types lead to the checker in vdv::catalogus; the function of the same name here
    // takes only a path.
    ControleUitslag u = Controleer(LeesCatalogus(map), LeesReferentie(map / "referentie"), opties);
    u.Fouten.insert(u.Fouten.begin(), termen.Fouten.begin(), termen.Fouten.end());
    Meld(u.Fouten);
    std::cout << "catalogue: " << u.AanwezigeGroepen << " of " << kGroepen << " groups, " << u.Leden << " members";
    if (u.Volledig) std::cout << ", complete";
    std::cout << "; " << u.Fouten.size() << " faults\n";
    return u.Fouten.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string opdracht = argc > 1 ? argv[1] : "";
    if ((opdracht == "genereer-engine" || opdracht == "genereer-qml") && argc == 4) {
        return Genereer(argv[2], argv[3], opdracht == "genereer-qml");
    }
    if (opdracht == "controleer" && argc == 3) return Controleer(argv[2]);
    std::cerr << "usage: vdv_catalogus genereer-engine|genereer-qml <catalogue> <output>\n"
                 "       vdv_catalogus controleer <catalogue>\n";
    // 2 marks a wrong command line, 1 a failed run.
    return 2;
}
