#pragma once

#include "core/base/Record.h"

#include <string>

namespace vdv {

// One paragraph of generated interpretation text; a heading when IsKop is set.
struct DuidingAlinea {
    bool IsKop = false;
    std::string Tekst;
    VDV_RECORD(DuidingAlinea, IsKop, Tekst)
};

} // namespace vdv
