#pragma once

#include "core/enums/AstroPoint.h"
#include "core/settings/GeordendeMap.h"

#include <vector>

namespace vdv {

// The points whose distribution the distribution screen shows.
class PlaneetverdelingPunten {
public:
    PlaneetverdelingPunten() = delete;

    // The ten planets, then Chiron, the four angles and the four main asteroids when
    // asked for, then every point marked visible in `zichtbaarheid` (when all visible
    // points are asked for) in the map's own order, each point once.
    static std::vector<AstroPoint> Selecteer(bool metChiron, bool metHoeken, bool metAsteroiden, bool alleZichtbare,
                                             const GeordendeMap<AstroPoint, bool>* zichtbaarheid = nullptr);
};

} // namespace vdv
