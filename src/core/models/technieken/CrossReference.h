#pragma once

#include "core/base/Record.h"

#include <string>

namespace vdv {

// A link from one history panel to another screen's panel.
struct CrossReference {
    std::string Tekst;
    std::string DoelScherm; // screen key ("Heerschap", "Digniteiten", ...), never translated

    VDV_RECORD(CrossReference, Tekst, DoelScherm)
};

} // namespace vdv
