#pragma once

// The radius of every ring of the chart wheel as a fraction of the wheel radius. The
// three outer-ring radii lie beyond 1: a ring with a second chart's positions around the
// base wheel. No validation: any value is stored as it is.

#include "core/serialization/JsonVelden.h"

namespace vdv {

class WheelRadii {
public:
    float Outer = 1.0f;
    float ZodiacInner = 0.82f;
    float HouseOuter = 0.82f;
    float HouseInner = 0.68f;
    float PlanetRing = 0.6f;
    float AntisciaRing = 0.54f;
    float ContraAntisciaRing = 0.5f;
    float AspectInner = 0.48f;
    float OuterRingTick = 1.04f;
    float OuterPlanetRing = 1.12f;
    float OuterRingOuter = 1.2f;

    static constexpr json::RecordSoort JsonSoort = json::RecordSoort::LidVoorLid;
    template <class Zelf, class V> static void BezoekVelden(Zelf& r, V& v)
    {
        VDV_JSON_VELD(Outer);
        VDV_JSON_VELD(ZodiacInner);
        VDV_JSON_VELD(HouseOuter);
        VDV_JSON_VELD(HouseInner);
        VDV_JSON_VELD(PlanetRing);
        VDV_JSON_VELD(AntisciaRing);
        VDV_JSON_VELD(ContraAntisciaRing);
        VDV_JSON_VELD(AspectInner);
        VDV_JSON_VELD(OuterRingTick);
        VDV_JSON_VELD(OuterPlanetRing);
        VDV_JSON_VELD(OuterRingOuter);
    }
};

} // namespace vdv
