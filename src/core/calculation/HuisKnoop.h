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
    int Huis = 0;        // 1..12
    int WortelGroep = 0; // root group number from 1; 0 when not a root
    bool IsWortel = false;

    friend bool operator==(const HuisKnoop& a, const HuisKnoop& b) noexcept { return &a == &b; }
    friend std::ostream& operator<<(std::ostream& os, const HuisKnoop&) { return os << "HuisKnoop"; }
};

} // namespace vdv
