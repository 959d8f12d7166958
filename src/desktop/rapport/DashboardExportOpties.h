#pragma once

// The choices of the one-page chart dashboard: aspect lines in its wheel, percentages beside
// the bars, the metadata lines, where its nine zones lie (none: the standard recipe), colour
// or black-and-white statistics, a greyscale aspect grid and the company details.

#include "core/enums/DashboardStatistiekStijl.h"
#include "core/settings/BedrijfsgegevensInstellingen.h"
#include "core/settings/DashboardZoneLayout.h"

#include <optional>

namespace vdv {

struct DashboardExportOpties {
    bool InclAspectenInWiel = true;
    bool InclPercentages = false;
    bool InclDatumTijd = true;
    bool InclGeboorteplaats = true;
    bool InclKaartType = true;
    std::optional<DashboardZoneLayout> Layout;
    // ZwartWit also draws the aspect grid in greys.
    DashboardStatistiekStijl StatistiekStijl = DashboardStatistiekStijl::Kleur;
    bool GrijstintenAspectGrid = false;
    bool ToonBedrijfsgegevens = false;
    std::optional<BedrijfsgegevensInstellingen> Bedrijf;
};

} // namespace vdv
