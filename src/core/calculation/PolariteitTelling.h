#pragma once

#include "core/base/RecordMetAfgeleiden.h"

#include <string_view>
#include <tuple>

namespace vdv {

// Number of counted points per polarity: fire and air positive, earth and water negative. Equality covers the counts;
// the total only shows in the printed form.
struct PolariteitTelling {
    int Positief = 0;
    int Negatief = 0;
    int Totaal() const noexcept { return Positief + Negatief; }
    static constexpr std::string_view RecordAfgeleidenTekst = "Totaal";
    auto AfgeleideWaarden() const { return std::make_tuple(Totaal()); }
    VDV_RECORD_MET_AFGELEIDEN(PolariteitTelling, Positief, Negatief)
};

} // namespace vdv
