#pragma once

#include "core/base/Record.h"

namespace vdv {

// The natal ecliptic longitudes (degrees) that receive the outer planets' hard aspects
// in the relocation rules.
struct NataleReceivers {
    double Asc = 0.0;
    double Sun = 0.0;
    double Mc = 0.0;
    double Moon = 0.0;
    VDV_RECORD(NataleReceivers, Asc, Sun, Mc, Moon)
};

} // namespace vdv
