#pragma once

// A typeface at a size: what a surface sets a text in. A null typeface means the
// surface's default typeface.

#include "core/rendering/WielTypeface.h"

#include <memory>

namespace vdv {

struct WielFont {
    std::shared_ptr<const WielTypeface> Typeface;
    float Grootte = 12.0f;          // pixels (em size)
    float HorizontaleSchaal = 1.0f; // 1: no stretching
    float Scheefheid = 0.0f;        // 0: upright
};

} // namespace vdv
