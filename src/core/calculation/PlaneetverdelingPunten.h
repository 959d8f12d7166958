#pragma once

#include <map>
#include <vector>

#include "core/enums/AstroPoint.h"

namespace vdv {

// The points whose distribution the distribution screen shows.
class PlaneetverdelingPunten {
public:
    PlaneetverdelingPunten() = delete;

    // The ten planets, then Chiron, the four angles and the four main asteroids when
    // asked for, then every point marked visible in `zichtbaarheid` (when all visible
    // points are asked for), each point once, in that order.
    static std::vector<AstroPoint> Selecteer(bool metChiron, bool metHoeken, bool metAsteroiden, bool alleZichtbare,
                                             const std::map<AstroPoint, bool>* zichtbaarheid = nullptr);
};

}  // namespace vdv
