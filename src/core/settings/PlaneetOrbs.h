#pragma once

// One orb in degrees per planet, Zon to Pluto; every aspect setting carries one.
// A plain mutable record without validation.

#include "core/serialization/JsonVelden.h"

namespace vdv {

class PlaneetOrbs {
public:
    double Zon = 7;
    double Maan = 7;
    double Mercurius = 7;
    double Venus = 7;
    double Mars = 7;
    double Jupiter = 7;
    double Saturnus = 7;
    double Uranus = 7;
    double Neptunus = 7;
    double Pluto = 7;

    // Ten orbs of the same size.
    static PlaneetOrbs Standaard(double orb)
    {
        PlaneetOrbs o;
        o.Zon = o.Maan = o.Mercurius = o.Venus = o.Mars = o.Jupiter = o.Saturnus = o.Uranus = o.Neptunus = o.Pluto =
            orb;
        return o;
    }

    static constexpr json::RecordSoort JsonSoort = json::RecordSoort::LidVoorLid;
    template <class Zelf, class V> static void BezoekVelden(Zelf& r, V& v)
    {
        VDV_JSON_VELD(Zon);
        VDV_JSON_VELD(Maan);
        VDV_JSON_VELD(Mercurius);
        VDV_JSON_VELD(Venus);
        VDV_JSON_VELD(Mars);
        VDV_JSON_VELD(Jupiter);
        VDV_JSON_VELD(Saturnus);
        VDV_JSON_VELD(Uranus);
        VDV_JSON_VELD(Neptunus);
        VDV_JSON_VELD(Pluto);
    }
};

} // namespace vdv
