#pragma once

#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/Zodiac.h"

#include <optional>
#include <string>

namespace vdv {

// One step of a dispositor chain: a planet, its sign and the traditional ruler of that
// sign. The last step of a chain that ends in its own sign has no dispositor.
struct DispositorNode {
    AstroPoint Punt = AstroPoint::Zon;
    std::string Naam;
    std::string TekenNaam;
    std::optional<AstroPoint> Dispositor;
    std::optional<std::string> DispositorNaam; // null where Dispositor is null
    std::optional<Zodiac> Teken;

    VDV_RECORD(DispositorNode, Punt, Naam, TekenNaam, Dispositor, DispositorNaam, Teken)
};

} // namespace vdv
