#pragma once

// Annual profection: the house of the year counted on from the Ascendant one sign per
// completed year, with its lord; optionally the month (a twelfth of the year) and the day
// (a twelfth of the month) that subdivide it.

#include "core/enums/ProfectiesResolutie.h"
#include "core/enums/ProfectiesSysteem.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/technieken/ProfectieResultaat.h"
#include "core/settings/HeersersInstellingen.h"
#include "core/time/DateTime.h"

#include <memory>
#include <optional>
#include <span>

namespace vdv {

class ProfectiesService {
public:
    explicit ProfectiesService(std::shared_ptr<ISternwaldLogger> logger = nullptr);

    // Only `GebruikModerneHeersers` of the settings is read. Missing cusps leave the lords
    // empty; the house numbers are computed all the same.
    ProfectieResultaat Bereken(DateTime geboorteUtc, std::span<const HuisCusp> cusps,
                               const HeersersInstellingen& instellingen, DateTime referentieUtc,
                               ProfectiesResolutie resolutie, ProfectiesSysteem systeem) const;

private:
    std::shared_ptr<ISternwaldLogger> logger_;
};

} // namespace vdv
