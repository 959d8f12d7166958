#pragma once

// Pluto's configuration with the nodal axis.

#include "core/base/Enum.h"

namespace vdv {

// clang-format off
#define VDV_PLUTOKNOOPCONFIG_LEDEN(X) \
    X(ConjunctGeneriek, 0) X(ConjunctNoordKnoop, 1) X(ConjunctZuidKnoop, 2) X(VierkantKnoopAs, 3)
// clang-format on
VDV_ENUM(PlutoKnoopConfig, VDV_PLUTOKNOOPCONFIG_LEDEN)

} // namespace vdv
