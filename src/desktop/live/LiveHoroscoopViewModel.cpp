/*
 * Runs the live chart screen: it keeps a moment, a place and the wheel settings, and computes and
 * shows the chart that belongs to them. Bereken gathers the input and hands it to a worker; Toon
 * takes the result and renews the wheel, the tables, the chart line and the warning. The settings
 * panel works on werk_, while the drawing and the worker get constant snapshots of it that
 * PubliceerWeergave makes. SlaWielOp carries changes of the wheel to the stored settings, and
 * HerlaadZichtbaarheid fetches changes made elsewhere when the screen is shown again. A change of
 * language reworks the last result without a new computation.
 */
#include "desktop/live/LiveHoroscoopViewModel.h"

#include "composition/ServiceContainer.h"
#include "core/base/FoutBericht.h"
#include "core/base/Fouten.h"
#include "core/format/Cultuur.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/rendering/StandaardLayoutRecept.h"
#include "core/serialization/VededuveziJsonContext.h"
#include "desktop/diensten/PlaatsZoeker.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/kit/VensterTitel.h"
#include "desktop/weergave/RekenwijzeWaarschuwing.h"
#include "localization/plaatsen/PlaatsLabelLokalisatie.h"

#include <algorithm>

namespace vdv {

namespace {

// What the tables show of a row; a row that shows the same is taken without a notice.
struct ToontHetzelfde {
    bool operator()(const PuntPositieRij& a, const PuntPositieRij& b) const
    {
        // The longitude is compared as its text, so a move too small to alter the text counts as
        // no change.
        return a.Punt == b.Punt && a.PuntNaam == b.PuntNaam && a.PuntSymbool == b.PuntSymbool &&
               a.LengteTekst == b.LengteTekst && a.Motion == b.Motion;
    }
    bool operator()(const PlanetRij& a, const PlanetRij& b) const
    {
        return a.Punt == b.Punt && a.Naam == b.Naam && a.Symbool == b.Symbool && a.Lengte == b.Lengte &&
               a.Teken == b.Teken && a.Huis == b.Huis && a.Retrograde == b.Retrograde && a.Declinatie == b.Declinatie &&
               a.IsOutOfBounds == b.IsOutOfBounds && a.Breedte == b.Breedte && a.ITjing == b.ITjing;
    }
    bool operator()(const AspectRij& a, const AspectRij& b) const
    {
        return a.PuntA == b.PuntA && a.Type == b.Type && a.PuntB == b.PuntB && a.Orb == b.Orb;
    }
    bool operator()(const HuisCuspRij& a, const HuisCuspRij& b) const
    {
        return a.Huis == b.Huis && a.Label == b.Label && a.Position == b.Position;
    }
};

// Two colour schemes alike as the settings file holds them.
bool ZelfdeSchema(const ColorScheme& a, const ColorScheme& b)
{
    // Each scheme is put into otherwise default settings, so a difference between the two written
    // texts can only come from the colours.
    const auto& json = VededuveziJsonContext::ChartDisplaySettings();
    ChartDisplaySettings x;
    ChartDisplaySettings y;
    x.Colors = std::make_shared<ColorScheme>(a.Clone());
    y.Colors = std::make_shared<ColorScheme>(b.Clone());
    return json.Schrijf(x) == json.Schrijf(y);
}

} // namespace

LiveHoroscoopViewModel::Diensten LiveHoroscoopViewModel::Diensten::Uit(const ServiceContainer& c)
{
    // The constructor throws when one of the first three is null and replaces a null logger. The
    // place and time zone services are handed on as they come, null included.
    return {c.Geef<IEphemerisService>(), c.Geef<IAspectEngine>(),         c.Geef<AppSettingsService>(),
            c.GeefAlsEr<IGeoService>(),  c.GeefAlsEr<ITimezoneService>(), c.GeefAlsEr<ISternwaldLogger>()};
}

// The order of the steps matters: the place and its zone, then the working settings, then the
// panel that edits them, then the lists and the place search that fills one of them. The write
// handler reads d_.Logger when it is called, so it uses the logger put in place below.
LiveHoroscoopViewModel::LiveHoroscoopViewModel(Argumenten argumenten, Diensten diensten, ITaakUitvoerder& uitvoerder,
                                               Tijdbron tijd, QObject* ouder)
    : TijdAnimatieViewModel(uitvoerder, tijd, ouder), a_(std::move(argumenten)), d_(std::move(diensten)),
      zone_(KaartTijdzone::AlleenUtc(nullptr)), wielSchrijven_(uitvoerder, [this](std::exception_ptr fout) {
          // The screen keeps the new wheel; the next change offers what was not written again.
          d_.Logger->Waarschuwing("Wiel-instellingen opslaan mislukt: " + FoutBericht(fout));
      })
{
    if (!d_.Ephemeris) throw ArgumentNullFout("ephemeris");
    if (!d_.Aspecten) throw ArgumentNullFout("aspecten");
    if (!d_.Instellingen) throw ArgumentNullFout("instellingen");
    // From here on the logger is not null, and the other methods use it without a test.
    d_.Logger = NullSternwaldLogger::OfNull(std::move(d_.Logger));

    plaatsLabel_ = a_.Plaatsnaam;
    tijdzoneId_ = a_.TijdzoneId;
    alleenUtc_ = a_.AlleenUtc;
    latitude_ = a_.Latitude;
    longitude_ = a_.Longitude;
    plaatsnaam_ = VertaaldePlaatsnaam();
    MaakZone();

    const auto s = d_.Instellingen->Huidig();
    // The settings given by the caller come first, then the stored wheel settings, then the
    // defaults. A copy is taken, so that edits in the panel do not write into the settings of the
    // caller or the store.
    ChartDisplaySettings w = a_.Weergave ? a_.Weergave->ShallowCopy()
                                         : (s->WielWeergave ? s->WielWeergave->ShallowCopy() : ChartDisplaySettings{});
    // Only without settings from the caller do the stored lists decide which points show; a
    // caller's own choice stays. For a point in both lists the objects list, read last, wins.
    if (!a_.Weergave)
        for (const auto* lijst : {&s->Planeten, &s->Objecten})
            if (*lijst)
                for (const PlaneetInstelling& p : **lijst) w.PlanetVisible.Zet(p.Punt, p.TonenInTekening);
    // The zodiac and the Ebertin disc follow the program's settings even when the caller gave
    // display settings. The ayanamsa is not known yet; Toon fills it in from the first result.
    w.ActiefZodiacSysteem = s->ZodiacSysteem;
    w.Ebertinschijf = s->Ebertinschijf;
    w.ActieveZodiacOffset = s->ZodiacOffset;
    werk_ = std::make_shared<ChartDisplaySettings>(std::move(w));
    displaySettings_ = std::make_shared<const ChartDisplaySettings>(werk_->ShallowCopy());

    // The panel shares werk_ itself, so its edits land there at once but reach the wheel only
    // through SlaWielOp and PubliceerWeergave. The callbacks in order: save the wheel, compute
    // again, open the colour editor.
    panel_ = new ChartSettingsPanelViewModel(
        werk_, s->GebruikWareNode, s->GebruikWareZwarteMaan,
        [this](std::function<void()> daarna) { SlaWielOp(std::move(daarna)); }, [this] { Bereken(); },
        [this] {
            // The editor is optional, and calling an empty std::function would throw.
            if (a_.KleurenEditor) a_.KleurenEditor();
        },
        d_.Logger, s->KleurenSchemas, s->VasteSterren, this);
    // Made after the panel, because the starting point against which later changes are measured
    // includes the panel's SterParen.
    wielOpslag_ = std::make_unique<WielPaneelOpslag>(*werk_, panel_->SterParen());

    posities_ = new WaardeLijst(this);
    planeten_ = new WaardeLijst(this);
    aspecten_ = new WaardeLijst(this);
    huizen_ = new WaardeLijst(this);
    suggesties_ = new PlaatsSuggesties(this);
    // toonLocatieLijst is worked out from the number of suggestions and has no field of its own,
    // so its signal has to follow the signals of the list.
    connect(suggesties_, &PlaatsSuggesties::countChanged, this, &LiveHoroscoopViewModel::toonLocatieLijstChanged);
    connect(suggesties_, &QAbstractItemModel::modelReset, this, &LiveHoroscoopViewModel::toonLocatieLijstChanged);
    zoeker_ = new PlaatsZoeker(
        d_.Geo, *suggesties_, uitvoerder, [this](std::optional<QString> t) { ZetPlaatsMelding(std::move(t)); },
        [this](bool bezig) {
            if (bezig == isZoekend_) return;
            isZoekend_ = bezig;
            emit isZoekendChanged();
        },
        [this] { return QTekst(Teksten().FoutZoeken()); },
        [this] { return QTekst(Teksten().FoutGeoDatabaseNietGevonden()); }, d_.Logger, PlaatsZoeker::Opties{}, this);
    // Without a usable place search the message stands from the start, before anything is typed.
    if (!zoeker_->IsBeschikbaar()) ZetPlaatsMelding(GeenPlaatsen());

    zoekPlaatsCommand_ = new Command([this](const QVariant& tekst) { zoeker_->ZoekKnop(tekst.toString()); }, this);
    togglePaneelCommand_ = new Command([this](const QVariant&) { setPaneelZichtbaar(!paneelZichtbaar_); }, this);

    // Several edits of the date or the time within the delay make one computation.
    plan_.setSingleShot(true);
    plan_.setInterval(PlanVertraging);
    connect(&plan_, &QTimer::timeout, this, [this] { Bereken(); });

    StelStandaardSnelheidIn();
    // Started last, when the zone, the panel and the lists that a computation ends in all exist.
    StartKlok();
}

LiveHoroscoopViewModel::~LiveHoroscoopViewModel() = default;

void LiveHoroscoopViewModel::Dispose(bool disposing)
{
    if (disposing) {
        // The timer stops first, as a timeout after this point would start a new computation. The
        // base class follows once the parts of this class have stopped.
        plan_.stop();
        if (zoeker_) zoeker_->Cancel();
        if (panel_) panel_->Dispose();
    }
    TijdAnimatieViewModel::Dispose(disposing);
}

QString LiveHoroscoopViewModel::GeenPlaatsen() const
{
    // GeenPlaatsenTekst picks a text method to suit the geo service and gives it as a member
    // pointer. Calling it on the texts of this moment puts the message in the current language, so
    // a change of language needs only a new call.
    return QTekst((Teksten().*PlaatsZoeker::GeenPlaatsenTekst(d_.Geo.get()))());
}

QString LiveHoroscoopViewModel::SchermTitel() const
{
    // A screen of the moment, of no person: the program's name before its own title.
    return VensterTitel(QTekst(Teksten().TitelLiveHoroscoop()));
}

QStringList LiveHoroscoopViewModel::tabNamen() const
{
    const IAppStrings& t = Teksten();
    // Runs from the positions to the settings, the same ends that setActieveTab accepts as its
    // range; a tab added here needs a place there too.
    return {QTekst(t.TabPosities()), QTekst(t.TabPlaneten()), QTekst(t.TabAspecten()), QTekst(t.TabHuizen()),
            QTekst(t.TabInstellingen())};
}

void LiveHoroscoopViewModel::setActieveTab(int tab)
{
    // A number outside the tabs is ignored, and choosing the current tab again sends no signal.
    if (tab < TabPosities || tab > TabInstellingen || tab == actieveTab_) return;
    actieveTab_ = tab;
    emit actieveTabChanged();
}

// ---- The place ------------------------------------------------------------------------------

void LiveHoroscoopViewModel::MaakZone()
{
    // zone_ is derived from alleenUtc_, tijdzoneId_ and longitude_, so this must be called after a
    // change of any of them.
    zone_ = alleenUtc_ ? KaartTijdzone::AlleenUtc(d_.Tijdzones)
                       : KaartTijdzone::VoorZone(tijdzoneId_, d_.Tijdzones, longitude_);
}

QString LiveHoroscoopViewModel::VertaaldePlaatsnaam() const
{
    // plaatsLabel_ keeps the untranslated label and plaatsnaam_ the result of this method. The
    // name is made anew from the label each time, never from an earlier translation.
    return QTekst(PlaatsLabelLokalisatie::Vertaal(plaatsLabel_, latitude_, longitude_));
}

void LiveHoroscoopViewModel::setPlaatsZoek(const QString& tekst)
{
    if (tekst == plaatsZoek_) return;
    plaatsZoek_ = tekst;
    emit plaatsZoekChanged();
    zoeker_->OnZoektermChanged(tekst);
}

bool LiveHoroscoopViewModel::toonLocatieLijst() const
{
    return suggesties_->count() > 0;
}

void LiveHoroscoopViewModel::ZetPlaatsMelding(std::optional<QString> tekst)
{
    // An empty text counts as no message. That leaves one form for "nothing to say", on which the
    // comparison below relies.
    if (tekst && tekst->isEmpty()) tekst.reset();
    if (tekst == plaatsMelding_) return;
    plaatsMelding_ = std::move(tekst);
    emit plaatsMeldingChanged();
}

// Moves the chart to a suggested place. An index without a suggestion changes nothing. The search
// field, its list and its message are cleared afterwards, and the chart is computed at once.
void LiveHoroscoopViewModel::kiesLocatie(int index)
{
    const GeoResultaat* gekozen = suggesties_->Op(index);
    if (gekozen == nullptr) return;
    // A copy, because the pointer leads into the list of suggestions, which is emptied further
    // down.
    const GeoResultaat plaats = *gekozen;
    // The instant stays; the fields show it in the new place's zone.
    std::optional<DateTimeOffset> moment;
    try {
        // Must be read before the zone changes, since the fields are still in the old zone's time.
        // With 12:00 at UTC+1 the instant is 11:00 UTC, and a place at UTC+9 then shows 20:00.
        moment = HuidigMoment();
    } catch (const ArgumentFout&) {
        moment.reset(); // the typed moment has no instant: the new zone reads the fields anew
    }
    // Remembered for the choice below: a running clock is started again in the new zone, a fixed
    // moment is put back as the same instant, and fields that gave no instant stay as typed.
    const bool klok = volgtKlok();
    // Choosing a place ends the UTC-only mode; otherwise MaakZone would ignore the new zone.
    alleenUtc_ = false;
    tijdzoneId_ = plaats.TijdzoneId;
    latitude_ = plaats.Latitude;
    longitude_ = plaats.Longitude;
    // Stored as the place is shown in lists and charts: its name and its country, which the
    // label translation then gives in the user's language.
    plaatsLabel_ = plaats.PlaatsnaamVoorOpslag() + (plaats.Land.empty() ? std::string() : ", " + plaats.Land);
    plaatsnaam_ = VertaaldePlaatsnaam();
    MaakZone();
    emit plaatsChanged();
    if (klok)
        StartKlok();
    else if (moment)
        ZetBeginMoment(*moment);
    suggesties_->Wis();
    // The field is emptied directly and not through setPlaatsZoek, so the searcher has to be told
    // of the empty term separately.
    plaatsZoek_.clear();
    emit plaatsZoekChanged();
    zoeker_->OnZoektermChanged(QString());
    ZetPlaatsMelding(zoeker_->IsBeschikbaar() ? std::nullopt : std::optional(GeenPlaatsen()));
    // Not left to the delay: Bereken also stops the timer, so a computation that was still planned
    // does not follow this one.
    Bereken();
}

void LiveHoroscoopViewModel::setPaneelZichtbaar(bool zichtbaar)
{
    if (zichtbaar == paneelZichtbaar_) return;
    paneelZichtbaar_ = zichtbaar;
    emit paneelZichtbaarChanged();
}

// ---- The canvas ---------------------------------------------------------------------------

void LiveHoroscoopViewModel::stelCanvasBoundsIn(double breedte, double hoogte)
{
    // The fixed layouts are worked out from the canvas size on request, so a new size needs only
    // the signal that has them read again.
    if (breedte == canvasBreedte_ && hoogte == canvasHoogte_) return;
    canvasBreedte_ = breedte;
    canvasHoogte_ = hoogte;
    emit layoutsChanged();
}

LosseObjectLayout LiveHoroscoopViewModel::WielLayoutEffectief() const
{
    const ChartDisplaySettings& d = *displaySettings_;
    // Only a layout in free mode is used as stored. With no layout, or one in another mode, the
    // recipe fits the wheel to the present canvas.
    if (d.WielLayout && d.WielLayout->Modus == LayoutModus::Vrij) return *d.WielLayout;
    return StandaardLayoutRecept::WielVast(canvasBreedte_, canvasHoogte_);
}

LosseObjectLayout LiveHoroscoopViewModel::GridLayoutEffectief() const
{
    const ChartDisplaySettings& d = *displaySettings_;
    if (d.GridLayout && d.GridLayout->Modus == LayoutModus::Vrij) return *d.GridLayout;
    // The size setting of the small aspect grid counts here as well, which is why
    // PubliceerWeergave also sends layoutsChanged.
    return StandaardLayoutRecept::GridVast(canvasBreedte_, canvasHoogte_, d.MiniAspectGridGrootte);
}

// ---- The wheel settings ---------------------------------------------------------------------

void LiveHoroscoopViewModel::PubliceerWeergave()
{
    // A new snapshot takes the place of the old one, which is not altered: a run on the worker may
    // still hold it and reads on undisturbed.
    displaySettings_ = std::make_shared<const ChartDisplaySettings>(werk_->ShallowCopy());
    emit displaySettingsChanged();
    emit layoutsChanged();
}

void LiveHoroscoopViewModel::SlaWielOp(std::function<void()> daarna)
{
    // The screen goes first and does not wait for the write. The snapshot must be renewed before
    // the tables, since BouwRijenOpnieuw filters by displaySettings_.
    PubliceerWeergave();
    // Which points and aspects show may have changed: the tables of the last chart follow.
    BouwRijenOpnieuw();
    wielSchrijven_.Schrijf(
        [this] {
            // The differences are taken when the write begins, so a write that waited carries
            // every change made until then. The points and aspects shown go to the settings'
            // lists as well, which every chart is drawn from: a point hidden here stays hidden.
            auto wijziging = std::make_shared<WielPaneelOpslag::Wijziging>(
                wielOpslag_->LegWijzigingVast(*panel_->HuidigeInstellingen(), panel_->SterParen(), true));
            // The write holds the service and the change, not this object. Confirming is a
            // separate step, so that a change becomes the baseline only when it has been written.
            return achtergrond::ZonderUitslag(
                [service = d_.Instellingen, pas = wijziging->Pas](std::stop_token) { service->WerkBij(pas); },
                [this, wijziging] { wielOpslag_->Bevestig(*wijziging); });
        },
        [daarna = std::move(daarna)](std::exception_ptr) {
            // Runs with or without an error: the exception is not looked at here, and the handler
            // given in the constructor logs it.
            if (daarna) daarna();
        });
}

void LiveHoroscoopViewModel::HerlaadZichtbaarheid()
{
    // Read once, so that the points, aspects and colours below all come from the same state of the
    // settings.
    const auto s = d_.Instellingen->Huidig();
    bool anders = false;
    const auto zet = [&anders](auto& kaart, auto sleutel, bool waarde) {
        const bool* nu = kaart.Zoek(sleutel);
        // A key without an entry counts as different even when the new value is false, so it is
        // entered and the change is published.
        if (nu != nullptr && *nu == waarde) return;
        kaart.Zet(sleutel, waarde);
        anders = true;
    };
    // Either list may be absent, hence the test before it is walked.
    for (const auto* lijst : {&s->Planeten, &s->Objecten})
        if (*lijst)
            for (const PlaneetInstelling& p : **lijst) zet(werk_->PlanetVisible, p.Punt, p.TonenInTekening);
    for (const auto* lijst : {&s->MajeureAspecten, &s->MineureAspecten})
        if (*lijst)
            for (const AspectInstelling& a : **lijst) zet(werk_->AspectVisible, a.Type, a.TonenInTekening);
    // The scheme the colour editor made active is the wheel's, and the panel lists the
    // user's schemes as they are now. It is the baseline, not a change of the user's.
    bool andereKleuren = false;
    // Without an active scheme the wheel keeps the colours it has. The comparison through the
    // written form also spares a redraw when the scheme is another object with the same contents.
    if (const std::shared_ptr<ColorScheme> actief = s->HuidigSchema();
        actief && (!werk_->Colors || !ZelfdeSchema(*werk_->Colors, *actief))) {
        // A clone, so that changing the wheel's colours does not alter the scheme held by the
        // settings.
        werk_->Colors = std::make_shared<ColorScheme>(actief->Clone());
        panel_->HerbouwSchemaLijst(s->KleurenSchemas);
        wielOpslag_->HerijkSchema(*werk_);
        andereKleuren = true;
    }
    if (anders) {
        // The panel takes over the settings first, because the new baseline is read back from the
        // panel on the next line.
        panel_->HerlaadZichtbaarheidVanInstellingen(*s);
        wielOpslag_->HerijkZichtbaarheid(*panel_->HuidigeInstellingen(), panel_->SterParen());
    }
    // Published once for both kinds of change, and not at all when nothing differs, so showing the
    // screen again does not redraw the wheel for nothing.
    if (anders || andereKleuren) PubliceerWeergave();
}

// ---- Computing ----------------------------------------------------------------------------

void LiveHoroscoopViewModel::Laad(std::function<void(std::exception_ptr)> klaar)
{
    // The computation is started before NaAfloop is called, so that klaar waits for this run.
    Bereken();
    Berekening().NaAfloop(std::move(klaar));
}

void LiveHoroscoopViewModel::OpMomentGewijzigd()
{
    // Starting a running timer begins its interval again, so the computation follows the last of a
    // series of edits, not the first.
    plan_.start();
}

void LiveHoroscoopViewModel::OnGetoondChanged()
{
    if (!IsGetoond()) {
        // A computation still waiting for the delay is dropped when the screen is hidden.
        plan_.stop();
    } else {
        // The planet or aspect settings or the colours may have been changed meanwhile.
        HerlaadZichtbaarheid();
    }
    // Called last, so that whatever the base class starts on being shown finds the settings
    // already renewed.
    TijdAnimatieViewModel::OnGetoondChanged();
}

void LiveHoroscoopViewModel::Bereken()
{
    // Static, so the error callback can use it after this method has returned.
    static constexpr std::string_view regel = "[LiveHoroscoop] Berekenen mislukt";
    // This computation takes the fields as they are now and so covers one that was still planned.
    plan_.stop();
    DateTimeOffset moment;
    try {
        moment = HuidigMoment().ToUniversalTime();
    } catch (...) {
        // The typed date and time may have no instant. The run under way is cancelled too, since
        // its result would come in through Toon, which clears the error message set here.
        Berekening().Annuleer();
        MeldBerekenFout(*d_.Logger, regel, std::current_exception());
        return;
    }
    // Everything the worker needs is gathered here, with the settings as shared snapshots, so it
    // does not read the members while the screen changes them.
    LiveHoroscoopBerekening::Invoer invoer{
        moment,
        GeoLocation{latitude_, longitude_, 0.0, StdTekst(plaatsnaam_)},
        d_.Instellingen->Huidig(),
        displaySettings_,
    };
    // The rows are made on the worker too, in the language of this moment.
    const IAppStrings* teksten = &Teksten();
    Berekening().Start<Run>(
        [ephemeris = d_.Ephemeris, aspecten = d_.Aspecten, invoer = std::move(invoer), teksten](std::stop_token ct) {
            // The run carries the settings it was computed with, so that Toon compares the wheel
            // with those and not with settings changed in the meantime.
            Run run{LiveHoroscoopBerekening::Bereken(*ephemeris, *aspecten, invoer, ct), {}, invoer.Instellingen};
            // Checked again between the computation and the rows, so a cancelled run does not go
            // on to make tables that will not be shown.
            if (ct.stop_requested()) throw GeannuleerdFout();
            run.Rijen = LiveHoroscoopTabellen::Bouw(run.Uitslag, *invoer.Weergave, *invoer.Instellingen, *teksten);
            return run;
        },
        [this](Run run) { Toon(std::move(run)); },
        [this](std::exception_ptr fout) { MeldBerekenFout(*d_.Logger, regel, fout); });
}

void LiveHoroscoopViewModel::Toon(Run run)
{
    // Stored first, because the chart line and the warning below are both made from laatste_.
    laatste_ = std::move(run.Uitslag);
    // The wheel draws in the zodiac of the run. The display settings change only when that
    // does (the ayanamsa of a sidereal chart, from moment to moment): otherwise the wheel and
    // the panels keep what they have.
    const AppSettings& s = *run.Instellingen;
    if (werk_->ActiefZodiacSysteem != s.ZodiacSysteem || werk_->ActieveZodiacOffset != s.ZodiacOffset ||
        werk_->ActieveAyanamsaGraden != laatste_->AyanamsaGraden) {
        werk_->ActiefZodiacSysteem = s.ZodiacSysteem;
        werk_->ActieveZodiacOffset = s.ZodiacOffset;
        werk_->ActieveAyanamsaGraden = laatste_->AyanamsaGraden;
        PubliceerWeergave();
    }
    // Before the drawing data, which take kaartRegel_ as their label; in the other order the wheel
    // would show the line of the previous moment.
    ZetKaartRegel();

    const LiveHoroscoopBerekening::Uitslag& u = *laatste_;
    // Filled completely before it replaces renderData_, so the signal announces a whole chart and
    // the object already handed out stays as it was.
    auto data = std::make_shared<ChartRenderData>();
    data->Posities = u.Posities;
    data->Huizen = u.Huizen;
    data->Aspecten = u.Aspecten;
    data->VasteSterren = u.Sterren;
    data->Asc = u.Asc;
    data->Mc = u.Mc;
    data->Label = StdTekst(kaartRegel_);
    renderData_ = std::move(data);
    emit renderDataChanged();

    ZetRijen(run.Rijen);
    ZetRekenwijzeWaarschuwing();
    // A chart that succeeds clears the error of an earlier attempt.
    ZetFoutmelding(std::nullopt);
}

void LiveHoroscoopViewModel::ZetRekenwijzeWaarschuwing()
{
    // Without a result the warning is empty. The text is made from the stored origin of the
    // result, so it can be made again in another language.
    QString tekst = laatste_ ? QTekst(RekenwijzeWaarschuwing::Tekst(laatste_->Herkomst, Teksten())) : QString();
    if (tekst == rekenwijzeWaarschuwing_) return;
    rekenwijzeWaarschuwing_ = std::move(tekst);
    emit rekenwijzeWaarschuwingChanged();
}

void LiveHoroscoopViewModel::ZetKaartRegel()
{
    if (!laatste_) return;
    // The moment as the wall clock of the zone with its seconds, in the language's date form.
    const Cultuur& cultuur = Cultuur::Huidig();
    const std::string formaat = std::string(cultuur.KorteDatumPatroon()) + " HH:mm:ss";
    // The instant of the result is used, not that of the fields, which may have moved on while the
    // worker was busy.
    const std::string wanneer = KaartTijdzone::FormatteerKaartTijd(zone_.NaarKaartTijd(laatste_->Moment), formaat,
                                                                   "HH:mm:ss", "  \u2022  ", " ", &cultuur);
    // The place name is part of the line, so plaatsnaam_ must be up to date before this method is
    // called.
    QString regel = QTekst(wanneer) + QStringLiteral("  ") + plaatsnaam_;
    if (regel == kaartRegel_) return;
    kaartRegel_ = std::move(regel);
    emit kaartRegelChanged();
}

void LiveHoroscoopViewModel::ZetRijen(const LiveHoroscoopTabellen::Rijen& r)
{
    // ToontHetzelfde has an overload for each of the four row types, so the same test object
    // serves all the lists.
    posities_->WerkBij(r.Posities, ToontHetzelfde{});
    planeten_->WerkBij(r.Planeten, ToontHetzelfde{});
    aspecten_->WerkBij(r.Aspecten, ToontHetzelfde{});
    huizen_->WerkBij(r.Huizen, ToontHetzelfde{});
}

void LiveHoroscoopViewModel::BouwRijenOpnieuw()
{
    // Before the first result there is nothing to filter or translate. Afterwards the stored chart
    // is enough: what is shown and in which language changes the rows, not the computed positions.
    if (!laatste_) return;
    ZetRijen(LiveHoroscoopTabellen::Bouw(*laatste_, *displaySettings_, *d_.Instellingen->Huidig(), Teksten()));
}

// ---- Language ---------------------------------------------------------------------------------

void LiveHoroscoopViewModel::OnLanguageChanged()
{
    TijdAnimatieViewModel::OnLanguageChanged();
    // Renewed before ZetKaartRegel, which puts the name in the chart line.
    plaatsnaam_ = VertaaldePlaatsnaam();
    emit plaatsChanged();
    emit schermTitelChanged();
    emit tabNamenChanged();
    // Only the message about the missing places is made anew here, as it can be worked out again
    // from the geo service.
    if (plaatsMelding_ && !zoeker_->IsBeschikbaar()) ZetPlaatsMelding(GeenPlaatsen());
    // The chart's line, its warning and the tables of the last result, in the new language.
    ZetKaartRegel();
    ZetRekenwijzeWaarschuwing();
    if (renderData_ && laatste_) {
        // A copy in which only the label changes: the wheel may still hold the old object, and the
        // positions need no new computation.
        auto data = std::make_shared<ChartRenderData>(*renderData_);
        data->Label = StdTekst(kaartRegel_);
        renderData_ = std::move(data);
        emit renderDataChanged();
    }
    // Point names, aspect names and house labels are texts inside the rows, so the rows are built
    // again in the new language.
    BouwRijenOpnieuw();
}

} // namespace vdv
