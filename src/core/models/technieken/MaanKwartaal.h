#pragma once

#include "core/base/Record.h"
#include "core/enums/MaanKwartaalFase.h"
#include "core/time/DateTime.h"

namespace vdv {

// One quarter of the current mean lunation (7.3826475 days).
struct MaanKwartaal {
    MaanKwartaalFase Fase = MaanKwartaalFase::NieuweMaan;
    DateTime Start;        // inclusive
    DateTime Eind;         // exclusive; the next quarter's Start
    bool IsActief = false; // the reference moment lies in [Start, Eind)

    VDV_RECORD(MaanKwartaal, Fase, Start, Eind, IsActief)
};

} // namespace vdv
