#pragma once

// Why a life line cannot be made: the chart has no generating moment, or its context is unverified.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_LEVENSLIJNONBESCHIKBAARREDEN_LEDEN(X) X(GeenGenererendMoment, 0) X(OngeverifieerdeContext, 1)
VDV_ENUM(LevenslijnOnbeschikbaarReden, VDV_LEVENSLIJNONBESCHIKBAARREDEN_LEDEN)

} // namespace vdv
