#pragma once

// One aspect between two points, as the aspect engine finds it. `ExacteHoek` is the
// aspect type's exact angle (120 for a trine), not the measured separation; `Orb` is
// the distance from exactness and never negative.

#include "core/base/RecordMetAfgeleiden.h"
#include "core/enums/AspectType.h"
#include "core/enums/AstroPoint.h"

#include <string_view>
#include <tuple>

namespace vdv {

struct Aspect {
    AspectType Type = AspectType::Conjunctie;
    AstroPoint PuntA = AstroPoint::Zon;
    AstroPoint PuntB = AstroPoint::Zon;
    double ExacteHoek = 0.0; // degrees
    double Orb = 0.0;        // degrees from exact
    bool IsApplying = false;

    // A contact through a mirror point rather than an angular aspect.
    bool IsSpiegelpunt() const noexcept { return Type == AspectType::Antiscion || Type == AspectType::ContraAntiscion; }

    static constexpr std::string_view RecordAfgeleidenTekst = "IsSpiegelpunt";
    auto AfgeleideWaarden() const { return std::make_tuple(IsSpiegelpunt()); }
    VDV_RECORD_MET_AFGELEIDEN(Aspect, Type, PuntA, PuntB, ExacteHoek, Orb, IsApplying)
};

} // namespace vdv
