#pragma once

#include "core/enums/AstroPoint.h"

#include <memory>
#include <ostream>
#include <vector>

namespace vdv {

// One point in the dispositor tree. A mutable object with identity: the hierarchy
// service builds the tree node by node, the diagram reads it. Held by shared_ptr.
class TekenheerserKnoop {
public:
    TekenheerserKnoop() = default;

    // The points standing in a sign this point rules, in the service's order.
    std::vector<std::shared_ptr<TekenheerserKnoop>> Kinderen;
    double Longitude = 0.0; // 0 when the chart has no position for the point
    AstroPoint Punt = AstroPoint::Zon;
    int Diepte = 0;          // 0 for a root, one more per level
    int LusGroep = 0;        // number of the final group (from 1) the point belongs to; 0 when none
    bool IsEindpunt = false; // a member of a final group: a final dispositor or one of a loop
    bool IsPeregrien = false;

    friend bool operator==(const TekenheerserKnoop& a, const TekenheerserKnoop& b) noexcept { return &a == &b; }
    friend std::ostream& operator<<(std::ostream& os, const TekenheerserKnoop&) { return os << "TekenheerserKnoop"; }
};

} // namespace vdv
