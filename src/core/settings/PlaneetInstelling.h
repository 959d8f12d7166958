#pragma once

// The user's choices for one chart point: active, drawn in the wheel, the share of each
// aspect orb that applies to it and its weight in aspect strength. A plain mutable
// record without validation: values read from the settings file are kept as they are
// (the aspect configuration limits OrbReductie to 0..100 % when it uses it).

#include "core/enums/AstroPoint.h"
#include "core/serialization/JsonVelden.h"

#include <cstdint>

namespace vdv {

class PlaneetInstelling {
public:
    AstroPoint Punt = AstroPoint::Zon;
    bool GebruikPlaneet = true;     // active: part of the settings' active points
    bool TonenInTekening = true;    // drawn in the chart wheel
    std::int32_t OrbReductie = 100; // percent of the aspect orb; 100 is the full orb
    double Invloed = 0;             // weight in the strength of its aspects

    PlaneetInstelling() = default;
    // A point switched off is also hidden, one switched on also drawn.
    PlaneetInstelling(AstroPoint punt, bool gebruik, std::int32_t orbReductie, double invloed)
        : Punt(punt), GebruikPlaneet(gebruik), TonenInTekening(gebruik), OrbReductie(orbReductie), Invloed(invloed)
    {
    }

    static constexpr json::RecordSoort JsonSoort = json::RecordSoort::LidVoorLid;
    template <class Zelf, class V> static void BezoekVelden(Zelf& r, V& v)
    {
        VDV_JSON_VELD(Punt);
        VDV_JSON_VELD(GebruikPlaneet);
        VDV_JSON_VELD(TonenInTekening);
        VDV_JSON_VELD(OrbReductie);
        VDV_JSON_VELD(Invloed);
    }
};

} // namespace vdv
