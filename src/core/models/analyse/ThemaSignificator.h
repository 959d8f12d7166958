#pragma once

#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"
#include "core/models/analyse/DuidingThema.h"

#include <optional>

namespace vdv {

// The houses, natural significators and angles of one life theme.
struct ThemaSignificator {
    Lijst<int> Huizen;
    Lijst<AstroPoint> Significatoren; // in the order of the theme table
    Lijst<AstroPoint> Assen;          // may be empty

    // The fixed entry of a theme; nothing for `Volledig` and for undeclared values. The
    // table is built once and every call hands out the same lists, so two answers for
    // one theme are equal records.
    static std::optional<ThemaSignificator> VoorThema(DuidingThema thema);

    VDV_RECORD(ThemaSignificator, Huizen, Significatoren, Assen)
};

} // namespace vdv
