#pragma once

#include <memory>
#include <ostream>
#include <vector>

namespace vdv {

// One house in the house tree: it hangs under the house in which the ruler of its
// cusp sign stands. A mutable object with identity, held by shared_ptr.
class HuisKnoop {
public:
    HuisKnoop() = default;

    std::vector<std::shared_ptr<HuisKnoop>> Kinderen;
    int Huis = 0;            // 1..12
    int LusGroep = 0;        // number of the final group (from 1) the house belongs to; 0 when none
    bool IsEindpunt = false; // a root of the tree

    friend bool operator==(const HuisKnoop& a, const HuisKnoop& b) noexcept { return &a == &b; }
    friend std::ostream& operator<<(std::ostream& os, const HuisKnoop&) { return os << "HuisKnoop"; }
};

} // namespace vdv
