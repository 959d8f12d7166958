#pragma once

#include "core/calculation/ElementTelling.h"
#include "core/calculation/ModaliteitTelling.h"
#include "core/calculation/PolariteitTelling.h"
#include "core/enums/AstroPoint.h"
#include "core/models/chart/PuntPositie.h"

#include <set>
#include <vector>

namespace vdv {

// The balance of a chart over elements, modalities and polarities. Only positions
// whose point is in `punten` count; a point listed twice counts twice. A position
// without a finite longitude has no sign and is not counted.
class ElementAnalyse {
public:
    ElementAnalyse() = delete;

    static ElementTelling TelElementen(const std::vector<PuntPositie>& posities, const std::set<AstroPoint>& punten);
    static ModaliteitTelling TelModaliteiten(const std::vector<PuntPositie>& posities,
                                             const std::set<AstroPoint>& punten);
    static PolariteitTelling TelPolariteiten(const std::vector<PuntPositie>& posities,
                                             const std::set<AstroPoint>& punten);
};

} // namespace vdv
