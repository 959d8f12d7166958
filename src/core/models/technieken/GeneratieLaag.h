#pragma once

#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/technieken/KwartCyclusMoment.h"
#include "core/time/DateTime.h"

#include <optional>

namespace vdv {

// One slow planet as a generational layer, seen from birth and from a reference moment.
struct GeneratieLaag {
    AstroPoint Planeet = AstroPoint::Zon;
    PuntPositie BijGeboorte;
    PuntPositie BijReferentie;
    // Part of the current cycle completed at the reference moment, 0 up to 1; 0 when the
    // reference moment lies before birth.
    double VoltooideCyclusFractie = 0.0;
    std::optional<DateTime> VolgendeReturn;
    Lijst<KwartCyclusMoment> KwartCyclusMomenten; // empty when not asked for

    VDV_RECORD(GeneratieLaag, Planeet, BijGeboorte, BijReferentie, VoltooideCyclusFractie, VolgendeReturn,
               KwartCyclusMomenten)
};

} // namespace vdv
