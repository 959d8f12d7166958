#include "desktop/uurhoek/UurhoekAnalyseViewModel.h"

#include "composition/ServiceContainer.h"
#include "core/base/FoutBericht.h"
#include "core/base/Fouten.h"
#include "core/base/IsGeannuleerd.h"
#include "core/calculation/AspectConfiguratieBouwer.h"
#include "core/calculation/OrbTradities.h"
#include "core/format/Cultuur.h"
#include "core/format/DatumOpmaak.h"
#include "core/format/Formatteer.h"
#include "core/interfaces/IAspectEngine.h"
#include "core/interfaces/IUurhoekAnalyseService.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/kaarttijd/KaartTijdzone.h"
#include "core/values/ZodiacHelper.h"
#include "desktop/beveiliging/BeveiligingsDiensten.h"
#include "desktop/diensten/KaartTijdzoneBron.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/uurhoek/UurhoekEducatieContent.h"
#include "desktop/uurhoek/UurhoekRijen.h"
#include "desktop/weergave/EducatieRij.h"
#include "localization/astro/AstroTeksten.h"
#include "localization/plaatsen/PlaatsLabelLokalisatie.h"
#include "services/settings/AppSettingsService.h"
#include "services/uurhoek/UurhoekOordeelFormatter.h"
#include "services/uurhoek/UurhoekOordeelStringsDe.h"
#include "services/uurhoek/UurhoekOordeelStringsEn.h"
#include "services/uurhoek/UurhoekOordeelStringsFr.h"
#include "services/uurhoek/UurhoekOordeelStringsNl.h"
#include "services/uurhoek/UurhoekTekstOpmaak.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vdv {

namespace {

const QString Grijs = QStringLiteral("#9E9E9E");

// A point the analysis needs has no finite position: the run fails and names the point.
class OngeldigePuntFout : public std::runtime_error {
public:
    explicit OngeldigePuntFout(AstroPoint punt)
        : std::runtime_error("Punt zonder geldige positie: " + AstroTeksten::PuntNaam(punt)), Punt(punt)
    {
    }
    AstroPoint Punt;
};

// The points every horary judgement reads: the seven planets, the nodes and the angles.
bool IsKlassiekPunt(AstroPoint p)
{
    return (p >= AstroPoint::Zon && p <= AstroPoint::Saturnus) || p == AstroPoint::Knoop ||
           p == AstroPoint::NoordknoopWaar || p == AstroPoint::Ascendant || p == AstroPoint::Midhemel;
}

std::optional<AstroPoint> OngeldigPunt(std::span<const PuntPositie> posities, bool alleenKlassiek)
{
    for (const PuntPositie& p : posities)
        if ((!alleenKlassiek || IsKlassiekPunt(p.Punt)) && (!std::isfinite(p.Longitude) || !std::isfinite(p.Speed)))
            return p.Punt;
    return std::nullopt;
}

bool ZelfdeConfiguratie(const AspectConfiguration& a, const AspectConfiguration& b)
{
    return a.Orbs == b.Orbs && a.EnabledAspects == b.EnabledAspects &&
           a.IncludeSpiegelpunten == b.IncludeSpiegelpunten && a.SpiegelpuntModus == b.SpiegelpuntModus &&
           a.IncludeAscMc == b.IncludeAscMc && a.PuntOrbFactor == b.PuntOrbFactor && a.PuntInvloed == b.PuntInvloed;
}

QString PuntNaamQ(AstroPoint p)
{
    return QTekst(AstroTeksten::PuntNaam(p, LocalizedViewModel::Teksten()));
}

QString GevraagdHuisTekst(const UurhoekAnalyse& a, const IAppStrings& t)
{
    if (a.GevraagdeHuisTeken || a.GevraagdeHuisTekenSoort) {
        const std::string teken = a.GevraagdeHuisTekenSoort ? AstroTeksten::TekenNaam(*a.GevraagdeHuisTekenSoort, t)
                                                            : a.GevraagdeHuisTeken.value_or("");
        return a.AfgeleidVanafHuis && *a.AfgeleidVanafHuis != 1
                   ? QTekst(FormatteerTekst(t.UurhoekAfgeleidHuisFormaat(), a.GevraagdeHuis, teken,
                                            a.OrigineelGevraagdeHuis, *a.AfgeleidVanafHuis))
                   : QTekst(FormatteerTekst(t.UurhoekHuisInTekenFormaat(), a.GevraagdeHuis, teken));
    }
    return {};
}

// The summary says what the rows below it say: a perfection that a prohibition comes before
// is no perfection.
QString PerfectieSamenvatting(const UurhoekAnalyse& a, const IAppStrings& t)
{
    const bool geprohibeerd =
        std::any_of(a.Aspecten.begin(), a.Aspecten.end(), [](const SignificatorAspect& x) { return x.IsGeprohibeerd; });
    if (a.HeeftPerfectie)
        return a.Lichtoverdracht ? QTekst(t.UurhoekPerfectieViaLicht()) : QTekst(t.UurhoekPerfectieDirect());
    return geprohibeerd ? QTekst(t.UurhoekPerfectieGeprohibeerd()) : QTekst(t.UurhoekPerfectieGeenRoute());
}

// The light that is carried between the significators and the receptions: rows of the
// perfection list; the receptions also as their own lines.
QStringList VoegLichtEnReceptiesToe(const UurhoekAnalyse& a, const IAppStrings& t, std::vector<PerfectieRij>& perfectie)
{
    QStringList recepties;
    if (a.Lichtoverdracht) {
        const auto& l = *a.Lichtoverdracht;
        const QString label = l.IsProhibitie   ? QTekst(t.UurhoekProhibitieUitleg())
                              : l.IsTranslatie ? QTekst(t.UurhoekTranslatieUitleg())
                                               : QTekst(t.UurhoekCollectieUitleg());
        perfectie.emplace_back(QTekst(FormatteerTekst(t.LabelMetWaardeFormaat(), StdTekst(label),
                                                      StdTekst(PuntNaamQ(l.TussenpersoonPunt)))),
                               !l.IsProhibitie);
    }
    if (a.WederzijdseReceptie) {
        const auto& r = *a.WederzijdseReceptie;
        const QString tekst = QTekst(FormatteerTekst(t.UurhoekWederzijdseReceptieFormaat(),
                                                     StdTekst(UurhoekAnalyseViewModel::ReceptieTypeLabel(r.Type, t)),
                                                     StdTekst(PuntNaamQ(r.PuntA)), StdTekst(PuntNaamQ(r.PuntB))));
        perfectie.emplace_back(tekst, true);
        recepties << tekst;
    }
    if (a.BreedePartieleRecepties)
        for (const PartieleReceptie& r : *a.BreedePartieleRecepties)
            recepties << QTekst(FormatteerTekst(
                t.UurhoekEenzijdigeReceptieFormaat(), StdTekst(PuntNaamQ(r.OntvangerPunt)),
                StdTekst(PuntNaamQ(r.OntvangenPunt)), StdTekst(UurhoekAnalyseViewModel::ReceptieTypeLabel(r.Type, t))));
    return recepties;
}

// What stands in the way: prohibition, besieging, the nodes, frustration.
void VoegBelemmeringenToe(const UurhoekAnalyse& a, const IAppStrings& t, const IUurhoekOordeelStrings& s,
                          std::vector<PerfectieRij>& perfectie)
{
    if (a.Prohibitie) {
        const auto& p = *a.Prohibitie;
        const std::string label =
            p.IsMalefiek ? std::string(t.UurhoekProhibitieMalefisch()) : std::string(t.UurhoekProhibitieUitleg());
        perfectie.emplace_back(
            QTekst(FormatteerTekst(t.UurhoekEerderBereiktFormaat(), label, StdTekst(PuntNaamQ(p.BlokkerendePunt)),
                                   AstroTeksten::AspectNaam(p.AspectType, t), StdTekst(PuntNaamQ(p.GeblokkeerdePunt)),
                                   p.OrbTotGeblokkeerde, p.OrbSignificatorenOnderling)),
            false);
    }
    for (const OmsingelingInfo& om : a.Omsingelingen)
        perfectie.emplace_back(
            QTekst(FormatteerTekst(
                t.LabelMetWaardeFormaat(),
                std::string(om.IsPerfecteBesieging ? t.UurhoekOmsingeling() : t.UurhoekOmsingelingBinnenOrb()),
                UurhoekTekstOpmaak::ItemTekst(om, s))),
            false);
    for (const KnoopConjunctie& k : a.KnoopConjuncties)
        perfectie.emplace_back(
            QTekst(FormatteerTekst(t.UurhoekConjunctFormaat(), StdTekst(PuntNaamQ(k.SignificatorPunt)),
                                   std::string(k.IsNoordknoop ? t.UurhoekNoordknoop() : t.UurhoekZuidknoop()), k.Orb)),
            k.IsNoordknoop);
    if (a.Frustratie)
        perfectie.emplace_back(
            QTekst(FormatteerTekst(t.UurhoekBlokkeertFormaat(), std::string(t.UurhoekLabelFrustratie()),
                                   StdTekst(PuntNaamQ(a.Frustratie->FrustrerenderPunt)),
                                   StdTekst(PuntNaamQ(a.Frustratie->GefrustreerdePunt)), a.Frustratie->Orb)),
            false);
}

// The almuten and the lot of the quesited, and whether the day and the hour confirm.
void VoegHeersersEnBevestigingenToe(const UurhoekAnalyse& a, const IAppStrings& t, const IUurhoekOordeelStrings& s,
                                    std::vector<PerfectieRij>& perfectie)
{
    if (a.AlmutenGevraagde && a.AlmutenGevraagdeNaam) {
        const std::string almuten(t.UurhoekLabelAlmuten());
        const std::string noot = FormatteerTekst(
            a.AlmutenVerschiltVanHeerser ? t.UurhoekVerschiltVanHuisheerserFormaat() : t.UurhoekIsHuisheerserFormaat(),
            almuten);
        perfectie.emplace_back(QTekst(FormatteerTekst(t.UurhoekHuisRegelFormaat(), almuten, a.GevraagdeHuis,
                                                      AstroTeksten::PuntSymbool(*a.AlmutenGevraagde),
                                                      StdTekst(PuntNaamQ(*a.AlmutenGevraagde)), noot)),
                               true);
    }
    if (a.RelevantLot) {
        const auto teken = ZodiacHelper::TekenVan(a.RelevantLot->Longitude);
        perfectie.emplace_back(
            QTekst(FormatteerTekst(t.UurhoekSignificatorRegelFormaat(), std::string(t.UurhoekLabelArabischPunt()),
                                   UurhoekTekstOpmaak::CodeTekst(*a.RelevantLot, s),
                                   teken ? AstroTeksten::TekenNaam(*teken, t) : std::string(), a.RelevantLot->Huis)),
            true);
    }
    // The day and hour texts begin with their own mark ("✓ ", "– "); in a row, whose icon
    // already says it, the mark is left out, so the row does not read "✓ ✓ …".
    const auto dagUur = [&](std::optional<AstroPoint> heerser, bool bevestigt, std::string_view label) {
        if (!heerser) return;
        QString tekst =
            QTekst(FormatteerTekst(bevestigt ? t.UurhoekBevestigtFormaat() : t.UurhoekGeenBevestigingFormaat(),
                                   std::string(label), StdTekst(PuntNaamQ(*heerser))));
        for (const QString& teken : {QStringLiteral("\u2713 "), QStringLiteral("\u2013 ")})
            if (tekst.startsWith(teken)) tekst.remove(0, teken.size());
        perfectie.emplace_back(std::move(tekst), bevestigt);
    };
    dagUur(a.PlaneetdagHeerser, a.PlaneetdagBevestigt, t.UurhoekLabelPlaneetdag());
    dagUur(a.PlaneetuurHeerser, a.PlaneetuurBevestigt, t.UurhoekLabelPlaneetuur());
}

QString ParsFortunaeTekst(const UurhoekAnalyse& a, const IAppStrings& t)
{
    if (a.ParsFortunae) {
        const auto& f = *a.ParsFortunae;
        const auto teken = ZodiacHelper::TekenVan(f.Longitude);
        const std::string formule = f.VazudUniform   ? std::string(t.UurhoekLotFormuleVazud())
                                    : f.IsDagFormule ? std::string(t.SekteDag())
                                                     : std::string(t.SekteNacht());
        return QTekst(FormatteerTekst(t.UurhoekLotFormaat(), teken ? AstroTeksten::TekenNaam(*teken, t) : std::string(),
                                      f.Huis, formule));
    }
    return {};
}

} // namespace

// ---- Options and lot rows --------------------------------------------------------------------

UurhoekOptie::UurhoekOptie(QString sleutel, TekstLid tekst, TekstLid uitleg, std::function<bool()> lees,
                           std::function<void(bool)> schrijf, QObject* ouder)
    : QObject(ouder), sleutel_(std::move(sleutel)), tekst_(tekst), uitleg_(uitleg), lees_(std::move(lees)),
      schrijf_(std::move(schrijf))
{
}

QString UurhoekOptie::Tekst() const
{
    return QTekst((LocalizedViewModel::Teksten().*tekst_)());
}

QString UurhoekOptie::Uitleg() const
{
    return uitleg_ ? QTekst((LocalizedViewModel::Teksten().*uitleg_)()) : QString();
}

void UurhoekOptie::SetAan(bool aan)
{
    if (aan == Aan()) return;
    schrijf_(aan);
    emit aanChanged();
}

void UurhoekOptie::Ververs()
{
    emit tekstChanged();
    emit aanChanged();
}

LotTraditieRij::LotTraditieRij(ArabischLotSoort lot, QString naam, std::vector<LotTraditieOptie> opties,
                               LotTraditie voorkeuze, Terugmelding terug, QObject* ouder)
    : QObject(ouder), lot_(lot), naam_(std::move(naam)), opties_(std::move(opties))
{
    gekozen_ = opties_.empty() ? -1 : 0;
    for (std::size_t i = 0; i < opties_.size(); ++i)
        if (opties_[i].Traditie == voorkeuze) {
            gekozen_ = static_cast<int>(i);
            break;
        }
    // Only now: the preselection is no choice of the user's.
    terug_ = std::move(terug);
}

QStringList LotTraditieRij::OptieLabels() const
{
    QStringList uit;
    for (const auto& o : opties_) uit << o.Label;
    return uit;
}

QStringList LotTraditieRij::OptieUitleg() const
{
    QStringList uit;
    for (const auto& o : opties_) uit << o.Uitleg;
    return uit;
}

void LotTraditieRij::SetGekozenIndex(int index)
{
    if (index == gekozen_ || index < 0 || index >= static_cast<int>(opties_.size())) return;
    gekozen_ = index;
    emit gekozenChanged();
    if (terug_) terug_(lot_, opties_[static_cast<std::size_t>(index)].Traditie);
}

std::optional<LotTraditie> LotTraditieRij::Gekozen() const
{
    if (gekozen_ < 0) return std::nullopt;
    return opties_[static_cast<std::size_t>(gekozen_)].Traditie;
}

QString LotTraditieRij::Uitleg() const
{
    return gekozen_ < 0 ? QString() : opties_[static_cast<std::size_t>(gekozen_)].Uitleg;
}

// ---- Opening ---------------------------------------------------------------------------------

UurhoekAnalyseViewModel::Diensten UurhoekAnalyseViewModel::Diensten::Uit(const ServiceContainer& diensten,
                                                                         const BeveiligingsDiensten&)
{
    return {diensten.Geef<IUurhoekAnalyseService>(), diensten.GeefAlsEr<IAspectEngine>(),
            diensten.GeefAlsEr<AppSettingsService>(), diensten.GeefAlsEr<ISternwaldLogger>()};
}

std::shared_ptr<UurhoekAnalyseViewModel> UurhoekAnalyseViewModel::Maak(Argumenten a, ITaakUitvoerder& uitvoerder)
{
    const std::optional<HeersersInstellingen> heerschap = a.Heerschap;
    auto vm = MaakScherm<UurhoekAnalyseViewModel>(std::move(a), uitvoerder);
    if (heerschap) {
        vm->onderdrukHerberekening_ = true;
        UurhoekAnalyseOpties& o = vm->opties_;
        o.SoepeleRefranatie = !heerschap->RefranatieStrict;
        if (heerschap->Essentieel) {
            o.OrbStrategie = heerschap->Essentieel->AspectOrb;
            o.VazudOrbKolom = heerschap->Essentieel->VazudOrbKolom;
        }
        o.VoCAlleenPlaneten = heerschap->VoCAlleenPlaneten;
        o.OverwegingenBlokkerenNiet = heerschap->OverwegingenBlokkerenNiet;
        vm->aanbevolenHuisSysteem_ = heerschap->AanbevolenWeergaveHuisSysteem;
        vm->onderdrukHerberekening_ = false;
    }
    vm->VoerAnalyseUit(vm->huis_);
    return vm;
}

UurhoekAnalyseViewModel::UurhoekAnalyseViewModel(Argumenten a, ITaakUitvoerder& uitvoerder, QObject* ouder)
    : WielViewModel(ouder), kaart_(std::move(a.Kaart)), posities_(std::move(a.Posities)), huizen_(std::move(a.Huizen)),
      aspecten_(std::move(a.Aspecten)), asc_(a.Asc), mc_(a.Mc), terugActie_(std::move(a.Terug)),
      dienst_(std::move(a.Dienst)), wielData_(std::move(a.WielData)), displaySettings_(std::move(a.DisplaySettings)),
      zodiacOffset_(a.ZodiacOffset), zodiac_(a.Zodiac), ayanamsa_(a.AyanamsaGraden.value_or(0.0)),
      logger_(NullSternwaldLogger::OfNull(std::move(a.Logger))), syzygy_(a.SyzygyLengte),
      sterren_(std::move(a.Sterren)), dagMomenten_(std::move(a.DagMomenten)), obliquiteit_(a.Obliquiteit),
      instellingen_(std::move(a.Instellingen)), aspectEngine_(std::move(a.AspectEngine)),
      tijdzones_(std::move(a.Tijdzones)), moderneOpties_(new ObjectLijst(this)),
      klassiekeOpties_(new ObjectLijst(this)), klassiekeOptiesNa_(new ObjectLijst(this)),
      lotRijen_(new ObjectLijst(this)), radicaliteit_(new WaardeLijst(this)), significatoren_(new WaardeLijst(this)),
      perfectie_(new WaardeLijst(this)), vasteSterren_(new WaardeLijst(this)), voor_(new WaardeLijst(this)),
      tegen_(new WaardeLijst(this)), secties_(new ObjectLijst(this)), educatie_(new ObjectLijst(this)),
      stappen_(uitvoerder), taak_(uitvoerder)
{
    if (!kaart_) throw ArgumentNullFout("kaart");
    if (!dienst_) throw ArgumentNullFout("dienst");
    if (!displaySettings_) displaySettings_ = std::make_shared<const ChartDisplaySettings>();
    naam_ = QTekst(a.Naam.value_or(kaart_->Label));
    // The screen starts with the relaxed refranation off; the rulership settings may turn it on.
    opties_.SoepeleRefranatie = false;

    if (instellingen_) {
        huisSysteemBijOpenen_ = instellingen_->Huidig()->HuisSysteem;
        std::weak_ptr<bool> levend = levend_;
        instellingenAbonnement_ = instellingen_->AbonneerGewijzigd([this, levend](AppSettingsService&) {
            // Raised on the thread that wrote: the hint is told on the user-interface thread.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [this, levend] {
                    if (levend.lock()) emit huisSysteemHintChanged();
                },
                Qt::QueuedConnection);
        });
    }

    herbereken_ = new Command([this](const QVariant&) { VoerAnalyseUit(huis_); }, [this] { return !IsBezig(); }, this);
    terug_ = new Command(
        [this](const QVariant&) {
            taak_.Annuleer();
            if (terugActie_) terugActie_();
        },
        this);
    pasHuisSysteemToe_ = new Command(
        [this](const QVariant&) {
            if (!instellingen_ || !aanbevolenHuisSysteem_) return;
            const HouseSystem systeem = *aanbevolenHuisSysteem_;
            stappen_.Voer(
                [dienst = instellingen_, systeem](std::stop_token ct) {
                    dienst->WerkBij([systeem](AppSettings& s) { s.HuisSysteem = systeem; }, ct);
                },
                [this] { emit huisSysteemHintChanged(); },
                [this](std::exception_ptr fout) { MeldFout(*logger_, "[Uurhoek] Huissysteem opslaan mislukt", fout); });
        },
        [this] { return instellingen_ && aanbevolenHuisSysteem_.has_value(); }, this);
    taak_.ZetBezigGewijzigd([this](bool) {
        emit isBezigChanged();
        herbereken_->VerversKanUitvoeren();
    });

    MaakOpties();
    LaadLotTradities();
    VulEducatieIn();
}

UurhoekAnalyseViewModel::~UurhoekAnalyseViewModel()
{
    levend_.reset();
    if (instellingen_ && instellingenAbonnement_ != 0) instellingen_->OpzeggenGewijzigd(instellingenAbonnement_);
}

void UurhoekAnalyseViewModel::Dispose(bool disposing)
{
    if (disposing) {
        taak_.Annuleer();
        levend_.reset();
        if (instellingen_ && instellingenAbonnement_ != 0) instellingen_->OpzeggenGewijzigd(instellingenAbonnement_);
        instellingenAbonnement_ = 0;
    }
    WielViewModel::Dispose(disposing);
}

void UurhoekAnalyseViewModel::MaakOpties()
{
    using O = UurhoekAnalyseOpties;
    using T = AppTekstLeden;
    struct Rij {
        const char* Sleutel;
        bool O::*Veld;
        UurhoekOptie::TekstLid Tekst;
        UurhoekOptie::TekstLid Uitleg;
    };
    const auto maak = [this](ObjectLijst& lijst, std::initializer_list<Rij> rijen) {
        std::vector<QObject*> uit;
        for (const Rij& r : rijen)
            uit.push_back(new UurhoekOptie(
                QString::fromLatin1(r.Sleutel), r.Tekst, r.Uitleg, [this, v = r.Veld] { return opties_.*v; },
                [this, v = r.Veld](bool aan) { ZetOptie(v, aan); }, this));
        lijst.Vervang(uit);
    };
    maak(*moderneOpties_,
         {
             {"moderneHeersers", &O::GebruikModerneHeersers, &T::UurhoekToggleModerneHeersers, nullptr},
             {"buitenplaneten", &O::InclusiefBuitenplaneten, &T::UurhoekToggleBuitenplaneten, nullptr},
             {"minorAspecten", &O::InclusiefMinorAspecten, &T::UurhoekToggleMinorAspecten, nullptr},
             {"chiron", &O::InclusiefChiron, &T::UurhoekToggleChiron, nullptr},
             {"soepeleRefranatie", &O::SoepeleRefranatie, &T::UurhoekToggleSoepeleRefranatie, nullptr},
             {"ptolemaeischeTripliciteit", &O::GebruikPtolemaeischeTripliciteit,
              &T::UurhoekTogglePtolemaeischeTripliciteit, &T::UurhoekTogglePtolemaeischeTripliciteitUitleg},
             {"declinatieParallellen", &O::InclusiefDeclinatieParallellen, &T::UurhoekToggleDeclinatieParallellen,
              nullptr},
             {"indischeDecanaten", &O::GebruikIndischeDecanaten, &T::UurhoekToggleIndischeDecanaten, nullptr},
             {"topicGewogenTestimonies", &O::GebruikTopicGewogenTestimonies, &T::UurhoekToggleTopicGewogenTestimonies,
              nullptr},
         });
    maak(*klassiekeOpties_,
         {
             {"voCUitzonderingen", &O::VoCUitzonderingenKlassiek, &T::UurhoekToggleVoCUitzonderingen, nullptr},
             {"natuurlijkeSignificatoren", &O::GebruikNatuurlijkeSignificatoren,
              &T::UurhoekToggleNatuurlijkeSignificatoren, nullptr},
             {"omsingelingReceptie", &O::OmsingelingDoorReceptieMitigeren, &T::UurhoekToggleOmsingelingReceptie,
              nullptr},
             {"timingPerHuis", &O::TimingVerfijnenPerHuis, &T::UurhoekToggleTimingPerHuis, nullptr},
             {"timingPerSnelheid", &O::TimingVerfijnenPerSnelheid, &T::UurhoekToggleTimingPerSnelheid, nullptr},
             {"uitgebreidSterren", &O::UitgebreidVasteSterren, &T::UurhoekToggleUitgebreidSterren, nullptr},
         });
    // The Part of Fortune's switch is the lot tradition of the Part of Fortune, not a field
    // of the options record.
    auto* fortuin = new UurhoekOptie(
        QStringLiteral("vazudParsFortunae"), &T::UurhoekToggleVazudParsFortunae,
        &T::UurhoekToggleVazudParsFortunaeUitleg, [this] { return vazudParsFortunae_; },
        [this](bool aan) { SetGebruikVazudParsFortunae(aan); }, this);
    klassiekeOpties_->VoegToe(fortuin);
    for (const Rij& r : std::initializer_list<Rij>{
             {"translatorStrict", &O::TranslatorStrict, &T::UurhoekToggleTranslatorStrict,
              &T::UurhoekToggleTranslatorStrictUitleg},
             {"viaCombustaArcturus", &O::ViaCombustaIncludeArcturus, &T::UurhoekToggleViaCombustaArcturus,
              &T::UurhoekToggleViaCombustaArcturusUitleg},
         })
        klassiekeOpties_->VoegToe(new UurhoekOptie(
            QString::fromLatin1(r.Sleutel), r.Tekst, r.Uitleg, [this, v = r.Veld] { return opties_.*v; },
            [this, v = r.Veld](bool aan) { ZetOptie(v, aan); }, this));
    maak(*klassiekeOptiesNa_,
         {
             {"gelijkheidReceptie", &O::GebruikGelijkheidReceptie, &T::UurhoekToggleGelijkheidReceptie,
              &T::UurhoekToggleGelijkheidReceptieUitleg},
             {"voCAlleenPlaneten", &O::VoCAlleenPlaneten, &T::UurhoekToggleVoCAlleenPlaneten,
              &T::UurhoekToggleVoCAlleenPlanetenUitleg},
             {"overwegingenBlokkerenNiet", &O::OverwegingenBlokkerenNiet, &T::UurhoekToggleOverwegingenBlokkerenNiet,
              &T::UurhoekToggleOverwegingenBlokkerenNietUitleg},
         });
}

// ---- Inputs ----------------------------------------------------------------------------------

UurhoekAnalyseOpties UurhoekAnalyseViewModel::Opties() const
{
    UurhoekAnalyseOpties o = opties_;
    o.OrbDeclinatieParallel = 1.0;
    o.AfgeleidVanafHuis = afgeleidVanaf_ != 1 ? std::optional<int>(afgeleidVanaf_) : std::nullopt;
    o.LotTradities = lotTradities_;
    return o;
}

void UurhoekAnalyseViewModel::ZetOptie(bool UurhoekAnalyseOpties::*veld, bool aan)
{
    if (opties_.*veld == aan) return;
    opties_.*veld = aan;
    for (ObjectLijst* lijst : {moderneOpties_, klassiekeOpties_, klassiekeOptiesNa_})
        for (int i = 0; i < lijst->count(); ++i) static_cast<UurhoekOptie*>(lijst->at(i))->Ververs();
    HerberekeningBijToggle();
}

void UurhoekAnalyseViewModel::SetGebruikMoietyOrb(bool aan)
{
    const auto strategie = aan ? AspectOrbStrategie::MoietyVazud : AspectOrbStrategie::Vast;
    if (strategie == opties_.OrbStrategie) return;
    opties_.OrbStrategie = strategie;
    emit orbStrategieChanged();
    HerberekeningBijToggle();
}

void UurhoekAnalyseViewModel::SetGebruikVazudEigenKolom(bool aan)
{
    // Unticking one radio button of the pair means nothing: the other one's tick decides.
    if (!aan || opties_.VazudOrbKolom == VazudOrbKolom::VazudEigen) return;
    opties_.VazudOrbKolom = VazudOrbKolom::VazudEigen;
    emit orbKolomChanged();
    HerberekeningBijToggle();
}

void UurhoekAnalyseViewModel::SetGebruikAndereKolom(bool aan)
{
    if (!aan || opties_.VazudOrbKolom == VazudOrbKolom::VolgensAnderen) return;
    opties_.VazudOrbKolom = VazudOrbKolom::VolgensAnderen;
    emit orbKolomChanged();
    HerberekeningBijToggle();
}

void UurhoekAnalyseViewModel::SetToonVasteSterren(bool aan)
{
    if (aan == toonVasteSterren_) return;
    toonVasteSterren_ = aan;
    emit toonVasteSterrenChanged();
}

QStringList UurhoekAnalyseViewModel::HuisOpties() const
{
    const IAppStrings& t = Teksten();
    return {QTekst(t.UurhoekHuisOnderwerp1()),  QTekst(t.UurhoekHuisOnderwerp2()),  QTekst(t.UurhoekHuisOnderwerp3()),
            QTekst(t.UurhoekHuisOnderwerp4()),  QTekst(t.UurhoekHuisOnderwerp5()),  QTekst(t.UurhoekHuisOnderwerp6()),
            QTekst(t.UurhoekHuisOnderwerp7()),  QTekst(t.UurhoekHuisOnderwerp8()),  QTekst(t.UurhoekHuisOnderwerp9()),
            QTekst(t.UurhoekHuisOnderwerp10()), QTekst(t.UurhoekHuisOnderwerp11()), QTekst(t.UurhoekHuisOnderwerp12())};
}

QStringList UurhoekAnalyseViewModel::AfgeleidVanafOpties() const
{
    QStringList uit = HuisOpties();
    uit[0] = QTekst(Teksten().UurhoekAfgeleideHuizenGeen());
    return uit;
}

void UurhoekAnalyseViewModel::SetGeselecteerdHuisIndex(int index)
{
    if (index < 0 || index > 11 || index + 1 == huis_) return;
    huis_ = index + 1;
    emit geselecteerdHuisChanged();
    HerberekeningBijToggle();
}

void UurhoekAnalyseViewModel::SetAfgeleidVanafIndex(int index)
{
    if (index < 0 || index > 11 || index + 1 == afgeleidVanaf_) return;
    afgeleidVanaf_ = index + 1;
    emit afgeleidVanafChanged();
    HerberekeningBijToggle();
}

void UurhoekAnalyseViewModel::HerberekeningBijToggle()
{
    if (!onderdrukHerberekening_) VoerAnalyseUit(huis_);
}

std::vector<Aspect> UurhoekAnalyseViewModel::AspectenVoorHuidigeStrategie()
{
    if (opties_.OrbStrategie != AspectOrbStrategie::MoietyVazud) return aspecten_.Vector();
    if (!instellingen_ || !aspectEngine_) return {};
    // Keyed on the column and checked against the aspect settings of now: a change of the
    // enabled aspects or their orbs makes the kept list stale.
    AspectConfiguration configuratie = AspectConfiguratieBouwer::Bouw(*instellingen_->Huidig());
    const auto it = moietyCache_.find(opties_.VazudOrbKolom);
    if (it != moietyCache_.end() && ZelfdeConfiguratie(it->second.Configuratie, configuratie))
        return it->second.Aspecten;
    auto aspecten = BouwMoietyAspecten(opties_.VazudOrbKolom, configuratie);
    moietyCache_[opties_.VazudOrbKolom] = MoietyLijst{std::move(configuratie), aspecten};
    return aspecten;
}

std::vector<Aspect> UurhoekAnalyseViewModel::BouwMoietyAspecten(VazudOrbKolom kolom,
                                                                const AspectConfiguration& configuratie)
{
    ++moietyBerekeningen_;
    static constexpr AspectType ptolemaeisch[] = {AspectType::Conjunctie, AspectType::Sextiel, AspectType::Kwadrant,
                                                  AspectType::Trigon, AspectType::Oppositie};
    std::set<AspectType> hoofd;
    std::set<AspectType> overig;
    for (const AspectType type : configuratie.EnabledAspects)
        (std::find(std::begin(ptolemaeisch), std::end(ptolemaeisch), type) != std::end(ptolemaeisch) ? hoofd : overig)
            .insert(type);

    std::vector<Aspect> uit;
    if (!hoofd.empty()) {
        AspectConfiguration eerste = configuratie;
        eerste.EnabledAspects = hoofd;
        // The sum of the two moieties: the mean of the two planets' full orbs.
        uit = aspectEngine_->CalculateAspects(posities_.Vector(), huizen_.Vector(), asc_, mc_, eerste,
                                              [kolom](AstroPoint a, AstroPoint b, AspectType, double) {
                                                  return OrbTradities::GecombineerdeOrb(a, b, kolom);
                                              });
    }
    if (!overig.empty()) {
        AspectConfiguration tweede = configuratie;
        tweede.EnabledAspects = overig;
        for (Aspect& a : aspectEngine_->CalculateAspects(posities_.Vector(), huizen_.Vector(), asc_, mc_, tweede))
            uit.push_back(std::move(a));
    }
    for (const Aspect& a : aspecten_)
        if (a.Type == AspectType::Antiscion || a.Type == AspectType::ContraAntiscion) uit.push_back(a);
    return uit;
}

// ---- The run ---------------------------------------------------------------------------------

void UurhoekAnalyseViewModel::WisAnalyseResultaten()
{
    uitslag_.reset();
    perfectieTekst_.clear();
    recepties_.clear();
    timingTekst_.clear();
    huisTekenTekst_.clear();
    fortuinTekst_.clear();
    for (WaardeLijst* lijst : {radicaliteit_, significatoren_, perfectie_, vasteSterren_, voor_, tegen_}) lijst->Wis();
    EducatieRij::Vul(*secties_, {});
    emit resultaatChanged();
}

void UurhoekAnalyseViewModel::VoerAnalyseUit(int huis)
{
    if (IsDisposed()) return;
    // Whatever the previous inputs gave goes now: a failing run shows its error, not them.
    WisAnalyseResultaten();
    ZetFoutmelding(std::nullopt);
    logger_->Info("[Uurhoek] start analyse huis " + std::to_string(huis));

    const UurhoekAnalyseOpties opties = Opties();
    std::vector<Aspect> aspecten;
    try {
        aspecten = AspectenVoorHuidigeStrategie();
    } catch (...) {
        taak_.Annuleer();
        Mislukt(std::current_exception());
        return;
    }
    HuidigeOordeelStrings();
    const std::shared_ptr<const IUurhoekOordeelStrings> strings = oordeelStrings_;
    taak_.Start<Uitslag>(
        [dienst = dienst_, posities = posities_, huizen = huizen_, aspecten = std::move(aspecten), huis, opties,
         moment = kaart_->GeboorteTijdUtc.UtcDateTime(), asc = asc_, ayanamsa = ayanamsa_, offset = zodiacOffset_,
         breedte = kaart_->Latitude, lengte = kaart_->Longitude, syzygy = syzygy_, sterren = sterren_,
         dag = dagMomenten_, obliquiteit = obliquiteit_, zodiac = zodiac_, strings,
         zone = KaartTijdzone::VoorRadix(*kaart_, tijdzones_ ? tijdzones_ : KaartTijdzoneBron::Tijdzones())](
            std::stop_token) {
            if (const auto punt = OngeldigPunt(posities.Vector(), true)) throw OngeldigePuntFout(*punt);
            if (!std::isfinite(asc)) throw OngeldigePuntFout(AstroPoint::Ascendant);
            UurhoekAnalyse analyse;
            try {
                analyse =
                    dienst->Analyseer(posities.Vector(), huizen.Vector(), aspecten, asc, huis, opties, moment, breedte,
                                      lengte, syzygy, sterren, dag, obliquiteit, zodiac, ayanamsa, offset);
            } catch (...) {
                // A failure over a point without a position is told as that point's.
                if (const auto punt = OngeldigPunt(posities.Vector(), false)) throw OngeldigePuntFout(*punt);
                throw;
            }
            UurhoekOordeel oordeel = UurhoekOordeelFormatter::MaakOordeel(analyse, *strings, opties, &zone);
            return Uitslag{std::move(analyse), std::move(oordeel)};
        },
        [this](Uitslag u) {
            uitslag_ = std::move(u);
            ToonUitslag();
            const auto& o = uitslag_->Oordeel;
            logger_->Info("[Uurhoek] analyse voltooid — " + std::to_string(perfectie_->count()) + " perfectie-items, " +
                          std::to_string(vasteSterren_->count()) + " vaste sterren, oordeel=" + o.Verdict + " (" +
                          std::to_string(o.TotaalGewicht) + ")");
        },
        [this](std::exception_ptr fout) { Mislukt(fout); });
}

void UurhoekAnalyseViewModel::Mislukt(std::exception_ptr fout)
{
    if (IsGeannuleerd(fout)) return;
    WisAnalyseResultaten();
    logger_->Fout("[Uurhoek] Analyse mislukt", fout);
    // The reason in the user's language (the failure's own message is in the log), written
    // out again after a language switch.
    std::optional<AstroPoint> ongeldig;
    try {
        std::rethrow_exception(fout);
    } catch (const OngeldigePuntFout& f) {
        ongeldig = f.Punt;
    } catch (...) {
    }
    ZetFoutmelding(FoutTekst([ongeldig, fout](const IAppStrings& t) {
        const std::string reden = ongeldig
                                      ? FormatteerTekst(t.UurhoekPuntOngeldig(), AstroTeksten::PuntNaam(*ongeldig, t))
                                      : FoutTekst::Van(fout).In(t);
        return FormatteerTekst(t.UurhoekAnalyseMislukt(), reden);
    }));
}

void UurhoekAnalyseViewModel::ToonUitslag()
{
    if (!uitslag_) return;
    const UurhoekAnalyse& a = uitslag_->Analyse;
    const UurhoekOordeel& o = uitslag_->Oordeel;
    const IAppStrings& t = Teksten();
    const IUurhoekOordeelStrings& s = HuidigeOordeelStrings();

    std::vector<RadicaliteitRij> radicaliteit;
    for (const RadicaliteitCheck& c : a.RadicaliteitChecks) radicaliteit.emplace_back(c, s);

    huisTekenTekst_ = GevraagdHuisTekst(a, t);

    std::vector<SignificatorRij> significatoren;
    for (const auto* sig : {&a.VragerSignificator, &a.VragerCoSignificator, &a.GevraagdeSignificator,
                            &a.ModerneVragerSignificator, &a.ModerneGevraagdeSignificator, &a.ChironInfo})
        if (*sig) significatoren.emplace_back(**sig, s, t, RolLabel(**sig, t));

    std::vector<PerfectieRij> perfectie;
    for (const SignificatorAspect& sa : a.Aspecten) perfectie.emplace_back(sa, t);
    perfectieTekst_ = PerfectieSamenvatting(a, t);
    recepties_ = VoegLichtEnReceptiesToe(a, t, perfectie);
    VoegBelemmeringenToe(a, t, s, perfectie);
    VoegHeersersEnBevestigingenToe(a, t, s, perfectie);

    timingTekst_ = a.TimingIndicatie
                       ? QTekst(FormatteerTekst(t.UurhoekTimingFormaat(), s.TimingTekst(*a.TimingIndicatie)))
                       : QString();
    fortuinTekst_ = ParsFortunaeTekst(a, t);

    std::vector<VasteSterRij> sterren;
    for (const VasteSterConjunctie& c : a.VasteSterConjuncties) sterren.emplace_back(c, s, t);
    std::vector<TestimonieRij> voor;
    for (const UurhoekTestimonie& x : o.VoorIndicatoren) voor.emplace_back(x, true);
    std::vector<TestimonieRij> tegen;
    for (const UurhoekTestimonie& x : o.TegenIndicatoren) tegen.emplace_back(x, false);
    EducatieSecties secties;
    for (const UurhoekOordeelSectie& sectie : o.Secties) secties.push_back({sectie.Label, sectie.Inhoud});

    radicaliteit_->Vervang(WaardeLijst::Van(radicaliteit));
    significatoren_->Vervang(WaardeLijst::Van(significatoren));
    perfectie_->Vervang(WaardeLijst::Van(perfectie));
    vasteSterren_->Vervang(WaardeLijst::Van(sterren));
    voor_->Vervang(WaardeLijst::Van(voor));
    tegen_->Vervang(WaardeLijst::Van(tegen));
    EducatieRij::Vul(*secties_, secties);
    emit resultaatChanged();
}

// ---- Texts -----------------------------------------------------------------------------------

std::shared_ptr<const IUurhoekOordeelStrings> UurhoekAnalyseViewModel::OordeelStringsVoor(std::string_view taal)
{
    if (taal == "en") return std::make_shared<UurhoekOordeelStringsEn>();
    if (taal == "de") return std::make_shared<UurhoekOordeelStringsDe>();
    if (taal == "fr") return std::make_shared<UurhoekOordeelStringsFr>();
    return std::make_shared<UurhoekOordeelStringsNl>();
}

const IUurhoekOordeelStrings& UurhoekAnalyseViewModel::HuidigeOordeelStrings()
{
    const std::string taal(Teksten().TaalCode());
    if (!oordeelStrings_ || taal != oordeelTaal_) {
        oordeelStrings_ = OordeelStringsVoor(taal);
        oordeelTaal_ = taal;
    }
    return *oordeelStrings_;
}

QString UurhoekAnalyseViewModel::SchermTitel() const
{
    return QTekst(Teksten().UurhoekTitel()) + QStringLiteral(" — ") + naam_;
}

QString UurhoekAnalyseViewModel::Vraag() const
{
    const QString vraag = kaart_->Vraag ? QTekst(*kaart_->Vraag).trimmed() : QString();
    return vraag.isEmpty() ? QTekst(Teksten().UurhoekGeenVraag()) : vraag;
}

QString UurhoekAnalyseViewModel::DatumTijdPlaats() const
{
    try {
        const KaartTijd tijd =
            KaartTijdzone::KaartTijdVanRadix(*kaart_, tijdzones_ ? tijdzones_ : KaartTijdzoneBron::Tijdzones());
        QString uit =
            QTekst(KaartTijdzone::FormatteerKaartTijd(tijd, DatumOpmaak::VoluitPatroon(Cultuur::Huidig()) + " HH:mm",
                                                      "HH:mm", "  \u2022  ", " ", &Cultuur::Huidig()));
        if (!kaart_->Plaatsnaam.empty())
            uit += QStringLiteral(" — ") +
                   QTekst(PlaatsLabelLokalisatie::Vertaal(kaart_->Plaatsnaam, kaart_->Latitude, kaart_->Longitude));
        return uit;
    } catch (...) {
        return QTekst(kaart_->Plaatsnaam);
    }
}

bool UurhoekAnalyseViewModel::ToonAanbevolenHuisSysteemHint() const
{
    if (!instellingen_) return false;
    const HouseSystem huidig = instellingen_->Huidig()->HuisSysteem;
    return (aanbevolenHuisSysteem_ && *aanbevolenHuisSysteem_ != huidig) || huidig != huisSysteemBijOpenen_;
}

QString UurhoekAnalyseViewModel::AanbevolenHuisSysteemHintTekst() const
{
    if (!instellingen_) return {};
    const HouseSystem huidig = instellingen_->Huidig()->HuisSysteem;
    if (huidig != huisSysteemBijOpenen_)
        return QTekst(Teksten().HeersersHuisSysteemGewijzigdMelding(AstroTeksten::HuisSysteemNaam(huidig)));
    if (!aanbevolenHuisSysteem_) return {};
    return QTekst(Teksten().HeersersAanbevolenHuisSysteemHint(AstroTeksten::HuisSysteemNaam(*aanbevolenHuisSysteem_),
                                                              AstroTeksten::HuisSysteemNaam(huidig)));
}

bool UurhoekAnalyseViewModel::IsRadicaal() const
{
    return uitslag_ && uitslag_->Analyse.IsRadicaal;
}

QString UurhoekAnalyseViewModel::RadicaalTekst() const
{
    if (!uitslag_) return {};
    return uitslag_->Analyse.IsRadicaal ? QTekst(Teksten().UurhoekRadicaal()) : QTekst(Teksten().UurhoekNietRadicaal());
}

bool UurhoekAnalyseViewModel::HeeftPerfectie() const
{
    return uitslag_ && uitslag_->Analyse.HeeftPerfectie;
}

QString UurhoekAnalyseViewModel::OordeelVerdict() const
{
    return uitslag_ ? QTekst(uitslag_->Oordeel.Verdict) : QString();
}

QString UurhoekAnalyseViewModel::OordeelReden() const
{
    return uitslag_ ? QTekst(uitslag_->Oordeel.Reden) : QString();
}

QString UurhoekAnalyseViewModel::OordeelScoreTekst() const
{
    if (!uitslag_) return {};
    const int totaal = uitslag_->Oordeel.TotaalGewicht;
    return totaal >= 0 ? QStringLiteral("+") + QString::number(totaal) : QString::number(totaal);
}

QString UurhoekAnalyseViewModel::OordeelVerdictKleur() const
{
    return uitslag_ ? VerdictKleur(uitslag_->Oordeel.VerdictSoort) : Grijs;
}

QString UurhoekAnalyseViewModel::OordeelScoreKleur() const
{
    if (!uitslag_ || uitslag_->Oordeel.TotaalGewicht == 0) return Grijs;
    return uitslag_->Oordeel.TotaalGewicht > 0 ? QStringLiteral("#43A047") : QStringLiteral("#E53935");
}

QString UurhoekAnalyseViewModel::VerdictKleur(VerdictSoort soort)
{
    switch (soort) {
    case VerdictSoort::JaSterk:
        return QStringLiteral("#43A047");
    case VerdictSoort::JaMetVoorbehoud:
        return QStringLiteral("#7CB342");
    case VerdictSoort::LichtPositief:
        return QStringLiteral("#8BC34A");
    case VerdictSoort::LichtNegatief:
        return QStringLiteral("#FF9800");
    case VerdictSoort::NeeOverwegend:
        return QStringLiteral("#F44336");
    case VerdictSoort::NeeSterk:
    case VerdictSoort::NeeGeenPerfectie:
        return QStringLiteral("#B71C1C");
    default:
        return Grijs;
    }
}

QString UurhoekAnalyseViewModel::RolLabel(const SignificatorInfo& sig, const IAppStrings& t)
{
    switch (sig.RolSoort) {
    case SignificatorRol::Vrager:
        return QTekst(t.UurhoekVrager());
    case SignificatorRol::CoSignificator:
        return QTekst(t.UurhoekRolMaan());
    case SignificatorRol::Gevraagde:
        return QTekst(FormatteerTekst(t.UurhoekRolGevraagdeFormaat(), sig.RolHuis));
    case SignificatorRol::ModerneVrager:
        return QTekst(FormatteerTekst(t.UurhoekRolModerneVragerFormaat(), AstroTeksten::PuntNaam(sig.Punt, t)));
    case SignificatorRol::ModerneGevraagde:
        return QTekst(FormatteerTekst(t.UurhoekRolModerneGevraagdeFormaat(), AstroTeksten::PuntNaam(sig.Punt, t)));
    case SignificatorRol::Chiron:
        return QTekst(t.UurhoekRolChiron());
    default:
        return QTekst(sig.Rol);
    }
}

QString UurhoekAnalyseViewModel::ReceptieTypeLabel(ReceptieType type, const IAppStrings& t)
{
    switch (type) {
    case ReceptieType::Domicilie:
        return QTekst(t.UurhoekReceptieDomicilie());
    case ReceptieType::Verhoging:
        return QTekst(t.UurhoekReceptieVerhoging());
    case ReceptieType::Gemengd:
        return QTekst(t.UurhoekReceptieGemengd());
    case ReceptieType::Tripliciteit:
        return QTekst(t.UurhoekReceptieTripliciteit());
    case ReceptieType::Term:
        return QTekst(t.UurhoekReceptieTerm());
    case ReceptieType::Gezicht:
        return QTekst(t.UurhoekReceptieGezicht());
    }
    return QString::number(static_cast<int>(type));
}

void UurhoekAnalyseViewModel::VulEducatieIn()
{
    EducatieRij::Vul(*educatie_, UurhoekEducatieContent::Items(Teksten().TaalCode()));
}

void UurhoekAnalyseViewModel::OnLanguageChanged()
{
    oordeelStrings_.reset();
    emit tekstenChanged();
    // The choosers get their lists anew: they are told their choice again.
    emit geselecteerdHuisChanged();
    emit afgeleidVanafChanged();
    emit huisSysteemHintChanged();
    for (ObjectLijst* lijst : {moderneOpties_, klassiekeOpties_, klassiekeOptiesNa_})
        for (int i = 0; i < lijst->count(); ++i) static_cast<UurhoekOptie*>(lijst->at(i))->Ververs();
    VulEducatieIn();
    BouwLotTraditieRijen();
    // The judgement is worded in the language of its run: it is made again.
    HerberekeningBijToggle();
}

} // namespace vdv
