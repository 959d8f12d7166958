#pragma once

#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/ReceptieType.h"
#include "core/models/technieken/ReceptieComponent.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vdv {

// All reception relations between one pair of planets. Lists of them are ordered by
// Sterkte, strongest first.
struct GegroepeerdeReceptie {
    AstroPoint PuntA = AstroPoint::Zon; // for a one-sided group: the guest
    std::string NaamA;
    AstroPoint PuntB = AstroPoint::Zon; // for a one-sided group: the receiver
    std::string NaamB;
    std::optional<ReceptieType> WederzijdsType; // empty for a one-sided group
    Lijst<ReceptieComponent> Componenten;       // a mutual pair has one per direction
    // Sum of ReceptieSterkte over the components' DignityType.
    std::int32_t Sterkte = 0;

    VDV_RECORD(GegroepeerdeReceptie, PuntA, NaamA, PuntB, NaamB, WederzijdsType, Componenten, Sterkte)
};

} // namespace vdv
