#pragma once

// The phenomena of a body at one moment.

#include "core/base/Record.h"

namespace vdv {

struct FaseResultaat {
    double FaseHoek = 0.0;                 // phase angle, degrees
    double VerlichteFractie = 0.0;         // illuminated fraction, 0 to 1
    double Elongatie = 0.0;                // elongation from the Sun, degrees
    double SchijnbareDiameterGraden = 0.0; // apparent diameter, degrees
    double SchijnbareMagnitude = 0.0;
    VDV_RECORD(FaseResultaat, FaseHoek, VerlichteFractie, Elongatie, SchijnbareDiameterGraden, SchijnbareMagnitude)
};

} // namespace vdv
