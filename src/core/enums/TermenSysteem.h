#pragma once

// Table of terms: Egyptian, Ptolemaic, after Davuvi, Chaldean.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_TERMENSYSTEEM_LEDEN(X) X(Egyptisch, 0) X(Ptolemaeisch, 1) X(Davuvi, 2) X(Chaldeeuws, 3)
VDV_ENUM(TermenSysteem, VDV_TERMENSYSTEEM_LEDEN)

} // namespace vdv
