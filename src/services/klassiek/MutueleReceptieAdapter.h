#pragma once

// Mutual receptions as the rows beside the dispositor chain show them: with the signs
// of both planets and the Dutch label of the kind.

#include "core/enums/ReceptieType.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/technieken/MutueleReceptie.h"
#include "core/models/technieken/WederzijdseReceptie.h"

#include <span>
#include <string>
#include <vector>

namespace vdv {

class MutueleReceptieAdapter {
public:
    MutueleReceptieAdapter() = delete;

    // In the same order. A point missing from the positions is an OngeldigeBewerkingFout.
    static std::vector<MutueleReceptie> Converteer(std::span<const WederzijdseReceptie> recepties,
                                                   std::span<const PuntPositie> posities);
    static MutueleReceptie NaarMutueleReceptie(const WederzijdseReceptie& receptie,
                                               std::span<const PuntPositie> posities);

    // "Domicilie", "Verhoging", "Gemengd (Domicilie/Verhoging)", "Tripliciteit", "Term",
    // "Gezicht"; the member name (or number) otherwise.
    static std::string TypeTekst(ReceptieType type);
};

} // namespace vdv
