#pragma once

#include "core/base/Lijst.h"
#include "core/base/RecordMetAfgeleiden.h"
#include "core/enums/AstroPoint.h"

#include <ostream>
#include <string_view>
#include <tuple>
#include <utility>

namespace vdv {

// An occupant of a midpoint: the point and the aspect angle in whole degrees (0, 45,
// 90, 135 or 180) by which it stands to the midpoint.
using HalfsomBezetter = std::pair<AstroPoint, int>;

// Printed as "(Mars, 90)"; found by argument-dependent lookup from record printing.
inline std::ostream& operator<<(std::ostream& os, const HalfsomBezetter& b)
{
    return os << '(' << b.first << ", " << b.second << ')';
}

// One row of the half-sums screen: the midpoint of a pair and the points on it.
struct HalfsomData {
    AstroPoint PuntA = AstroPoint::Zon; // earlier in the input
    AstroPoint PuntB = AstroPoint::Zon;
    double Positie = 0.0;             // midpoint longitude, [0, 360)
    Lijst<HalfsomBezetter> Bezetting; // in input order

    // Some occupant stands on the midpoint itself.
    bool IsEcht() const noexcept
    {
        for (const auto& b : Bezetting)
            if (b.second == 0) return true;
        return false;
    }

    static constexpr std::string_view RecordAfgeleidenTekst = "IsEcht";
    auto AfgeleideWaarden() const { return std::make_tuple(IsEcht()); }
    VDV_RECORD_MET_AFGELEIDEN(HalfsomData, PuntA, PuntB, Positie, Bezetting)
};

} // namespace vdv
