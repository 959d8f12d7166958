#pragma once

// Two display choices for impaired colour vision or sight. An immutable value: a change
// replaces the record. JSON builds it in one step; both zero values are the defaults.

#include "core/base/Record.h"
#include "core/enums/KleurenblindModus.h"
#include "core/serialization/JsonVelden.h"

namespace vdv {

struct ToegankelijkheidsInstellingen {
    vdv::KleurenblindModus KleurenblindModus = vdv::KleurenblindModus::Geen;
    bool HoogContrast = false; // greyscale palette with reinforced outlines

    VDV_RECORD(ToegankelijkheidsInstellingen, KleurenblindModus, HoogContrast)

    static constexpr json::RecordSoort JsonSoort = json::RecordSoort::InEenStap;
    template <class Zelf, class V> static void BezoekVelden(Zelf& r, V& v)
    {
        VDV_JSON_VELD(KleurenblindModus);
        VDV_JSON_VELD(HoogContrast);
    }
};

} // namespace vdv
