#pragma once

// Where one freely placed object sits (the wheel, the aspect grid, the bars, the
// dashboard zones): fixed or free, position and size as fractions of the holding area,
// and stacking order. An immutable value; values read from a file are not normalised.

#include "core/base/Record.h"
#include "core/enums/LayoutModus.h"
#include "core/serialization/JsonVelden.h"

#include <algorithm>
#include <cstdint>

namespace vdv {

struct LosseObjectLayout {
    LayoutModus Modus = LayoutModus::Vast;
    double X = 0;            // left edge, fraction of the area's width
    double Y = 0;            // top edge, fraction of the area's height
    double Breedte = 0;      // fraction of the area's width
    double Hoogte = 0;       // fraction of the area's height
    std::int32_t ZIndex = 0; // higher lies on top

    // A copy that lies wholly inside its area: width and height clamped to [0, 1], then
    // X to [0, 1 - width] and Y to [0, 1 - height]. Modus and ZIndex are kept.
    LosseObjectLayout Normaliseer() const noexcept
    {
        auto klem = [](double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); };
        LosseObjectLayout n = *this;
        n.Breedte = klem(Breedte, 0.0, 1.0);
        n.Hoogte = klem(Hoogte, 0.0, 1.0);
        n.X = klem(X, 0.0, 1.0 - n.Breedte);
        n.Y = klem(Y, 0.0, 1.0 - n.Hoogte);
        return n;
    }

    VDV_RECORD(LosseObjectLayout, Modus, X, Y, Breedte, Hoogte, ZIndex)

    static constexpr json::RecordSoort JsonSoort = json::RecordSoort::InEenStap;
    template <class Zelf, class V> static void BezoekVelden(Zelf& r, V& v)
    {
        VDV_JSON_VELD(Modus);
        VDV_JSON_VELD(X);
        VDV_JSON_VELD(Y);
        VDV_JSON_VELD(Breedte);
        VDV_JSON_VELD(Hoogte);
        VDV_JSON_VELD(ZIndex);
    }
};

} // namespace vdv
