#pragma once

#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/Zodiac.h"

#include <optional>

namespace vdv {

// One step of a dispositor chain. Each step's Punt is the previous step's Heerser; the
// chain ends at a point in its own sign, at a sign without ruler, before a point missing
// from the positions, or with one closing step (IsLus, no Heerser) for a point already
// passed.
struct DispositorStap {
    AstroPoint Punt = AstroPoint::Zon;
    Zodiac Teken = Zodiac::Ram;
    std::optional<AstroPoint> Heerser; // ruler of Teken, traditional or modern as the settings ask
    bool IsEigenTeken = false;         // Heerser is Punt itself; the chain ends here
    bool IsLus = false;                // the closing step of a loop

    VDV_RECORD(DispositorStap, Punt, Teken, Heerser, IsEigenTeken, IsLus)
};

} // namespace vdv
