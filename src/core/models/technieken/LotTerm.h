#pragma once

#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/LotTermSoort.h"

#include <cstdint>

namespace vdv {

// One term of an Arabic-lot formula (base, added or subtracted term). Punt matters only
// for Soort Punt and Huis only for Cusp and HeerVanCusp; otherwise they hold Zon (the
// zero member) and 0.
struct LotTerm {
    LotTermSoort Soort = LotTermSoort::Ascendant;
    AstroPoint Punt = AstroPoint::Zon;
    std::int32_t Huis = 0;

    static constexpr LotTerm Asc() noexcept { return LotTerm{.Soort = LotTermSoort::Ascendant}; }
    static constexpr LotTerm Fortuin() noexcept { return LotTerm{.Soort = LotTermSoort::Fortuin}; }
    static constexpr LotTerm Geest() noexcept { return LotTerm{.Soort = LotTermSoort::Geest}; }
    static constexpr LotTerm Van(AstroPoint punt) noexcept
    {
        return LotTerm{.Soort = LotTermSoort::Punt, .Punt = punt};
    }
    // The house is not checked; callers pass 1 to 12.
    static constexpr LotTerm Cusp(std::int32_t huis) noexcept
    {
        return LotTerm{.Soort = LotTermSoort::Cusp, .Huis = huis};
    }
    // The ruler of the sign on the cusp of the house.
    static constexpr LotTerm Heer(std::int32_t huis) noexcept
    {
        return LotTerm{.Soort = LotTermSoort::HeerVanCusp, .Huis = huis};
    }

    VDV_RECORD(LotTerm, Soort, Punt, Huis)
};

} // namespace vdv
