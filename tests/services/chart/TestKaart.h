#pragma once

// A stored chart of a moment and a place, nothing else set: what the tests of the chart and
// composite calculations start from.

#include "core/models/entiteiten/Radix.h"

namespace vdv::test {

inline Radix Kaart(DateTimeOffset moment, double breedte, double lengte)
{
    Radix r;
    r.GeboorteTijdUtc = moment;
    r.Latitude = breedte;
    r.Longitude = lengte;
    return r;
}

} // namespace vdv::test
