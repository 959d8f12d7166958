#pragma once

// The archetypes and soul-evolution screen of the active chart: Pluto's polarity point with
// its rulers, warnings and aspects; the lunar nodal axis of the chosen node variant with its
// rulers, the planets on the nodes, the skipped steps and the short arc; Chiron, the Black
// Moon of the chosen variant and the Vertex; the birth lunation; the house rulers read with
// the modern rulers; the three outer planets beside their classical co-rulers; and, at the
// reference date of the frame, the generational layers with the Pluto milestones, the
// world cycles of the outer-planet pairs and the orbital nodes of the planets.
//
// Four newest-wins runners, each for what it fills: the base's for the chart's own reading
// (fast, shown first), one for the generational layers and Pluto milestones, one for the
// world cycles and one for the planetary nodes, so that the slow searches neither hold the
// chart's reading back nor each other. A recalculation starts all four; a failure of any is
// logged as "[Archetypen] HerberekenAsync mislukt" and shown in the error line.
//
// The lunar node and Black Moon of the screen's choice come from the ephemeris at the birth
// moment for the chart types that have a sky of their own; the rest (progressed, directed,
// composite …) use the chart's own points. A missing point gives its "missing" text, never a
// reading of 0°.
//
// Options are the screen's "evolutionair" settings: read once, each change written through
// the base; the five orbs are written 300 ms after the last change, only those that changed.

#include "core/enums/PlanetenKnopenSet.h"
#include "core/enums/ZwarteMaanVariant.h"
#include "core/models/technieken/GeneratieLaag.h"
#include "core/models/technieken/KnoopAsAnalyse.h"
#include "core/models/technieken/PlaneetKnoop.h"
#include "core/models/technieken/PlutoPolariteit.h"
#include "core/models/technieken/PlutoReturnProxy.h"
#include "core/models/technieken/PreNatalSyzygyResultaat.h"
#include "core/models/technieken/WereldcyclusPaar.h"
#include "core/settings/EvolutionaireInstellingen.h"
#include "desktop/controls/Tijdlagen.h"
#include "desktop/heerschap/RulershipOpening.h"
#include "desktop/scherm/SchermOpening.h"

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <QTimer>
#include <QVariantList>
#include <optional>

namespace vdv {

class EducatieNiveaus;
class IEphemerisService;
class PlanetenKnopenService;
class ZudoziWereldcyclusService;

class ArchetypenZielsevolutieViewModel : public vdv::RulershipBaseViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The archetypes screen is opened by the main window.")

    // The lists (rows of ArchetypenRijen.h).
    Q_PROPERTY(vdv::WaardeLijst* huisHeersersEvolutionair READ HuisHeersersLijst CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* buitenplanetenItems READ BuitenplanetenLijst CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* plutoAspectenNaarKnopen READ PlutoNaarKnopenLijst CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* plutoAspectenNaarPlaneten READ PlutoNaarPlanetenLijst CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* planetenOpZuid READ PlanetenOpZuidLijst CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* planetenOpNoord READ PlanetenOpNoordLijst CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* skippedStepsVierkant READ SkippedVierkantLijst CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* skippedStepsKortBoog READ SkippedKortBoogLijst CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* planetenKnopen READ PlanetenKnopenLijst CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* generationeleLagen READ GenerationeleLagenLijst CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* plutoReturnProxies READ PlutoProxiesLijst CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* zudoziCycli READ ZudoziLijst CONSTANT)
    Q_PROPERTY(vdv::EducatieNiveaus* educatie READ Educatie CONSTANT)
    Q_PROPERTY(bool geenSkippedStepsVierkant READ GeenSkippedStepsVierkant NOTIFY lezingChanged)
    Q_PROPERTY(bool geenSkippedStepsKortBoog READ GeenSkippedStepsKortBoog NOTIFY lezingChanged)

    // The chart's reading.
    Q_PROPERTY(bool heeftPluto READ HeeftPluto NOTIFY lezingChanged)
    Q_PROPERTY(QString plutoPolariteitInfoTekst READ PlutoPolariteitInfoTekst NOTIFY lezingChanged)
    Q_PROPERTY(QString plutoPolariteitInterpretatie READ PlutoPolariteitInterpretatie NOTIFY lezingChanged)
    Q_PROPERTY(QString plutoHeerserNaam READ PlutoHeerserNaam NOTIFY lezingChanged)
    Q_PROPERTY(QString polariteitHeerserNaam READ PolariteitHeerserNaam NOTIFY lezingChanged)
    Q_PROPERTY(bool heeftPlutoRetrograde READ HeeftPlutoRetrograde NOTIFY lezingChanged)
    Q_PROPERTY(QString plutoVierkantKnopenWaarschuwing READ PlutoVierkantKnopenWaarschuwing NOTIFY lezingChanged)
    Q_PROPERTY(bool heeftPlutoVierkantKnopenWaarschuwing READ HeeftPlutoVierkantKnopenWaarschuwing NOTIFY lezingChanged)
    Q_PROPERTY(QString plutoSingleSignatureWaarschuwing READ PlutoSingleSignatureWaarschuwing NOTIFY lezingChanged)
    Q_PROPERTY(bool heeftPlutoSingleSignature READ HeeftPlutoSingleSignature NOTIFY lezingChanged)
    Q_PROPERTY(bool heeftMaansknoop READ HeeftMaansknoop NOTIFY lezingChanged)
    Q_PROPERTY(QString maansknoopAsInfoTekst READ MaansknoopAsInfoTekst NOTIFY lezingChanged)
    Q_PROPERTY(QString maansknoopAsInterpretatie READ MaansknoopAsInterpretatie NOTIFY lezingChanged)
    Q_PROPERTY(QString zuidKnoopHeerserNaam READ ZuidKnoopHeerserNaam NOTIFY lezingChanged)
    Q_PROPERTY(QString noordKnoopHeerserNaam READ NoordKnoopHeerserNaam NOTIFY lezingChanged)
    Q_PROPERTY(QString zuidKnoopCoActorDisplay READ ZuidKnoopCoActorDisplay NOTIFY lezingChanged)
    Q_PROPERTY(QString noordKnoopCoActorDisplay READ NoordKnoopCoActorDisplay NOTIFY lezingChanged)
    Q_PROPERTY(QString chironInfoTekst READ ChironInfoTekst NOTIFY lezingChanged)
    Q_PROPERTY(QString chironInterpretatie READ ChironInterpretatie NOTIFY lezingChanged)
    Q_PROPERTY(bool heeftChiron READ HeeftChiron NOTIFY lezingChanged)
    Q_PROPERTY(QString zwarteMaanInfoTekst READ ZwarteMaanInfoTekst NOTIFY lezingChanged)
    Q_PROPERTY(QString zwarteMaanInterpretatie READ ZwarteMaanInterpretatie NOTIFY lezingChanged)
    Q_PROPERTY(bool heeftZwarteMaan READ HeeftZwarteMaan NOTIFY lezingChanged)
    Q_PROPERTY(QString vertexInfoTekst READ VertexInfoTekst NOTIFY lezingChanged)
    Q_PROPERTY(QString vertexInterpretatie READ VertexInterpretatie NOTIFY lezingChanged)
    Q_PROPERTY(bool heeftVertex READ HeeftVertex NOTIFY lezingChanged)
    Q_PROPERTY(QString lunatieInfoTekst READ LunatieInfoTekst NOTIFY lezingChanged)
    Q_PROPERTY(QString lunatieInterpretatie READ LunatieInterpretatie NOTIFY lezingChanged)
    Q_PROPERTY(bool heeftLunatie READ HeeftLunatie NOTIFY lezingChanged)
    Q_PROPERTY(bool heeftOntbrekendeBuitenplaneet READ HeeftOntbrekendeBuitenplaneet CONSTANT)
    // What the Pluto and node drawings take: the longitudes of Pluto and its polarity point,
    // per aspect of Pluto to a node the node's longitude (NaN when not known) and the aspect
    // type, and the points on each node.
    Q_PROPERTY(double plutoLengte READ PlutoLengte NOTIFY lezingChanged)
    Q_PROPERTY(double polariteitLengte READ PolariteitLengte NOTIFY lezingChanged)
    Q_PROPERTY(QList<double> knoopAspectLengtes READ KnoopAspectLengtes NOTIFY lezingChanged)
    Q_PROPERTY(QList<int> knoopAspectTypen READ KnoopAspectTypen NOTIFY lezingChanged)
    Q_PROPERTY(QList<int> puntenOpZuid READ PuntenOpZuid NOTIFY lezingChanged)
    Q_PROPERTY(QList<int> puntenOpNoord READ PuntenOpNoord NOTIFY lezingChanged)

    // The work at the reference date, each part with its own busy flag.
    Q_PROPERTY(bool isBezigLagen READ IsBezigLagen NOTIFY bezigChanged)
    Q_PROPERTY(bool isBezigZudozi READ IsBezigZudozi NOTIFY bezigChanged)
    Q_PROPERTY(bool isBezigKnopen READ IsBezigKnopen NOTIFY bezigChanged)
    Q_PROPERTY(bool geenPlutoProxies READ GeenPlutoProxies NOTIFY tijdRijenChanged)
    // The layers and cycles as computed, for the two time lines; the birth and the reference
    // moment they are drawn against.
    Q_PROPERTY(vdv::GeneratieLagenPtr generationeleLagenBron READ GenerationeleLagenBronPtr NOTIFY tijdRijenChanged)
    Q_PROPERTY(vdv::WereldcycliPtr zudoziCycliData READ ZudoziCycliDataPtr NOTIFY tijdRijenChanged)
    Q_PROPERTY(QDateTime geboorteDatum READ GeboorteDatum CONSTANT)
    Q_PROPERTY(QDateTime referentieMoment READ ReferentieMomentQt NOTIFY tijdRijenChanged)

    // Options of the screen.
    Q_PROPERTY(bool toonPlutoPolariteitTab READ ToonPlutoPolariteitTab WRITE SetToonPlutoPolariteitTab NOTIFY
                   optiesEvolutionairChanged)
    Q_PROPERTY(
        bool toonMaansknoopAsTab READ ToonMaansknoopAsTab WRITE SetToonMaansknoopAsTab NOTIFY optiesEvolutionairChanged)
    Q_PROPERTY(
        bool toonSkippedStepsTab READ ToonSkippedStepsTab WRITE SetToonSkippedStepsTab NOTIFY optiesEvolutionairChanged)
    Q_PROPERTY(bool toonWondVerlangenTab READ ToonWondVerlangenTab WRITE SetToonWondVerlangenTab NOTIFY
                   optiesEvolutionairChanged)
    Q_PROPERTY(
        bool toonPlanetenKnopen READ ToonPlanetenKnopen WRITE SetToonPlanetenKnopen NOTIFY optiesEvolutionairChanged)
    Q_PROPERTY(bool toonGenerationeleLagenTab READ ToonGenerationeleLagenTab WRITE SetToonGenerationeleLagenTab NOTIFY
                   optiesEvolutionairChanged)
    Q_PROPERTY(bool toonZudoziWereldcycliTab READ ToonZudoziWereldcycliTab WRITE SetToonZudoziWereldcycliTab NOTIFY
                   optiesEvolutionairChanged)
    Q_PROPERTY(
        bool toonRudhyarLunatie READ ToonRudhyarLunatie WRITE SetToonRudhyarLunatie NOTIFY optiesEvolutionairChanged)
    Q_PROPERTY(
        bool toonMinorAspecten READ ToonMinorAspecten WRITE SetToonMinorAspecten NOTIFY optiesEvolutionairChanged)
    Q_PROPERTY(
        bool toonPlutoNaarAscMc READ ToonPlutoNaarAscMc WRITE SetToonPlutoNaarAscMc NOTIFY optiesEvolutionairChanged)
    Q_PROPERTY(bool toonPlutoReturnProxies READ ToonPlutoReturnProxies WRITE SetToonPlutoReturnProxies NOTIFY
                   optiesEvolutionairChanged)
    Q_PROPERTY(bool toonSaturnReturnInfo READ ToonSaturnReturnInfo WRITE SetToonSaturnReturnInfo NOTIFY
                   optiesEvolutionairChanged)
    // The years before and after the reference date within which the world cycles are dated.
    Q_PROPERTY(int zudoziHorizonJaren READ ZudoziHorizonJaren NOTIFY optiesEvolutionairChanged)
    Q_PROPERTY(bool gebruikModerneKnoopHeersers READ GebruikModerneKnoopHeersers WRITE SetGebruikModerneKnoopHeersers
                   NOTIFY optiesEvolutionairChanged)
    Q_PROPERTY(bool toonKlassiekeCoHeersers READ ToonKlassiekeCoHeersers WRITE SetToonKlassiekeCoHeersers NOTIFY
                   optiesEvolutionairChanged)
    // Indices in the choice lists below.
    Q_PROPERTY(int maansknoopVariantIndex READ MaansknoopVariantIndex WRITE SetMaansknoopVariantIndex NOTIFY
                   optiesEvolutionairChanged)
    Q_PROPERTY(int terminologieIndex READ TerminologieIndex WRITE SetTerminologieIndex NOTIFY optiesEvolutionairChanged)
    Q_PROPERTY(int plutoVierkantModusIndex READ PlutoVierkantModusIndex WRITE SetPlutoVierkantModusIndex NOTIFY
                   optiesEvolutionairChanged)
    Q_PROPERTY(int zwarteMaanVariantIndex READ ZwarteMaanVariantIndex WRITE SetZwarteMaanVariantIndex NOTIFY
                   optiesEvolutionairChanged)
    Q_PROPERTY(int planetenKnopenSetIndex READ PlanetenKnopenSetIndex WRITE SetPlanetenKnopenSetIndex NOTIFY
                   optiesEvolutionairChanged)
    Q_PROPERTY(QStringList maansknoopVarianten READ MaansknoopVarianten NOTIFY tekstenChanged)
    Q_PROPERTY(QStringList terminologieen READ Terminologieen NOTIFY tekstenChanged)
    Q_PROPERTY(QStringList plutoVierkantModi READ PlutoVierkantModi NOTIFY tekstenChanged)
    Q_PROPERTY(QStringList zwarteMaanVarianten READ ZwarteMaanVarianten NOTIFY tekstenChanged)
    Q_PROPERTY(QStringList planetenKnopenSets READ PlanetenKnopenSets NOTIFY tekstenChanged)
    // The five orbs in degrees; written 300 ms after the last change.
    Q_PROPERTY(double knoopAsOrb READ KnoopAsOrb WRITE SetKnoopAsOrb NOTIFY orbsChanged)
    Q_PROPERTY(double skippedStepOrb READ SkippedStepOrb WRITE SetSkippedStepOrb NOTIFY orbsChanged)
    Q_PROPERTY(double plutoNaarKnoopOrb READ PlutoNaarKnoopOrb WRITE SetPlutoNaarKnoopOrb NOTIFY orbsChanged)
    Q_PROPERTY(double plutoNaarPlaneetOrb READ PlutoNaarPlaneetOrb WRITE SetPlutoNaarPlaneetOrb NOTIFY orbsChanged)
    Q_PROPERTY(
        double plutoVierkantKnopenOrb READ PlutoVierkantKnopenOrb WRITE SetPlutoVierkantKnopenOrb NOTIFY orbsChanged)

public:
    static constexpr int TabIndexBuitenplaneten = 2;
    static constexpr int TabIndexPlutoPolariteit = 3;
    static constexpr int TabIndexMaansknoopAs = 4;
    static constexpr int TabIndexSkippedSteps = 5;
    static constexpr int TabIndexWondVerlangen = 6;
    static constexpr int TabIndexPlanetenKnopen = 7;
    static constexpr int TabIndexGenerationeel = 8;
    static constexpr int TabIndexZudozi = 9;
    static constexpr int OrbWachtMs = 300;

    // The five orbs in the order of the settings; two NaN count as equal.
    struct OrbStand {
        double KnoopAs = 0, SkippedStep = 0, PlutoNaarKnoop = 0, PlutoNaarPlaneet = 0, PlutoVierkantKnopen = 0;
        bool operator==(const OrbStand& o) const noexcept;
    };

    // `knopen` none: the planetary nodes are not computed; `cycli` none: made from the
    // logger and the ephemeris.
    ArchetypenZielsevolutieViewModel(Argumenten a, std::shared_ptr<IEphemerisService> ephemeris,
                                     std::shared_ptr<PlanetenKnopenService> knopen,
                                     std::shared_ptr<ZudoziWereldcyclusService> cycli,
                                     std::optional<PreNatalSyzygyResultaat> syzygy, ITaakUitvoerder& uitvoerder,
                                     QObject* ouder = nullptr);
    ~ArchetypenZielsevolutieViewModel() override;

    using LocalizedViewModel::Dispose;

    static void Open(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt);

    // The stored option for the choice lists and back.
    static int PlutoVierkantIndexVan(PlutoVierkantOrbModus modus) noexcept;
    // A positive finite orb, else the default.
    static double OrbOf(double waarde, double standaard) noexcept;
    // Whether the chart type has a sky of its own, so the node and Black Moon of the choice
    // are computed at its moment.
    static bool HaaltKeuzePositiesOpUitEphemeride(ChartType type) noexcept;

    WaardeLijst* HuisHeersersLijst() const noexcept { return huisHeersers_; }
    WaardeLijst* BuitenplanetenLijst() const noexcept { return buitenplaneten_; }
    WaardeLijst* PlutoNaarKnopenLijst() const noexcept { return plutoNaarKnopen_; }
    WaardeLijst* PlutoNaarPlanetenLijst() const noexcept { return plutoNaarPlaneten_; }
    WaardeLijst* PlanetenOpZuidLijst() const noexcept { return opZuid_; }
    WaardeLijst* PlanetenOpNoordLijst() const noexcept { return opNoord_; }
    WaardeLijst* SkippedVierkantLijst() const noexcept { return skippedVierkant_; }
    WaardeLijst* SkippedKortBoogLijst() const noexcept { return skippedKortBoog_; }
    WaardeLijst* PlanetenKnopenLijst() const noexcept { return planetenKnopen_; }
    WaardeLijst* GenerationeleLagenLijst() const noexcept { return lagen_; }
    WaardeLijst* PlutoProxiesLijst() const noexcept { return proxies_; }
    WaardeLijst* ZudoziLijst() const noexcept { return zudozi_; }
    EducatieNiveaus* Educatie() const noexcept { return educatie_; }
    bool GeenSkippedStepsVierkant() const;
    bool GeenSkippedStepsKortBoog() const;
    bool GeenPlutoProxies() const;

    bool HeeftPluto() const noexcept { return polariteit_.has_value(); }
    const std::optional<PlutoPolariteit>& Polariteit() const noexcept { return polariteit_; }
    QString PlutoPolariteitInfoTekst() const { return plutoInfo_; }
    QString PlutoPolariteitInterpretatie() const { return plutoDuiding_; }
    QString PlutoHeerserNaam() const;
    QString PolariteitHeerserNaam() const;
    bool HeeftPlutoRetrograde() const noexcept { return polariteit_ && polariteit_->PlutoIsRetrograde; }
    QString PlutoVierkantKnopenWaarschuwing() const { return vierkantWaarschuwing_; }
    bool HeeftPlutoVierkantKnopenWaarschuwing() const { return !vierkantWaarschuwing_.isEmpty(); }
    QString PlutoSingleSignatureWaarschuwing() const { return enkelWaarschuwing_; }
    bool HeeftPlutoSingleSignature() const { return !enkelWaarschuwing_.isEmpty(); }
    bool HeeftMaansknoop() const noexcept { return knoopAs_.has_value(); }
    const std::optional<KnoopAsAnalyse>& MaansknoopAs() const noexcept { return knoopAs_; }
    QString MaansknoopAsInfoTekst() const { return knoopInfo_; }
    QString MaansknoopAsInterpretatie() const { return knoopDuiding_; }
    QString ZuidKnoopHeerserNaam() const;
    QString NoordKnoopHeerserNaam() const;
    QString ZuidKnoopCoActorDisplay() const;
    QString NoordKnoopCoActorDisplay() const;
    QString ChironInfoTekst() const { return chironInfo_; }
    QString ChironInterpretatie() const { return chironDuiding_; }
    bool HeeftChiron() const noexcept { return heeftChiron_; }
    QString ZwarteMaanInfoTekst() const { return zwarteMaanInfo_; }
    QString ZwarteMaanInterpretatie() const { return zwarteMaanDuiding_; }
    bool HeeftZwarteMaan() const noexcept { return heeftZwarteMaan_; }
    QString VertexInfoTekst() const { return vertexInfo_; }
    QString VertexInterpretatie() const { return vertexDuiding_; }
    bool HeeftVertex() const noexcept { return heeftVertex_; }
    QString LunatieInfoTekst() const { return lunatieInfo_; }
    QString LunatieInterpretatie() const { return lunatieDuiding_; }
    bool HeeftLunatie() const noexcept { return heeftLunatie_; }
    bool HeeftOntbrekendeBuitenplaneet() const noexcept { return ontbrekendeBuitenplaneet_; }
    double PlutoLengte() const noexcept { return polariteit_ ? polariteit_->Pluto.Longitude : 0.0; }
    double PolariteitLengte() const noexcept { return polariteit_ ? polariteit_->PolariteitsLongitude : 0.0; }
    QList<double> KnoopAspectLengtes() const;
    QList<int> KnoopAspectTypen() const;
    QList<int> PuntenOpZuid() const;
    QList<int> PuntenOpNoord() const;
    // The layers and cycles as computed, for the time-line drawings.
    const std::vector<GeneratieLaag>& GenerationeleLagenBron() const noexcept { return *lagenBron_; }
    const std::vector<WereldcyclusPaar>& ZudoziCycliData() const noexcept { return *cycliBron_; }
    const GeneratieLagenPtr& GenerationeleLagenBronPtr() const noexcept { return lagenBron_; }
    const WereldcycliPtr& ZudoziCycliDataPtr() const noexcept { return cycliBron_; }
    QDateTime GeboorteDatum() const;
    QDateTime ReferentieMomentQt() const;

    bool IsBezigLagen() const noexcept;
    bool IsBezigZudozi() const noexcept;
    bool IsBezigKnopen() const noexcept;

    bool ToonPlutoPolariteitTab() const noexcept { return opties_.ToonPlutoPolariteit; }
    void SetToonPlutoPolariteitTab(bool aan);
    bool ToonMaansknoopAsTab() const noexcept { return opties_.ToonMaansknoopAsEvolutionair; }
    void SetToonMaansknoopAsTab(bool aan);
    bool ToonSkippedStepsTab() const noexcept { return opties_.ToonSkippedSteps; }
    void SetToonSkippedStepsTab(bool aan);
    bool ToonWondVerlangenTab() const noexcept { return opties_.ToonWondVerlangen; }
    void SetToonWondVerlangenTab(bool aan);
    bool ToonPlanetenKnopen() const noexcept { return opties_.ToonPlanetenKnopen; }
    void SetToonPlanetenKnopen(bool aan);
    bool ToonGenerationeleLagenTab() const noexcept { return opties_.ToonGenerationeleLagen; }
    void SetToonGenerationeleLagenTab(bool aan);
    bool ToonZudoziWereldcycliTab() const noexcept { return opties_.ToonZudoziWereldcycli; }
    void SetToonZudoziWereldcycliTab(bool aan);
    bool ToonRudhyarLunatie() const noexcept { return opties_.ToonRudhyarLunatie; }
    void SetToonRudhyarLunatie(bool aan);
    bool ToonMinorAspecten() const noexcept { return opties_.ToonMinorAspecten; }
    void SetToonMinorAspecten(bool aan);
    bool ToonPlutoNaarAscMc() const noexcept { return opties_.ToonPlutoNaarAscMc; }
    void SetToonPlutoNaarAscMc(bool aan);
    bool ToonPlutoReturnProxies() const noexcept { return opties_.ToonPlutoReturnProxies; }
    void SetToonPlutoReturnProxies(bool aan);
    bool ToonSaturnReturnInfo() const noexcept { return opties_.ToonSaturnReturnInfo; }
    void SetToonSaturnReturnInfo(bool aan);
    int ZudoziHorizonJaren() const noexcept { return opties_.ZudoziHorizonJaren; }
    bool GebruikModerneKnoopHeersers() const noexcept { return opties_.GebruikModerneKnoopHeersers; }
    void SetGebruikModerneKnoopHeersers(bool aan);
    bool ToonKlassiekeCoHeersers() const noexcept { return toonCoHeersers_; }
    void SetToonKlassiekeCoHeersers(bool aan);
    int MaansknoopVariantIndex() const noexcept;
    void SetMaansknoopVariantIndex(int index);
    int TerminologieIndex() const noexcept;
    void SetTerminologieIndex(int index);
    int PlutoVierkantModusIndex() const noexcept { return PlutoVierkantIndexVan(opties_.PlutoVierkantModus); }
    void SetPlutoVierkantModusIndex(int index);
    int ZwarteMaanVariantIndex() const noexcept { return static_cast<int>(opties_.ZwarteMaanVariant); }
    void SetZwarteMaanVariantIndex(int index);
    int PlanetenKnopenSetIndex() const noexcept { return static_cast<int>(opties_.PlanetenKnopen); }
    void SetPlanetenKnopenSetIndex(int index);
    QStringList MaansknoopVarianten() const;
    QStringList Terminologieen() const;
    QStringList PlutoVierkantModi() const;
    QStringList ZwarteMaanVarianten() const;
    QStringList PlanetenKnopenSets() const;

    double KnoopAsOrb() const noexcept { return orbs_.KnoopAs; }
    void SetKnoopAsOrb(double orb);
    double SkippedStepOrb() const noexcept { return orbs_.SkippedStep; }
    void SetSkippedStepOrb(double orb);
    double PlutoNaarKnoopOrb() const noexcept { return orbs_.PlutoNaarKnoop; }
    void SetPlutoNaarKnoopOrb(double orb);
    double PlutoNaarPlaneetOrb() const noexcept { return orbs_.PlutoNaarPlaneet; }
    void SetPlutoNaarPlaneetOrb(double orb);
    double PlutoVierkantKnopenOrb() const noexcept { return orbs_.PlutoVierkantKnopen; }
    void SetPlutoVierkantKnopenOrb(double orb);

    // The label of a Black Moon variant ("mean", "true", "corr.") and the name of a node set,
    // in the current language; the value's number for a value without a name.
    static QString ZwarteMaanVariantNaam(ZwarteMaanVariant variant);
    static QString PlanetenKnopenSetNaam(PlanetenKnopenSet set);

signals:
    void lezingChanged();
    void tijdRijenChanged();
    void bezigChanged();
    void optiesEvolutionairChanged();
    void orbsChanged();

protected:
    QString TitelPrefix() const override;
    void Herbereken() override;
    void OnLanguageChanged() override;
    void Dispose(bool disposing) override;

private:
    struct Lezing;
    struct Lezer;
    struct Keuze;
    void ToonLezing(Lezing l);
    void ToonPluto(const Lezing& l);
    void ToonKnoopAs(const Lezing& l);
    void ToonPunten(const Lezing& l);
    void ToonLunatie(const Lezing& l);
    void StartLagen(const EvolutionaireInstellingen& e, const DateTimeOffset& referentie);
    void StartZudozi(const EvolutionaireInstellingen& e, const DateTimeOffset& referentie);
    void StartKnopen(const EvolutionaireInstellingen& e);
    DateTimeOffset ReferentieMoment() const;
    EvolutionaireInstellingen Evolutionair() const;
    void Bewaar(std::function<void(EvolutionaireInstellingen&)> wijziging, bool herbereken);
    void ZetTab(bool EvolutionaireInstellingen::*veld, bool aan, int tabIndex);
    void ZetOptieEnHerbereken(bool EvolutionaireInstellingen::*veld, bool aan);
    void ZetOrb(double OrbStand::*veld, double orb);
    void BewaarAlleOrbs();
    void VulBuitenplanetenIn();
    void VulEducatieIn();
    QString CoActor(std::optional<AstroPoint> heerser) const;
    void MeldTijdFout(std::exception_ptr fout);

    std::shared_ptr<IEphemerisService> ephemeris_;
    std::shared_ptr<PlanetenKnopenService> knopenDienst_;
    std::shared_ptr<ZudoziWereldcyclusService> cycliDienst_;
    std::optional<PreNatalSyzygyResultaat> syzygy_;
    EvolutionaireInstellingen opties_;
    bool toonCoHeersers_ = true;
    OrbStand orbs_;
    OrbStand vorigeOrbs_;
    QTimer orbTimer_;

    // The node and Black Moon of the choice, computed for `keuze_`'s key.
    std::shared_ptr<const Keuze> keuze_;

    std::optional<PlutoPolariteit> polariteit_;
    QString plutoInfo_, plutoDuiding_, vierkantWaarschuwing_, enkelWaarschuwing_;
    std::optional<KnoopAsAnalyse> knoopAs_;
    QString knoopInfo_, knoopDuiding_;
    QString chironInfo_, chironDuiding_, zwarteMaanInfo_, zwarteMaanDuiding_, vertexInfo_, vertexDuiding_;
    QString lunatieInfo_, lunatieDuiding_;
    bool heeftChiron_ = false, heeftZwarteMaan_ = false, heeftVertex_ = false, heeftLunatie_ = false;
    bool ontbrekendeBuitenplaneet_ = false;
    std::vector<PuntPositie> gebruikt_; // the positions of the last reading
    GeneratieLagenPtr lagenBron_ = std::make_shared<const std::vector<GeneratieLaag>>();
    WereldcycliPtr cycliBron_ = std::make_shared<const std::vector<WereldcyclusPaar>>();
    DateTimeOffset referentieMoment_;

    WaardeLijst* huisHeersers_;
    WaardeLijst* buitenplaneten_;
    WaardeLijst* plutoNaarKnopen_;
    WaardeLijst* plutoNaarPlaneten_;
    WaardeLijst* opZuid_;
    WaardeLijst* opNoord_;
    WaardeLijst* skippedVierkant_;
    WaardeLijst* skippedKortBoog_;
    WaardeLijst* planetenKnopen_;
    WaardeLijst* lagen_;
    WaardeLijst* proxies_;
    WaardeLijst* zudozi_;
    EducatieNiveaus* educatie_;

    // Last, so they go first.
    std::unique_ptr<AchtergrondTaak> lagenTaak_;
    std::unique_ptr<AchtergrondTaak> zudoziTaak_;
    std::unique_ptr<AchtergrondTaak> knopenTaak_;
};

} // namespace vdv
