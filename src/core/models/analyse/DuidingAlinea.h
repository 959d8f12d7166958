#pragma once

#include <string>

#include "core/base/Record.h"

namespace vdv {

// One paragraph of generated interpretation text; a heading when IsKop is set.
struct DuidingAlinea {
    bool IsKop = false;
    std::string Tekst;
    VDV_RECORD(DuidingAlinea, IsKop, Tekst)
};

}  // namespace vdv
