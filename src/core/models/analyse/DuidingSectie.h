#pragma once

#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/Zodiac.h"
#include "core/models/analyse/DuidingAlinea.h"

#include <optional>

namespace vdv {

// The interpretation of one point. Huis is absent when the chart has no houses for it
// (and then prints as empty text).
struct DuidingSectie {
    AstroPoint Punt = AstroPoint::Zon;
    Zodiac Teken = Zodiac::Ram;
    std::optional<int> Huis;
    Lijst<DuidingAlinea> Alineas;

    VDV_RECORD(DuidingSectie, Punt, Teken, Huis, Alineas)
};

} // namespace vdv
