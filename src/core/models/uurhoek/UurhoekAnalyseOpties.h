#pragma once

#include "core/base/RecordMetAfgeleiden.h"
#include "core/enums/AspectOrbStrategie.h"
#include "core/enums/VazudOrbKolom.h"
#include "core/models/technieken/UurhoekLotTradities.h"

#include <optional>
#include <tuple>

namespace vdv {

// The rule switches of one horary analysis. A default-constructed value is the standard
// rule set, and the analysis treats a missing options record exactly like one.
// The printed form carries the computed GebruikVazudParsFortunae after the fields.
struct UurhoekAnalyseOpties {
    bool GebruikModerneHeersers = false;
    bool InclusiefBuitenplaneten = false;
    bool InclusiefMinorAspecten = false;
    bool InclusiefChiron = false;
    bool SoepeleRefranatie = true;
    bool GebruikPtolemaeischeTripliciteit = false;
    bool InclusiefDeclinatieParallellen = false;
    double OrbDeclinatieParallel = 1.0; // degrees of declination, inclusive
    bool GebruikIndischeDecanaten = false;
    bool GebruikTopicGewogenTestimonies = false;
    bool VoCUitzonderingenKlassiek = true;
    bool GebruikNatuurlijkeSignificatoren = true;
    bool OmsingelingDoorReceptieMitigeren = true;
    bool TimingVerfijnenPerHuis = true;
    bool TimingVerfijnenPerSnelheid = false;
    bool UitgebreidVasteSterren = true;
    bool GebruikGelijkheidReceptie = false;
    vdv::AspectOrbStrategie OrbStrategie = vdv::AspectOrbStrategie::Vast;
    std::optional<int> AfgeleidVanafHuis;
    bool TranslatorStrict = true;
    bool ViaCombustaIncludeArcturus = false;
    bool VoCAlleenPlaneten = true;
    bool OverwegingenBlokkerenNiet = true;
    vdv::VazudOrbKolom VazudOrbKolom = vdv::VazudOrbKolom::VazudEigen;
    // Null means the default tradition set; note that null and a default-constructed
    // value are different records even though they select the same formulas.
    std::optional<UurhoekLotTradities> LotTradities;

    // True when the Part of Fortune is not taken after the Arabic-Latin tradition; the
    // analysis then uses the one uniform formula Asc + Moon - Sun by day and by night.
    bool GebruikVazudParsFortunae() const;

    // The house actually judged when the asked house is counted from AfgeleidVanafHuis
    // as if that were the 1st: ((H + F - 2) mod 12) + 1. Only F = 2..12 derives; null, 1
    // and any other value leave the house as asked, and so does an asked house outside
    // 1..12.
    int BeoordeeldHuis(int gevraagdeHuis) const;

    static constexpr std::string_view RecordAfgeleidenTekst = "GebruikVazudParsFortunae";
    auto AfgeleideWaarden() const { return std::make_tuple(GebruikVazudParsFortunae()); }
    VDV_RECORD_MET_AFGELEIDEN(UurhoekAnalyseOpties, GebruikModerneHeersers, InclusiefBuitenplaneten,
                              InclusiefMinorAspecten, InclusiefChiron, SoepeleRefranatie,
                              GebruikPtolemaeischeTripliciteit, InclusiefDeclinatieParallellen, OrbDeclinatieParallel,
                              GebruikIndischeDecanaten, GebruikTopicGewogenTestimonies, VoCUitzonderingenKlassiek,
                              GebruikNatuurlijkeSignificatoren, OmsingelingDoorReceptieMitigeren,
                              TimingVerfijnenPerHuis, TimingVerfijnenPerSnelheid, UitgebreidVasteSterren,
                              GebruikGelijkheidReceptie, OrbStrategie, AfgeleidVanafHuis, TranslatorStrict,
                              ViaCombustaIncludeArcturus, VoCAlleenPlaneten, OverwegingenBlokkerenNiet, VazudOrbKolom,
                              LotTradities)
};

} // namespace vdv
