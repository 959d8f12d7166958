#pragma once

// The opener of the outer ring: a second person's natal chart, chosen in the person picker
// and released after its PINs, drawn around the active chart in the chart screen (synastry).

#include "desktop/scherm/SchermOpening.h"

namespace vdv {

void OpenBuitenRing(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt);

} // namespace vdv
