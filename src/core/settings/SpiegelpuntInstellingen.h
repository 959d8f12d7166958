#pragma once

// The mirror-point (antiscia) mode of the charts; Geen computes no mirror contacts.

#include "core/enums/SpiegelpuntModus.h"
#include "core/serialization/JsonVelden.h"

namespace vdv {

class SpiegelpuntInstellingen {
public:
    SpiegelpuntModus Modus = SpiegelpuntModus::Geen;

    static constexpr json::RecordSoort JsonSoort = json::RecordSoort::LidVoorLid;
    template <class Zelf, class V> static void BezoekVelden(Zelf& r, V& v) { VDV_JSON_VELD(Modus); }
};

} // namespace vdv
