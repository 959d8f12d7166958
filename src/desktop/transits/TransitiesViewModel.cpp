/*
 * Wires the inputs, the body choice, the lists and the summary of one chart's transits into a
 * single screen. Changes arrive as signals from the parts: some start a run directly, others
 * restart a timer whose tick starts it, and the run reads period and bodies back from the parts
 * and hands them to the lists. The lists then report rows, status and selection, which drive the
 * zone line, the summary's empty text and the natal wheel. The summary has its own search, made
 * stale by each run and loaded only when its tab needs it. Construction has a fixed order: facts
 * of the chart, parts, connections, commands, then the first fill of bodies and education.
 */
#include "desktop/transits/TransitiesViewModel.h"

#include "core/base/Fouten.h"
#include "core/base/IsGeannuleerd.h"
#include "core/calculation/OntbrekendePuntenFout.h"
#include "core/format/DatumOpmaak.h"
#include "core/format/Formatteer.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/rendering/ChartRenderDataExtensions.h"
#include "desktop/diensten/ClipboardHelper.h"
#include "desktop/diensten/KaartTijdzoneBron.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/transits/TransitsEducatieContent.h"
#include "desktop/weergave/EducatieRij.h"
#include "localization/astro/AstroTeksten.h"
#include "localization/plaatsen/PlaatsLabelLokalisatie.h"
#include "services/transits/TransitZoektocht.h"

#include <QPointer>
#include <algorithm>
#include <set>

namespace vdv {

// ---- Construction ----------------------------------------------------------------------------

TransitiesViewModel::TransitiesViewModel(Argumenten a, ITaakUitvoerder& uitvoerder, QObject* ouder)
    : WielViewModel(ouder), radixPosities_(std::move(a.RadixPosities)), ephemeris_(std::move(a.Ephemeris)),
      onClose_(std::move(a.OnClose)),
      instellingen_(a.Instellingen ? std::move(a.Instellingen) : std::make_shared<const AppSettings>()),
      persoonNaam_(std::move(a.PersoonNaam)), basisWiel_(std::move(a.WielData)), wielData_(basisWiel_),
      displaySettings_(a.DisplaySettings ? std::move(a.DisplaySettings)
                                         : std::make_shared<const ChartDisplaySettings>()),
      onExport_(std::move(a.OnExportPdf)), logger_(NullSternwaldLogger::OfNull(std::move(a.Logger))),
      klembord_(a.Klembord), zone_(KaartTijdzone::AlleenUtc(nullptr)), wiel_(uitvoerder)
{
    // The initializers have already moved most of the arguments out by now, so the ephemeris is
    // checked through its member; `Kaart` was left in place and can still be read from `a`.
    if (!a.Kaart || !a.Kaart->Kaart()) throw ArgumentNullFout("kaart");
    if (!ephemeris_) throw ArgumentNullFout("ephemeris");
    kaart_ = a.Kaart;
    radix_ = std::make_shared<const Radix>(*a.Kaart->Kaart());
    naam_ = QTekst(persoonNaam_ ? *persoonNaam_ : radix_->Label);
    // Replaces the UTC-only zone of the initializer list. This must come before MaakDelen, which
    // hands the zone to the inputs, the lists and the summary.
    zone_ = KaartTijdzoneBron::Voor(*radix_);
    educatie_ = new ObjectLijst(this);
    herberekenTimer_.setSingleShot(true);
    herberekenTimer_.setInterval(HerberekenWachtMs);
    connect(&herberekenTimer_, &QTimer::timeout, this, [this] { HerberekenTik(); });

    // The connections need the parts to exist, so the parts are made first. The bodies are filled
    // after the wiring, so a signal raised by that fill finds its receivers.
    MaakDelen(a, uitvoerder);
    VerbindDelen();
    MaakCommandos();
    std::set<AstroPoint> gekozen;
    // Without a stored choice the set stays empty and the body part is built from that. The set
    // also drops duplicates and the stored order.
    if (instellingen_->ActueleTransitsPunten)
        for (std::int32_t p : *instellingen_->ActueleTransitsPunten) gekozen.insert(static_cast<AstroPoint>(p));
    lichamen_->Bouw(gekozen);
    VulEducatieIn();
}

// Builds the four parts from what the initializers left in the arguments. Without a `Nu` function
// the inputs start from the current UTC moment.
void TransitiesViewModel::MaakDelen(Argumenten& a, ITaakUitvoerder& uitvoerder)
{
    // Today in the chart's zone, to the minute shown; the custom end a week later.
    invoer_ = std::make_unique<TransitInvoer>(
        zone_, a.Nu ? a.Nu() : DateTimeOffset::UtcNow(),
        [this](std::string_view regel, std::exception_ptr f) { MeldFout(*logger_, regel, f); });
    lichamen_ = std::make_unique<TransitLichamenKeuze>(std::move(a.TransitPuntenOpslaan), logger_, uitvoerder);
    lijsten_ = std::make_unique<TransitLijsten>(
        TransitLijsten::Bron{ephemeris_, radix_, radixPosities_, instellingen_, logger_, zone_, a.HuisSysteem},
        uitvoerder);
    // The summary asks for the lists' status through a callback, which yields a text only while
    // that status is a reason. The callback reads `lijsten_`, which is declared before
    // `samenvatting_` and therefore outlives it.
    samenvatting_ = std::make_unique<TransitSamenvatting>(
        TransitSamenvatting::Bron{ephemeris_, logger_, radix_, zone_, persoonNaam_ ? *persoonNaam_ : radix_->Label,
                                  [this] { return lijsten_->Status().IsReden() ? StatusTekst() : QString(); }},
        uitvoerder);
}

// Connects the parts in two layers: first each part's signal to the screen's own signal of the
// same meaning, then the signals that start work. Qt calls receivers in the order of connection,
// so bindings hear of a new period before the run it starts.
void TransitiesViewModel::VerbindDelen()
{
    // The members the layout binds on the screen follow their part.
    const auto geef = [this](auto* deel, auto signaal, auto doorgegeven) { connect(deel, signaal, this, doorgegeven); };
    geef(invoer_.get(), &TransitInvoer::peilMomentChanged, &TransitiesViewModel::peilMomentChanged);
    geef(invoer_.get(), &TransitInvoer::periodeChanged, &TransitiesViewModel::periodeChanged);
    geef(invoer_.get(), &TransitInvoer::totDatumChanged, &TransitiesViewModel::totDatumChanged);
    geef(invoer_.get(), &TransitInvoer::toonCuspTransitsChanged, &TransitiesViewModel::toonCuspTransitsChanged);
    geef(invoer_.get(), &TransitInvoer::toonVertexTransitsChanged, &TransitiesViewModel::toonVertexTransitsChanged);
    geef(lichamen_.get(), &TransitLichamenKeuze::lichamenChanged, &TransitiesViewModel::lichamenChanged);
    geef(lijsten_.get(), &TransitLijsten::isBezigChanged, &TransitiesViewModel::isBezigChanged);
    geef(lijsten_.get(), &TransitLijsten::statusTekstChanged, &TransitiesViewModel::statusTekstChanged);
    geef(lijsten_.get(), &TransitLijsten::voortgangTekstChanged, &TransitiesViewModel::voortgangTekstChanged);
    geef(lijsten_.get(), &TransitLijsten::rijenChanged, &TransitiesViewModel::rijenChanged);
    geef(lijsten_.get(), &TransitLijsten::geselecteerdeTransitChanged,
         &TransitiesViewModel::geselecteerdeTransitChanged);
    geef(lijsten_.get(), &TransitLijsten::gekozenHuissysteemChanged, &TransitiesViewModel::gekozenHuissysteemChanged);
    geef(samenvatting_.get(), &TransitSamenvatting::gewijzigd, &TransitiesViewModel::samenvattingChanged);
    geef(samenvatting_.get(), &TransitSamenvatting::filterChanged, &TransitiesViewModel::samenvattingFilterChanged);

    // What an input change starts: the period choice and the switches at once, the rest after
    // the wait; the house system only the house ingresses.
    connect(invoer_.get(), &TransitInvoer::periodeChanged, this, [this] { BerekenTransities(); });
    connect(invoer_.get(), &TransitInvoer::toonCuspTransitsChanged, this, [this] { BerekenTransities(); });
    connect(invoer_.get(), &TransitInvoer::toonVertexTransitsChanged, this, [this] { BerekenTransities(); });
    connect(invoer_.get(), &TransitInvoer::peilMomentChanged, this, [this] { StartHerberekening(); });
    // The end date counts only for the custom period. With another period chosen, a new end date
    // is passed on to the layout but starts no run.
    connect(invoer_.get(), &TransitInvoer::totDatumChanged, this, [this] {
        if (invoer_->Periode() == PeriodeKeuze::Aangepast) StartHerberekening();
    });
    // Ticking several bodies in a row ends in one run, because every tick restarts the same timer.
    connect(lichamen_.get(), &TransitLichamenKeuze::keuzeGewijzigd, this, [this] { StartHerberekening(); });
    connect(lijsten_.get(), &TransitLijsten::gekozenHuissysteemChanged, this, [this] { OpHuissysteemGewijzigd(); });
    // The wheel follows the selected aspect; the zone line the rows; the empty summary says
    // what the status says.
    connect(lijsten_.get(), &TransitLijsten::geselecteerdeTransitChanged, this, [this] { WerkWielBij(); });
    connect(lijsten_.get(), &TransitLijsten::rijenChanged, this, [this] { WerkTijdenInZoneBij(); });
    connect(samenvatting_.get(), &TransitSamenvatting::rijenChanged, this, [this] { WerkTijdenInZoneBij(); });
    // The summary's empty text is derived from the lists' status, so it has to be announced as
    // changed whenever that status changes, even if the summary itself did nothing.
    connect(lijsten_.get(), &TransitLijsten::statusTekstChanged, samenvatting_.get(),
            &TransitSamenvatting::MeldGewijzigd);
}

void TransitiesViewModel::MaakCommandos()
{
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
}

TransitiesViewModel::~TransitiesViewModel() = default;

void TransitiesViewModel::Dispose(bool disposing)
{
    // The timer stops first, so no tick can start a new run after the running work has been
    // cancelled. The base is disposed last, while the parts still exist.
    if (disposing) {
        herberekenTimer_.stop();
        lichamen_->Stop();
        lijsten_->Annuleer();
        samenvatting_->Annuleer();
        wiel_.Annuleer();
    }
    WielViewModel::Dispose(disposing);
}

// Starts the run before asking to be told of its end. `klaar` receives null after a failed run
// too, since the error is dropped here.
void TransitiesViewModel::Laad(std::function<void(std::exception_ptr)> klaar)
{
    BerekenTransities();
    // A failed run is logged and shown by the screen itself; the opener only hears it is over.
    lijsten_->NaAfloop([klaar = std::move(klaar)](std::exception_ptr) {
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
    // Translated at each call, so the place follows the language once kopTekstenChanged makes the
    // bindings read it again.
    return QTekst(PlaatsLabelLokalisatie::Vertaal(radix_->Plaatsnaam, radix_->Latitude, radix_->Longitude));
}

QString TransitiesViewModel::DatumLokaal() const
{
    return QTekst(KaartTijdzone::FormatteerKaartTijd(KaartTijdzoneBron::KaartMoment(*radix_),
                                                     DatumOpmaak::DatumTijdPatroon(Cultuur::Huidig(), true), "HH:mm:ss",
                                                     "  \u2022  ", " ", &Cultuur::Huidig()));
}

// Builds the line that names the zone abbreviations in use. Each abbreviation appears once, in
// order of first appearance: CET from the summary with CET and CEST from the lists gives CET,
// CEST.
void TransitiesViewModel::WerkTijdenInZoneBij()
{
    // The summary's moments first, then those of the lists (found while their rows were made).
    std::vector<std::string> afkortingen = zone_.AfkortingenVoorMomenten(samenvatting_->Momenten());
    for (std::string& a : lijsten_->Afkortingen())
        if (std::find(afkortingen.begin(), afkortingen.end(), a) == afkortingen.end())
            afkortingen.push_back(std::move(a));
    QString tekst =
        QTekst(FormatteerTekst(Teksten().TijdenInZoneFormaat(), zone_.ZoneTekstVoorAfkortingen(afkortingen)));
    // Both the lists and the summary trigger this method, often with the same result; the signal
    // goes out only when the text differs.
    if (tekst == tijdenInZone_) return;
    tijdenInZone_ = std::move(tekst);
    emit tijdenInZoneTekstChanged();
}

// ---- The computation -------------------------------------------------------------------------

void TransitiesViewModel::StartHerberekening()
{
    // Starting a running QTimer begins its wait anew. With the 300 ms wait, changes at 0 and 200
    // ms give a single run at 500 ms.
    herberekenTimer_.start();
}

void TransitiesViewModel::HerberekenTik()
{
    // The tick can also be called directly while the timer still waits; stopping it keeps that
    // wait from causing a second run.
    herberekenTimer_.stop();
    BerekenTransities();
}

// Every full run passes through here, whether from a button, a switch or the timer. It makes the
// summary stale before checking the inputs, so a refused run does not leave a summary of the
// earlier inputs standing.
void TransitiesViewModel::BerekenTransities()
{
    InvalideerSamenvatting();
    // This run reads the current inputs, so it already covers any change still waiting for the
    // timer.
    herberekenTimer_.stop();
    if (!invoer_->IsPeriodeGeldig()) return lijsten_->Weiger(TransitStatus::Soort::FoutPeriode);
    std::vector<AstroPoint> lichamen = lichamen_->Geselecteerd();
    if (lichamen.empty()) return lijsten_->Weiger(TransitStatus::Soort::GeenLichaam);
    // Working out the range can throw. The error then goes to the lists as a failed run, so it
    // does not escape into the signal or command that started this.
    std::pair<DateTimeOffset, DateTimeOffset> bereik;
    try {
        bereik = invoer_->Bereik();
    } catch (const std::exception&) {
        return lijsten_->Mislukt(std::current_exception());
    }
    lijsten_->Bereken(std::move(lichamen), bereik, {invoer_->ToonCuspTransits(), invoer_->ToonVertexTransits()});
}

// The summary depends on the house system as well, so it is made stale on both paths: here after
// the house ingresses, or inside BerekenTransities when a run has to be restarted.
void TransitiesViewModel::OpHuissysteemGewijzigd()
{
    // A run under way searches with the system it started with: start it again instead.
    if (lijsten_->IsBerekeningBezig()) return BerekenTransities();
    lijsten_->BerekenHuisovergangen();
    InvalideerSamenvatting();
}

// ---- Tabs, selection and the wheel -------------------------------------------------------------

void TransitiesViewModel::SetSelectedTabIndex(int index)
{
    if (index == tab_) return;
    tab_ = index;
    emit selectedTabIndexChanged();
    // The summary is loaded on the first visit to its tab. Coming back later keeps a loaded
    // summary or a search under way; only an invalidation leads to a new one.
    if (tab_ == 3 && !samenvatting_->Geladen() && !samenvatting_->Bezig()) LaadSamenvatting();
}

// Draws the natal wheel without a transit ring, with the given points marked or, for nullopt,
// none. It needs `basisWiel_`, which WerkWielBij checks before both of its calls.
void TransitiesViewModel::ToonWielZonderTransit(std::optional<Lijst<AstroPoint>> markering)
{
    wielData_ = std::make_shared<const ChartRenderData>(
        ChartRenderDataExtensions::MetMarkering(*basisWiel_, std::move(markering)));
    // The position shares its change signal with the wheel data, so both must be updated before
    // the signal goes out.
    transitPositie_.reset();
    emit wielDataChanged();
}

// Brings the wheel in line with the selected aspect row. Each drawing starts from the untouched
// `basisWiel_`, so rings and markings of earlier selections never pile up.
void TransitiesViewModel::WerkWielBij()
{
    if (!basisWiel_) return;
    const int geselecteerd = lijsten_->GeselecteerdeTransitIndex();
    if (geselecteerd < 0) {
        // Without this, the position of the row just deselected could still arrive and put its
        // ring back.
        wiel_.Annuleer();
        return ToonWielZonderTransit(std::nullopt);
    }
    // A copy of the row, because the list may be refilled while the position is being computed.
    const TransitRij rij = lijsten_->TransitiesLijst()->at(geselecteerd).value<TransitRij>();
    const Lijst<AstroPoint> markering{rij.RadixPunt};
    const AppSettings& s = *instellingen_;
    // The work captures copies and the shared ephemeris, not `this`, since it runs away from the
    // screen's thread. Only the two callbacks after it touch the members.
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
            // The search finds its body, because the work above throws when that is absent. It has
            // to come before the next statement, which moves the positions into the wheel data.
            transitPositie_ = *std::find_if(posities.begin(), posities.end(),
                                            [&rij](const PuntPositie& p) { return p.Punt == rij.TransitPunt; });
            wielData_ = std::make_shared<const ChartRenderData>(ChartRenderDataExtensions::MetTransits(
                *basisWiel_, Lijst<PuntPositie>(std::move(posities)), label, markering, rij.Aspect));
            emit wielDataChanged();
        },
        [this, markering](std::exception_ptr e) {
            // A cancelled computation changes nothing here; the wheel is left to whatever
            // cancelled it. A real failure is logged and still marks the natal point, without a
            // ring.
            if (IsGeannuleerd(e)) return;
            logger_->Fout("[Transits] Wieldata updaten voor transit mislukt", e);
            ToonWielZonderTransit(markering);
        });
}

// ---- Summary ---------------------------------------------------------------------------------

void TransitiesViewModel::InvalideerSamenvatting()
{
    // The reload happens only while the summary tab is open and the screen is shown. Otherwise the
    // summary stays empty until SetSelectedTabIndex or OnGetoondChanged finds it missing.
    samenvatting_->Invalideer();
    if (tab_ == 3 && IsGetoond()) LaadSamenvatting();
}

// When the screen goes off show, IsGetoond is already false, so the invalidation below stops the
// search without starting another.
void TransitiesViewModel::OnGetoondChanged()
{
    if (!IsGetoond()) {
        // What the search found so far would be half a list: it starts anew when shown.
        if (samenvatting_->Bezig()) InvalideerSamenvatting();
        return;
    }
    if (tab_ == 3 && !samenvatting_->Geladen() && !samenvatting_->Bezig()) LaadSamenvatting();
}

// Collects the inputs as they are now and starts the summary's search. It checks period and bodies
// itself, because it is also reached without a run of the lists, such as on opening the tab.
void TransitiesViewModel::LaadSamenvatting()
{
    std::vector<AstroPoint> lichamen = lichamen_->Geselecteerd();
    if (!invoer_->IsPeriodeGeldig() || lichamen.empty()) return samenvatting_->LaadNiets();
    TransitSamenvattingOpties opties;
    DateTime vandaag;
    try {
        const auto [van, tot] = invoer_->Bereik();
        // Only the start is shifted: a period from 10 to 17 June is searched from 6 to 17 June.
        opties = {instellingen_,
                  std::move(lichamen),
                  van.AddDays(-SamenvattingDagenVooraf),
                  tot,
                  lijsten_->GekozenHuissysteem(),
                  -1};
        // The summary's today is the wall-clock time of the reference moment in the chart's zone,
        // not the present day.
        vandaag = zone_.NaarKaartTijd(invoer_->PeilMoment()).Wandklok;
    } catch (const std::exception&) {
        return samenvatting_->LaadMislukt(std::current_exception());
    }
    const TransitZoektocht::Doelen doelen{invoer_->ToonCuspTransits(), invoer_->ToonVertexTransits()};
    // The natal targets follow the same two switches that BerekenTransities passes to the lists,
    // so both searches include or skip cusps and vertex alike.
    samenvatting_->Laad(TransitZoektocht::NataleDoelen(radixPosities_.Vector(), *instellingen_, doelen),
                        std::move(opties), vandaag);
}

// ---- Copy ------------------------------------------------------------------------------------

QString TransitiesViewModel::KopieerTekst() const
{
    return tab_ == 3 ? samenvatting_->KopieerTekst() : lijsten_->KopieerTekst(tab_);
}

void TransitiesViewModel::Kopieer()
{
    const QString tekst = KopieerTekst();
    // With nothing to copy, both the clipboard and the status line keep what they had.
    if (tekst.isEmpty()) return;
    // The clipboard may answer after the screen is gone. The guarded pointer is then null and the
    // answer is dropped.
    QPointer<TransitiesViewModel> zelf(this);
    ClipboardHelper::SetText(
        tekst,
        [zelf](bool gelukt) {
            if (zelf)
                zelf->lijsten_->ZetStatus(
                    {gelukt ? TransitStatus::Soort::Gekopieerd : TransitStatus::Soort::KlembordBezet, 0, {}});
        },
        {}, klembord_ != nullptr ? klembord_ : ClipboardHelper::Get());
}

// ---- Language and education ------------------------------------------------------------------

void TransitiesViewModel::VulEducatieIn()
{
    // The old rows are remembered before the list is emptied, then deleted through the event loop,
    // so a binding still busy with one does not lose it midway.
    const auto oud = educatie_->Items();
    educatie_->Wis();
    for (QObject* o : oud) o->deleteLater();
    for (const auto& [titel, tekst] : TransitsEducatieContent::Items(Teksten().TaalCode()))
        educatie_->VoegToe(new EducatieRij(titel, tekst, this));
}

// Relabels the screen without a new run of the lists. The ticked bodies are read before the
// rebuild and handed back to it, because the settings held here are those from opening and may
// lack later ticks. The summary comes last: a reload reads the bodies from the rebuilt choice.
void TransitiesViewModel::OnLanguageChanged()
{
    const std::vector<AstroPoint> gekozen = lichamen_->Geselecteerd();
    lichamen_->Bouw({gekozen.begin(), gekozen.end()});
    lijsten_->Hertaal();
    VulEducatieIn();
    emit kopTekstenChanged();
    InvalideerSamenvatting();
}

} // namespace vdv
