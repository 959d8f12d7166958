#pragma once

// Tables and rules of essential dignity: sign rulers, decans, terms, triplicities,
// combustion and aspect orbs, the planets taken into account, the almuten boundary
// flag and how faces are shown. A sub-record of every rulership bundle ("essentieel").
//
// An immutable value; JSON builds it in one step (an absent key reads as false, the
// enumeration member with value 0 or unset, not as the default below).

#include "core/base/Record.h"
#include "core/enums/AspectOrbStrategie.h"
#include "core/enums/DecanatenSysteem.h"
#include "core/enums/GezichtenWeergave.h"
#include "core/enums/PlanetenSet.h"
#include "core/enums/TermenSysteem.h"
#include "core/enums/TripliciteitSysteem.h"
#include "core/enums/VazudOrbKolom.h"
#include "core/serialization/JsonVelden.h"

#include <optional>

namespace vdv {

struct EssentieeleInstellingen {
    bool GebruikModerneHeersers = false;
    DecanatenSysteem Decanaten = DecanatenSysteem::Klassiek;
    TermenSysteem Termen = TermenSysteem::Egyptisch;
    TripliciteitSysteem Tripliciteit = TripliciteitSysteem::Dorotheaans;
    bool GebruikPlaneetSpecifiekeVerbrandOrb = false;
    AspectOrbStrategie AspectOrb = AspectOrbStrategie::Vast;
    vdv::VazudOrbKolom VazudOrbKolom = vdv::VazudOrbKolom::VazudEigen;
    vdv::PlanetenSet PlanetenSet = vdv::PlanetenSet::Klassieke7;
    // Degrees from a sign boundary within which an almuten contribution is flagged as
    // outside the orb; unset: nothing is flagged.
    std::optional<double> AlmutenOrbThreshold;
    GezichtenWeergave Gezichten = GezichtenWeergave::Beide;

    // True when a point at this position within its sign (0 to 30 degrees) lies within
    // the threshold of either sign boundary; false when no threshold is set.
    bool BuitenAlmutenOrb(double positieInTeken) const noexcept
    {
        if (!AlmutenOrbThreshold) return false;
        return positieInTeken <= *AlmutenOrbThreshold || 30.0 - positieInTeken <= *AlmutenOrbThreshold;
    }

    VDV_RECORD(EssentieeleInstellingen, GebruikModerneHeersers, Decanaten, Termen, Tripliciteit,
               GebruikPlaneetSpecifiekeVerbrandOrb, AspectOrb, VazudOrbKolom, PlanetenSet, AlmutenOrbThreshold,
               Gezichten)

    static constexpr json::RecordSoort JsonSoort = json::RecordSoort::InEenStap;
    template <class Zelf, class V> static void BezoekVelden(Zelf& r, V& v)
    {
        VDV_JSON_VELD(GebruikModerneHeersers);
        VDV_JSON_VELD(Decanaten);
        VDV_JSON_VELD(Termen);
        VDV_JSON_VELD(Tripliciteit);
        VDV_JSON_VELD(GebruikPlaneetSpecifiekeVerbrandOrb);
        VDV_JSON_VELD(AspectOrb);
        VDV_JSON_VELD(VazudOrbKolom);
        VDV_JSON_VELD(PlanetenSet);
        VDV_JSON_VELD(AlmutenOrbThreshold);
        VDV_JSON_VELD(Gezichten);
    }
};

} // namespace vdv
