#pragma once

#include "core/base/RecordMetAfgeleiden.h"

#include <string_view>
#include <tuple>

namespace vdv {

// Number of counted points per element. Equality covers the counts; the
// total only shows in the printed form.
struct ElementTelling {
    int Vuur = 0;
    int Aarde = 0;
    int Lucht = 0;
    int Water = 0;
    int Totaal() const noexcept { return Vuur + Aarde + Lucht + Water; }
    static constexpr std::string_view RecordAfgeleidenTekst = "Totaal";
    auto AfgeleideWaarden() const { return std::make_tuple(Totaal()); }
    VDV_RECORD_MET_AFGELEIDEN(ElementTelling, Vuur, Aarde, Lucht, Water)
};

} // namespace vdv
