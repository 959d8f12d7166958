#pragma once

// The sect of a chart: the sect light, and for every position whether it is in sect, out
// of sect or neutral, and whether it is in hayyiz. The caller gives the day-chart flag.

#include "core/enums/SectLightOverride.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/technieken/SectSamenvatting.h"

#include <memory>
#include <span>

namespace vdv {

class SectService {
public:
    explicit SectService(std::shared_ptr<ISternwaldLogger> logger = nullptr);

    // One status per position, in input order. Without cusps the horizon condition of
    // hayyiz is dropped.
    SectSamenvatting Bereken(std::span<const PuntPositie> posities, bool isDag, SectLightOverride lichtKeuze,
                             std::span<const HuisCusp> cusps = {}) const;

    // Sun, Jupiter, Saturn by day; Moon, Venus, Mars by night; Mercury as morning star by
    // day and evening star by night (Neutraal without Mercury or the Sun); every other
    // point Neutraal.
    static SectStatus StatusVan(AstroPoint punt, bool isDag, std::span<const PuntPositie> posities);

private:
    std::shared_ptr<ISternwaldLogger> logger_;
};

} // namespace vdv
