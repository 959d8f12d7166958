#pragma once

#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/Zodiac.h"
#include "core/models/uurhoek/DispositorNode.h"

#include <functional>
#include <optional>
#include <string>

namespace vdv {

// The chain of traditional dispositors that starts at one significator. At most one of
// the two end flags is set; neither when the chain was cut off (MaxNodes reached, or the
// next dispositor is not in the chart). In a cyclic chain the last node repeats a planet
// that occurs earlier.
struct DispositorKeten {
    AstroPoint StartPunt = AstroPoint::Zon;
    std::string StartNaam;
    Lijst<DispositorNode> Nodes;
    bool EindigtInEigenTeken = false;
    bool IsCyclisch = false;

    static constexpr int MaxNodes = 10;

    // Follows the chain from `start`. `longitudeVan` gives a planet's longitude in the
    // chart, or nothing when it is not there; the name functions give the display names
    // written into the nodes.
    static DispositorKeten Bouw(AstroPoint start, double startLongitude,
                                const std::function<std::optional<double>(AstroPoint)>& longitudeVan,
                                const std::function<std::string(AstroPoint)>& puntNaam,
                                const std::function<std::string(Zodiac)>& tekenNaam);

    VDV_RECORD(DispositorKeten, StartPunt, StartNaam, Nodes, EindigtInEigenTeken, IsCyclisch)
};

} // namespace vdv
