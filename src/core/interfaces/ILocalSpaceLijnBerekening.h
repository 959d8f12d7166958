#pragma once

#include "core/base/Lijst.h"
#include "core/models/analyse/LocalSpaceLijn.h"
#include "core/models/chart/PuntAzimut.h"
#include "core/values/GeoLocation.h"

namespace vdv {

// Local space: from the birthplace, one great circle on the world map per point, in
// the compass direction of that point.
class ILocalSpaceLijnBerekening {
public:
    virtual ~ILocalSpaceLijnBerekening() = default;

    // One line per given azimuth, in the same order, each carrying the point, azimuth
    // and altitude it was made from.
    virtual Lijst<LocalSpaceLijn> Bereken(const Lijst<PuntAzimut>& azimutten, const GeoLocation& geboorteplaats) = 0;
};

} // namespace vdv
