#pragma once

#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"

#include <cstdint>
#include <string>

namespace vdv {

// A node of the reception network.
struct ReceptieKnoop {
    AstroPoint Punt = AstroPoint::Zon;
    std::string Naam; // display name, or the member name when the producer has none
    // Receptions in which this planet is the receiver; a mutual reception and an
    // antiscion pair count for both planets.
    std::int32_t OntvangenRecepties = 0;

    VDV_RECORD(ReceptieKnoop, Punt, Naam, OntvangenRecepties)
};

} // namespace vdv
