/*
 * Computes the positions for a moment and place in the background and lays them as an outer ring
 * around a fixed natal chart, with lists of rows for both. Bereken gathers the inputs and starts a
 * run; Toon receives the outcome and stores it in laatste_. The Bouw methods derive the rows and
 * the wheel's data from what is stored, which lets a language change rebuild them without
 * computing again. The natal context is computed along with the transits until Toon has kept one,
 * and is reused from then on.
 */
#include "desktop/transits/TransitTekeningViewModel.h"

#include "core/base/Fouten.h"
#include "core/calculation/OntbrekendePuntenFout.h"
#include "core/format/Cultuur.h"
#include "core/format/DatumOpmaak.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/models/entiteiten/Radix.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/localization/WielOmgevingPerTaal.h"
#include "localization/astro/AstroTeksten.h"
#include "localization/plaatsen/PlaatsLabelLokalisatie.h"

#include <algorithm>

namespace vdv {

namespace {

template <class Rij> QVariantList AlsLijst(const std::vector<Rij>& rijen)
{
    QVariantList uit;
    uit.reserve(static_cast<qsizetype>(rijen.size()));
    for (const Rij& r : rijen) uit.push_back(QVariant::fromValue(r));
    return uit;
}

// The first entry for the point wins. An absent point gives nullopt, so that Bereken can tell a
// missing angle from one at 0 degrees.
std::optional<double> Lengte(const Lijst<PuntPositie>& posities, AstroPoint punt)
{
    for (const PuntPositie& p : posities)
        if (p.Punt == punt) return p.Longitude;
    return std::nullopt;
}

// Tells two failures apart: no pass was given, or the pass no longer yields its chart. The
// constructor calls this in its initialiser list, so its body can use radix_ without a test.
std::shared_ptr<Radix> KaartVan(const TransitTekeningViewModel::Bewijs& bewijs)
{
    if (!bewijs) throw ArgumentNullFout("kaart");
    auto radix = bewijs->Kaart();
    if (!radix) throw ArgumentFout("Het toegangsbewijs van de kaart is verlopen.", "kaart");
    return radix;
}

} // namespace

// Members are initialised in the order of their declaration: a_ and d_ must come before radix_,
// and radix_ before zone_, because the later ones read the earlier. Construction throws when the
// chart or one of the three services tested below is absent.
TransitTekeningViewModel::TransitTekeningViewModel(Argumenten argumenten, Diensten diensten,
                                                   ITaakUitvoerder& uitvoerder, Tijdbron tijd, QObject* ouder)
    : TijdAnimatieViewModel(uitvoerder, tijd, ouder), a_(std::move(argumenten)), d_(std::move(diensten)),
      radix_(KaartVan(a_.Kaart)), zone_(KaartTijdzone::VoorRadix(*radix_, d_.Tijdzones))
{
    if (!d_.Ephemeris) throw ArgumentNullFout("ephemeris");
    if (!d_.Aspecten) throw ArgumentNullFout("aspecten");
    if (!d_.Instellingen) throw ArgumentNullFout("instellingen");
    // The logger is optional; a null logger takes the place of an absent one, so that *d_.Logger
    // can be used without a test.
    d_.Logger = NullSternwaldLogger::OfNull(std::move(d_.Logger));

    // A missing angle is accepted here and reported by Bereken, so it does not prevent the screen
    // from being made.
    nataalAsc_ = Lengte(a_.NataalPosities, AstroPoint::Ascendant);
    nataalMc_ = Lengte(a_.NataalPosities, AstroPoint::Midhemel);
    naam_ = QTekst(a_.Naam.value_or(radix_->Label));
    latitude_ = radix_->Latitude;
    longitude_ = radix_->Longitude;
    plaatsnaam_ = ChartPlaatsnaam();

    const auto s = d_.Instellingen->Huidig();
    // The zodiac fields are set on a copy, so the settings passed in keep their own values.
    auto weergave = std::make_shared<ChartDisplaySettings>(a_.Weergave.ShallowCopy());
    weergave->ActiefZodiacSysteem = s->ZodiacSysteem;
    weergave->Ebertinschijf = s->Ebertinschijf;
    weergave->ActieveZodiacOffset = s->ZodiacOffset;
    displaySettings_ = std::move(weergave);

    terugCommand_ = new Command([this](const QVariant&) { Sluiten(); }, this);

    StelStandaardSnelheidIn();
    ZetBeginMoment(Nu());
}

TransitTekeningViewModel::~TransitTekeningViewModel() = default;

// The values are assigned by position, so their order must match the members of Diensten.
TransitTekeningViewModel::Diensten TransitTekeningViewModel::Diensten::Uit(const ServiceContainer& c)
{
    return {c.Geef<IEphemerisService>(), c.Geef<IAspectEngine>(), c.Geef<AppSettingsService>(),
            c.Geef<ITimezoneService>(), c.GeefAlsEr<ISternwaldLogger>()};
}

void TransitTekeningViewModel::Open(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt)
{
    Argumenten a;
    a.Kaart = o.Kaart;
    // Without cached positions the list is empty. Both angles are then missing, which the first
    // Bereken reports.
    a.NataalPosities = o.Cache.ActievePosities().value_or(Lijst<PuntPositie>{});
    a.NataalHuizen = o.Cache.ActieveHuizen().value_or(Lijst<HuisCusp>{});
    a.NataalAspecten = o.Cache.ActieveAspecten().value_or(Lijst<Aspect>{});
    a.Weergave = o.Venster.WielWeergave();
    a.OnClose = o.Terug;
    a.Naam = o.Cache.ActievePersoonNaam();
    auto vm = MaakScherm<TransitTekeningViewModel>(std::move(a), Diensten::Uit(o.Diensten), o.Uitvoerder);
    vm->VolgWielOmgeving(o.Diensten.GeefAlsEr<WielOmgevingPerTaal>());
    // The title must be read before the next line moves vm away.
    const QString titel = vm->SchermTitel();
    gebouwd(SchermMetTitel{std::move(vm), titel});
}

// Tells the caller only that the work is over: klaar gets nullptr even when computing failed. It
// may be empty, and it is called at once when the screen is of another type.
void TransitTekeningViewModel::NaTonen(const Scherm& scherm, std::function<void(std::exception_ptr)> klaar)
{
    auto* vm = qobject_cast<TransitTekeningViewModel*>(scherm.get());
    if (vm == nullptr) {
        if (klaar) klaar(nullptr);
        return;
    }
    // The screen has logged and shown a failed computation already.
    vm->Laad([klaar = std::move(klaar)](std::exception_ptr) {
        if (klaar) klaar(nullptr);
    });
}

QString TransitTekeningViewModel::SchermTitel() const
{
    // The screen's title and the person, as the other screens of a chart name them.
    return QTekst(Teksten().TitelTransitTekening()) + QStringLiteral(" \u2014 ") + naam_;
}

// ---- The place of the moment --------------------------------------------------------------

QString TransitTekeningViewModel::ChartPlaatsnaam() const
{
    return QTekst(PlaatsLabelLokalisatie::Vertaal(radix_->Plaatsnaam, radix_->Latitude, radix_->Longitude));
}

// Exact comparison of doubles works because the coordinates start as copies of the chart's own.
// Setting both back to those values makes it the chart's place again.
bool TransitTekeningViewModel::IsChartPlaats() const
{
    return latitude_ == radix_->Latitude && longitude_ == radix_->Longitude;
}

// An equal value emits nothing. The setter itself starts no computation; Bereken reads the
// coordinates when it next runs.
void TransitTekeningViewModel::setLatitude(double w)
{
    if (w == latitude_) return;
    latitude_ = w;
    emit plaatsChanged();
}

void TransitTekeningViewModel::setLongitude(double w)
{
    if (w == longitude_) return;
    longitude_ = w;
    emit plaatsChanged();
}

void TransitTekeningViewModel::setPlaatsnaam(const QString& tekst)
{
    if (tekst == plaatsnaam_) return;
    plaatsnaam_ = tekst;
    emit plaatsChanged();
}

// ---- Computing ----------------------------------------------------------------------------

void TransitTekeningViewModel::Laad(std::function<void(std::exception_ptr)> klaar)
{
    Bereken();
    // Bereken comes first, so that the callback concerns the run it has just started.
    Berekening().NaAfloop(std::move(klaar));
}

void TransitTekeningViewModel::Bereken()
{
    static constexpr std::string_view regel = "[Transits] Transittekening berekenen mislukt";
    DateTimeOffset moment;
    try {
        std::vector<AstroPoint> ontbrekend;
        if (!nataalAsc_) ontbrekend.push_back(AstroPoint::Ascendant);
        if (!nataalMc_) ontbrekend.push_back(AstroPoint::Midhemel);
        // Both angles are tested before throwing, so one error carries everything that is missing.
        if (!ontbrekend.empty()) throw OntbrekendePuntenFout(std::move(ontbrekend));
        moment = HuidigMoment().ToUniversalTime();
    } catch (...) {
        // Cancels an earlier run, whose result could otherwise still arrive and make Toon clear
        // this error.
        Berekening().Annuleer();
        MeldBerekenFout(*d_.Logger, regel, std::current_exception());
        return;
    }

    // Holds the run's inputs apart from this object's members, so a place changed meanwhile takes
    // effect only in the next run.
    TransitTekeningBerekening::Invoer invoer{
        moment,
        GeoLocation{latitude_, longitude_, radix_->Hoogte, StdTekst(plaatsnaam_)},
        a_.NataalPosities,
        d_.Instellingen->Huidig(),
        displaySettings_,
    };
    Berekening().Start<Uitkomst>(
        [ephemeris = d_.Ephemeris, aspecten = d_.Aspecten, invoer = std::move(invoer), nataal = nataal_,
         geboorte = radix_->GeboorteTijdUtc](std::stop_token ct) {
            Uitkomst run;
            run.Moment = invoer.Moment;
            // Uses the natal context captured at the start. Until a first result has been shown
            // there is none, and the run computes it for the time of birth.
            run.Nataal = nataal ? nataal
                                : std::optional(TransitTekeningBerekening::BerekenContext(*ephemeris, geboorte,
                                                                                          *invoer.Instellingen, ct));
            run.Transit = TransitTekeningBerekening::Bereken(*ephemeris, *aspecten, invoer, ct);
            return run;
        },
        [this](Uitkomst run) { Toon(std::move(run)); },
        [this](std::exception_ptr fout) { MeldBerekenFout(*d_.Logger, regel, fout); });
}

void TransitTekeningViewModel::Toon(Uitkomst run)
{
    // Done once, with the first result. The ayanamsa is known only now, and the settings object is
    // replaced, not altered, because a run may still hold the old one. The natal rows read nataal_
    // and the settings, so they are built after both are set.
    if (!nataal_) {
        nataal_ = run.Nataal;
        auto weergave = std::make_shared<ChartDisplaySettings>(displaySettings_->ShallowCopy());
        weergave->ActieveAyanamsaGraden = nataal_->AyanamsaGraden;
        displaySettings_ = std::move(weergave);
        emit displaySettingsChanged();
        BouwNataalRijen();
    }
    laatste_ = std::move(run);
    BouwRenderData();
    BouwTransitRijen();
    ZetFoutmelding(std::nullopt);
}

// ---- Rows and the wheel -------------------------------------------------------------------

void TransitTekeningViewModel::BouwNataalRijen()
{
    if (!nataal_) return;
    const auto s = d_.Instellingen->Huidig();
    const IAppStrings& t = Teksten();
    const auto puntNaam = [&t](AstroPoint p) { return AstroTeksten::PuntNaam(p, t); };
    std::vector<PuntPositie> zichtbaar;
    for (const PuntPositie& p : a_.NataalPosities)
        if (displaySettings_->IsPuntZichtbaar(p.Punt)) zichtbaar.push_back(p);
    // Sorts by the order of the enumerators; being stable, it keeps entries for the same point in
    // their given order.
    std::stable_sort(zichtbaar.begin(), zichtbaar.end(),
                     [](const PuntPositie& a, const PuntPositie& b) { return a.Punt < b.Punt; });
    std::vector<PuntPositieRij> rijen;
    rijen.reserve(zichtbaar.size());
    for (const PuntPositie& p : zichtbaar)
        rijen.emplace_back(p, puntNaam, nullptr, s->ZodiacSysteem, nataal_->WareObliquiteit, nataal_->AyanamsaGraden,
                           s->ZodiacOffset);
    nataalRijen_ = std::move(rijen);
    emit nataalWeergaveChanged();
}

void TransitTekeningViewModel::BouwTransitRijen()
{
    if (!laatste_) return;
    const auto s = d_.Instellingen->Huidig();
    const IAppStrings& t = Teksten();
    const ChartDisplaySettings& w = *displaySettings_;
    const auto puntNaam = [&t](AstroPoint p) { return AstroTeksten::PuntNaam(p, t); };
    const auto aspectNaam = [&t](AspectType a) { return AstroTeksten::AspectNaam(a, t); };
    const TransitTekeningBerekening::Uitslag& u = laatste_->Transit;

    std::vector<PuntPositie> zichtbaar;
    // Besides the hidden points, this leaves out those that count as inactive under the two
    // settings that choose between variants of a point.
    for (const PuntPositie& p : u.Posities)
        if (w.IsPuntZichtbaar(p.Punt) &&
            !TransitTekeningBerekening::IsInactieveNode(p.Punt, s->GebruikWareNode, s->GebruikWareZwarteMaan))
            zichtbaar.push_back(p);
    std::stable_sort(zichtbaar.begin(), zichtbaar.end(),
                     [](const PuntPositie& a, const PuntPositie& b) { return a.Punt < b.Punt; });
    std::vector<PuntPositieRij> posities;
    posities.reserve(zichtbaar.size());
    for (const PuntPositie& p : zichtbaar)
        posities.emplace_back(p, puntNaam, nullptr, s->ZodiacSysteem, u.Moment.WareObliquiteit, u.Moment.AyanamsaGraden,
                              s->ZodiacOffset);

    std::vector<AspectRij> aspecten;
    for (const Aspect& a : u.Aspecten) {
        const bool* type = w.AspectVisible.Zoek(a.Type);
        if (type == nullptr || !*type) continue; // a type without an entry is hidden, as on the chart screen
        // An aspect needs both its points visible; one hidden end is enough to drop it.
        if (!w.IsPuntZichtbaar(a.PuntA) || !w.IsPuntZichtbaar(a.PuntB)) continue;
        aspecten.emplace_back(a, puntNaam, aspectNaam);
    }
    // The members are replaced only when both lists are complete, and one signal covers the two.
    transitRijen_ = std::move(posities);
    aspectRijen_ = std::move(aspecten);
    emit transitRijenChanged();
}

// Requires laatste_ to be set; BouwRenderData tests that before it calls this.
QString TransitTekeningViewModel::Bijschrift() const
{
    // The language's date, the clock with its seconds.
    const KaartTijd tijd = zone_.NaarKaartTijd(laatste_->Moment);
    const Cultuur& cultuur = Cultuur::Huidig();
    const std::string formaat = DatumOpmaak::DatumTijdPatroon(cultuur, true);
    const std::string wanneer =
        KaartTijdzone::FormatteerKaartTijd(tijd, formaat, "HH:mm:ss", "  \u2022  ", " ", &cultuur);
    return QTekst(Teksten().LabelTransit()) + QStringLiteral(" ") + QTekst(wanneer) + QStringLiteral("  ") +
           plaatsnaam_;
}

void TransitTekeningViewModel::BouwRenderData()
{
    if (!laatste_) return;
    auto data = std::make_shared<ChartRenderData>();
    data->Posities = a_.NataalPosities;
    data->Huizen = a_.NataalHuizen;
    data->Aspecten = a_.NataalAspecten;
    data->Label = radix_->Label;
    data->BuitenRingPosities = laatste_->Transit.Posities;
    data->BuitenRingLabel = StdTekst(Bijschrift());
    data->VasteSterren = laatste_->Transit.Sterren;
    // Both angles hold a value here: laatste_ is set only by Toon, and Bereken starts a run only
    // after finding the two.
    data->Asc = *nataalAsc_;
    data->Mc = *nataalMc_;
    renderData_ = std::move(data);
    emit renderDataChanged();
}

QVariantList TransitTekeningViewModel::nataalWeergave() const
{
    return AlsLijst(nataalRijen_);
}

QVariantList TransitTekeningViewModel::transitPosities() const
{
    return AlsLijst(transitRijen_);
}

QVariantList TransitTekeningViewModel::transitAspecten() const
{
    return AlsLijst(aspectRijen_);
}

// ---- Language and leaving -----------------------------------------------------------------

void TransitTekeningViewModel::OnLanguageChanged()
{
    TijdAnimatieViewModel::OnLanguageChanged();
    // The chart's own place gets its name in the new language, while another place keeps the name
    // it has. This precedes BouwRenderData because the caption contains the name.
    if (IsChartPlaats()) setPlaatsnaam(ChartPlaatsnaam());
    emit schermTitelChanged();
    // Before the first result these three return at once, so a language change at that stage is
    // harmless.
    BouwNataalRijen();
    BouwRenderData();
    BouwTransitRijen();
}

// Playback stops first and OnClose comes last, so nothing here touches a member once control has
// been handed over.
void TransitTekeningViewModel::Sluiten()
{
    StopSpelen();
    if (a_.OnClose) a_.OnClose();
}

} // namespace vdv
