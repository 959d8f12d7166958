#pragma once

#include "core/base/Record.h"

#include <string>

namespace vdv {

// One row of the symbol legend beside the rulership and horary screens.
struct SymboolRij {
    std::string Symbool; // as drawn ("★", "℞"), the same in every language
    std::string Naam;
    std::string Uitleg;

    VDV_RECORD(SymboolRij, Symbool, Naam, Uitleg)
};

} // namespace vdv
