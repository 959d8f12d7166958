#pragma once

// Spreads glyphs on a circle: from the angles where glyphs would ideally stand it finds
// angles at which neighbours keep a minimum separation, each glyph moved as little as
// the iteration needs. Obstacles (the axis ends) never move but push glyphs away; zones
// (the axis labels) push glyphs out to the side they came from, and once out no push
// carries a glyph back in; limits cap how far each glyph may move backward and forward.
// Degrees throughout; inputs may lie outside [0, 360) and results lie inside it.
// Glyphs given their boxes (the glyph with what is drawn beside it, such as a retrograde mark)
// keep the boxes apart too: two neighbours stand at least as far apart as their boxes need
// along the line between them on the screen, which on the top of a wheel is the boxes' widths
// and on its sides their heights.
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
    // A glyph's box in pixels from its centre, the screen's y pointing down.
    struct Doos {
        float Links = 0.0f, Rechts = 0.0f, Boven = 0.0f, Onder = 0.0f;
    };

    SymbolSpreider() = delete;

    // `limits` of another length than `targets` are ignored. Without an obstacle
    // separation the glyph separation also applies to obstacles.
    static std::vector<float> Spreid(std::span<const float> targets, std::span<const float> obstakels,
                                     std::span<const AsLabelZone> zones, std::optional<std::span<const Grens>> limits,
                                     std::optional<float> obstakelScheiding, float scheiding);
    // The same with each target's box on a circle of `straal` pixels (angles as the screen
    // measures them: 0 to the right, 90 down); `dozen` of another length than `targets` are
    // ignored.
    static std::vector<float> Spreid(std::span<const float> targets, std::span<const float> obstakels,
                                     std::span<const AsLabelZone> zones, std::optional<std::span<const Grens>> limits,
                                     std::optional<float> obstakelScheiding, float scheiding,
                                     std::span<const Doos> dozen, float straal);

    // The angle, in degrees, two boxes on a circle of `straal` pixels need between their
    // centres where the first stands at `hoek` and the second follows it.
    static float DoosScheiding(const Doos& eerste, const Doos& tweede, float hoek, float straal) noexcept;

    // ((a mod 360) + 360) mod 360 in float.
    static float Normaliseer(float hoek) noexcept;
};

} // namespace vdv
