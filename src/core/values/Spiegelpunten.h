#pragma once

// The two mirror points of an ecliptic longitude (degrees, expected in 0..360).

namespace vdv {

class Spiegelpunten {
public:
    Spiegelpunten() = delete;

    // Mirror across the axis 0° Kreeft / 0° Steenbok: (180 - lengte + 360) mod 360.
    static double Antiscion(double lengte) noexcept;

    // Mirror across the axis 0° Ram / 0° Weegschaal: (360 - lengte) mod 360.
    static double ContraAntiscion(double lengte) noexcept;
};

} // namespace vdv
