#pragma once

#include "core/base/RecordMetAfgeleiden.h"

#include <string_view>
#include <tuple>

namespace vdv {

// Number of counted points per modality (cardinal, fixed, mutable). Equality covers the counts; the
// total only shows in the printed form.
struct ModaliteitTelling {
    int Hoofd = 0;
    int Vast = 0;
    int Beweeglijk = 0;
    int Totaal() const noexcept { return Hoofd + Vast + Beweeglijk; }
    static constexpr std::string_view RecordAfgeleidenTekst = "Totaal";
    auto AfgeleideWaarden() const { return std::make_tuple(Totaal()); }
    VDV_RECORD_MET_AFGELEIDEN(ModaliteitTelling, Hoofd, Vast, Beweeglijk)
};

} // namespace vdv
