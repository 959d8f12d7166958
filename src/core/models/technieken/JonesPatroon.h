#pragma once

#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/JonesType.h"

#include <optional>

namespace vdv {

// The whole-chart planet pattern after Marc Edmund Jones. With too few points the type
// is Onbepaald, the three arcs are 0 and there is no focus.
struct JonesPatroon {
    JonesType Type = JonesType::Onbepaald;
    std::optional<AstroPoint> Focuspunt;         // only for Emmer, Sling and Komeet
    double BezetteBoog = 0.0;                    // arc holding all points: 360 - the largest empty gap
    double GrootsteGatVan = 0.0;                 // longitude where the largest gap begins
    double GrootsteGatTot = 0.0;                 // longitude where it ends
    std::optional<Lijst<AstroPoint>> AllePunten; // the points analysed, by increasing longitude

    VDV_RECORD(JonesPatroon, Type, Focuspunt, BezetteBoog, GrootsteGatVan, GrootsteGatTot, AllePunten)
};

} // namespace vdv
