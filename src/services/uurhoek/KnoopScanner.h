#pragma once

// The significators and the Part of Fortune within 3° of the mean lunar nodes.

#include "core/models/chart/PuntPositie.h"
#include "core/models/uurhoek/KnoopConjunctie.h"
#include "core/models/uurhoek/ParsFortunaeInfo.h"
#include "core/models/uurhoek/SignificatorInfo.h"

#include <optional>
#include <span>
#include <vector>

namespace vdv {

class KnoopScanner {
public:
    KnoopScanner() = delete;

    // The North Node is the mean node (Knoop); the South Node its own position, else the
    // point opposite. Each significator is scanned once (the first entry of a planet),
    // the nodes themselves never; ordered by orb, equal orbs in the order found.
    static std::vector<KnoopConjunctie> Scan(std::span<const PuntPositie> posities,
                                             const std::optional<ParsFortunaeInfo>& parsFortunae,
                                             std::span<const std::optional<SignificatorInfo>> significatoren);
};

} // namespace vdv
