// Builds geonames.db from the GeoNames cities1000.txt dump:
//
//   vdv_places_builder <cities1000.txt> <geonames.db> [--pakket NAME@VERSION] [--datum YYYY-MM-DD]
//                      [--correcties naamcorrecties.tsv]
//
// Prints what it wrote and how long it took; exits non-zero on any failure (the target is
// then left as it was).

#include "infrastructure/places/PlacesDbBouwer.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

// Splits the command line into two positional paths and optional settings, then reads the whole
// input file into memory. If a corrections path was given, that file is read too and parsed into a
// list. Text, target path, settings and corrections then go to one Bouw call, whose returned
// counts are printed. Exit code 2 means wrong usage, 1 a failed read or build.
int main(int argc, char** argv)
{
    std::vector<std::string> posities;
    vdv::PlacesDbBouwer::Bron bron;
    std::string correctiesPad;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // The bound check keeps argv[++i] within the arguments; the increment consumes the value,
        // so it is not also taken as a path.
        if ((arg == "--pakket" || arg == "--datum") && i + 1 < argc) {
            (arg == "--pakket" ? bron.Pakket : bron.Datum) = argv[++i];
        } else if (arg == "--correcties" && i + 1 < argc) {
            correctiesPad = argv[++i];
        } else {
            // Unknown options land here too, as does a known option at the very end without its
            // value: two paths plus a trailing "--datum" give three entries, and so the usage
            // text.
            posities.push_back(arg);
        }
    }
    if (posities.size() != 2) {
        std::cerr << "gebruik: " << argv[0]
                  << " <cities1000.txt> <geonames.db> [--pakket NAAM@VERSIE] [--datum JJJJ-MM-DD] "
                     "[--correcties naamcorrecties.tsv]\n";
        return 2;
    }
    try {
        const auto begin = std::chrono::steady_clock::now();
        std::ifstream in(posities[0], std::ios::binary);
        if (!in) {
            std::cerr << "places: kan " << posities[0] << " niet lezen\n";
            return 1;
        }
        std::ostringstream inhoud;
        // An empty file sets failbit on inhoud but throws nothing, so the build then receives an
        // empty string.
        inhoud << in.rdbuf();
        std::vector<vdv::PlacesDbBouwer::Naamcorrectie> correcties;
        // Without --correcties the list stays empty and is passed on like that.
        if (!correctiesPad.empty()) {
            std::ifstream c(correctiesPad, std::ios::binary);
            if (!c) {
                std::cerr << "places: kan " << correctiesPad << " niet lezen\n";
                return 1;
            }
            std::ostringstream tekst;
            tekst << c.rdbuf();
            correcties = vdv::PlacesDbBouwer::LeesNaamcorrecties(tekst.str());
        }
        const auto telling = vdv::PlacesDbBouwer::Bouw(inhoud.str(), posities[1], bron, correcties);
        // The time covers reading the files as well as the build.
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin).count();
        std::cout << "places: " << posities[1] << ": " << telling.Plaatsen << " plaatsen, " << telling.Segmenten
                  << " segmenten, " << telling.Aliassen << " aliassen, " << telling.Naamcorrecties
                  << " naamcorrecties, " << telling.Overgeslagen << " regels overgeslagen, " << ms << " ms\n";
        return 0;
    } catch (const std::exception& fout) {
        std::cerr << "places: bouwen mislukt: " << fout.what() << "\n";
        return 1;
    }
}
