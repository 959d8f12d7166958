#pragma once

#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"

#include <optional>
#include <string>

namespace vdv {

// A fixed star on the cusp of house 1, 4, 7 or 10 or of the asked house (within the
// star's own orb where the list gives one, else 1 deg, inclusive).
struct VasteSterHuisCusp {
    std::string SterNaam;
    std::string Kwaliteit;
    int Huis = 0;
    double Orb = 0.0;
    bool IsOngunstig = false;
    std::optional<Lijst<AstroPoint>> KwaliteitPunten;

    VDV_RECORD(VasteSterHuisCusp, SterNaam, Kwaliteit, Huis, Orb, IsOngunstig, KwaliteitPunten)
};

} // namespace vdv
