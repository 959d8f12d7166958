#pragma once

// The local-space lines: for every azimuth, the great circle that leaves the place with
// that bearing, sampled every half degree of arc up to the antipode, without the samples
// within half a degree of a pole and cut at the 180th meridian. Stateless; any thread.

#include "core/interfaces/ILocalSpaceLijnBerekening.h"

namespace vdv {

class LocalSpaceLijnBerekening final : public ILocalSpaceLijnBerekening {
public:
    Lijst<LocalSpaceLijn> Bereken(const Lijst<PuntAzimut>& azimutten, const GeoLocation& geboorteplaats) override;
};

} // namespace vdv
