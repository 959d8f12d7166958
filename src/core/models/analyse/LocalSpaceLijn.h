#pragma once

#include "core/astrocartography/GeoPunt.h"
#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"

namespace vdv {

// The local-space line of one point: the great circle from the birthplace in the
// point's azimuth, cut at the 180th meridian into drawable segments.
struct LocalSpaceLijn {
    AstroPoint Punt = AstroPoint::Zon;
    double Azimut = 0.0; // degrees from north at the birthplace
    double Hoogte = 0.0; // degrees above the horizon
    Lijst<Lijst<GeoPunt>> Segmenten;

    VDV_RECORD(LocalSpaceLijn, Punt, Azimut, Hoogte, Segmenten)
};

} // namespace vdv
