/*
 * Derives variants of a chart drawing by copying the source, replacing the fields concerned and
 * returning the copy, so the source stays as it was. Calls can be chained, each taking the result
 * of the one before.
 */
#pragma once

// The copy operations of ChartRenderData: each returns a new value in which every field
// not named is the source's (lists shared, not duplicated).

#include "core/rendering/ChartRenderData.h"

#include <optional>
#include <string>

namespace vdv {

struct ChartRenderDataExtensions final {
    ChartRenderDataExtensions() = delete;

    // None removes the source's highlight. An empty list is not the same: the field then holds a
    // value, though IsGemarkeerd is false for every point.
    static ChartRenderData MetMarkering(const ChartRenderData& bron, std::optional<Lijst<AstroPoint>> markering)
    {
        ChartRenderData kopie = bron;
        kopie.Markering = std::move(markering);
        return kopie;
    }

    // The four fields are replaced together, so none clears what the source had: leaving out
    // `markering` drops an existing highlight instead of keeping it.
    static ChartRenderData MetTransits(const ChartRenderData& bron, std::optional<Lijst<PuntPositie>> buitenRing,
                                       std::string buitenRingLabel, std::optional<Lijst<AstroPoint>> markering,
                                       std::optional<AspectType> transitAspectType)
    {
        ChartRenderData kopie = bron;
        kopie.BuitenRingPosities = std::move(buitenRing);
        kopie.BuitenRingLabel = std::move(buitenRingLabel);
        kopie.Markering = std::move(markering);
        kopie.TransitAspectType = transitAspectType;
        return kopie;
    }

    // Pattern arcs and the transit aspect type stay in the copy; just the aspect list is emptied.
    static ChartRenderData ZonderAspecten(const ChartRenderData& bron)
    {
        ChartRenderData kopie = bron;
        kopie.Aspecten = Lijst<Aspect>();
        return kopie;
    }

    static ChartRenderData MetPatroonBogen(const ChartRenderData& bron, std::optional<Lijst<PatroonBoog>> bogen)
    {
        ChartRenderData kopie = bron;
        kopie.PatroonBogen = std::move(bogen);
        return kopie;
    }

    static ChartRenderData MetAspecten(const ChartRenderData& bron, Lijst<Aspect> aspecten)
    {
        ChartRenderData kopie = bron;
        kopie.Aspecten = std::move(aspecten);
        return kopie;
    }
};

} // namespace vdv
