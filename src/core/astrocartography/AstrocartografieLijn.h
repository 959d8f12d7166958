#pragma once

#include "core/astrocartography/GeoPunt.h"
#include "core/astrocartography/LijnType.h"
#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"

namespace vdv {

// One line of one point: where on earth the point stood on angle `Type` at the chart
// moment. `Segmenten` are the drawable pieces, cut where the line crosses the 180th
// meridian. `Ra` and `Dec` are the point's equatorial coordinates in degrees; a line
// with both exactly 0 was never filled in (the paran solver rejects it).
struct AstrocartografieLijn {
    AstroPoint Punt{};
    LijnType Type{};
    Lijst<Lijst<GeoPunt>> Segmenten;
    double Ra = 0.0;
    double Dec = 0.0;
    VDV_RECORD(AstrocartografieLijn, Punt, Type, Segmenten, Ra, Dec)
};

} // namespace vdv
