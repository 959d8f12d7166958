#pragma once

// Besiegement: a significator enclosed between Mars and Saturn, each within the sum of
// its moiety and the significator's, on the shorter arc between the two malefics.

#include "core/enums/VazudOrbKolom.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/uurhoek/OmsingelingInfo.h"
#include "core/models/uurhoek/SignificatorInfo.h"

#include <optional>
#include <span>
#include <vector>

namespace vdv {

class OmsingelingZoeker {
public:
    OmsingelingZoeker() = delete;

    // Each planet once (its first entry), Mars and Saturn themselves never; empty without
    // Mars or Saturn.
    static std::vector<OmsingelingInfo> Zoek(std::span<const PuntPositie> posities, VazudOrbKolom kolom,
                                             std::span<const std::optional<SignificatorInfo>> significatoren);

    // b strictly inside the shorter arc from a to c; false when a and c are opposite.
    static bool LigtTussen(double a, double b, double c) noexcept;
};

} // namespace vdv
