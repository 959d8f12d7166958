#pragma once

#include <optional>

namespace vdv {

// The whole-degree index of a longitude, by which the interpretation texts pick the
// Sabian symbol of a degree.
class SabianSymbolen {
public:
    SabianSymbolen() = delete;

    // floor of the normalised longitude, 0..359 (0 for 0° Aries up to 0.999…°); a value
    // that rounds up to 360 on normalising counts as 359. Absent for NaN or an infinity.
    static std::optional<int> GraadIndex(double lengte) noexcept;
};

} // namespace vdv
