#pragma once

// One arc of a planet pattern, drawn along the inside of the zodiac ring from `LonVan`
// forward (in zodiac order) to `LonTot`.

#include "core/base/Record.h"
#include "core/rendering/PatroonBoogStijl.h"

namespace vdv {

struct PatroonBoog {
    double LonVan = 0.0; // ecliptic longitude, degrees
    double LonTot = 0.0; // ecliptic longitude, degrees
    PatroonBoogStijl Stijl = PatroonBoogStijl::Cluster;
    VDV_RECORD(PatroonBoog, LonVan, LonTot, Stijl)
};

} // namespace vdv
