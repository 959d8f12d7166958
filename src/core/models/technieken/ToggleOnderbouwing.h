#pragma once

#include "core/base/Record.h"

#include <string>

namespace vdv {

// Why an optional setting of a rulership screen exists, and what speaks against it.
struct ToggleOnderbouwing {
    std::string ToggleNaam;        // the setting as the user sees it
    std::string WanneerToegevoegd; // when the technique entered the tradition, as text
    std::string DoorWie;
    std::string Rationale;
    std::string Tegenargument;

    VDV_RECORD(ToggleOnderbouwing, ToggleNaam, WanneerToegevoegd, DoorWie, Rationale, Tegenargument)
};

} // namespace vdv
