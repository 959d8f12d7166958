#include "desktop/transits/TransitiesViewModel.h"

#include "core/base/Enum.h"
#include "core/base/FoutBericht.h"
#include "core/base/Fouten.h"
#include "core/base/IsGeannuleerd.h"
#include "core/calculation/AspectConfiguratieBouwer.h"
#include "core/calculation/OntbrekendePuntenFout.h"
#include "core/calculation/PeriodeBereik.h"
#include "core/calculation/TransitAspecten.h"
#include "core/calculation/TransitSamenvattingGroepering.h"
#include "core/format/DatumOpmaak.h"
#include "core/format/Formatteer.h"
#include "core/interfaces/IPersonRepository.h"
#include "core/interfaces/IRadixRepository.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/models/technieken/HuisIngresGebeurtenisItem.h"
#include "core/models/technieken/RetourGebeurtenisItem.h"
#include "core/models/technieken/TransitNatalGebeurtenis.h"
#include "core/rendering/ChartRenderDataExtensions.h"
#include "core/values/GeoLocation.h"
#include "desktop/beveiliging/ISecurityOrchestrator.h"
#include "desktop/diensten/ClipboardHelper.h"
#include "desktop/diensten/Geboortekaart.h"
#include "desktop/diensten/KaartTijdzoneBron.h"
#include "desktop/kit/QmlGrens.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/transits/SamenvattingItem.h"
#include "desktop/transits/TransitsEducatieContent.h"
#include "desktop/weergave/EducatieRij.h"
#include "desktop/weergave/InvoerTekst.h"
#include "localization/astro/AstroTeksten.h"
#include "localization/astro/GraadOpmaak.h"
#include "localization/plaatsen/PlaatsLabelLokalisatie.h"
#include "localization/transits/TransitSamenvattingOpmaak.h"
#include "services/chart/ChartAssembler.h"
#include "services/chart/HuisIngresZoektocht.h"
#include "services/levenslijn/TransitSamenvattingService.h"
#include "services/settings/AppSettingsService.h"

#include <QPointer>
#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

namespace vdv {

namespace {

constexpr AstroPoint StatiePlaneten[] = {AstroPoint::Mercurius, AstroPoint::Venus,    AstroPoint::Mars,
                                         AstroPoint::Jupiter,   AstroPoint::Saturnus, AstroPoint::Uranus,
                                         AstroPoint::Neptunus,  AstroPoint::Pluto,    AstroPoint::Chiron};

bool IsStatiePlaneet(AstroPoint p)
{
    return std::find(std::begin(StatiePlaneten), std::end(StatiePlaneten), p) != std::end(StatiePlaneten);
}

bool IsHoek(AstroPoint p)
{
    return p == AstroPoint::Ascendant || p == AstroPoint::Descendant || p == AstroPoint::Midhemel ||
           p == AstroPoint::ImumCoeli;
}

bool IsVertexPunt(AstroPoint p)
{
    return p == AstroPoint::Vertex || p == AstroPoint::AntiVertex || p == AstroPoint::EastPoint;
}

template <VdvEnum E> std::optional<E> LidMetNaam(const QString& naam)
{
    const std::string n = naam.toStdString();
    for (const auto& lid : LedenVan<E>())
        if (lid.Naam == n) return lid.Waarde;
    return std::nullopt;
}

DateTime AlsDatum(const QDate& d)
{
    return DateTime(d.year(), d.month(), d.day());
}

QDate AlsQDate(const DateTime& d)
{
    return QDate(d.Year(), d.Month(), d.Day());
}

QString Uitgevuld(const QString& tekst, int breedte)
{
    return tekst.leftJustified(breedte, QLatin1Char(' '));
}

} // namespace

// ---- Opening ---------------------------------------------------------------------------------

TransitiesViewModel::Diensten TransitiesViewModel::Diensten::Uit(const ServiceContainer& diensten,
                                                                 const BeveiligingsDiensten& beveiliging)
{
    return {
        diensten.Geef<IRadixRepository>(),  diensten.Geef<IPersonRepository>(),  beveiliging.Orchestrator,
        diensten.Geef<IEphemerisService>(), diensten.Geef<AppSettingsService>(), diensten.GeefAlsEr<ISternwaldLogger>(),
        diensten.GeefAlsEr<IAspectEngine>()};
}

void TransitiesViewModel::Open(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt mislukt)
{
    struct Gevonden {
        GeboortekaartMetPosities Geboorte;
        std::optional<std::string> Naam;
        ChartRenderDataPtr Wiel; // of the followed natal chart; null: the chart screen's
    };
    const Diensten d = Diensten::Uit(o.Diensten, o.Beveiliging);
    Argumenten a;
    a.Ephemeris = d.Ephemeris;
    a.OnClose = o.Terug;
    a.Instellingen = o.Instellingen;
    a.HuisSysteem = o.Instellingen->HuisSysteem;
    if (const auto chart = o.Cache.ActieveWiel()) a.WielData = chart->RenderData;
    a.DisplaySettings = std::make_shared<const ChartDisplaySettings>(o.Venster.WielWeergave());
    a.TransitPuntenOpslaan = MaakTransitPuntenOpslag(d.Instellingen);
    a.Logger = d.Logger;
    a.OnExportPdf = [&venster = o.Venster](TransitsExportVerzoek verzoek) {
        venster.OpenTransitsExport(std::move(verzoek));
    };
    o.Stappen.Voer<Gevonden>(
        [d, actief = o.Kaart, posities = o.Cache.ActievePosities().value_or(Lijst<PuntPositie>{}),
         s = o.Instellingen](std::stop_token ct) {
            Gevonden g;
            g.Geboorte = ZoekGeboortekaart(actief, posities, *d.Kaarten, *d.Orchestrator, *d.Ephemeris, *s, ct);
            // The wheel shows the chart the transits are to, not the return or other chart
            // that was active.
            if (g.Geboorte.Kaart != actief && d.Aspects)
                g.Wiel = GeboorteWiel(
                    ChartAssembler(d.Ephemeris, d.Aspects)
                        .Build(*g.Geboorte.Kaart->Kaart(), *s, AspectConfiguratieBouwer::Bouw(*s), std::nullopt, ct));
            const int id = g.Geboorte.Kaart->Kaart()->PersoonId;
            const auto persoon = id > 0 ? d.Personen->GetById(id, ct) : nullptr;
            if (persoon && !persoon->Naam().empty()) g.Naam = persoon->Naam();
            return g;
        },
        [a, cacheNaam = o.Cache.ActievePersoonNaam(), &uitvoerder = o.Uitvoerder, gebouwd,
         wielOmgeving = o.Diensten.GeefAlsEr<WielOmgevingPerTaal>()](Gevonden g) mutable {
            a.Kaart = std::move(g.Geboorte.Kaart);
            a.RadixPosities = std::move(g.Geboorte.Posities);
            a.PersoonNaam = g.Naam ? g.Naam : cacheNaam;
            if (g.Wiel) a.WielData = std::move(g.Wiel);
            auto vm = MaakScherm<TransitiesViewModel>(std::move(a), uitvoerder);
            vm->VolgWielOmgeving(std::move(wielOmgeving));
            const QString titel = vm->SchermTitel();
            gebouwd(SchermMetTitel{std::move(vm), titel});
        },
        mislukt);
}

void TransitiesViewModel::NaTonen(const Scherm& scherm, std::function<void(std::exception_ptr)> klaar)
{
    auto* vm = qobject_cast<TransitiesViewModel*>(scherm.get());
    if (vm == nullptr) {
        klaar(std::make_exception_ptr(OngeldigeBewerkingFout("Het getoonde scherm is geen transitscherm.")));
        return;
    }
    vm->Laad(std::move(klaar));
}

TransitiesViewModel::Opslaan
TransitiesViewModel::MaakTransitPuntenOpslag(std::shared_ptr<AppSettingsService> instellingen)
{
    struct Staat {
        std::mutex Slot;
        std::set<AstroPoint> Laatst;
    };
    auto staat = std::make_shared<Staat>();
    if (const auto& lijst = instellingen->Huidig()->ActueleTransitsPunten)
        for (std::int32_t p : *lijst) staat->Laatst.insert(static_cast<AstroPoint>(p));
    return [instellingen = std::move(instellingen), staat](std::vector<AstroPoint> keuze, std::stop_token ct) {
        std::vector<AstroPoint> erbij;
        std::set<AstroPoint> eraf;
        {
            const std::lock_guard<std::mutex> slot(staat->Slot);
            const std::set<AstroPoint> nieuw(keuze.begin(), keuze.end());
            for (AstroPoint p : keuze)
                if (!staat->Laatst.contains(p) && std::find(erbij.begin(), erbij.end(), p) == erbij.end())
                    erbij.push_back(p);
            for (AstroPoint p : staat->Laatst)
                if (!nieuw.contains(p)) eraf.insert(p);
            staat->Laatst = nieuw;
        }
        instellingen->WerkBij(
            [&](AppSettings& s) {
                std::vector<std::int32_t> lijst = s.ActueleTransitsPunten.value_or(std::vector<std::int32_t>{});
                std::erase_if(lijst, [&](std::int32_t p) { return eraf.contains(static_cast<AstroPoint>(p)); });
                for (AstroPoint p : erbij) {
                    const auto waarde = static_cast<std::int32_t>(p);
                    if (std::find(lijst.begin(), lijst.end(), waarde) == lijst.end()) lijst.push_back(waarde);
                }
                s.ActueleTransitsPunten = std::move(lijst);
            },
            ct);
    };
}

// ---- Construction ----------------------------------------------------------------------------

TransitiesViewModel::TransitiesViewModel(Argumenten a, ITaakUitvoerder& uitvoerder, QObject* ouder)
    : WielViewModel(ouder), radixPosities_(std::move(a.RadixPosities)), ephemeris_(std::move(a.Ephemeris)),
      onClose_(std::move(a.OnClose)),
      instellingen_(a.Instellingen ? std::move(a.Instellingen) : std::make_shared<const AppSettings>()),
      persoonNaam_(std::move(a.PersoonNaam)), basisWiel_(std::move(a.WielData)), wielData_(basisWiel_),
      displaySettings_(a.DisplaySettings ? std::move(a.DisplaySettings)
                                         : std::make_shared<const ChartDisplaySettings>()),
      onExport_(std::move(a.OnExportPdf)), opslaanActie_(std::move(a.TransitPuntenOpslaan)),
      logger_(NullSternwaldLogger::OfNull(std::move(a.Logger))), klembord_(a.Klembord),
      zone_(KaartTijdzone::AlleenUtc(nullptr)), huisSysteem_(a.HuisSysteem),
      opslag_(uitvoerder,
              [this](std::exception_ptr e) {
                  logger_->Waarschuwing("[Transits] Transitlichamen opslaan mislukt: " + FoutBericht(e, ""));
              }),
      berekening_(uitvoerder), huizen_(uitvoerder), samenvatting_(uitvoerder), wiel_(uitvoerder)
{
    if (!a.Kaart || !a.Kaart->Kaart()) throw ArgumentNullFout("kaart");
    if (!ephemeris_) throw ArgumentNullFout("ephemeris");
    kaart_ = a.Kaart;
    radix_ = std::make_shared<const Radix>(*a.Kaart->Kaart());
    naam_ = QTekst(persoonNaam_ ? *persoonNaam_ : radix_->Label);
    zone_ = KaartTijdzoneBron::Voor(*radix_);

    // Today in the chart's zone, to the minute shown; the custom end a week later.
    const DateTimeOffset nu = a.Nu ? a.Nu() : DateTimeOffset::UtcNow();
    const DateTime lokaal = zone_.NaarKaartTijd(nu).Wandklok;
    peilDatum_ = lokaal.Date();
    peilTijd_ = TimeSpan::FromMinutes(lokaal.Hour() * 60 + lokaal.Minute());
    totDatum_ = peilDatum_.AddDays(7);

    groepenLijst_ = new ObjectLijst(this);
    transities_ = new WaardeLijst(this);
    staties_ = new WaardeLijst(this);
    ingressen_ = new WaardeLijst(this);
    huisovergangen_ = new WaardeLijst(this);
    samenvattingItems_ = new WaardeLijst(this);
    educatie_ = new ObjectLijst(this);

    herberekenTimer_.setSingleShot(true);
    herberekenTimer_.setInterval(HerberekenWachtMs);
    connect(&herberekenTimer_, &QTimer::timeout, this, [this] { HerberekenTik(); });
    opslaanTimer_.setSingleShot(true);
    opslaanTimer_.setInterval(OpslaanWachtMs);
    connect(&opslaanTimer_, &QTimer::timeout, this, [this] { OpslaanTik(); });

    auto bezig = [this](bool) {
        emit isBezigChanged();
        emit leegTekstenChanged();
    };
    berekening_.ZetBezigGewijzigd(bezig);
    huizen_.ZetBezigGewijzigd(bezig);
    samenvatting_.ZetBezigGewijzigd([this](bool) { emit samenvattingChanged(); });

    allesTonen_ = new Command([this](const QVariant&) { TransitAllesTonen(); }, this);
    standaard_ = new Command([this](const QVariant&) { TransitStandaardHerstellen(); }, this);
    bereken_ = new Command([this](const QVariant&) { BerekenTransities(); }, this);
    terug_ = new Command(
        [this](const QVariant&) {
            if (onClose_) onClose_();
        },
        this);
    kopieer_ = new Command([this](const QVariant&) { Kopieer(); }, this);
    export_ = new Command(
        [this](const QVariant&) {
            if (onExport_) onExport_(ExportVerzoek());
        },
        [this] { return onExport_ != nullptr; }, this);

    std::set<AstroPoint> gekozen;
    if (instellingen_->ActueleTransitsPunten)
        for (std::int32_t p : *instellingen_->ActueleTransitsPunten) gekozen.insert(static_cast<AstroPoint>(p));
    BouwTransitPuntGroepen(gekozen);
    VulEducatieIn();
}

TransitiesViewModel::~TransitiesViewModel() = default;

void TransitiesViewModel::Dispose(bool disposing)
{
    if (disposing) {
        herberekenTimer_.stop();
        opslaanTimer_.stop();
        berekening_.Annuleer();
        huizen_.Annuleer();
        samenvatting_.Annuleer();
        wiel_.Annuleer();
    }
    WielViewModel::Dispose(disposing);
}

void TransitiesViewModel::Laad(std::function<void(std::exception_ptr)> klaar)
{
    BerekenTransities();
    // A failed run is logged and shown by the screen itself; the opener only hears it is over.
    berekening_.NaAfloop([klaar = std::move(klaar)](std::exception_ptr) {
        if (klaar) klaar(nullptr);
    });
}

// ---- Chart facts -----------------------------------------------------------------------------

QString TransitiesViewModel::SchermTitel() const
{
    return QTekst(Teksten().MenuTransits()) + QStringLiteral(" \u2014 ") + naam_;
}

QString TransitiesViewModel::Horoscooptype() const
{
    return QTekst(AstroTeksten::ChartTypeNaam(radix_->Type, Teksten()));
}

QString TransitiesViewModel::HoroscooptypeRegel() const
{
    const IAppStrings& t = Teksten();
    return QTekst(t.LabelHoroscooptype()) + QTekst(AstroTeksten::DubbelePunt(t)) + Horoscooptype();
}

QString TransitiesViewModel::Plaats() const
{
    return QTekst(PlaatsLabelLokalisatie::Vertaal(radix_->Plaatsnaam, radix_->Latitude, radix_->Longitude));
}

QString TransitiesViewModel::DatumLokaal() const
{
    return QTekst(KaartTijdzone::FormatteerKaartTijd(KaartTijdzoneBron::KaartMoment(*radix_),
                                                     DatumOpmaak::DatumTijdPatroon(Cultuur::Huidig(), true), "HH:mm:ss",
                                                     "  \u2022  ", " ", &Cultuur::Huidig()));
}

QString TransitiesViewModel::DatumTijdTekst(const DateTimeOffset& moment) const
{
    return QTekst(DatumOpmaak::DatumTijd(zone_.NaarKaartTijd(moment).Wandklok));
}

void TransitiesViewModel::WerkTijdenInZoneBij()
{
    std::vector<DateTimeOffset> momenten;
    for (const TransitSamenvattingRij& r : samenvattingRijen_) momenten.push_back(r.Moment);
    // The aspect rows are those of the result, in its order.
    if (uitslag_) {
        for (const auto& g : uitslag_->Transits) momenten.push_back(g.Moment);
        for (const auto& g : uitslag_->Staties) momenten.push_back(g.Moment);
        for (const auto& g : uitslag_->Ingressen) momenten.push_back(g.Moment);
        for (const auto& g : uitslag_->HuisIngressen) momenten.push_back(g.Moment);
    }
    QString tekst = QTekst(FormatteerTekst(Teksten().TijdenInZoneFormaat(), zone_.ZoneTekstVoorMomenten(momenten)));
    if (tekst == tijdenInZone_) return;
    tijdenInZone_ = std::move(tekst);
    emit tijdenInZoneTekstChanged();
}

// ---- Reference moment and period -------------------------------------------------------------

QDate TransitiesViewModel::PeilDatumQt() const
{
    return AlsQDate(peilDatum_);
}

void TransitiesViewModel::SetPeilDatumQt(const QDate& datum)
{
    if (!datum.isValid()) return;
    AanDeGrens([&] { SetPeilWandklok(AlsDatum(datum).Add(peilTijd_)); },
               [this](std::exception_ptr f) { MeldFout(*logger_, "[Transits] Peildatum instellen mislukt", f); });
}

QString TransitiesViewModel::PeilTijdTekst() const
{
    return InvoerTekst::Tijd(QTime(0, 0).addSecs(static_cast<int>(peilTijd_.TotalSeconds())));
}

void TransitiesViewModel::SetPeilTijdTekst(const QString& tijd)
{
    const auto t = InvoerTekst::LeesTijd(tijd);
    if (!t) return;
    SetPeilWandklok(peilDatum_.Add(TimeSpan::FromSeconds(t->msecsSinceStartOfDay() / 1000)));
}

void TransitiesViewModel::SetPeilWandklok(const DateTime& wandklok)
{
    const DateTime datum = wandklok.Date();
    const TimeSpan tijd = wandklok.TimeOfDay();
    if (datum == peilDatum_ && tijd == peilTijd_) return;
    peilDatum_ = datum;
    peilTijd_ = tijd;
    emit peilMomentChanged();
    MeldPeriodeGeldig();
    StartHerberekening();
}

QString TransitiesViewModel::PeriodeNaam() const
{
    return QTekst(NaamOfGetal(periode_));
}

void TransitiesViewModel::SetPeriodeNaam(const QString& naam)
{
    if (const auto p = LidMetNaam<PeriodeKeuze>(naam)) SetPeriode(*p);
}

void TransitiesViewModel::SetPeriode(PeriodeKeuze periode)
{
    if (periode == periode_) return;
    periode_ = periode;
    emit periodeChanged();
    MeldPeriodeGeldig();
    BerekenTransities();
}

QDate TransitiesViewModel::TotDatumQt() const
{
    return totDatum_ ? AlsQDate(*totDatum_) : QDate();
}

void TransitiesViewModel::SetTotDatumQt(const QDate& datum)
{
    AanDeGrens([&] { SetTotDatum(datum.isValid() ? std::optional<DateTime>(AlsDatum(datum)) : std::nullopt); },
               [this](std::exception_ptr f) { MeldFout(*logger_, "[Transits] Einddatum instellen mislukt", f); });
}

void TransitiesViewModel::SetTotDatum(std::optional<DateTime> datum)
{
    if (datum) datum = datum->Date();
    if (datum == totDatum_) return;
    totDatum_ = datum;
    emit totDatumChanged();
    MeldPeriodeGeldig();
    if (periode_ == PeriodeKeuze::Aangepast) StartHerberekening();
}

void TransitiesViewModel::SetToonCuspTransits(bool ja)
{
    if (ja == toonCusp_) return;
    toonCusp_ = ja;
    emit toonCuspTransitsChanged();
    BerekenTransities();
}

void TransitiesViewModel::SetToonVertexTransits(bool ja)
{
    if (ja == toonVertex_) return;
    toonVertex_ = ja;
    emit toonVertexTransitsChanged();
    BerekenTransities();
}

DateTimeOffset TransitiesViewModel::PeilMoment() const
{
    return zone_.NaarUtc(PeilWandklok());
}

std::optional<DateTimeOffset> TransitiesViewModel::TotMoment() const
{
    // The end date counts whole: the period runs to the midnight after it.
    if (!totDatum_) return std::nullopt;
    return zone_.NaarUtc(totDatum_->AddDays(1));
}

bool TransitiesViewModel::IsPeriodeGeldig() const
{
    if (periode_ != PeriodeKeuze::Aangepast) return true;
    if (!totDatum_) return false;
    try {
        return PeilMoment() <= *TotMoment();
    } catch (const std::exception&) {
        return false;
    }
}

void TransitiesViewModel::MeldPeriodeGeldig()
{
    emit periodeGeldigChanged();
}

std::pair<DateTimeOffset, DateTimeOffset> TransitiesViewModel::Bereik() const
{
    const DateTimeOffset start = PeilMoment();
    const PeriodeBereik b = PeriodeBereik::NaarBereik(periode_, start, TotMoment(), start);
    return {b.Van, b.Tot};
}

// ---- Transiting bodies -----------------------------------------------------------------------

void TransitiesViewModel::BouwTransitPuntGroepen(const std::set<AstroPoint>& gekozen)
{
    const auto oud = groepen_;
    groepenLijst_->Wis();
    groepen_.clear();
    for (PuntGroep* g : oud) g->deleteLater();
    for (auto& g : PuntSelectieCatalogus::Bouw(Teksten(), gekozen, [this] { OpLichamenGewijzigd(); })) {
        g->setParent(this);
        groepen_.push_back(g.release());
    }
    groepenLijst_->Vervang(groepen_);
    emit lichamenChanged();
}

void TransitiesViewModel::OpLichamenGewijzigd()
{
    emit lichamenChanged();
    StartHerberekening();
    StartOpslaan();
}

QString TransitiesViewModel::TransitLichamenSamenvatting() const
{
    int gekozen = 0, alle = 0;
    for (const PuntGroep* g : groepen_)
        for (const PuntKeuze* k : g->Punten()) {
            ++alle;
            if (k->Geselecteerd()) ++gekozen;
        }
    return QString::number(gekozen) + QLatin1Char('/') + QString::number(alle);
}

std::vector<AstroPoint> TransitiesViewModel::GeselecteerdeTransitPunten() const
{
    std::vector<AstroPoint> uit;
    for (const PuntGroep* g : groepen_)
        for (const PuntKeuze* k : g->Punten())
            if (k->Geselecteerd()) uit.push_back(k->Punt());
    return uit;
}

void TransitiesViewModel::TransitAllesTonen()
{
    for (PuntGroep* g : groepen_)
        for (PuntKeuze* k : g->Punten()) k->SetGeselecteerd(true);
}

void TransitiesViewModel::TransitStandaardHerstellen()
{
    const auto standaard = AppSettings::StandaardActueleTransitsPunten();
    for (PuntGroep* g : groepen_)
        for (PuntKeuze* k : g->Punten())
            k->SetGeselecteerd(std::find(standaard.begin(), standaard.end(), static_cast<std::int32_t>(k->Punt())) !=
                               standaard.end());
}

void TransitiesViewModel::StartHerberekening()
{
    herberekenTimer_.start();
}

void TransitiesViewModel::HerberekenTik()
{
    herberekenTimer_.stop();
    BerekenTransities();
}

void TransitiesViewModel::StartOpslaan()
{
    if (opslaanActie_) opslaanTimer_.start();
}

void TransitiesViewModel::OpslaanTik()
{
    opslaanTimer_.stop();
    if (!opslaanActie_) return;
    opslag_.Schrijf([this] {
        return achtergrond::ZonderUitslag(
            [actie = opslaanActie_, punten = GeselecteerdeTransitPunten()](std::stop_token ct) { actie(punten, ct); },
            nullptr);
    });
}

// ---- The computation -------------------------------------------------------------------------

std::vector<PuntPositie> TransitiesViewModel::EffectieveRadixPosities() const
{
    const std::set<AstroPoint> actief = instellingen_->ActievePunten();
    std::vector<PuntPositie> uit;
    for (const PuntPositie& p : radixPosities_) {
        if (IsHoek(p.Punt)) {
            if (toonCusp_) uit.push_back(p);
        } else if (IsVertexPunt(p.Punt)) {
            if (toonVertex_) uit.push_back(p);
        } else if (actief.contains(p.Punt)) {
            uit.push_back(p);
        }
    }
    return uit;
}

void TransitiesViewModel::WisResultaten()
{
    uitslag_.reset();
    huisFout_ = nullptr;
    VulRijen();
}

void TransitiesViewModel::BerekenTransities()
{
    InvalideerSamenvatting();
    herberekenTimer_.stop();
    huizen_.Annuleer();

    auto weiger = [this](StatusSoort soort) {
        berekening_.Annuleer();
        WisResultaten();
        ZetVoortgang({});
        ZetStatus({soort, 0, {}});
    };
    if (!IsPeriodeGeldig()) return weiger(StatusSoort::FoutPeriode);
    const std::vector<AstroPoint> lichamen = GeselecteerdeTransitPunten();
    if (lichamen.empty()) return weiger(StatusSoort::GeenLichaam);

    std::pair<DateTimeOffset, DateTimeOffset> bereik;
    try {
        bereik = Bereik();
    } catch (const std::exception&) {
        berekening_.Annuleer();
        WisResultaten();
        logger_->Fout("[Transits] Transit berekening mislukt", std::current_exception());
        ZetVoortgang({});
        ZetStatus({StatusSoort::Fout, 0, std::current_exception()});
        return;
    }

    WisResultaten();
    ZetStatus({StatusSoort::Berekenen, 0, {}});
    ZetVoortgang({});

    std::vector<AstroPoint> statieLichamen;
    for (AstroPoint p : lichamen)
        if (IsStatiePlaneet(p)) statieLichamen.push_back(p);
    const AppSettings& s = *instellingen_;
    berekening_.StartMetMeldingen<Uitslag, TransitVoortgang>(
        [ephemeris = ephemeris_, radix = radix_, posities = EffectieveRadixPosities(), lichamen, statieLichamen,
         aspecten = TransitAspecten::Uit(s), van = bereik.first, tot = bereik.second, zodiac = s.ZodiacSysteem,
         ayanamsa = s.Ayanamsa, offset = s.ZodiacOffset,
         huizen = HuisZoektocht()](std::stop_token ct, const std::function<void(TransitVoortgang)>& meld) {
            const IEphemerisService::VoortgangOntvanger voortgang = [&meld](const TransitVoortgang& v) { meld(v); };
            Uitslag u;
            u.Transits = ephemeris->CalculateTransits(posities, lichamen, van, tot, aspecten, ct, voortgang, -1, zodiac,
                                                      ayanamsa, offset);
            u.Staties = ephemeris->CalculateStations(statieLichamen, van, tot, ct, voortgang, -1);
            u.Ingressen =
                ephemeris->CalculateIngressen(lichamen, van, tot, ct, voortgang, -1, zodiac, ayanamsa, offset);
            try {
                u.HuisIngressen = huizen.Zoek(*ephemeris, *radix, lichamen, van, tot, ct, voortgang);
            } catch (const GeannuleerdFout&) {
                throw;
            } catch (const std::exception&) {
                if (ct.stop_requested()) throw GeannuleerdFout();
                u.HuisFout = std::current_exception();
            }
            return u;
        },
        [this](TransitVoortgang v) {
            ZetVoortgang(QTekst(FormatteerTekst(Teksten().TransitVoortgangPlanetenFormaat(), v.Voltooid, v.Totaal)));
        },
        [this, lichamen, bereik](Uitslag u) {
            if (u.HuisFout) logger_->Fout("[Transits] Huisovergangen berekenen mislukt", u.HuisFout);
            huisFout_ = u.HuisFout;
            uitslag_ = std::move(u);
            laatsteLichamen_ = lichamen;
            laatstePeriode_ = bereik;
            VulRijen();
            ZetVoortgang({});
            ZetStatus({StatusSoort::Gevonden, static_cast<int>(uitslag_->Transits.size()), {}});
        },
        [this](std::exception_ptr e) {
            ZetVoortgang({});
            if (IsGeannuleerd(e)) return ZetStatus({});
            logger_->Fout("[Transits] Transit berekening mislukt", e);
            ZetStatus({StatusSoort::Fout, 0, e});
            emit leegTekstenChanged();
        });
}

HuisIngresZoektocht TransitiesViewModel::HuisZoektocht() const
{
    const AppSettings& s = *instellingen_;
    return {huisSysteem_, s.ZodiacSysteem, s.Ayanamsa, s.ZodiacOffset};
}

void TransitiesViewModel::BerekenHuisovergangen()
{
    if (!laatsteLichamen_ || !laatstePeriode_) return;
    huizen_.StartMetMeldingen<HuisUitslag, TransitVoortgang>(
        [ephemeris = ephemeris_, radix = radix_, huizen = HuisZoektocht(), lichamen = *laatsteLichamen_,
         periode = *laatstePeriode_](std::stop_token ct, const std::function<void(TransitVoortgang)>& meld) {
            const IEphemerisService::VoortgangOntvanger voortgang = [&meld](const TransitVoortgang& v) { meld(v); };
            return HuisUitslag{huizen.Zoek(*ephemeris, *radix, lichamen, periode.first, periode.second, ct, voortgang)};
        },
        [this](TransitVoortgang v) {
            ZetVoortgang(QTekst(FormatteerTekst(Teksten().TransitVoortgangPlanetenFormaat(), v.Voltooid, v.Totaal)));
        },
        [this](HuisUitslag u) {
            huisFout_ = nullptr;
            if (uitslag_) uitslag_->HuisIngressen = std::move(u.HuisIngressen);
            VulHuisovergangen();
            WerkTijdenInZoneBij();
            ZetVoortgang({});
        },
        [this](std::exception_ptr e) {
            ZetVoortgang({});
            if (IsGeannuleerd(e)) return;
            logger_->Fout("[Transits] Huisovergangen herberekenen mislukt", e);
            huisFout_ = e;
            if (uitslag_) uitslag_->HuisIngressen.clear();
            VulHuisovergangen();
            WerkTijdenInZoneBij();
        });
}

// ---- Rows ------------------------------------------------------------------------------------

void TransitiesViewModel::VulRijen()
{
    const IAppStrings& t = Teksten();
    QList<QVariant> transits, staties, ingressen;
    if (uitslag_) {
        // A year holds thousands of aspects between a few dozen points: each name and glyph is
        // made once and shared by its rows.
        std::map<AstroPoint, std::pair<QString, QString>> punten;
        std::map<AspectType, std::pair<QString, QString>> soorten;
        const auto punt = [&](AstroPoint p) -> const std::pair<QString, QString>& {
            auto it = punten.find(p);
            if (it == punten.end())
                it = punten
                         .emplace(p,
                                  std::pair(QTekst(AstroTeksten::PuntNaam(p, t)), QTekst(AstroTeksten::PuntSymbool(p))))
                         .first;
            return it->second;
        };
        const auto soort = [&](AspectType a) -> const std::pair<QString, QString>& {
            auto it = soorten.find(a);
            if (it == soorten.end())
                it = soorten
                         .emplace(a, std::pair(QTekst(AstroTeksten::AspectNaam(a, t)),
                                               QTekst(AstroTeksten::AspectSymbool(a))))
                         .first;
            return it->second;
        };
        transits.reserve(static_cast<qsizetype>(uitslag_->Transits.size()));
        for (const TransitGebeurtenis& g : uitslag_->Transits) {
            const auto& [transietNaam, transietSymbool] = punt(g.TransitPunt);
            const auto& [aspectNaam, aspectSymbool] = soort(g.Aspect);
            const auto& [radixNaam, radixSymbool] = punt(g.RadixPunt);
            transits.push_back(QVariant::fromValue(TransitRij(
                DatumTijdTekst(g.Moment), transietNaam, transietSymbool, aspectNaam, aspectSymbool, radixNaam,
                radixSymbool, g.Orb, g.IsIngaand, g.TransitPunt, g.RadixPunt, g.Moment, g.Aspect)));
        }
        for (const StatieGebeurtenis& g : uitslag_->Staties)
            staties.push_back(QVariant::fromValue(StatieRij(
                DatumTijdTekst(g.Moment), QTekst(AstroTeksten::PuntNaam(g.Punt, t)),
                QTekst(AstroTeksten::PuntSymbool(g.Punt)),
                QTekst(g.Type == StatieType::RetrogradeStation ? t.TransitStatieRetrograde() : t.TransitStatieDirect()),
                std::isnan(g.Longitude) ? QStringLiteral("\u2014")
                                        : QTekst(GraadOpmaak::LengteInTeken(g.Longitude, t)))));
        for (const IngresGebeurtenis& g : uitslag_->Ingressen)
            ingressen.push_back(QVariant::fromValue(IngresRij(
                DatumTijdTekst(g.Moment), QTekst(AstroTeksten::PuntNaam(g.Punt, t)),
                QTekst(AstroTeksten::PuntSymbool(g.Punt)), QTekst(AstroTeksten::TekenSymbool(g.VanTeken)),
                QTekst(AstroTeksten::TekenNaam(g.VanTeken, t)), QTekst(AstroTeksten::TekenSymbool(g.NaarTeken)),
                QTekst(AstroTeksten::TekenNaam(g.NaarTeken, t)), g.IsRetrograde)));
    }
    if (geselecteerd_ != -1) {
        geselecteerd_ = -1;
        emit geselecteerdeTransitChanged();
        WerkWielBij();
    }
    transities_->Vervang(std::move(transits));
    staties_->Vervang(std::move(staties));
    ingressen_->Vervang(std::move(ingressen));
    VulHuisovergangen();
    emit rijenChanged();
    WerkTijdenInZoneBij();
}

void TransitiesViewModel::VulHuisovergangen()
{
    const IAppStrings& t = Teksten();
    QList<QVariant> rijen;
    if (uitslag_)
        for (const HuisIngresGebeurtenis& g : uitslag_->HuisIngressen)
            rijen.push_back(QVariant::fromValue(
                HuisIngresRij(DatumTijdTekst(g.Moment), QTekst(AstroTeksten::PuntNaam(g.Punt, t)),
                              QTekst(AstroTeksten::PuntSymbool(g.Punt)), QTekst(FormatteerGetal(g.VanHuis)),
                              QTekst(FormatteerGetal(g.NaarHuis)),
                              QTekst(GraadOpmaak::LengteInTeken(g.CuspLongitude, t)), g.IsRetrograde)));
    huisovergangen_->Vervang(std::move(rijen));
    emit leegTekstenChanged();
}

QString TransitiesViewModel::TransitiesLeegTekst() const
{
    if (berekening_.IsBezig()) return {};
    if (status_.Soort == StatusSoort::Fout || status_.Soort == StatusSoort::FoutPeriode ||
        status_.Soort == StatusSoort::GeenLichaam)
        return StatusTekst();
    return uitslag_ ? QTekst(Teksten().TransitsGeenAspecten()) : QString();
}

QString TransitiesViewModel::IngressenLeegTekst() const
{
    if (berekening_.IsBezig()) return {};
    if (!uitslag_) return TransitiesLeegTekst();
    return QTekst(Teksten().TransitsGeenTekenovergangen());
}

QString TransitiesViewModel::HuisovergangenLeegTekst() const
{
    if (IsBezig()) return {};
    if (huisFout_) {
        const IAppStrings& t = Teksten();
        return QTekst(FormatteerTekst(t.TransitsHuisovergangenMislukt(), FoutTekst::Van(huisFout_).In(t)));
    }
    if (!uitslag_) return TransitiesLeegTekst();
    return QTekst(Teksten().TransitsGeenHuisovergangen());
}

// ---- Status ----------------------------------------------------------------------------------

void TransitiesViewModel::ZetStatus(Status status)
{
    status_ = std::move(status);
    emit statusTekstChanged();
    emit leegTekstenChanged();
    emit samenvattingChanged();
}

QString TransitiesViewModel::StatusTekst() const
{
    const IAppStrings& t = Teksten();
    switch (status_.Soort) {
    case StatusSoort::Geen:
        return {};
    case StatusSoort::Berekenen:
        return QTekst(t.MessageBerekenen());
    case StatusSoort::Gevonden:
        return QTekst(FormatteerTekst(t.StatusTransitiesGevondenFormaat(), status_.Aantal));
    case StatusSoort::FoutPeriode:
        return QTekst(t.FoutTotDatumVoorVanDatum());
    case StatusSoort::GeenLichaam:
        return QTekst(t.FoutGeenHemellichaamGekozen());
    case StatusSoort::Fout:
        return QTekst(FoutTekst::Van(status_.Fout).In(t));
    case StatusSoort::Gekopieerd:
        return QTekst(t.StatusGekopieerd());
    case StatusSoort::KlembordBezet:
        return QTekst(t.StatusKlembordNietBeschikbaar());
    }
    return {};
}

void TransitiesViewModel::ZetVoortgang(QString tekst)
{
    if (tekst == voortgang_) return;
    voortgang_ = std::move(tekst);
    emit voortgangTekstChanged();
}

// ---- Tabs, selection and the wheel -------------------------------------------------------------

void TransitiesViewModel::SetSelectedTabIndex(int index)
{
    if (index == tab_) return;
    tab_ = index;
    emit selectedTabIndexChanged();
    if (tab_ == 3 && !samenvattingGeladen_ && !samenvatting_.IsBezig()) LaadSamenvatting();
}

void TransitiesViewModel::SetGeselecteerdeTransitIndex(int index)
{
    if (index < -1 || index >= transities_->count()) index = -1;
    if (index == geselecteerd_) return;
    geselecteerd_ = index;
    emit geselecteerdeTransitChanged();
    WerkWielBij();
}

void TransitiesViewModel::WerkWielBij()
{
    if (!basisWiel_) return;
    if (geselecteerd_ < 0) {
        wiel_.Annuleer();
        wielData_ = std::make_shared<const ChartRenderData>(ChartRenderDataExtensions::MetMarkering(*basisWiel_, {}));
        transitPositie_.reset();
        emit wielDataChanged();
        return;
    }
    const TransitRij rij = transities_->at(geselecteerd_).value<TransitRij>();
    const Lijst<AstroPoint> markering{rij.RadixPunt};
    const AppSettings& s = *instellingen_;
    wiel_.Start<std::vector<PuntPositie>>(
        [ephemeris = ephemeris_, punt = rij.TransitPunt, moment = rij.Moment, zodiac = s.ZodiacSysteem,
         ayanamsa = s.Ayanamsa, offset = s.ZodiacOffset](std::stop_token ct) {
            const AstroPoint punten[] = {punt};
            auto posities = ephemeris->CalculatePositions(moment, punten, zodiac, ayanamsa, offset, ct);
            // A body the ephemeris cannot give is not drawn at 0°.
            if (std::none_of(posities.begin(), posities.end(), [punt](const PuntPositie& p) { return p.Punt == punt; }))
                throw OntbrekendePuntenFout({punt});
            return posities;
        },
        [this, rij, markering](std::vector<PuntPositie> posities) {
            const std::string label = rij.TransietSymbool.toStdString() + " " + rij.AspectSymbool.toStdString() + " " +
                                      rij.RadixSymbool.toStdString();
            transitPositie_ = *std::find_if(posities.begin(), posities.end(),
                                            [&rij](const PuntPositie& p) { return p.Punt == rij.TransitPunt; });
            wielData_ = std::make_shared<const ChartRenderData>(ChartRenderDataExtensions::MetTransits(
                *basisWiel_, Lijst<PuntPositie>(std::move(posities)), label, markering, rij.Aspect));
            emit wielDataChanged();
        },
        [this, markering](std::exception_ptr e) {
            if (IsGeannuleerd(e)) return;
            logger_->Fout("[Transits] Wieldata updaten voor transit mislukt", e);
            wielData_ = std::make_shared<const ChartRenderData>(
                ChartRenderDataExtensions::MetMarkering(*basisWiel_, markering));
            transitPositie_.reset();
            emit wielDataChanged();
        });
}

// ---- House system ----------------------------------------------------------------------------

QStringList TransitiesViewModel::HuissysteemNamen() const
{
    QStringList namen;
    for (const auto& lid : LedenVan<HouseSystem>()) namen.push_back(QTekst(AstroTeksten::HuisSysteemNaam(lid.Waarde)));
    return namen;
}

int TransitiesViewModel::GekozenHuissysteemIndex() const
{
    int i = 0;
    for (const auto& lid : LedenVan<HouseSystem>()) {
        if (lid.Waarde == huisSysteem_) return i;
        ++i;
    }
    return -1;
}

void TransitiesViewModel::SetGekozenHuissysteemIndex(int index)
{
    const auto leden = LedenVan<HouseSystem>();
    if (index < 0 || index >= static_cast<int>(leden.size())) return;
    SetGekozenHuissysteem(leden[static_cast<std::size_t>(index)].Waarde);
}

void TransitiesViewModel::SetGekozenHuissysteem(HouseSystem systeem)
{
    if (systeem == huisSysteem_) return;
    huisSysteem_ = systeem;
    emit gekozenHuissysteemChanged();
    // A run under way searches with the system it started with: start it again instead.
    if (berekening_.IsBezig()) return BerekenTransities();
    BerekenHuisovergangen();
    InvalideerSamenvatting();
}

// ---- Summary ---------------------------------------------------------------------------------

QString TransitiesViewModel::SamenvattingFilterNaam() const
{
    return QTekst(NaamOfGetal(filter_));
}

void TransitiesViewModel::SetSamenvattingFilterNaam(const QString& naam)
{
    if (const auto f = LidMetNaam<TransitFilterKeuze>(naam)) SetSamenvattingFilter(*f);
}

void TransitiesViewModel::SetSamenvattingFilter(TransitFilterKeuze filter)
{
    if (filter == filter_) return;
    filter_ = filter;
    emit samenvattingFilterChanged();
    HerbouwSamenvattingLijst();
}

QString TransitiesViewModel::SamenvattingLeegTekst() const
{
    if (SamenvattingBezig() || !samenvattingFout_.isEmpty()) return {};
    if (samenvattingGeladen_) return QTekst(Teksten().TransitsGeenGebeurtenissen());
    switch (status_.Soort) {
    case StatusSoort::FoutPeriode:
    case StatusSoort::GeenLichaam:
    case StatusSoort::Fout:
        return StatusTekst();
    default:
        return {};
    }
}

void TransitiesViewModel::InvalideerSamenvatting()
{
    // A load for the old inputs must not fill the list under the new ones.
    samenvatting_.Annuleer();
    samenvattingGeladen_ = false;
    samenvattingRijen_.clear();
    samenvattingFout_.clear();
    samenvattingItems_->Wis();
    emit samenvattingChanged();
    WerkTijdenInZoneBij();
    if (tab_ == 3 && IsGetoond()) LaadSamenvatting();
}

void TransitiesViewModel::OnGetoondChanged()
{
    if (!IsGetoond()) {
        // What the search found so far would be half a list: it starts anew when shown.
        if (samenvatting_.IsBezig()) InvalideerSamenvatting();
        return;
    }
    if (tab_ == 3 && !samenvattingGeladen_ && !samenvatting_.IsBezig()) LaadSamenvatting();
}

void TransitiesViewModel::LaadSamenvatting()
{
    samenvattingGeladen_ = false;
    samenvattingRijen_.clear();
    samenvattingFout_.clear();
    samenvattingItems_->Wis();
    const std::vector<AstroPoint> lichamen = GeselecteerdeTransitPunten();
    if (!IsPeriodeGeldig() || lichamen.empty()) {
        samenvatting_.Annuleer();
        emit samenvattingChanged();
        return;
    }
    TransitSamenvattingOpties opties;
    DateTime vandaag;
    try {
        const auto [van, tot] = Bereik();
        opties = {instellingen_, lichamen, van.AddDays(-SamenvattingDagenVooraf), tot, huisSysteem_, -1};
        vandaag = zone_.NaarKaartTijd(PeilMoment()).Wandklok;
    } catch (const std::exception&) {
        samenvatting_.Annuleer();
        logger_->Fout("[Transits] Transitsamenvatting berekenen mislukt", std::current_exception());
        ZetSamenvattingFout(std::current_exception());
        emit samenvattingChanged();
        return;
    }
    samenvatting_.StartMetMeldingen<SamenvattingUitslag, Gebeurtenissen>(
        [ephemeris = ephemeris_, logger = logger_, radix = radix_, posities = EffectieveRadixPosities(),
         opties](std::stop_token ct, const std::function<void(Gebeurtenissen)>& meld) {
            SamenvattingUitslag u;
            u.Alle = TransitSamenvattingService(ephemeris, logger)
                         .Bereken(
                             posities, *radix, opties, ct, [&meld](const Gebeurtenissen& g) { meld(g); }, &u.Mislukt);
            return u;
        },
        [this, vandaag](Gebeurtenissen deel) {
            for (const auto& g : deel) samenvattingRijen_.push_back(BouwSamenvattingRij(*g, vandaag));
            HerbouwSamenvattingLijst();
            WerkTijdenInZoneBij();
        },
        [this, vandaag](SamenvattingUitslag u) {
            // The whole list takes the place of what came phase by phase.
            samenvattingRijen_.clear();
            samenvattingRijen_.reserve(u.Alle.size());
            for (const auto& g : u.Alle) samenvattingRijen_.push_back(BouwSamenvattingRij(*g, vandaag));
            samenvattingGeladen_ = true;
            // A phase that failed leaves the list incomplete: said, not hidden.
            if (!u.Mislukt.empty()) {
                std::string berichten;
                for (const std::string& m : u.Mislukt) berichten += (berichten.empty() ? "" : "; ") + m;
                logger_->Fout("[Transits] Transitsamenvatting berekenen mislukt: " + berichten);
                ZetSamenvattingFout(nullptr);
            }
            HerbouwSamenvattingLijst();
            WerkTijdenInZoneBij();
        },
        [this](std::exception_ptr e) {
            if (IsGeannuleerd(e)) return;
            logger_->Fout("[Transits] Transitsamenvatting berekenen mislukt", e);
            ZetSamenvattingFout(e);
            emit samenvattingChanged();
        });
    emit samenvattingChanged();
}

void TransitiesViewModel::ZetSamenvattingFout(const std::exception_ptr& fout)
{
    // The summary is computed anew after a language switch, so the line is written once.
    samenvattingFout_ = FoutTekst::Van(fout, &IAppStrings::FoutTransitSamenvatting).Tekst();
}

TransitSamenvattingRij TransitiesViewModel::BouwSamenvattingRij(const TransitSamenvattingGebeurtenis& g,
                                                                const DateTime& vandaag) const
{
    TransitSamenvattingRij r;
    r.Moment = g.Moment;
    r.MomentLokaal = zone_.NaarKaartTijd(g.Moment).Wandklok;
    r.Bucket = TransitSamenvattingGroepering::BepaalDagBucket(r.MomentLokaal, vandaag);
    r.Categorie = g.Categorie;
    r.Frase = TransitSamenvattingOpmaak::RijTekst(&g);
    r.TijdTekst = TransitSamenvattingOpmaak::TijdTekst(r.MomentLokaal, r.Bucket, DagGroepering::PerKalenderdag);
    if (g.Als<TransitNatalGebeurtenis>() || g.Als<HuisIngresGebeurtenisItem>() || g.Als<RetourGebeurtenisItem>())
        r.PersoonNaam = persoonNaam_ ? *persoonNaam_ : radix_->Label;
    return r;
}

void TransitiesViewModel::HerbouwSamenvattingLijst()
{
    const auto groepen = TransitSamenvattingGroepering::GroepeerPerDag(
        TransitSamenvattingGroepering::FilterOpKeuze(samenvattingRijen_, filter_), DagGroepering::PerKalenderdag);
    QList<QVariant> items;
    for (const TransitLijstItem& item : TransitSamenvattingGroepering::AlsLijst(groepen)) {
        SamenvattingItem uit;
        if (const auto* kop = std::get_if<TransitKopItem>(&item)) {
            uit.IsKop = true;
            uit.KopTekst = QTekst(TransitSamenvattingOpmaak::KopTekst(kop->Bucket, kop->EersteMomentLokaal,
                                                                      DagGroepering::PerKalenderdag));
        } else {
            const auto& rij = std::get<TransitSamenvattingRij>(item);
            uit.PersoonNaam = rij.PersoonNaam ? QTekst(*rij.PersoonNaam) : QString();
            uit.Frase = QTekst(rij.Frase);
            uit.TijdTekst = QTekst(rij.TijdTekst);
            uit.Kleur = SamenvattingItem::KleurVan(rij.Categorie == TransitCategorie::Maan);
        }
        items.push_back(QVariant::fromValue(uit));
    }
    samenvattingItems_->Vervang(std::move(items));
    emit samenvattingChanged();
}

// ---- Copy and export -------------------------------------------------------------------------

QString TransitiesViewModel::KopieerTekst() const
{
    const IAppStrings& t = Teksten();
    QStringList regels;
    switch (tab_) {
    case 0:
        for (const IngresRij& r : Ingressen()) {
            QString regel = Uitgevuld(r.DatumTijd, 20) + QLatin1Char(' ') + Uitgevuld(r.PuntLabel, 14) +
                            QLatin1Char(' ') + r.VanTekenSymbool + QLatin1Char(' ') + Uitgevuld(r.VanTekenNaam, 12) +
                            QStringLiteral(" \u2192 ") + r.NaarTekenSymbool + QLatin1Char(' ') + r.NaarTekenNaam;
            if (!r.Richting.isEmpty()) regel += QStringLiteral("  ") + r.Richting;
            regels.push_back(regel);
        }
        break;
    case 1:
        for (const HuisIngresRij& r : Huisovergangen()) {
            QString regel = Uitgevuld(r.DatumTijd, 20) + QLatin1Char(' ') + Uitgevuld(r.PuntLabel, 14) +
                            QLatin1Char(' ') + QTekst(t.KolVanHuis()) + QLatin1Char(' ') + Uitgevuld(r.VanHuis, 3) +
                            QStringLiteral(" \u2192 ") + QTekst(t.KolNaarHuis()) + QLatin1Char(' ') +
                            Uitgevuld(r.NaarHuis, 3) + QLatin1Char(' ') + r.CuspPositie;
            if (!r.Richting.isEmpty()) regel += QStringLiteral("  ") + r.Richting;
            regels.push_back(regel);
        }
        break;
    case 3:
        for (const QVariant& v : samenvattingItems_->Items()) {
            const auto item = v.value<SamenvattingItem>();
            if (item.IsKop) {
                if (!regels.isEmpty()) regels.push_back(QString());
                regels.push_back(item.KopTekst);
            } else {
                QString regel = Uitgevuld(item.TijdTekst, 10) + QLatin1Char(' ');
                if (!item.PersoonNaam.isEmpty()) regel += item.PersoonNaam + QStringLiteral("  ");
                regel += QTekst(TransitSamenvattingOpmaak::ZonderAstroGlyphs(item.Frase.toStdString()));
                regels.push_back(regel);
            }
        }
        break;
    default:
        for (const TransitRij& r : Transities())
            regels.push_back(Uitgevuld(r.DatumTijd, 20) + QLatin1Char(' ') + Uitgevuld(r.TransietLabel, 22) +
                             QLatin1Char(' ') + Uitgevuld(r.AspectLabel, 18) + QLatin1Char(' ') + r.RadixLabel);
        break;
    }
    return regels.join(QLatin1Char('\n'));
}

void TransitiesViewModel::Kopieer()
{
    const QString tekst = KopieerTekst();
    if (tekst.isEmpty()) return;
    QPointer<TransitiesViewModel> zelf(this);
    ClipboardHelper::SetText(
        tekst,
        [zelf](bool gelukt) {
            if (zelf) zelf->ZetStatus({gelukt ? StatusSoort::Gekopieerd : StatusSoort::KlembordBezet, 0, {}});
        },
        {}, klembord_ != nullptr ? klembord_ : ClipboardHelper::Get());
}

// ---- Language and education ------------------------------------------------------------------

void TransitiesViewModel::VulEducatieIn()
{
    const auto oud = educatie_->Items();
    educatie_->Wis();
    for (QObject* o : oud) o->deleteLater();
    for (const auto& [titel, tekst] : TransitsEducatieContent::Items(Teksten().TaalCode()))
        educatie_->VoegToe(new EducatieRij(titel, tekst, this));
}

void TransitiesViewModel::OnLanguageChanged()
{
    const std::vector<AstroPoint> gekozen = GeselecteerdeTransitPunten();
    BouwTransitPuntGroepen({gekozen.begin(), gekozen.end()});
    const int selectie = geselecteerd_;
    VulRijen();
    if (selectie >= 0 && selectie < transities_->count()) SetGeselecteerdeTransitIndex(selectie);
    VulEducatieIn();
    emit kopTekstenChanged();
    emit statusTekstChanged();
    emit leegTekstenChanged();
    InvalideerSamenvatting();
}

} // namespace vdv
