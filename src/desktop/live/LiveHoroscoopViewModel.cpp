#include "desktop/live/LiveHoroscoopViewModel.h"

#include "composition/ServiceContainer.h"
#include "core/base/Fouten.h"
#include "core/format/Cultuur.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/utilities/GraadNotatie.h"
#include "desktop/diensten/PlaatsZoeker.h"
#include "desktop/kit/QtTekst.h"
#include "localization/astro/AstroTeksten.h"
#include "localization/plaatsen/PlaatsLabelLokalisatie.h"

#include <algorithm>

namespace vdv {

LiveHoroscoopViewModel::Diensten LiveHoroscoopViewModel::Diensten::Uit(const ServiceContainer& c)
{
    return {c.Geef<IEphemerisService>(), c.Geef<IAspectEngine>(),         c.Geef<AppSettingsService>(),
            c.GeefAlsEr<IGeoService>(),  c.GeefAlsEr<ITimezoneService>(), c.GeefAlsEr<ISternwaldLogger>()};
}

LiveHoroscoopViewModel::LiveHoroscoopViewModel(Argumenten argumenten, Diensten diensten, ITaakUitvoerder& uitvoerder,
                                               Tijdbron tijd, QObject* ouder)
    : TijdAnimatieViewModel(uitvoerder, tijd, ouder), a_(std::move(argumenten)), d_(std::move(diensten)),
      zone_(KaartTijdzone::AlleenUtc(nullptr))
{
    if (!d_.Ephemeris) throw ArgumentNullFout("ephemeris");
    if (!d_.Aspecten) throw ArgumentNullFout("aspecten");
    if (!d_.Instellingen) throw ArgumentNullFout("instellingen");
    d_.Logger = NullSternwaldLogger::OfNull(std::move(d_.Logger));

    plaatsLabel_ = a_.Plaatsnaam;
    tijdzoneId_ = a_.TijdzoneId;
    alleenUtc_ = a_.AlleenUtc;
    latitude_ = a_.Latitude;
    longitude_ = a_.Longitude;
    plaatsnaam_ = VertaaldePlaatsnaam();
    MaakZone();

    const auto s = d_.Instellingen->Huidig();
    ChartDisplaySettings w = a_.Weergave ? a_.Weergave->ShallowCopy()
                                         : (s->WielWeergave ? s->WielWeergave->ShallowCopy() : ChartDisplaySettings{});
    if (!a_.Weergave)
        for (const auto* lijst : {&s->Planeten, &s->Objecten})
            if (*lijst)
                for (const PlaneetInstelling& p : **lijst) w.PlanetVisible.Zet(p.Punt, p.TonenInTekening);
    w.ActiefZodiacSysteem = s->ZodiacSysteem;
    w.Ebertinschijf = s->Ebertinschijf;
    w.ActieveZodiacOffset = s->ZodiacOffset;
    displaySettings_ = std::make_shared<ChartDisplaySettings>(std::move(w));

    posities_ = new WaardeLijst(this);
    aspecten_ = new WaardeLijst(this);
    huizen_ = new WaardeLijst(this);
    suggesties_ = new PlaatsSuggesties(this);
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
    if (!zoeker_->IsBeschikbaar()) ZetPlaatsMelding(QTekst(Teksten().FoutGeoDatabaseNietGevonden()));

    zoekPlaatsCommand_ = new Command([this](const QVariant& tekst) { zoeker_->ZoekKnop(tekst.toString()); }, this);
    togglePaneelCommand_ = new Command([this](const QVariant&) { setPaneelZichtbaar(!paneelZichtbaar_); }, this);

    // Several edits of the date or the time within the delay make one computation.
    plan_.setSingleShot(true);
    plan_.setInterval(PlanVertraging);
    connect(&plan_, &QTimer::timeout, this, [this] { Bereken(); });

    StelStandaardSnelheidIn();
    StartKlok();
}

LiveHoroscoopViewModel::~LiveHoroscoopViewModel() = default;

void LiveHoroscoopViewModel::Dispose(bool disposing)
{
    if (disposing) {
        plan_.stop();
        if (zoeker_) zoeker_->Cancel();
    }
    TijdAnimatieViewModel::Dispose(disposing);
}

QString LiveHoroscoopViewModel::SchermTitel() const
{
    return QTekst(Teksten().MenuHuidigeDateijdEnPlaats());
}

// ---- The place ------------------------------------------------------------------------------

void LiveHoroscoopViewModel::MaakZone()
{
    zone_ = alleenUtc_ ? KaartTijdzone::AlleenUtc(d_.Tijdzones)
                       : KaartTijdzone::VoorZone(tijdzoneId_, d_.Tijdzones, longitude_);
}

QString LiveHoroscoopViewModel::VertaaldePlaatsnaam() const
{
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
    if (tekst && tekst->isEmpty()) tekst.reset();
    if (tekst == plaatsMelding_) return;
    plaatsMelding_ = std::move(tekst);
    emit plaatsMeldingChanged();
}

void LiveHoroscoopViewModel::kiesLocatie(int index)
{
    const GeoResultaat* gekozen = suggesties_->Op(index);
    if (gekozen == nullptr) return;
    const GeoResultaat plaats = *gekozen;
    // The instant stays; the fields show it in the new place's zone.
    std::optional<DateTimeOffset> moment;
    try {
        moment = HuidigMoment();
    } catch (const ArgumentFout&) {
        moment.reset(); // the typed moment has no instant: the new zone reads the fields anew
    }
    const bool klok = volgtKlok();
    alleenUtc_ = false;
    tijdzoneId_ = plaats.TijdzoneId;
    latitude_ = plaats.Latitude;
    longitude_ = plaats.Longitude;
    plaatsLabel_ = plaats.PlaatsnaamVoorOpslag() + (plaats.Land.empty() ? std::string() : ", " + plaats.Land);
    plaatsnaam_ = VertaaldePlaatsnaam();
    MaakZone();
    emit plaatsChanged();
    if (klok)
        StartKlok();
    else if (moment)
        ZetBeginMoment(*moment);
    suggesties_->Wis();
    plaatsZoek_.clear();
    emit plaatsZoekChanged();
    zoeker_->OnZoektermChanged(QString());
    ZetPlaatsMelding(zoeker_->IsBeschikbaar() ? std::nullopt
                                              : std::optional(QTekst(Teksten().FoutGeoDatabaseNietGevonden())));
    Bereken();
}

void LiveHoroscoopViewModel::setPaneelZichtbaar(bool zichtbaar)
{
    if (zichtbaar == paneelZichtbaar_) return;
    paneelZichtbaar_ = zichtbaar;
    emit paneelZichtbaarChanged();
}

void LiveHoroscoopViewModel::stelCanvasBoundsIn(double breedte, double hoogte)
{
    if (breedte == canvasBreedte_ && hoogte == canvasHoogte_) return;
    canvasBreedte_ = breedte;
    canvasHoogte_ = hoogte;
    emit canvasGewijzigd();
}

// ---- Computing ----------------------------------------------------------------------------

void LiveHoroscoopViewModel::Laad(std::function<void(std::exception_ptr)> klaar)
{
    Bereken();
    Berekening().NaAfloop(std::move(klaar));
}

void LiveHoroscoopViewModel::OpMomentGewijzigd()
{
    plan_.start();
}

void LiveHoroscoopViewModel::Bereken()
{
    static constexpr std::string_view regel = "[LiveHoroscoop] Berekenen mislukt";
    plan_.stop();
    DateTimeOffset moment;
    try {
        moment = HuidigMoment().ToUniversalTime();
    } catch (...) {
        Berekening().Annuleer();
        MeldBerekenFout(*d_.Logger, regel, std::current_exception());
        return;
    }
    LiveHoroscoopBerekening::Invoer invoer{
        moment,
        GeoLocation{latitude_, longitude_, 0.0, StdTekst(plaatsnaam_)},
        d_.Instellingen->Huidig(),
        displaySettings_,
    };
    Berekening().Start<LiveHoroscoopBerekening::Uitslag>(
        [ephemeris = d_.Ephemeris, aspecten = d_.Aspecten, invoer = std::move(invoer)](std::stop_token ct) {
            return LiveHoroscoopBerekening::Bereken(*ephemeris, *aspecten, invoer, ct);
        },
        [this](LiveHoroscoopBerekening::Uitslag u) { Toon(std::move(u)); },
        [this](std::exception_ptr fout) { MeldBerekenFout(*d_.Logger, regel, fout); });
}

void LiveHoroscoopViewModel::Toon(LiveHoroscoopBerekening::Uitslag uitslag)
{
    laatste_ = std::move(uitslag);
    BouwRenderData();
    BouwRijen();
    ZetFoutmelding(std::nullopt);
}

void LiveHoroscoopViewModel::BouwRenderData()
{
    if (!laatste_) return;
    const LiveHoroscoopBerekening::Uitslag& u = *laatste_;
    auto weergave = std::make_shared<ChartDisplaySettings>(displaySettings_->ShallowCopy());
    weergave->ActieveAyanamsaGraden = u.AyanamsaGraden;
    displaySettings_ = std::move(weergave);

    // The moment as the wall clock of the zone with its seconds, in the language's date form.
    const Cultuur& cultuur = Cultuur::Huidig();
    const std::string formaat = std::string(cultuur.KorteDatumPatroon()) + " HH:mm:ss";
    const std::string wanneer = KaartTijdzone::FormatteerKaartTijd(zone_.NaarKaartTijd(u.Moment), formaat, "HH:mm:ss",
                                                                   "  \u2022  ", " ", &cultuur);
    kaartRegel_ = QTekst(wanneer) + QStringLiteral("  ") + plaatsnaam_;

    auto data = std::make_shared<ChartRenderData>();
    data->Posities = u.Posities;
    data->Huizen = u.Huizen;
    data->Aspecten = u.Aspecten;
    data->VasteSterren = u.Sterren;
    data->Asc = u.Asc;
    data->Mc = u.Mc;
    data->Label = StdTekst(kaartRegel_);
    renderData_ = std::move(data);
    emit displaySettingsChanged();
    emit renderDataChanged();
}

void LiveHoroscoopViewModel::BouwRijen()
{
    if (!laatste_) return;
    const LiveHoroscoopBerekening::Uitslag& u = *laatste_;
    const auto s = d_.Instellingen->Huidig();
    const IAppStrings& t = Teksten();
    const ChartDisplaySettings& w = *displaySettings_;
    const auto puntNaam = [&t](AstroPoint p) { return AstroTeksten::PuntNaam(p, t); };
    const auto puntSymbool = [](AstroPoint p) { return AstroTeksten::PuntSymbool(p); };
    const auto aspectNaam = [&t](AspectType a) { return AstroTeksten::AspectNaam(a, t); };

    // Every table is built whole here and then swapped in.
    std::vector<PuntPositie> zichtbaar;
    for (const PuntPositie& p : u.Posities)
        if (w.IsPuntZichtbaar(p.Punt)) zichtbaar.push_back(p);
    std::stable_sort(zichtbaar.begin(), zichtbaar.end(),
                     [](const PuntPositie& a, const PuntPositie& b) { return a.Punt < b.Punt; });
    std::vector<PuntPositieRij> posities;
    posities.reserve(zichtbaar.size());
    for (const PuntPositie& p : zichtbaar)
        posities.emplace_back(p, puntNaam, puntSymbool, s->ZodiacSysteem, u.WareObliquiteit, u.AyanamsaGraden,
                              s->ZodiacOffset);

    std::vector<AspectRij> aspecten;
    for (const Aspect& a : u.Aspecten) {
        const bool* type = w.AspectVisible.Zoek(a.Type);
        if (type == nullptr || !*type) continue;
        if (!w.IsPuntZichtbaar(a.PuntA) || !w.IsPuntZichtbaar(a.PuntB)) continue;
        aspecten.emplace_back(a, puntSymbool, aspectNaam);
    }

    std::vector<HuisCuspRij> huizen;
    for (const HuisCusp& c : u.Huizen)
        huizen.emplace_back(c.Huis, QTekst(std::string(t.LabelHuisRij()) + " " + std::to_string(c.Huis)), QString(),
                            QString(), false, false, c.Longitude);

    posities_->Vervang(WaardeLijst::Van(posities));
    aspecten_->Vervang(WaardeLijst::Van(aspecten));
    huizen_->Vervang(WaardeLijst::Van(huizen));
}

// ---- Language ---------------------------------------------------------------------------------

void LiveHoroscoopViewModel::OnLanguageChanged()
{
    TijdAnimatieViewModel::OnLanguageChanged();
    plaatsnaam_ = VertaaldePlaatsnaam();
    emit plaatsChanged();
    emit schermTitelChanged();
    if (plaatsMelding_ && !zoeker_->IsBeschikbaar()) ZetPlaatsMelding(QTekst(Teksten().FoutGeoDatabaseNietGevonden()));
    // The tables and the wheel's line from the last result, in the new language.
    BouwRenderData();
    BouwRijen();
}

} // namespace vdv
