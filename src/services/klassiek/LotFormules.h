#pragma once

namespace vdv {

// The lot engine. For now it holds the lot sum that every lot-like computation uses
// (the lots of fortune and spirit of each chart, composite angles, horary lots).
class LotFormules {
public:
    LotFormules() = delete;

    // (basis + plus - min) reduced to [0, 360); NaN when an input is not finite.
    static double Bereken(double basis, double plus, double min) noexcept;
};

} // namespace vdv
