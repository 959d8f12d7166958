#pragma once

// An axis-parallel rectangle on a drawing surface, by its four edges in pixels.

#include "core/base/Record.h"

namespace vdv {

struct WielRechthoek {
    float Links = 0.0f;
    float Boven = 0.0f;
    float Rechts = 0.0f;
    float Onder = 0.0f;

    float Breedte() const noexcept { return Rechts - Links; }
    float Hoogte() const noexcept { return Onder - Boven; }

    // The square of side 2·straal around (cx, cy): the oval of a circle.
    static WielRechthoek Vierkant(float cx, float cy, float straal) noexcept
    {
        return WielRechthoek{cx - straal, cy - straal, cx + straal, cy + straal};
    }
    VDV_RECORD(WielRechthoek, Links, Boven, Rechts, Onder)
};

} // namespace vdv
