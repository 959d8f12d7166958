#pragma once

#include "core/base/Record.h"
#include "core/enums/MaanKwartaalFase.h"
#include "core/time/DateTimeOffset.h"

namespace vdv {

// A principal phase of the Moon: its elongation from the Sun reaches 0, 90, 180 or 270.
struct MaanFaseGebeurtenis {
    DateTimeOffset Moment;
    MaanKwartaalFase Fase = MaanKwartaalFase::NieuweMaan;
    double MaanLon = 0.0; // degrees; NaN when the producer had no position for Moment

    VDV_RECORD(MaanFaseGebeurtenis, Moment, Fase, MaanLon)
};

} // namespace vdv
