#pragma once

// The user's choices for one aspect type: looked for, its angle, drawn in the wheel and
// its orbs. The calculations use one orb per aspect, GlobaleOrb: the Zon value of Orbs.
//
// JSON: "globaleOrb" is written (from Orbs) and never read. A file may give "orbs":
// null; such a record has no orbs, and its GlobaleOrb is the default orb of 7 degrees.

#include "core/enums/AspectType.h"
#include "core/serialization/JsonVelden.h"
#include "core/settings/PlaneetOrbs.h"

#include <optional>

namespace vdv {

class AspectInstelling {
public:
    static constexpr double StandaardOrb = 7.0;

    AspectType Type = AspectType::Conjunctie;
    bool GebruikAspect = true;   // looked for by the calculations
    double Hoek = 0;             // degrees
    bool TonenInTekening = true; // drawn in the chart wheel
    std::optional<PlaneetOrbs> Orbs = PlaneetOrbs{};

    AspectInstelling() = default;
    AspectInstelling(AspectType type, bool gebruik, double hoek, bool tonenInTekening, PlaneetOrbs orbs)
        : Type(type), GebruikAspect(gebruik), Hoek(hoek), TonenInTekening(tonenInTekening), Orbs(orbs)
    {
    }

    double GlobaleOrb() const noexcept { return Orbs ? Orbs->Zon : StandaardOrb; }

    static constexpr json::RecordSoort JsonSoort = json::RecordSoort::LidVoorLid;
    template <class Zelf, class V> static void BezoekVelden(Zelf& r, V& v)
    {
        VDV_JSON_VELD(Type);
        VDV_JSON_VELD(GebruikAspect);
        VDV_JSON_VELD(Hoek);
        VDV_JSON_VELD(TonenInTekening);
        VDV_JSON_VELD(Orbs);
        v.AlleenSchrijven(json::SleutelVan<"GlobaleOrb">(), r.GlobaleOrb());
    }
};

} // namespace vdv
