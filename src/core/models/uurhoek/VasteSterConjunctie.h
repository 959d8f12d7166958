#pragma once

#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"

#include <optional>
#include <string>

namespace vdv {

// A fixed star conjunct one of the scanned points (within the star's own orb where the
// star list gives one, else 1 deg, inclusive).
struct VasteSterConjunctie {
    std::string SterNaam;
    std::string Kwaliteit; // the star's nature as text, e.g. "Mars/Jupiter"
    double SterLongitude = 0.0;
    AstroPoint SignificatorPunt = AstroPoint::Zon;
    std::string SignificatorNaam;
    double Orb = 0.0;
    bool IsOngunstig = false;
    // The planets of the star's nature read from Kwaliteit; null when not given.
    // Compared by list instance.
    std::optional<Lijst<AstroPoint>> KwaliteitPunten;

    VDV_RECORD(VasteSterConjunctie, SterNaam, Kwaliteit, SterLongitude, SignificatorPunt, SignificatorNaam, Orb,
               IsOngunstig, KwaliteitPunten)
};

} // namespace vdv
