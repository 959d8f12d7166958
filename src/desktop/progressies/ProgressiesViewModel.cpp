/*
 * Drives the progressions screen: it turns a chart, a method and an age into rows of positions and
 * aspects, and marks the points of the selected row on the wheel. Open collects the input, follows
 * the chart back to its birth chart and builds the view model; Laad then starts the first
 * computation. Changes of type, age or converse lead to Bereken, which clears the rows and runs
 * the calculation as a task. The outcome is kept in the laatste fields, from which VulRijen builds
 * the rows, so a language change needs no new calculation. Primary directions also have a table of
 * their own.
 */
#include "desktop/progressies/ProgressiesViewModel.h"

#include "core/base/Fouten.h"
#include "core/base/IsGeannuleerd.h"
#include "core/calculation/AspectConfiguratieBouwer.h"
#include "core/format/DatumOpmaak.h"
#include "core/format/Formatteer.h"
#include "core/interfaces/IPersonRepository.h"
#include "core/interfaces/IPlatformService.h"
#include "core/interfaces/IRadixRepository.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/rendering/ChartRenderDataExtensions.h"
#include "desktop/beveiliging/BeveiligingsDiensten.h"
#include "desktop/diensten/ChartFactory.h"
#include "desktop/diensten/ClipboardHelper.h"
#include "desktop/diensten/CsvExport.h"
#include "desktop/diensten/Geboortekaart.h"
#include "desktop/diensten/KaartTijdzoneBron.h"
#include "desktop/kit/QmlGrens.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/kit/Scherm.h"
#include "desktop/progressies/ProgressieRij.h"
#include "desktop/progressies/ProgressiesEducatieContent.h"
#include "desktop/weergave/AspectRij.h"
#include "desktop/weergave/EducatieRij.h"
#include "localization/LocalizationService.h"
#include "localization/astro/AstroTeksten.h"
#include "services/chart/ChartAssembler.h"
#include "services/chart/ProgressieBerekening.h"

#include <QPointer>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace vdv {

namespace {

// Read in both directions: ProgressieTypeNaam searches it by type, SetProgressieTypeNaam by name.
// A type without an entry has an empty name and can't be set by name.
constexpr std::pair<ProgressieType, const char*> TypeNamen[] = {
    {ProgressieType::Secundair, "Secundair"}, {ProgressieType::SolaireArc, "SolaireArc"},
    {ProgressieType::Primair, "Primair"},     {ProgressieType::Tertiair, "Tertiair"},
    {ProgressieType::MinEen, "MinEen"},
};

// Pads on the right and never cuts: text longer than breedte stays whole and pushes the later
// columns of its line along.
QString Uitgevuld(const QString& tekst, int breedte)
{
    return tekst.leftJustified(breedte, QLatin1Char(' '));
}

} // namespace

// ---- Opening ---------------------------------------------------------------------------------

ProgressiesViewModel::Diensten ProgressiesViewModel::Diensten::Uit(const ServiceContainer& diensten,
                                                                   const BeveiligingsDiensten& beveiliging)
{
    // The values go in by position, so their order must match the members of Diensten. Open tests
    // the platform service, both repositories and the orchestrator before it uses them, so a
    // screen can open without them.
    const ChartFactory rekenen = ChartFactory::Uit(diensten);
    return {rekenen.Ephemeris,
            rekenen.Aspects,
            diensten.GeefAlsEr<ISternwaldLogger>(),
            diensten.GeefAlsEr<IPersonRepository>(),
            diensten.GeefAlsEr<IRadixRepository>(),
            beveiliging.Orchestrator,
            diensten.GeefAlsEr<IPlatformService>()};
}

// Works in three steps: take what is at hand from o, read the person and the birth chart in a
// task, then build the screen and pass it to gebouwd. A missing chart throws straight away, before
// the task starts; mislukt goes along with the task.
void ProgressiesViewModel::Open(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt mislukt)
{
    const Diensten d = Diensten::Uit(o.Diensten, o.Beveiliging);
    const std::shared_ptr<Radix> kaart = o.Kaart ? o.Kaart->Kaart() : nullptr;
    if (!kaart) throw ArgumentNullFout("kaart");
    Argumenten a;
    a.Kaart = o.Kaart;
    // These are the values of the active chart. They stay in use unless the task below finds a
    // birth chart and replaces them.
    if (const auto& posities = o.Cache.ActievePosities()) a.RadixPosities = *posities;
    a.Ephemeris = d.Ephemeris;
    a.Aspects = d.Aspects;
    a.OnClose = o.Terug;
    a.Instellingen = o.Instellingen;
    a.HuisSysteem = o.Instellingen ? o.Instellingen->HuisSysteem : HouseSystem::Placidus;
    a.HuisCusps = o.Cache.ActieveHuizen();
    if (const auto chart = o.Cache.ActieveWiel()) a.WielData = chart->RenderData;
    // A copy, so later changes to the window's wheel settings don't reach this screen through it.
    a.DisplaySettings = std::make_shared<const ChartDisplaySettings>(o.Venster.WielWeergave());
    a.Logger = d.Logger;
    // The file is chosen and written on the pool; its answer comes back to the screen.
    if (d.Platform) a.ExporteerCsv = MaakCsvExport(d.Platform, d.Logger, o.Stappen);
    // Carries the results of the reading step to the building step. Without a person Naam stays
    // empty and TijdOnbekend false; GeboorteKaart is filled only after Geboorte has been found.
    struct Gelezen {
        std::optional<std::string> Naam;
        bool TijdOnbekend = false;
        Bewijs Geboorte; // the person's birth chart, with its computed chart
        std::optional<ChartBerekeningResultaat> GeboorteKaart;
    };
    // Both lambdas hold their data by value, because o may be gone by the time they run. The
    // executor is the exception: it is held by reference and must outlive this step.
    o.Stappen.Voer<Gelezen>(
        [d, kaart,
         instellingen = o.Instellingen ? o.Instellingen : std::make_shared<const AppSettings>()](std::stop_token ct) {
            Gelezen g;
            // A chart with a person id of 0 or lower belongs to nobody in the repository, so the
            // lookup is skipped and p is null.
            if (const auto p =
                    d.Personen && kaart->PersoonId > 0 ? d.Personen->GetById(kaart->PersoonId, ct) : nullptr) {
                g.Naam = p->Naam();
                g.TijdOnbekend = p->IsTijdOnbekend;
            }
            // A return, a progressed chart or any other chart is followed from the birth it
            // belongs to.
            if (d.Kaarten && d.Orchestrator) {
                g.Geboorte = VolgGeboortekaart(*kaart, *d.Kaarten, *d.Orchestrator, ct);
                if (g.Geboorte)
                    g.GeboorteKaart = ChartAssembler(d.Ephemeris, d.Aspects)
                                          .Build(*g.Geboorte->Kaart(), *instellingen,
                                                 AspectConfiguratieBouwer::Bouw(*instellingen), std::nullopt, ct);
            }
            return g;
        },
        [a, &uitvoerder = o.Uitvoerder, gebouwd, naam = o.Cache.ActievePersoonNaam(),
         wielOmgeving = o.Diensten.GeefAlsEr<WielOmgevingPerTaal>()](Gelezen g) mutable {
            // The name from the repository goes before the one in the cache. If both are absent,
            // the constructor falls back on the label of the chart.
            a.PersoonNaam = g.Naam ? g.Naam : naam;
            a.GeboortetijdOnbekend = g.TijdOnbekend;
            // Chart, positions, cusps and wheel are replaced together. Replacing just some of them
            // would count the age from one chart and show the houses or wheel of another.
            if (g.Geboorte && g.GeboorteKaart) {
                const ChartBerekeningResultaat& r = *g.GeboorteKaart;
                a.Kaart = g.Geboorte;
                a.RadixPosities = r.ActievePosities;
                a.HuisCusps = r.Huizen;
                a.WielData = GeboorteWiel(r);
            }
            auto vm = MaakScherm<ProgressiesViewModel>(std::move(a), uitvoerder);
            vm->VolgWielOmgeving(std::move(wielOmgeving));
            // Read before the braces below move vm away; after that move it is null.
            const QString titel = vm->SchermTitel();
            gebouwd(SchermMetTitel{std::move(vm), titel});
        },
        mislukt);
}

// Calls klaar for another kind of screen too, at once and without an error, so that the caller
// isn't left waiting.
void ProgressiesViewModel::NaTonen(const Scherm& scherm, std::function<void(std::exception_ptr)> klaar)
{
    if (auto* vm = qobject_cast<ProgressiesViewModel*>(scherm.get()))
        vm->Laad(std::move(klaar));
    else
        klaar(nullptr);
}

// ---- Construction ----------------------------------------------------------------------------

ProgressiesViewModel::ProgressiesViewModel(Argumenten a, ITaakUitvoerder& uitvoerder, QObject* ouder)
    : WielViewModel(ouder), radixPosities_(std::move(a.RadixPosities)), ephemeris_(std::move(a.Ephemeris)),
      aspects_(std::move(a.Aspects)), onClose_(std::move(a.OnClose)),
      instellingen_(a.Instellingen ? std::move(a.Instellingen) : std::make_shared<const AppSettings>()),
      persoonNaam_(std::move(a.PersoonNaam)), huisSysteem_(a.HuisSysteem), huisCusps_(std::move(a.HuisCusps)),
      basisWiel_(std::move(a.WielData)), wielData_(basisWiel_),
      displaySettings_(a.DisplaySettings ? std::move(a.DisplaySettings)
                                         : std::make_shared<const ChartDisplaySettings>()),
      logger_(NullSternwaldLogger::OfNull(std::move(a.Logger))), exporteerCsv_(std::move(a.ExporteerCsv)),
      geboortetijdOnbekend_(a.GeboortetijdOnbekend), nu_(std::move(a.Nu)), klembord_(a.Klembord),
      zone_(KaartTijdzone::AlleenUtc(nullptr)), berekening_(uitvoerder), tabel_(uitvoerder)
{
    // The chart is tested through a, since the initialiser list doesn't move it. The ephemeris and
    // aspects have been moved out of a by now, so their members are tested instead.
    if (!a.Kaart || !a.Kaart->Kaart()) throw ArgumentNullFout("kaart");
    if (!ephemeris_) throw ArgumentNullFout("ephemeris");
    if (!aspects_) throw ArgumentNullFout("aspects");
    if (!nu_) nu_ = [] { return DateTimeOffset::UtcNow(); };
    // A constant copy of its own, which the computing tasks can share without seeing later changes
    // to the caller's chart.
    radix_ = std::make_shared<const Radix>(*a.Kaart->Kaart());
    naam_ = QTekst(persoonNaam_ ? *persoonNaam_ : radix_->Label);
    // Needs radix_, so it can't be done in the initialiser list, where zone_ gets a UTC value for
    // the time being.
    zone_ = KaartTijdzoneBron::Voor(*radix_);

    posities_ = new WaardeLijst(this);
    aspecten_ = new WaardeLijst(this);
    directieRijen_ = new WaardeLijst(this);
    educatie_ = new EducatieNiveaus(this);

    herberekenTimer_.setSingleShot(true);
    herberekenTimer_.setInterval(HerberekenWachtMs);
    connect(&herberekenTimer_, &QTimer::timeout, this, [this] { HerberekenTik(); });
    berekening_.ZetBezigGewijzigd([this](bool) { emit isBezigChanged(); });

    terug_ = new Command(
        [this](const QVariant&) {
            if (onClose_) onClose_();
        },
        this);
    bereken_ = new Command([this](const QVariant&) { Bereken(); }, this);
    kopieer_ = new Command([this](const QVariant&) { Kopieer(); }, this);
    toonOpWiel_ = new Command([this](const QVariant&) { ToonDirectieOpWiel(); },
                              [this] { return GeselecteerdeDirectieRij() != nullptr; }, this);
    kopieerTabel_ = new Command([this](const QVariant&) { KopieerDirectieTabel(); }, this);
    exporteerTabel_ = new Command([this](const QVariant&) { ExporteerDirectieTabelCsv(); },
                                  [this] { return exporteerCsv_ != nullptr; }, this);

    // Today in the chart's zone, and the age at this moment.
    const DateTimeOffset nu = nu_();
    // The day is that of the chart's zone, not of UTC: at 23:30 UTC a chart two hours ahead
    // already starts on the next day.
    datum_ = zone_.NaarKaartTijd(nu).Wandklok.Date();
    // The age is the elapsed days divided by the length of a year, then held within the bounds.
    // For a birth outside that span, datum_ and leeftijd_ therefore don't describe the same
    // moment.
    leeftijd_ =
        std::clamp((nu - radix_->GeboorteTijdUtc).TotalDays() / DirectieJaarlengteDagen, LeeftijdVan, LeeftijdTot);
    VulEducatieIn();
}

ProgressiesViewModel::~ProgressiesViewModel() = default;

// Stops the timer as well as both tasks, since a tick still waiting would start a new computation
// on a screen that is being closed.
void ProgressiesViewModel::Dispose(bool disposing)
{
    if (disposing) {
        herberekenTimer_.stop();
        berekening_.Annuleer();
        tabel_.Annuleer();
    }
    WielViewModel::Dispose(disposing);
}

// klaar is tied to berekening_, so it tells when the positions and aspects are done; it doesn't
// wait for the directions table through tabel_.
void ProgressiesViewModel::Laad(std::function<void(std::exception_ptr)> klaar)
{
    Bereken();
    if (ToonDirectieTabblad()) BerekenDirectieTabel();
    if (klaar) berekening_.NaAfloop(std::move(klaar));
}

// ---- The frame -------------------------------------------------------------------------------

QString ProgressiesViewModel::SchermTitel() const
{
    return QTekst(Teksten().MenuProgressies()) + QStringLiteral(" \u2014 ") + naam_;
}

QString ProgressiesViewModel::DatumLokaal() const
{
    return QTekst(KaartTijdzone::FormatteerKaartTijd(KaartTijdzoneBron::KaartMoment(*radix_),
                                                     DatumOpmaak::DatumTijdPatroon(Cultuur::Huidig(), true), "HH:mm:ss",
                                                     "  \u2022  ", " ", &Cultuur::Huidig()));
}

QString ProgressiesViewModel::Huissysteem() const
{
    return QTekst(AstroTeksten::HuisSysteemNaam(huisSysteem_));
}

// ---- Inputs ----------------------------------------------------------------------------------

QString ProgressiesViewModel::ProgressieTypeNaam() const
{
    for (const auto& [t, n] : TypeNamen)
        if (t == type_) return QString::fromLatin1(n);
    return {};
}

// A name that isn't in TypeNamen leaves the type as it is, without a signal.
void ProgressiesViewModel::SetProgressieTypeNaam(const QString& naam)
{
    for (const auto& [t, n] : TypeNamen)
        if (naam == QLatin1String(n)) return SetType(t);
}

void ProgressiesViewModel::SetType(ProgressieType type)
{
    if (type == type_) return;
    const ProgressieType oud = type_;
    type_ = type;
    emit progressieTypeChanged();
    NaWisselType(oud);
}

// The directions table belongs to Primair alone. For another type its task is cancelled before the
// table is wiped, so that a late result has no reason to fill it again, and the view goes back to
// the first tab if it stood on the directions.
void ProgressiesViewModel::NaWisselType(ProgressieType)
{
    Bereken();
    if (type_ == ProgressieType::Primair) {
        BerekenDirectieTabel();
        return;
    }
    tabel_.Annuleer();
    WisDirectieTabel();
    if (tab_ == DirectieTabIndex) SetGeselecteerdTabIndex(0);
}

void ProgressiesViewModel::SetLeeftijdJaren(double jaren)
{
    // NaN would pass through std::clamp unchanged, and because it equals nothing, the comparison
    // below wouldn't stop it either.
    if (!std::isfinite(jaren)) return;
    // The one age of the screen: the field shows it and the computation and its status line
    // use it, also where a date outside the bounds asked for another.
    jaren = std::clamp(jaren, LeeftijdVan, LeeftijdTot);
    // Compared after the clamp, so asking for an age beyond a bound while already standing on that
    // bound starts no computation.
    if (jaren == leeftijd_) return;
    leeftijd_ = jaren;
    emit leeftijdJarenChanged();
    StartHerberekening();
    // With the directions tab open the selection follows the age at once. Otherwise the flag
    // remembers that it lags behind, and SetGeselecteerdTabIndex catches up when the tab is
    // opened.
    if (IsDirectieTabActief())
        SelecteerNabijeDirectie();
    else
        selectieAchterLeeftijd_ = true;
}

QDate ProgressiesViewModel::ProgressieDatumQt() const
{
    return QDate(datum_.Year(), datum_.Month(), datum_.Day());
}

void ProgressiesViewModel::SetProgressieDatumQt(const QDate& datum)
{
    // A date that doesn't exist, such as 31 February, is ignored and the old day stays.
    if (!datum.isValid()) return;
    AanDeGrens([&] { SetProgressieDatum(DateTime(datum.year(), datum.month(), datum.day())); },
               [this](std::exception_ptr f) { MeldFout(*logger_, "[Progressies] Datum instellen mislukt", f); });
}

// Stores the day as asked, also when its age lies outside the bounds and SetLeeftijdJaren clamps
// it. The age is set even if the day is the same, because for today the current moment has moved
// on.
void ProgressiesViewModel::SetProgressieDatum(const DateTime& datum)
{
    const DateTime dag = datum.Date();
    const bool gewijzigd = dag != datum_;
    datum_ = dag;
    if (gewijzigd) emit progressieDatumChanged();
    // Today: the age at this moment; another day: at noon of it in the chart's zone.
    const DateTimeOffset moment = zone_.VerschuifNaarLokaleDatum(dag, nu_());
    SetLeeftijdJaren((moment - radix_->GeboorteTijdUtc).TotalDays() / DirectieJaarlengteDagen);
}

// Computes at once, without the timer: a switch is a single change, while an age can change many
// times in a row.
void ProgressiesViewModel::SetIsConversief(bool ja)
{
    if (ja == conversief_) return;
    conversief_ = ja;
    emit isConversiefChanged();
    Bereken();
}

void ProgressiesViewModel::SetPrimaireMethodeIndex(int index)
{
    // The index is cast straight to the enum, so the order of the choices on screen must follow
    // the values of PrimaireDirectieMethode.
    if (index < 0 || index > 2) return;
    SetPrimaireMethode(static_cast<PrimaireDirectieMethode>(index));
}

void ProgressiesViewModel::SetPrimaireMethode(PrimaireDirectieMethode methode)
{
    if (methode == methode_) return;
    methode_ = methode;
    emit primaireMethodeChanged();
    emit directieTekstenChanged();
    // Under another type the new method is just stored; NaWisselType computes with it once Primair
    // is chosen.
    if (type_ == ProgressieType::Primair) {
        Bereken();
        BerekenDirectieTabel();
    }
}

QString ProgressiesViewModel::MethodeBeschrijving() const
{
    switch (methode_) {
    case PrimaireDirectieMethode::Ptolemaeisch:
        return QTekst(Teksten().ProgressieBeschrijvingPtolemeisch());
    case PrimaireDirectieMethode::Placidus:
        return QTekst(Teksten().ProgressieBeschrijvingPlacidus());
    case PrimaireDirectieMethode::Regiomontanus:
        return QTekst(Teksten().ProgressieBeschrijvingRegiomontanus());
    }
    return {};
}

void ProgressiesViewModel::StartHerberekening()
{
    // Starting a running QTimer begins its wait anew. A row of quick age changes therefore gives
    // one computation, HerberekenWachtMs after the last of them.
    herberekenTimer_.start();
}

void ProgressiesViewModel::HerberekenTik()
{
    herberekenTimer_.stop();
    Bereken();
}

// ---- The computation -------------------------------------------------------------------------

void ProgressiesViewModel::Bereken()
{
    // This run already uses the latest age, so a tick still waiting would only repeat the same
    // work.
    herberekenTimer_.stop();
    posities_->Wis();
    aspecten_->Wis();
    // The indices must go together with the rows, because Markering uses them to fetch rows from
    // these lists.
    geselecteerdePositie_ = -1;
    geselecteerdAspect_ = -1;
    emit selectieChanged();
    ZetFoutmelding(std::nullopt);
    ZetStatus({StatusSoort::Berekenen});

    const AppSettings& s = *instellingen_;
    const std::set<AstroPoint> actiefSet = s.ActievePunten();
    std::vector<AstroPoint> actief;
    // Keeps the order of the natal positions and leaves out an active point that has none. The
    // requested points thus have a natal longitude, which the lookup after the computation depends
    // on.
    for (const PuntPositie& p : radixPosities_)
        if (actiefSet.contains(p.Punt)) actief.push_back(p.Punt);
    ProgressieOpdracht opdracht;
    opdracht.Type = type_;
    // Converse is the same calculation with a negative age: 30.5 goes in as -30.5, while
    // getoondeLeeftijd keeps 30.5 for the status line.
    opdracht.Leeftijd = conversief_ ? -leeftijd_ : leeftijd_;
    opdracht.Punten = std::move(actief);
    opdracht.HuisSysteem = huisSysteem_;
    opdracht.Methode = methode_;
    opdracht.Zodiac = s.ZodiacSysteem;
    opdracht.AyanamsaKeuze = s.Ayanamsa;
    opdracht.ZodiacOffset = s.ZodiacOffset;
    opdracht.ZonneboogHuizen = s.ZonneboogHuizen;
    opdracht.GedirigeerdMc = s.GedirigeerdMc;
    opdracht.Configuratie = AspectConfiguratieBouwer::Bouw(s);
    // Fixed at the start, because the fields can change while the task runs and the status line
    // must name the input that was computed.
    const ProgressieType type = type_;
    const bool conversief = conversief_;
    const double getoondeLeeftijd = leeftijd_;

    // The computing lambda doesn't capture this; it works on what it was given, so a change on the
    // screen doesn't alter a running calculation. The two lambdas after it bring the outcome or
    // the error back into the fields.
    berekening_.Start<Uitslag>(
        [ephemeris = ephemeris_, aspects = aspects_, radix = radix_, natal = radixPosities_,
         opdracht = std::move(opdracht)](std::stop_token ct) {
            return ProgressieBerekening::Bereken(*ephemeris, *aspects, *radix, natal.Vector(), opdracht, ct);
        },
        [this, type, conversief, getoondeLeeftijd](Uitslag u) {
            laatstePosities_ = std::move(u.Posities);
            laatsteAspecten_ = std::move(u.Aspecten);
            std::map<AstroPoint, double> natal;
            // If a point occurs twice, try_emplace keeps its first longitude.
            for (const PuntPositie& p : radixPosities_) natal.try_emplace(p.Punt, p.Longitude);
            laatsteRadixLengtes_.clear();
            // Gives each computed position its natal longitude at the same index, which VulRijen
            // relies on. A computed point without a natal position makes at() throw.
            for (const PuntPositie& p : laatstePosities_) laatsteRadixLengtes_.push_back(natal.at(p.Punt));
            // From here on OnLanguageChanged has results from which it can rebuild the rows.
            heeftUitslag_ = true;
            VulRijen();
            ZetStatus({StatusSoort::Klaar,
                       type,
                       conversief,
                       getoondeLeeftijd,
                       static_cast<int>(laatstePosities_.size()),
                       {}});
        },
        [this](std::exception_ptr e) {
            // Puts the status back to its default, also after a cancellation, so the text about
            // computing doesn't linger. A cancellation is an expected end and isn't reported.
            ZetStatus({});
            if (!IsGeannuleerd(e)) MeldFout(*logger_, "[Progressies] Progressie berekening mislukt", e);
        });
}

// Builds the rows from the kept results with the texts of the current language. Both new lists are
// complete before the first one is replaced, so an error while building leaves the old rows in
// place.
void ProgressiesViewModel::VulRijen()
{
    const IAppStrings& t = Teksten();
    // Without house cusps the rows get an empty span.
    const std::span<const HuisCusp> cusps =
        huisCusps_ ? std::span<const HuisCusp>(huisCusps_->Vector()) : std::span<const HuisCusp>();
    QList<QVariant> rijen;
    for (std::size_t i = 0; i < laatstePosities_.size(); ++i)
        rijen.push_back(QVariant::fromValue(ProgressieRij(laatstePosities_[i], laatsteRadixLengtes_[i], cusps, t)));
    const auto punt = [&t](AstroPoint p) { return AstroTeksten::PuntSymbool(p) + " " + AstroTeksten::PuntNaam(p, t); };
    const auto type = [&t](AspectType a) {
        return AstroTeksten::AspectSymbool(a) + " " + AstroTeksten::AspectNaam(a, t);
    };
    QList<QVariant> aspecten;
    for (const Aspect& a : laatsteAspecten_) aspecten.push_back(QVariant::fromValue(AspectRij(a, punt, type)));
    posities_->Vervang(std::move(rijen));
    aspecten_->Vervang(std::move(aspecten));
}

// ---- Status ----------------------------------------------------------------------------------

void ProgressiesViewModel::ZetStatus(Status status)
{
    // Holds the kind of status and its numbers, not the finished sentence; StatusTekst words it on
    // request and so follows a change of language.
    status_ = std::move(status);
    emit statusTekstChanged();
}

QString ProgressiesViewModel::StatusTekst() const
{
    const IAppStrings& t = Teksten();
    switch (status_.Soort) {
    case StatusSoort::Geen:
        return {};
    case StatusSoort::Gekopieerd:
        return QTekst(t.StatusGekopieerd());
    case StatusSoort::Mislukt:
        return QTekst(t.StatusKlembordNietBeschikbaar());
    case StatusSoort::Berekenen:
        return QTekst(t.MessageBerekenen());
    case StatusSoort::Klaar: {
        // Builds type, converse mark, age with two decimals and number of positions. An age of
        // 30.5 appears as 30.50 without a sign, since the words in brackets already tell the
        // direction.
        QString s = TypeTekst(status_.Type);
        if (status_.Conversief) s += QStringLiteral(" (") + QTekst(t.LabelConversief()) + QStringLiteral(")");
        s += QStringLiteral(" \u2014 ") + QTekst(t.LabelLeeftijd()) + QStringLiteral(" ") +
             QTekst(FormatteerGetal(status_.Leeftijd, "F2")) + QStringLiteral(" \u2014 ") +
             QTekst(FormatteerTekst(t.ProgressieAantalPositiesFormaat(), status_.Aantal));
        return s;
    }
    }
    return {};
}

QString ProgressiesViewModel::TypeTekst(ProgressieType type)
{
    const IAppStrings& t = Teksten();
    switch (type) {
    case ProgressieType::Secundair:
        return QTekst(t.ProgressiesKopSecundair());
    case ProgressieType::SolaireArc:
        return QTekst(t.ProgressiesKopZonneboog());
    case ProgressieType::Primair:
        return QTekst(t.MenuPrimaireDirecties());
    case ProgressieType::Tertiair:
        return QTekst(t.ProgressiesKopTertiair());
    case ProgressieType::MinEen:
        return QTekst(t.ProgressiesKopMinEenSysteem());
    }
    return {};
}

// ---- Selection and the wheel -----------------------------------------------------------------

void ProgressiesViewModel::SetGeselecteerdeProgressieIndex(int index)
{
    // An index outside the list means no selection: with ten rows both 10 and -5 become -1.
    if (index < -1 || index >= posities_->count()) index = -1;
    if (index == geselecteerdePositie_) return;
    geselecteerdePositie_ = index;
    emit selectieChanged();
    VerversWielMarkering();
}

void ProgressiesViewModel::SetGeselecteerdAspectIndex(int index)
{
    if (index < -1 || index >= aspecten_->count()) index = -1;
    if (index == geselecteerdAspect_) return;
    geselecteerdAspect_ = index;
    emit selectieChanged();
    VerversWielMarkering();
}

void ProgressiesViewModel::SetGeselecteerdTabIndex(int index)
{
    // A tab outside 0 to 3 is ignored and the current one stays, unlike a row index, which falls
    // back to no selection.
    if (index < 0 || index > 3 || index == tab_) return;
    tab_ = index;
    emit geselecteerdTabIndexChanged();
    if (IsDirectieTabActief()) {
        // Looks for a direction near the age if none is selected or the age has changed in the
        // meantime. Otherwise the selection stays and the raised counter is the sign to scroll to
        // it, as the selection itself sends no change.
        if (geselecteerdeDirectie_ < 0 || selectieAchterLeeftijd_)
            SelecteerNabijeDirectie();
        else {
            ++scrollTeller_;
            emit directieScrollTellerChanged();
        }
    }
    VerversWielMarkering();
}

// The open tab decides: a position selected on tab 0 isn't marked while the aspects are shown. A
// position gives one point, an aspect or direction two, and no selection an empty list.
std::vector<AstroPoint> ProgressiesViewModel::Markering() const
{
    if (tab_ == 0 && geselecteerdePositie_ >= 0)
        return {posities_->at(geselecteerdePositie_).value<ProgressieRij>().Punt};
    if (tab_ == 1 && geselecteerdAspect_ >= 0) {
        const AspectRij r = aspecten_->at(geselecteerdAspect_).value<AspectRij>();
        return {r.PuntAPoint, r.PuntBPoint};
    }
    if (IsDirectieTabActief())
        if (const auto rij = GeselecteerdeDirectieRij()) return {rij->PromissorPunt, rij->SignificatorPunt};
    return {};
}

void ProgressiesViewModel::VerversWielMarkering()
{
    if (!basisWiel_) return;
    const std::vector<AstroPoint> punten = Markering();
    // Starts from the unmarked basisWiel_ and not from wielData_, so earlier marks don't pile up.
    // An empty list is passed as nullopt, which keeps no marking apart from a marking with zero
    // points.
    wielData_ = std::make_shared<const ChartRenderData>(ChartRenderDataExtensions::MetMarkering(
        *basisWiel_, punten.empty() ? std::nullopt : std::optional<Lijst<AstroPoint>>(Lijst<AstroPoint>(punten))));
    emit wielDataChanged();
}

// ---- Copy ------------------------------------------------------------------------------------

QString ProgressiesViewModel::KopieerTekst() const
{
    // The first line holds type, name and age; each row then gives the point, its longitude and
    // its natal longitude. Two columns are padded to 22 characters plus a space, so a name of 8
    // characters is followed by 15 spaces and the longitude starts at the 24th character.
    QString tekst =
        TypeTekst(type_) + QStringLiteral(" \u2014 ") + naam_ + QStringLiteral(" \u2014 ") +
        QTekst(FormatteerTekst(Teksten().ProgressieKlembordLeeftijdFormaat(), FormatteerGetal(leeftijd_, "F2"))) +
        QLatin1Char('\n');
    for (const ProgressieRij& r : posities_->Als<ProgressieRij>())
        tekst += Uitgevuld(r.PuntNaam, 22) + QLatin1Char(' ') +
                 Uitgevuld(r.LengteTekst + QLatin1Char(' ') + r.LengteTeken, 22) + QLatin1Char(' ') + r.RadixLengte +
                 QLatin1Char(' ') + r.RadixTeken + QLatin1Char('\n');
    return tekst;
}

void ProgressiesViewModel::Kopieer()
{
    // The answer of the clipboard may come after the view model is gone. QPointer is null by then
    // and the answer is dropped.
    QPointer<ProgressiesViewModel> zelf(this);
    ClipboardHelper::SetText(
        KopieerTekst(),
        [zelf](bool gelukt) {
            if (zelf) zelf->ZetStatus({gelukt ? StatusSoort::Gekopieerd : StatusSoort::Mislukt});
        },
        {}, klembord_ != nullptr ? klembord_ : ClipboardHelper::Get());
}

// ---- Language and education ------------------------------------------------------------------

void ProgressiesViewModel::VulEducatieIn()
{
    const std::string_view taal = Teksten().TaalCode();
    educatie_->Vul(ProgressiesEducatieContent::Astroloog(taal), ProgressiesEducatieContent::Beginner(taal));
}

// Texts made on request need no more than a signal to be read again. The rows and the explanations
// hold finished text, so they are built anew.
void ProgressiesViewModel::OnLanguageChanged()
{
    emit kopTekstenChanged();
    emit primaireMethodeChanged();
    emit statusTekstChanged();
    emit directieTekstenChanged();
    emit directieStatusChanged();
    if (heeftUitslag_) {
        // The kept results haven't changed, so the same index still points to the same row and the
        // selection can be put back. An index of -1 passes the test and stays -1.
        const int positie = geselecteerdePositie_;
        const int aspect = geselecteerdAspect_;
        VulRijen();
        geselecteerdePositie_ = positie < posities_->count() ? positie : -1;
        geselecteerdAspect_ = aspect < aspecten_->count() ? aspect : -1;
        emit selectieChanged();
    }
    BouwDirectieRijen(false, false);
    VulEducatieIn();
}

} // namespace vdv
