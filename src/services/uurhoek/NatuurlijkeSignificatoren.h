#pragma once

// The planets that by nature signify the matters of a house, each with a short Dutch
// theme. The day and night remarks in the themes are text only.

#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"

#include <span>
#include <string>

namespace vdv {

class NatuurlijkeSignificatoren {
public:
    struct Rol {
        AstroPoint Planeet = AstroPoint::Zon;
        std::string Thema;
        VDV_RECORD(Rol, Planeet, Thema)
    };

    NatuurlijkeSignificatoren() = delete;

    // The roles of a house in table order; empty outside 1..12. The entries live as
    // long as the program.
    static std::span<const Rol> VoorHuis(int huis);
};

} // namespace vdv
