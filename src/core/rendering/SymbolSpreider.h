#pragma once

// Spreads glyphs on a circle: from the angles where glyphs would ideally stand it finds
// angles at which neighbours keep a minimum separation, each glyph moved as little as
// the iteration needs. Obstacles (the axis ends) never move but push glyphs away; zones
// (the axis labels) push glyphs out to the side they came from, and once out no push
// carries a glyph back in; limits cap how far each glyph may move backward and forward.
// Degrees throughout; inputs may lie outside [0, 360) and results lie inside it.
// Stateless; the work is bounded (at most 30 pair passes, then at most 30 zone cycles of
// 30 re-spacing passes), so it runs on every paint.

#include "core/rendering/AsLabelZone.h"

#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace vdv {

class SymbolSpreider {
public:
    // (maxBackward, maxForward) of one target, degrees.
    using Grens = std::pair<float, float>;

    SymbolSpreider() = delete;

    // `limits` of another length than `targets` are ignored. Without an obstacle
    // separation the glyph separation also applies to obstacles.
    static std::vector<float> Spreid(std::span<const float> targets, std::span<const float> obstakels,
                                     std::span<const AsLabelZone> zones, std::optional<std::span<const Grens>> limits,
                                     std::optional<float> obstakelScheiding, float scheiding);

    // ((a mod 360) + 360) mod 360 in float.
    static float Normaliseer(float hoek) noexcept;
};

} // namespace vdv
