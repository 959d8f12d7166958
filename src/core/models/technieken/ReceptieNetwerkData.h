#pragma once

#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/models/technieken/ReceptieEdge.h"
#include "core/models/technieken/ReceptieKnoop.h"

namespace vdv {

// The reception network as a graph. As built: the edges of each mutual reception (A to
// B, then B to A), then one edge per one-sided reception, then the antiscion pairs (both
// directions); the nodes are the points of the edges, each once, in order of first
// appearance (start before end).
struct ReceptieNetwerkData {
    Lijst<ReceptieKnoop> Knopen;
    Lijst<ReceptieEdge> Edges;

    VDV_RECORD(ReceptieNetwerkData, Knopen, Edges)
};

} // namespace vdv
