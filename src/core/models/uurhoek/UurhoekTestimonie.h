#pragma once

#include "core/base/Record.h"

#include <string>

namespace vdv {

// One testimony of a written horary judgement, in the user's language. The weight is
// positive for the matter and negative against it.
struct UurhoekTestimonie {
    std::string Omschrijving;
    int Gewicht = 0;
    VDV_RECORD(UurhoekTestimonie, Omschrijving, Gewicht)
};

} // namespace vdv
