#pragma once

// The reception network of the rulership screen: receptions as directed edges (from
// the guest to the receiver), their points as nodes, and the nodes on a ring.

#include "core/enums/AstroPoint.h"
#include "core/models/technieken/PartieleReceptie.h"
#include "core/models/technieken/ReceptieNetwerkData.h"
#include "core/models/technieken/WederzijdseReceptie.h"

#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace vdv {

class ReceptieRingLayoutBerekenaar {
public:
    ReceptieRingLayoutBerekenaar() = delete;

    // Mutual receptions and antiscion pairs give an edge each way, one-way receptions
    // one edge; nodes in order of first appearance, named from `namen` or by member name.
    static ReceptieNetwerkData BouwNetwerk(std::span<const WederzijdseReceptie> wederzijds,
                                           std::span<const PartieleReceptie> partieel,
                                           const std::map<AstroPoint, std::string>& namen,
                                           std::span<const std::pair<AstroPoint, AstroPoint>> antiscia = {});

    // Node positions in the unit square (Y downwards): by point value clockwise from the
    // top on a circle of radius 0.42 around the centre; a single node in the centre.
    static std::map<AstroPoint, std::pair<double, double>> BerekenPosities(const ReceptieNetwerkData& data);
};

} // namespace vdv
