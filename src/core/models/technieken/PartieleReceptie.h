#pragma once

#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/ReceptieType.h"

#include <string>

namespace vdv {

// A one-sided reception: the receiver holds a dignity where the guest stands.
struct PartieleReceptie {
    AstroPoint OntvangerPunt = AstroPoint::Zon;
    std::string OntvangerNaam;
    AstroPoint OntvangenPunt = AstroPoint::Zon; // the guest
    std::string OntvangenNaam;
    ReceptieType Type = ReceptieType::Domicilie; // the dignity by which the receiver receives

    VDV_RECORD(PartieleReceptie, OntvangerPunt, OntvangerNaam, OntvangenPunt, OntvangenNaam, Type)
};

} // namespace vdv
