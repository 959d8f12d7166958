#pragma once

// Everything one wheel drawing needs to know about a chart: points, cusps, aspects and
// angles, an optional outer ring (transits or a second chart), fixed stars, pattern arcs
// and the emphasis a screen asks for. Filled once when made and not changed afterwards;
// variants are new values made with ChartRenderDataExtensions, which share the lists of
// their source. So one value may be drawn on screen and exported at the same time.

#include "core/base/Lijst.h"
#include "core/enums/AspectType.h"
#include "core/enums/AstroPoint.h"
#include "core/models/chart/Aspect.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/chart/VasteSterPositie.h"
#include "core/rendering/PatroonBoog.h"

#include <algorithm>
#include <optional>
#include <string>

namespace vdv {

struct ChartRenderData {
    Lijst<PuntPositie> Posities;
    Lijst<HuisCusp> Huizen;
    Lijst<Aspect> Aspecten;
    std::string Label; // the chart's caption; carried along, not drawn by the wheel
    // Points of an outer ring; none or empty means no outer ring.
    std::optional<Lijst<PuntPositie>> BuitenRingPosities;
    std::string BuitenRingLabel;
    // Highlighted points, distinct, in the order the screen gave them; none means nothing
    // is highlighted and nothing is dimmed.
    std::optional<Lijst<AstroPoint>> Markering;
    std::optional<Lijst<PatroonBoog>> PatroonBogen;
    Lijst<VasteSterPositie> VasteSterren;
    double Asc = 0.0; // degrees; also the wheel's rotation when the Ascendant is on the left
    double Mc = 0.0;  // degrees
    // Draws the planet and aspect layers whatever the layer switches and visibility say.
    bool ToonAlles = false;
    // The point singled out (a pattern's apex); ringed when it is also highlighted.
    std::optional<AstroPoint> GeselecteerdPunt;
    // The aspect type of a selected transit: dims the natal aspects and draws the one
    // transit line in this type's colour.
    std::optional<AspectType> TransitAspectType;

    bool HeeftBuitenRing() const noexcept { return BuitenRingPosities && !BuitenRingPosities->empty(); }
    bool IsGemarkeerd(AstroPoint punt) const
    {
        return Markering && std::find(Markering->begin(), Markering->end(), punt) != Markering->end();
    }
};

} // namespace vdv
