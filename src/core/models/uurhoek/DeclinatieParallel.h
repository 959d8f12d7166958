#pragma once

#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"

#include <optional>
#include <string>

namespace vdv {

// Two significators at (nearly) the same declination, or (contra-parallel) at nearly
// opposite declinations. Declinations in degrees, north positive.
struct DeclinatieParallel {
    AstroPoint PuntA = AstroPoint::Zon;
    std::string NaamA;
    AstroPoint PuntB = AstroPoint::Zon;
    std::string NaamB;
    double DeclinatieA = 0.0;
    double DeclinatieB = 0.0;
    double Orb = 0.0; // |A - B| for a parallel, |A + B| for a contra-parallel
    bool IsContraParallel = false;

    // Tests one pair: parallel first, contra-parallel only when the pair is not
    // parallel; both within `orb` inclusive. Nothing when neither holds.
    static std::optional<DeclinatieParallel> Zoek(AstroPoint puntA, std::string naamA, double declinatieA,
                                                  AstroPoint puntB, std::string naamB, double declinatieB, double orb);

    VDV_RECORD(DeclinatieParallel, PuntA, NaamA, PuntB, NaamB, DeclinatieA, DeclinatieB, Orb, IsContraParallel)
};

} // namespace vdv
