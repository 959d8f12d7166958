#pragma once

// The seven ages of man after Ptolemy, each under its planet, with the current one marked.

#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/technieken/AgeOfMan.h"
#include "core/time/DateTime.h"

#include <memory>
#include <vector>

namespace vdv {

class AgesOfManService {
public:
    explicit AgesOfManService(std::shared_ptr<ISternwaldLogger> logger = nullptr);

    // The seven ages from "Kindertijd" (Moon, 0 to 4) to "Hoge ouderdom" (Saturn, 68 to
    // 120); active by completed years of 365.2425 days (none below 0 or from 120 on).
    std::vector<AgeOfMan> Bereken(DateTime geboorteUtc, DateTime referentieUtc) const;

private:
    std::shared_ptr<ISternwaldLogger> logger_;
};

} // namespace vdv
