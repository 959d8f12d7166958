#pragma once

// The last syzygy, lunation or eclipse before a birth, from which the prenatal charts
// are cast.

#include "core/base/Record.h"
#include "core/enums/PrenataalEclipsKlasse.h"
#include "core/enums/SyzygyType.h"
#include "core/time/DateTimeOffset.h"

namespace vdv {

struct PrenataalMomentResultaat {
    DateTimeOffset Moment; // universal time
    SyzygyType Type = SyzygyType::NieuweManen;
    double ZonLongitude = 0.0;  // degrees at Moment
    double MaanLongitude = 0.0; // degrees at Moment
    PrenataalEclipsKlasse Eclips = PrenataalEclipsKlasse::Geen;
    VDV_RECORD(PrenataalMomentResultaat, Moment, Type, ZonLongitude, MaanLongitude, Eclips)
};

} // namespace vdv
