#pragma once

// How far the benefics Jupiter and Venus help each position of a chart (bonification)
// and the malefics Saturn and Mars harm it (maltreatment), by Ptolemaic aspect, with the
// conditions that made up each contribution; and besieging by either pair.

#include "core/enums/AspectOrbStrategie.h"
#include "core/enums/VazudOrbKolom.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/technieken/BonificatieResultaat.h"
#include "core/models/technieken/SectSamenvatting.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace vdv {

class BonificatieService {
public:
    explicit BonificatieService(std::shared_ptr<ISternwaldLogger> logger = nullptr);

    // One result per position, in input order. Orbs: the combined Vazud moieties, or a
    // fixed 7°. Without a sect summary no benefic counts as in sect and no malefic as out
    // of it. The day flag does not change the result.
    std::vector<BonificatieResultaat> Bereken(std::span<const PuntPositie> posities, bool isDag,
                                              const std::optional<SectSamenvatting>& sekte,
                                              AspectOrbStrategie orbStrategie, VazudOrbKolom orbKolom) const;

private:
    std::shared_ptr<ISternwaldLogger> logger_;
};

} // namespace vdv
