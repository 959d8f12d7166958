#pragma once

#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/Modaliteit.h"
#include "core/enums/MoonVruchtbaarheidSoort.h"
#include "core/enums/Zodiac.h"
#include "core/models/technieken/LichtOverdracht.h"
#include "core/models/technieken/PartieleReceptie.h"
#include "core/models/technieken/WederzijdseReceptie.h"
#include "core/models/uurhoek/AngulaireSignificator.h"
#include "core/models/uurhoek/ArabischLot.h"
#include "core/models/uurhoek/DeclinatieParallel.h"
#include "core/models/uurhoek/DispositorKeten.h"
#include "core/models/uurhoek/ExtraTestimonie.h"
#include "core/models/uurhoek/FrustratieInfo.h"
#include "core/models/uurhoek/GelijkheidReceptie.h"
#include "core/models/uurhoek/KnoopConjunctie.h"
#include "core/models/uurhoek/MaanVolgendAspect.h"
#include "core/models/uurhoek/MaanVorigAspect.h"
#include "core/models/uurhoek/MalefiekAspectOpSignificator.h"
#include "core/models/uurhoek/NatuurlijkeSignificator.h"
#include "core/models/uurhoek/OmsingelingInfo.h"
#include "core/models/uurhoek/OobSignificator.h"
#include "core/models/uurhoek/ParsFortunaeInfo.h"
#include "core/models/uurhoek/ProhibitieInfo.h"
#include "core/models/uurhoek/RadicaliteitCheck.h"
#include "core/models/uurhoek/SignificatorAspect.h"
#include "core/models/uurhoek/SignificatorCuspAspect.h"
#include "core/models/uurhoek/SignificatorInfo.h"
#include "core/models/uurhoek/TimingIndicatie.h"
#include "core/models/uurhoek/VasteSterConjunctie.h"
#include "core/models/uurhoek/VasteSterHuisCusp.h"

#include <optional>
#include <string>

namespace vdv {

// The result of one horary analysis for one asked house. Computed on request, never
// stored. The first 21 fields are always filled by the analysis; the others keep their
// defaults (mostly null) when a factor was not examined, and readers must accept that.
// A missing significator is null: a result may have no significator at all (see
// HuizenOnvolledig).
//
// Field names that equal their type's name (WederzijdseReceptie, MaanVolgendAspect ...)
// are declared with the qualified type so the name keeps one meaning in the class.
struct UurhoekAnalyse {
    Lijst<RadicaliteitCheck> RadicaliteitChecks;
    bool IsRadicaal = false; // no check is problematic
    std::optional<SignificatorInfo> VragerSignificator;
    std::optional<SignificatorInfo> VragerCoSignificator;
    std::optional<SignificatorInfo> GevraagdeSignificator;
    int GevraagdeHuis = 0; // the house judged, after derivation
    std::optional<std::string> GevraagdeHuisTeken;
    Lijst<SignificatorAspect> Aspecten;
    bool HeeftPerfectie = false;
    std::optional<LichtOverdracht> Lichtoverdracht;
    std::optional<vdv::WederzijdseReceptie> WederzijdseReceptie;
    std::optional<double> GradenTotPerfectie;
    std::optional<vdv::TimingIndicatie> TimingIndicatie;
    std::optional<ParsFortunaeInfo> ParsFortunae;
    Lijst<VasteSterConjunctie> VasteSterConjuncties;
    Lijst<OmsingelingInfo> Omsingelingen;
    Lijst<KnoopConjunctie> KnoopConjuncties;
    std::optional<ProhibitieInfo> Prohibitie;
    std::optional<SignificatorInfo> ModerneVragerSignificator;
    std::optional<SignificatorInfo> ModerneGevraagdeSignificator;
    std::optional<SignificatorInfo> ChironInfo;
    // Optional from here on.
    std::optional<FrustratieInfo> Frustratie;
    std::optional<AstroPoint> PlaneetuurHeerser;
    std::optional<AstroPoint> PlaneetdagHeerser;
    bool PlaneetuurBevestigt = false;
    bool PlaneetdagBevestigt = false;
    std::optional<AstroPoint> AlmutenGevraagde;
    std::optional<std::string> AlmutenGevraagdeNaam;
    bool AlmutenVerschiltVanHeerser = false;
    std::optional<ArabischLot> RelevantLot;
    std::optional<vdv::MaanVolgendAspect> MaanVolgendAspect;
    std::optional<Lijst<SignificatorCuspAspect>> SigCuspAspecten;
    std::optional<vdv::GelijkheidReceptie> GelijkheidReceptie;
    std::optional<Lijst<VasteSterHuisCusp>> VasteSterrenOpCuspen;
    std::optional<bool> MaanIsWassend;
    std::optional<Lijst<OobSignificator>> OobSignificatoren;
    std::optional<Lijst<NatuurlijkeSignificator>> NatuurlijkeSignificatoren;
    std::optional<Lijst<DeclinatieParallel>> DeclinatieParallellen;
    std::optional<Lijst<DispositorKeten>> DispositorKetens;
    bool IsZachteVoC = false;
    bool IsHardeVoC = false;
    bool OmsingelingGemitigeerdDoorReceptie = false;
    std::optional<int> AfgeleidVanafHuis; // as the caller set it, also when it derived nothing
    int OrigineelGevraagdeHuis = 0;       // as the caller passed it
    std::optional<vdv::MaanVorigAspect> MaanVorigAspect;
    std::optional<Lijst<MalefiekAspectOpSignificator>> MalefiekeAspecten;
    std::optional<Lijst<PartieleReceptie>> PartieleRecepties;
    std::optional<AstroPoint> AlmutenFiguris;
    std::optional<std::string> AlmutenFigurisNaam;
    int AlmutenFigurisScore = 0;
    MoonVruchtbaarheidSoort MaanVruchtbaarheid = MoonVruchtbaarheidSoort::Neutraal;
    std::optional<Lijst<AngulaireSignificator>> AngulaireSignificatoren;
    std::optional<Lijst<ArabischLot>> AanvullendeArabischePunten;
    std::optional<std::string> TopicThema; // of the house as asked, not as judged
    std::optional<Lijst<std::string>> TopicAandachtspunten;
    std::optional<Lijst<ExtraTestimonie>> ExtraTestimonies;
    std::optional<Lijst<PartieleReceptie>> BreedePartieleRecepties;
    std::optional<Zodiac> GevraagdeHuisTekenSoort;

    // The result for a chart with fewer than twelve house cusps: one problematic check,
    // not radical, no significators, the asked house as passed, empty required lists and
    // every other field at its default.
    static UurhoekAnalyse HuizenOnvolledig(int gevraagdeHuis);

    // Text of the check HuizenOnvolledig carries.
    static constexpr const char* HuizenOnvolledigTekst = "Huizenlijst onvolledig — kan kaart niet analyseren";

    // `eenheden` in the unit after the slower of the two signs' qualities: days cardinal,
    // weeks mutable, months fixed.
    static vdv::TimingIndicatie BepaalTiming(double eenheden, Modaliteit vrager, Modaliteit gevraagde);

    VDV_RECORD(UurhoekAnalyse, RadicaliteitChecks, IsRadicaal, VragerSignificator, VragerCoSignificator,
               GevraagdeSignificator, GevraagdeHuis, GevraagdeHuisTeken, Aspecten, HeeftPerfectie, Lichtoverdracht,
               WederzijdseReceptie, GradenTotPerfectie, TimingIndicatie, ParsFortunae, VasteSterConjuncties,
               Omsingelingen, KnoopConjuncties, Prohibitie, ModerneVragerSignificator, ModerneGevraagdeSignificator,
               ChironInfo, Frustratie, PlaneetuurHeerser, PlaneetdagHeerser, PlaneetuurBevestigt, PlaneetdagBevestigt,
               AlmutenGevraagde, AlmutenGevraagdeNaam, AlmutenVerschiltVanHeerser, RelevantLot, MaanVolgendAspect,
               SigCuspAspecten, GelijkheidReceptie, VasteSterrenOpCuspen, MaanIsWassend, OobSignificatoren,
               NatuurlijkeSignificatoren, DeclinatieParallellen, DispositorKetens, IsZachteVoC, IsHardeVoC,
               OmsingelingGemitigeerdDoorReceptie, AfgeleidVanafHuis, OrigineelGevraagdeHuis, MaanVorigAspect,
               MalefiekeAspecten, PartieleRecepties, AlmutenFiguris, AlmutenFigurisNaam, AlmutenFigurisScore,
               MaanVruchtbaarheid, AngulaireSignificatoren, AanvullendeArabischePunten, TopicThema,
               TopicAandachtspunten, ExtraTestimonies, BreedePartieleRecepties, GevraagdeHuisTekenSoort)
};

} // namespace vdv
