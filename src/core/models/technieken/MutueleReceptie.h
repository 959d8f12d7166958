#pragma once

#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/ReceptieType.h"
#include "core/enums/Zodiac.h"

#include <string>

namespace vdv {

// A mutual reception as listed beside the dispositor chain.
struct MutueleReceptie {
    AstroPoint PuntA = AstroPoint::Zon;
    Zodiac TekenA = Zodiac::Ram; // the sign PuntA stands in
    AstroPoint PuntB = AstroPoint::Zon;
    Zodiac TekenB = Zodiac::Ram;
    // Dutch label of the kind: "Domicilie", "Verhoging", "Gemengd (Domicilie/Verhoging)",
    // "Tripliciteit", "Term", "Gezicht".
    std::string ReceptieType;
    // The same kind, for a label in the interface language.
    vdv::ReceptieType Soort = vdv::ReceptieType::Domicilie;

    VDV_RECORD(MutueleReceptie, PuntA, TekenA, PuntB, TekenB, ReceptieType, Soort)
};

} // namespace vdv
