#pragma once

// The two tables of the dignities screen: the ruler and almuten of every house cusp,
// and the essential-dignity score of every classical planet at every cusp.

#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/technieken/HuisHeerserRijAlmuten.h"
#include "core/settings/EssentieeleInstellingen.h"
#include "core/settings/HeersersInstellingen.h"
#include "services/klassiek/AlmutenCuspDetail.h"
#include "services/klassiek/AlmutenService.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace vdv {

class DigniteitenService {
public:
    explicit DigniteitenService(std::shared_ptr<ISternwaldLogger> logger = nullptr);

    // One row per cusp, in cusp order. The almuten uses only the screen's faces and its
    // choice between Ptolemaic and Egyptian terms.
    std::vector<HuisHeerserRijAlmuten> BerekenAlmutenHuisHeersers(std::span<const PuntPositie> posities,
                                                                  std::span<const HuisCusp> cusps, bool isDag,
                                                                  const HeersersInstellingen& instellingen) const;

    // One detail per cusp, in cusp order; unlike the almuten of a degree the best
    // planet is named whatever its score.
    std::vector<AlmutenCuspDetail> BerekenCuspScores(std::span<const HuisCusp> cusps,
                                                     std::span<const PuntPositie> posities, bool isDag,
                                                     const std::optional<EssentieeleInstellingen>& instellingen) const;

private:
    AlmutenService almuten_;
};

} // namespace vdv
