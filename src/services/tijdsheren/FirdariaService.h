#pragma once

// The firdaria: planetary periods of fixed lengths, 75 years in all, in the diurnal or
// the nocturnal sequence, each in seven equal sub-periods.

#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/technieken/FirdariaPeriode.h"
#include "core/time/DateTime.h"

#include <memory>
#include <optional>
#include <vector>

namespace vdv {

class FirdariaService {
public:
    explicit FirdariaService(std::shared_ptr<ISternwaldLogger> logger = nullptr);

    // In time order from the birth. Without an end one full cycle (27,393.1875 days);
    // otherwise periods keep starting while they start before the end minus 12 hours,
    // the sequence starting again after 75 years. A period is never cut at the end.
    std::vector<FirdariaPeriode> Bereken(DateTime geboorteUtc, bool isDag,
                                         std::optional<DateTime> eindUtc = std::nullopt) const;

private:
    std::shared_ptr<ISternwaldLogger> logger_;
};

} // namespace vdv
