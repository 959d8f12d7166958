#pragma once

// The options of the evolutionary and archetypal analysis: which analyses are shown, the
// orbs of the nodal and Pluto contacts (degrees of longitude), the life span and horizon
// of the time-based analyses, and the node and Black Moon variants. A sub-record of every
// rulership bundle ("evolutionair").
//
// An immutable value; JSON builds it in one step, so an absent key reads as 0 / false /
// the first enumeration member. The settings root repairs orbs that are not finite and
// greater than 0 after loading (AppSettings::SaniteerEvolutionaireOrbs).

#include "core/base/Record.h"
#include "core/enums/AspectTerminologie.h"
#include "core/enums/MaansknoopVariant.h"
#include "core/enums/PlanetenKnopenSet.h"
#include "core/enums/PlutoVierkantOrbModus.h"
#include "core/enums/ZwarteMaanVariant.h"
#include "core/serialization/JsonVelden.h"

#include <cstdint>

namespace vdv {

struct EvolutionaireInstellingen {
    bool ToonPlutoPolariteit = true;
    bool ToonMaansknoopAsEvolutionair = true;
    bool ToonSkippedSteps = true;
    bool ToonWondVerlangen = true;
    bool ToonPlanetenKnopen = false;
    double KnoopAsOrb = 10;
    double SkippedStepOrb = 10;
    double PlutoNaarKnoopOrb = 8;
    double PlutoNaarPlaneetOrb = 6;
    double PlutoVierkantKnopenOrb = 8;
    double TripliciteitLevensduurJaren = 90;
    bool GebruikModerneKnoopHeersers = true;
    PlanetenKnopenSet PlanetenKnopen = PlanetenKnopenSet::GeldigeBaanknopen;
    bool ToonGenerationeleLagen = true;
    bool ToonSaturnReturnInfo = true;
    vdv::ZwarteMaanVariant ZwarteMaanVariant = vdv::ZwarteMaanVariant::Gemiddeld;
    MaansknoopVariant MaansknoopKnoopVariant = MaansknoopVariant::Gemiddeld;
    AspectTerminologie SkippedStepTerminologie = AspectTerminologie::Didactisch;
    PlutoVierkantOrbModus PlutoVierkantModus = PlutoVierkantOrbModus::Forrest8Graden;
    bool ToonPlutoNaarAscMc = true;
    bool ToonMinorAspecten = true;
    bool ToonZudoziWereldcycli = true;
    std::int32_t ZudoziHorizonJaren = 20;
    bool ToonPlutoReturnProxies = true;
    bool ToonRudhyarLunatie = true;

    VDV_RECORD(EvolutionaireInstellingen, ToonPlutoPolariteit, ToonMaansknoopAsEvolutionair, ToonSkippedSteps,
               ToonWondVerlangen, ToonPlanetenKnopen, KnoopAsOrb, SkippedStepOrb, PlutoNaarKnoopOrb,
               PlutoNaarPlaneetOrb, PlutoVierkantKnopenOrb, TripliciteitLevensduurJaren, GebruikModerneKnoopHeersers,
               PlanetenKnopen, ToonGenerationeleLagen, ToonSaturnReturnInfo, ZwarteMaanVariant, MaansknoopKnoopVariant,
               SkippedStepTerminologie, PlutoVierkantModus, ToonPlutoNaarAscMc, ToonMinorAspecten,
               ToonZudoziWereldcycli, ZudoziHorizonJaren, ToonPlutoReturnProxies, ToonRudhyarLunatie)

    static constexpr json::RecordSoort JsonSoort = json::RecordSoort::InEenStap;
    template <class Zelf, class V> static void BezoekVelden(Zelf& r, V& v)
    {
        VDV_JSON_VELD(ToonPlutoPolariteit);
        VDV_JSON_VELD(ToonMaansknoopAsEvolutionair);
        VDV_JSON_VELD(ToonSkippedSteps);
        VDV_JSON_VELD(ToonWondVerlangen);
        VDV_JSON_VELD(ToonPlanetenKnopen);
        VDV_JSON_VELD(KnoopAsOrb);
        VDV_JSON_VELD(SkippedStepOrb);
        VDV_JSON_VELD(PlutoNaarKnoopOrb);
        VDV_JSON_VELD(PlutoNaarPlaneetOrb);
        VDV_JSON_VELD(PlutoVierkantKnopenOrb);
        VDV_JSON_VELD(TripliciteitLevensduurJaren);
        VDV_JSON_VELD(GebruikModerneKnoopHeersers);
        VDV_JSON_VELD(PlanetenKnopen);
        VDV_JSON_VELD(ToonGenerationeleLagen);
        VDV_JSON_VELD(ToonSaturnReturnInfo);
        VDV_JSON_VELD(ZwarteMaanVariant);
        VDV_JSON_VELD(MaansknoopKnoopVariant);
        VDV_JSON_VELD(SkippedStepTerminologie);
        VDV_JSON_VELD(PlutoVierkantModus);
        VDV_JSON_VELD(ToonPlutoNaarAscMc);
        VDV_JSON_VELD(ToonMinorAspecten);
        VDV_JSON_VELD(ToonZudoziWereldcycli);
        VDV_JSON_VELD(ZudoziHorizonJaren);
        VDV_JSON_VELD(ToonPlutoReturnProxies);
        VDV_JSON_VELD(ToonRudhyarLunatie);
    }
};

} // namespace vdv
