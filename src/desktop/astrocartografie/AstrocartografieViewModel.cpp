/*
 * Computes the planet lines of a chart for a map and keeps them in step with the chosen source,
 * year, date and planet switches. Inputs that need new lines go through PlanHerlaad, which waits
 * for a timer or for the screen to be shown. Herlaad then starts a task on copies of the inputs,
 * and Klaar or Mislukt stores the outcome and emits the signals. A planet switch takes the shorter
 * path through FilterLijnen, which filters the lines at hand and computes only their parans.
 * Cyclocartography adds a timer that moves the date and a cache shared with the tasks.
 */
#include "desktop/astrocartografie/AstrocartografieViewModel.h"

#include "composition/ServiceContainer.h"
#include "core/astrocartography/ParanBerekenaar.h"
#include "core/base/Fouten.h"
#include "core/base/IsGeannuleerd.h"
#include "core/calculation/ComposietVertrouwen.h"
#include "core/calculation/OntbrekendePuntenFout.h"
#include "core/format/Cultuur.h"
#include "core/format/DatumOpmaak.h"
#include "core/format/Formatteer.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "desktop/astrocartografie/AstrocartoPlaneetToggle.h"
#include "desktop/astrocartografie/AstrocartografieEducatieContent.h"
#include "desktop/diensten/ChartStateCache.h"
#include "desktop/diensten/KaartTijdzoneBron.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/kit/QmlGrens.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/weergave/EducatieRij.h"
#include "localization/astro/AstroTeksten.h"
#include "localization/relocatie/AstrocartografieLijnTeksten.h"
#include "services/astrocartography/AstrocartoMomentResolver.h"
#include "services/astrocartography/CcgLijnBerekenaar.h"
#include "services/beveiliging/VrijgegevenKaart.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

namespace vdv {

namespace {

using Modus = AstrocartografieBronModus;

// The points whose lines are drawn; cyclocartography leaves Chiron out.
const std::vector<AstroPoint>& StandaardPunten()
{
    // The order counts twice: VulToggles ranks the switches by it, and CcgPunten drops the last
    // entry, so Chiron has to stay last.
    static const std::vector<AstroPoint> punten{AstroPoint::Zon,      AstroPoint::Maan,   AstroPoint::Mercurius,
                                                AstroPoint::Venus,    AstroPoint::Mars,   AstroPoint::Jupiter,
                                                AstroPoint::Saturnus, AstroPoint::Uranus, AstroPoint::Neptunus,
                                                AstroPoint::Pluto,    AstroPoint::Chiron};
    return punten;
}

const std::vector<AstroPoint>& CcgPunten()
{
    static const std::vector<AstroPoint> punten(StandaardPunten().begin(), StandaardPunten().end() - 1);
    return punten;
}

LijnenPtr Deel(std::vector<AstrocartografieLijn> lijnen)
{
    return std::make_shared<const std::vector<AstrocartografieLijn>>(std::move(lijnen));
}

// One shared, immutable empty list, so that an empty outcome still gives a pointer that is not
// null.
const LijnenPtr& GeenLijnen()
{
    static const LijnenPtr leeg = Deel({});
    return leeg;
}

const ParansPtr& GeenParans()
{
    static const ParansPtr leeg = std::make_shared<const std::vector<Paran>>();
    return leeg;
}

// Whole days since 1 January of year 1 of the moment's date in universal time.
long long DagSleutel(const DateTimeOffset& moment)
{
    // The date is taken after conversion to universal time: 5 March 00:30 at +02:00 is 4 March
    // 22:30 there and gets the key of 4 March.
    return static_cast<long long>(moment.UtcDateTime().Date().Ticks() / TimeSpan::TicksPerDay);
}

} // namespace

// ---- Opening ---------------------------------------------------------------------------------

void AstrocartografieViewModel::Open(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt mislukt)
{
    // The whole opening stands inside the try, the call of gebouwd included, so an exception from
    // any of these steps reaches the caller through mislukt.
    try {
        Argumenten a;
        a.Efemeride = o.Diensten.Geef<IEphemerisService>();
        a.Kaart = o.Kaart ? o.Kaart->Kaart() : nullptr;
        if (!a.Kaart) throw ArgumentNullFout("kaart");
        // The person's name, as the other screens of the chart give it (a chart's label
        // names its kind: "Natal").
        a.Naam = o.Cache.ActievePersoonNaam();
        a.Instellingen = o.Instellingen;
        a.Logger = o.Diensten.GeefAlsEr<ISternwaldLogger>();
        a.Zone = KaartTijdzoneBron::Voor(*a.Kaart, KaartTijdzoneBron::Uit(o.Diensten));
        a.Sluiten = o.Terug;
        // The finders come back to a new map of the same chart.
        IHoofdvenster* venster = &o.Venster;
        // The lambdas below outlive this call, so they hold copies of the chart handle and the
        // return function and not the opening itself. The window is kept as a bare pointer and has
        // to outlive the screen.
        const auto bewijs = o.Kaart;
        const auto terug = o.Terug;
        const auto weerHier = [venster, bewijs, terug] { venster->Open("toonAstrocartografieCommand", bewijs, terug); };
        a.SolaarZoekerOpenen = [venster, bewijs, weerHier] {
            venster->Open("toonSolaarLocatieZoekerCommand", bewijs, weerHier);
        };
        a.LunaarZoekerOpenen = [venster, bewijs, weerHier] {
            venster->Open("toonLunaarLocatieZoekerCommand", bewijs, weerHier);
        };
        auto vm = MaakScherm<AstrocartografieViewModel>(std::move(a), o.Uitvoerder);
        vm->VolgWielOmgeving(o.Diensten.GeefAlsEr<WielOmgevingPerTaal>());
        // Called directly because PlanHerlaad would hold the first computation back for as long as
        // the screen is not shown.
        vm->Herlaad();
        const QString titel = vm->SchermTitel();
        gebouwd(SchermMetTitel{std::move(vm), titel});
    } catch (...) {
        mislukt(std::current_exception());
    }
}

// ---- Construction ----------------------------------------------------------------------------

AstrocartografieViewModel::AstrocartografieViewModel(Argumenten a, ITaakUitvoerder& uitvoerder, QObject* ouder)
    : WielViewModel(ouder), efemeride_(std::move(a.Efemeride)), kaart_(std::move(a.Kaart)),
      instellingen_(a.Instellingen ? std::move(a.Instellingen) : std::make_shared<const AppSettings>()),
      logger_(NullSternwaldLogger::OfNull(std::move(a.Logger))),
      zone_(a.Zone ? std::move(*a.Zone)
                   : (kaart_ ? KaartTijdzoneBron::Voor(*kaart_)
                             : KaartTijdzone::AlleenUtc(KaartTijdzoneBron::Tijdzones()))),
      sluiten_(std::move(a.Sluiten)), solaarZoeker_(std::move(a.SolaarZoekerOpenen)),
      lunaarZoeker_(std::move(a.LunaarZoekerOpenen)), ccgCache_(std::make_shared<CcgCache>()), laden_(uitvoerder),
      paransTaak_(uitvoerder)
{
    // These checks run after the initializer list, which is why the choice of zone there tests for
    // a null chart first.
    if (!efemeride_) throw ArgumentNullFout("efemeride");
    if (!kaart_) throw ArgumentNullFout("kaart");
    // An absent name and an empty one both fall back to the chart's label.
    naam_ = QTekst(a.Naam && !a.Naam->empty() ? *a.Naam : kaart_->Label);
    const DateTimeOffset nu = a.Nu ? *a.Nu : DateTimeOffset::UtcNow();
    ccgDatum_ = nu.ToUniversalTime();
    // The slider counts days since birth, with fractions: a moment 36 hours after birth stands at
    // 1.5.
    slider_ = (ccgDatum_ - Geboorte()).TotalDays();
    int jaar = nu.Year();
    try {
        // Around New Year the chart's own clock can show another year than the given moment: 31
        // December 23:30 in universal time is already 1 January at +01:00.
        jaar = zone_.NaarKaartTijd(nu).Wandklok.Year();
    } catch (const std::exception&) {
        // An unknown zone: the year in universal time.
    }
    jaar_ = std::clamp(jaar, MinimumJaar, MaximumJaar);

    toggles_ = new ObjectLijst(this);
    educatie_ = new EducatieNiveaus(this);
    terug_ = new Command(
        [this](const QVariant&) {
            if (sluiten_) sluiten_();
        },
        this);
    solaarZoekerCmd_ = new Command(
        [this](const QVariant&) {
            if (solaarZoeker_) solaarZoeker_();
        },
        this);
    lunaarZoekerCmd_ = new Command(
        [this](const QVariant&) {
            if (lunaarZoeker_) lunaarZoeker_();
        },
        this);
    startCcg_ = new Command([this](const QVariant&) { StartCcg(); }, this);
    stopCcg_ = new Command([this](const QVariant&) { StopCcg(); }, this);
    zoomIn_ = new Command([this](const QVariant&) { emit kaartZoomIn(); }, this);
    zoomUit_ = new Command([this](const QVariant&) { emit kaartZoomUit(); }, this);
    naarGeboorteplaats_ = new Command([this](const QVariant&) { NaarGeboorteplaats(); }, this);
    // An argument that is no number becomes -1, which SelecteerLijn takes as clearing the
    // selection.
    selecteer_ = new Command(
        [this](const QVariant& index) { SelecteerLijn(index.canConvert<int>() ? index.toInt() : -1); }, this);

    laden_.ZetBezigGewijzigd([this](bool) { emit isBezigChanged(); });
    // Single shot, and started anew by each input, so a quick series of changes leads to one
    // computation after the last of them.
    herlaadTimer_.setSingleShot(true);
    herlaadTimer_.setInterval(HerlaadWachtMs);
    connect(&herlaadTimer_, &QTimer::timeout, this, [this] { Herlaad(); });
    // CcgStap sizes its step by the same constant, so another rate makes the motion finer or
    // coarser while the nominal speed in days per second stays.
    ccgTimer_.setInterval(1000 / CcgTimerFps);
    connect(&ccgTimer_, &QTimer::timeout, this, [this] { CcgStap(); });

    educatie_->Vul(AstrocartografieEducatieContent::Astroloog(Teksten().TaalCode()),
                   AstrocartografieEducatieContent::Beginner(Teksten().TaalCode()));
}

AstrocartografieViewModel::~AstrocartografieViewModel() = default;

void AstrocartografieViewModel::Dispose(bool disposing)
{
    if (disposing && !IsDisposed()) {
        // The timers and the callbacks of the tasks work on this object, so they are stopped and
        // cancelled before the base class disposes. A second call skips this part.
        ccgTimer_.stop();
        herlaadTimer_.stop();
        laden_.Annuleer();
        paransTaak_.Annuleer();
    }
    WielViewModel::Dispose(disposing);
}

// ---- Texts -----------------------------------------------------------------------------------

QString AstrocartografieViewModel::SchermTitel() const
{
    return QTekst(Teksten().MenuAstrocartografie()) + QStringLiteral(" — ") + naam_;
}

QStringList AstrocartografieViewModel::BronModusOpties() const
{
    const IAppStrings& t = Teksten();
    return {QTekst(t.BronModusNataal()), QTekst(t.BronModusSolaar()), QTekst(t.BronModusVergelijken()),
            QTekst(t.BronModusCcg())};
}

// The status is kept as a kind with its points and turned into text on request, so after a
// language switch a signal is enough to renew it.
QString AstrocartografieViewModel::StatusTekst() const
{
    const IAppStrings& t = Teksten();
    switch (status_) {
    case StatusSoort::SolaarBerekeningMislukt:
        return QTekst(t.AcgSolaarNietGevonden());
    case StatusSoort::NietBeschikbaarComposiet:
        return QTekst(t.ComposietGeenAstrocartografieMelding());
    case StatusSoort::NietBeschikbaarComposietOngeverifieerd:
        return QTekst(t.AstrocartografieComposietNietBeschikbaar());
    case StatusSoort::PuntenOntbreken: {
        std::string namen;
        for (AstroPoint p : statusPunten_) namen += (namen.empty() ? "" : ", ") + AstroTeksten::PuntNaam(p, t);
        return QTekst(FormatteerTekst(Cultuur::Huidig(), t.TijdAnimatiePuntenOntbreken(), namen));
    }
    case StatusSoort::Fout:
    case StatusSoort::ParansFout:
        // Only Mislukt sets statusFout_, after a failed load; a paran failure therefore gets the
        // general text below.
        if (statusFout_) return statusFout_->Tekst();
        // "The chart of this moment could not be computed. The log file holds the details."
        return QTekst(t.TijdAnimatieBerekenMislukt());
    default:
        return {};
    }
}

namespace {

// A legend text after its line sample and the space behind it ("┄ CCG (overlay)").
QString ZonderLijnMonster(std::string_view tekst)
{
    // Only the first blank is a cutting point, so the one inside "CCG (overlay)" stays. A text
    // without a blank is returned whole.
    const auto spatie = tekst.find(' ');
    return QTekst(spatie == std::string_view::npos ? tekst : tekst.substr(spatie + 1));
}

} // namespace

QString AstrocartografieViewModel::LegendaNataal() const
{
    return ZonderLijnMonster(Teksten().LegendaNataalLijnen());
}

QString AstrocartografieViewModel::LegendaSolaar() const
{
    return ZonderLijnMonster(Teksten().LegendaSolaarLijnen());
}

QString AstrocartografieViewModel::LegendaCcg() const
{
    return ZonderLijnMonster(Teksten().LegendaCcgLijnen());
}

QString AstrocartografieViewModel::GebruiktMomentTekst() const
{
    if (!gebruiktMoment_) return {};
    // If the zone cannot convert the moment, the text is still given, in universal time and marked
    // as such.
    try {
        const auto& c = Cultuur::Huidig();
        return QTekst(KaartTijdzone::FormatteerKaartTijd(zone_.NaarKaartTijd(*gebruiktMoment_),
                                                         DatumOpmaak::VoluitPatroon(c) + " HH:mm", "HH:mm", "  •  ",
                                                         " ", &c));
    } catch (const std::exception&) {
        return QTekst(FormatteerDatum(gebruiktMoment_->ToUniversalTime(),
                                      DatumOpmaak::VoluitPatroon(Cultuur::Huidig()) + " HH:mm")) +
               QStringLiteral(" UTC");
    }
}

QString AstrocartografieViewModel::DetailKop() const
{
    if (!geselecteerd_) return {};
    return QTekst(AstroTeksten::PuntNaam(geselecteerd_->Punt, Teksten()) + " — " +
                  AstrocartografieLijnTeksten::LijnTypeNaam(geselecteerd_->Type));
}

// Without a selection the heading is empty and this text carries the hint to click a line.
QString AstrocartografieViewModel::DetailTekst() const
{
    if (!geselecteerd_) return QTekst(Teksten().AcgKlikLijnHint());
    return QTekst(AstrocartografieLijnTeksten::LijnNaam(geselecteerd_->Punt, geselecteerd_->Type));
}

QString AstrocartografieViewModel::CcgDatumTekst() const
{
    try {
        return QTekst(DatumOpmaak::Voluit(zone_.NaarKaartTijd(ccgDatum_).Wandklok));
    } catch (const std::exception&) {
        return QTekst(FormatteerDatum(ccgDatum_.ToUniversalTime(), DatumOpmaak::VoluitPatroon(Cultuur::Huidig())));
    }
}

QString AstrocartografieViewModel::CcgBreedsteDatumTekst() const
{
    // The longest month name of the language, on a two-digit day: the width the field needs.
    QString breedste;
    // Day 28 exists in each month, February included. Length is counted in characters, and of
    // equally long texts the earliest month is kept.
    for (int maand = 1; maand <= 12; ++maand) {
        QString tekst = QTekst(FormatteerDatum(DateTime(2026, maand, 28), "d MMMM yyyy"));
        if (tekst.size() > breedste.size()) breedste = std::move(tekst);
    }
    return breedste;
}

QString AstrocartografieViewModel::CcgLeeftijdTekst() const
{
    // The age is a fraction: half of DagenPerJaar after birth gives 0.5, and a date before birth
    // gives a negative number.
    const double jaren = (ccgDatum_ - Geboorte()).TotalDays() / DagenPerJaar;
    return QTekst(FormatteerTekst(Cultuur::Huidig(), Teksten().CcgLeeftijdFormaat(), jaren));
}

QStringList AstrocartografieViewModel::CcgSnelheidOpties() const
{
    // "0,5 d/s": the number in the language's form, the first letter of its word for a day
    // ("dag", "day", "Tag", "jour"), per second.
    const QString dag = QTekst(Teksten().SnelheidDag()).left(1).toLower();
    QStringList opties;
    // The options follow the order of CcgSnelheden, so a position in this list is the index that
    // SetCcgSnelheidIndex expects.
    for (double v : CcgSnelheden)
        opties << QTekst(FormatteerTekst(Cultuur::Huidig(), "{0}", v)) + QStringLiteral(" ") + dag +
                      QStringLiteral("/s");
    return opties;
}

void AstrocartografieViewModel::OnLanguageChanged()
{
    // The switches are renamed in place, which keeps their state and their connections; the lines
    // hold no texts that need a new computation.
    for (auto* toggle : toggles_->Als<AstrocartoPlaneetToggle>())
        toggle->SetNaam(QTekst(AstroTeksten::PuntNaam(toggle->Punt(), Teksten())));
    educatie_->Vul(AstrocartografieEducatieContent::Astroloog(Teksten().TaalCode()),
                   AstrocartografieEducatieContent::Beginner(Teksten().TaalCode()));
    emit tekstenChanged();
    emit gebruiktMomentTekstChanged();
    emit ccgDatumChanged();
    emit detailChanged();
    emit statusTekstChanged();
}

// ---- Inputs ----------------------------------------------------------------------------------

void AstrocartografieViewModel::SetBronModus(AstrocartografieBronModus modus)
{
    if (modus == bron_) return;
    bron_ = modus;
    // The animation moves only the cyclocartography date, so it stops when another source is
    // chosen.
    if (modus != Modus::Ccg) ZetSpeelt(false);
    emit bronModusChanged();
    PlanHerlaad();
}

void AstrocartografieViewModel::SetBronModusIndex(int index)
{
    // The index is cast straight to the enum, so the texts of BronModusOpties have to stand in the
    // enum's order.
    if (index < 0 || index > 3) return;
    SetBronModus(static_cast<AstrocartografieBronModus>(index));
}

void AstrocartografieViewModel::SetSolaarJaar(int jaar)
{
    // Clamping comes before the comparison: a year beyond the limit, entered while the limit is
    // already set, starts no new computation.
    jaar = std::clamp(jaar, MinimumJaar, MaximumJaar);
    if (jaar == jaar_) return;
    jaar_ = jaar;
    emit solaarJaarChanged();
    PlanHerlaad();
}

// This setter and the three after it change only how the lines are shown, so they emit their
// signal without planning a computation. Here and for the projection a value other than 1 becomes
// 0.
void AstrocartografieViewModel::SetKleurmodus(int modus)
{
    modus = modus == 1 ? 1 : 0;
    if (modus == kleurmodus_) return;
    kleurmodus_ = modus;
    emit kleurmodusChanged();
}

void AstrocartografieViewModel::SetProjectie(int projectie)
{
    projectie = projectie == 1 ? 1 : 0;
    if (projectie == projectie_) return;
    projectie_ = projectie;
    emit projectieChanged();
}

void AstrocartografieViewModel::SetReferentieLijnenZichtbaar(bool aan)
{
    if (aan == referentie_) return;
    referentie_ = aan;
    emit referentieLijnenZichtbaarChanged();
}

void AstrocartografieViewModel::SetParansZichtbaar(bool aan)
{
    if (aan == paransZichtbaar_) return;
    paransZichtbaar_ = aan;
    emit paransZichtbaarChanged();
}

// ---- The map ---------------------------------------------------------------------------------

void AstrocartografieViewModel::koppelKaart()
{
    // A signal reaches only the listeners connected at that moment, so this has to be called once
    // the map is listening.
    emit kaartNaarLocatie(kaart_->Latitude, kaart_->Longitude, OpeningsZoom);
}

void AstrocartografieViewModel::NaarGeboorteplaats()
{
    emit kaartNaarLocatie(kaart_->Latitude, kaart_->Longitude, GeboorteplaatsZoom);
}

int AstrocartografieViewModel::GeselecteerdeLijnIndex() const
{
    // When the planet of the selected line is switched off the index is -1 but geselecteerd_
    // stays, so switching the planet on again brings the same line back as selected.
    if (!geselecteerd_ || !zichtbaar_) return -1;
    // The line of the same point and angle in the lines of now: a new computation (another
    // date, year or source) makes new lines, and the selection stays with its point and angle.
    const auto it = std::find_if(zichtbaar_->begin(), zichtbaar_->end(),
                                 [&](const AstrocartografieLijn& l) { return ZelfdeLijn(l, *geselecteerd_); });
    return it == zichtbaar_->end() ? -1 : static_cast<int>(it - zichtbaar_->begin());
}

bool AstrocartografieViewModel::ZelfdeLijn(const AstrocartografieLijn& a, const AstrocartografieLijn& b) noexcept
{
    return a.Punt == b.Punt && a.Type == b.Type;
}

void AstrocartografieViewModel::SelecteerLijn(int index)
{
    // A copy of the line is kept and not its index, because zichtbaar_ is replaced by each
    // filtering and each computation. An index outside the list leaves the copy empty and clears
    // the selection.
    std::optional<AstrocartografieLijn> nieuw;
    if (zichtbaar_ && index >= 0 && static_cast<std::size_t>(index) < zichtbaar_->size())
        nieuw = (*zichtbaar_)[static_cast<std::size_t>(index)];
    // Equal means that both are empty or both name the same point and type. The first test also
    // makes the second possible: geselecteerd_ is read only when it is known to hold a line.
    const bool zelfde =
        nieuw.has_value() == geselecteerd_.has_value() && (!nieuw || ZelfdeLijn(*nieuw, *geselecteerd_));
    if (!zelfde) {
        geselecteerd_ = std::move(nieuw);
        emit geselecteerdeLijnChanged();
    }
    emit detailChanged();
}

// ---- The computation -------------------------------------------------------------------------

void AstrocartografieViewModel::PlanHerlaad()
{
    if (IsDisposed()) return;
    // A hidden screen only remembers that it is out of date; OnGetoondChanged does the work when
    // it is shown, so several changes made meanwhile cost one computation.
    if (!IsGetoond()) {
        herlaadBijTonen_ = true;
        return;
    }
    // While the cyclocartography plays each tick moves the date: a computation already planned
    // is not put off by the next tick (which comes sooner than the wait ends), so the map
    // follows the animation, and computes the date of the moment its wait ends.
    if (speelt_ && herlaadTimer_.isActive()) return;
    // Starting a running timer begins its wait again: three year changes that follow each other
    // within the wait give one computation, for the last year.
    herlaadTimer_.start();
}

void AstrocartografieViewModel::OnGetoondChanged()
{
    if (!IsGetoond()) {
        ZetSpeelt(false);
        // A computation still waiting is turned into the flag, so that it runs at once when the
        // screen is shown again and does not run while it is hidden.
        if (herlaadTimer_.isActive()) {
            herlaadTimer_.stop();
            herlaadBijTonen_ = true;
        }
        return;
    }
    if (herlaadBijTonen_) {
        herlaadBijTonen_ = false;
        Herlaad();
    }
}

void AstrocartografieViewModel::Herlaad()
{
    if (IsDisposed()) return;
    // A direct call replaces a planned one, so the timer is stopped. The paran task is cancelled
    // because it works on lines about to be replaced, and its late result would otherwise
    // overwrite the new parans.
    herlaadTimer_.stop();
    paransTaak_.Annuleer();
    ZetStatus(StatusSoort::Geen);
    const AppSettings& s = *instellingen_;
    // The work function captures copies and shared pointers but not this, so a later input cannot
    // change a computation under way. Only the two callbacks at the end touch the view model.
    laden_.Start<Uitslag>(
        [efemeride = efemeride_, kaart = kaart_, modus = bron_, jaar = jaar_, zodiac = s.ZodiacSysteem,
         ayanamsa = s.Ayanamsa, offset = s.ZodiacOffset, datum = ccgDatum_, cache = ccgCache_](std::stop_token ct) {
            const AstrocartoMomentResolver resolver(efemeride);
            // The kind of "no moment" for a mode: a composite chart has no natal map, and its
            // return search needs a stored frame that matches the settings.
            const auto nietGevonden = [&](Modus m) {
                // Leeg tells Klaar to clear the map and show this status, so a moment that cannot
                // be found is an ordinary result and not an exception.
                Uitslag u;
                u.Leeg = true;
                if (kaart->Type != ChartType::Composiet) {
                    u.Status = StatusSoort::SolaarBerekeningMislukt;
                } else if (m == Modus::Nataal) {
                    u.Status = StatusSoort::NietBeschikbaarComposiet;
                } else {
                    const auto reden = ComposietVertrouwen::BepaalReden(*kaart, zodiac, ayanamsa, offset);
                    // With Vertrouwd the stored frame matches, so it was the search that gave no
                    // moment. GeenContext means there is nothing to compare with and gets the
                    // message for an unverified composite; the remaining reasons get the general
                    // composite message.
                    u.Status = reden == ComposietVertrouwenReden::Vertrouwd ? StatusSoort::SolaarBerekeningMislukt
                               : reden == ComposietVertrouwenReden::GeenContext
                                   ? StatusSoort::NietBeschikbaarComposietOngeverifieerd
                                   : StatusSoort::NietBeschikbaarComposiet;
                }
                return u;
            };
            const auto moment = [&](Modus m) {
                return resolver.Resolve(*kaart, m, jaar, zodiac, ayanamsa, ct, offset);
            };
            Uitslag u;
            switch (modus) {
            case Modus::Vergelijken: {
                // Both moments are resolved before any lines are computed, so a missing return
                // does not cost a natal computation first. The natal lines become the main set and
                // the return lines the overlay.
                const auto nataal = moment(Modus::Nataal);
                if (!nataal) return nietGevonden(Modus::Nataal);
                const auto solaar = moment(Modus::Solaar);
                if (!solaar) return nietGevonden(Modus::Solaar);
                u.GebruiktMoment = solaar;
                u.Lijnen = Deel(efemeride->BerekenAstrocartografie(*nataal, StandaardPunten(), ct));
                u.Overlay = Deel(efemeride->BerekenAstrocartografie(*solaar, StandaardPunten(), ct));
                break;
            }
            case Modus::Ccg: {
                const auto nataal = moment(Modus::Nataal);
                if (!nataal) return nietGevonden(Modus::Nataal);
                const long long dag = DagSleutel(datum);
                {
                    // The lock covers only the copying of pointers and never a computation. Tasks
                    // that overlap can thus compute the same entry twice, and the later one is
                    // kept.
                    const std::lock_guard slot(cache->Slot);
                    u.Lijnen = cache->NataleLijnen;
                    u.Parans = cache->NataleParans;
                    if (const auto it = cache->Dagen.find(dag); it != cache->Dagen.end()) u.Ccg = it->second;
                }
                // The natal lines and their parans do not move with the date: once per screen.
                if (!u.Lijnen) {
                    u.Lijnen = Deel(efemeride->BerekenAstrocartografie(*nataal, CcgPunten(), ct));
                    u.Parans =
                        std::make_shared<const std::vector<Paran>>(ParanBerekenaar::BerekenParans(*u.Lijnen, ct));
                    // Lines and parans are stored under one lock, so the test on the lines alone
                    // is enough to know that the parans are there too.
                    const std::lock_guard slot(cache->Slot);
                    cache->NataleLijnen = u.Lijnen;
                    cache->NataleParans = u.Parans;
                }
                if (!u.Ccg) {
                    u.Ccg = Deel(CcgLijnBerekenaar(efemeride).Bereken(*kaart, datum, CcgPunten(), ct));
                    const std::lock_guard slot(cache->Slot);
                    // At the limit the first entry in the container's own order goes, whenever it
                    // was last used; a day that is already present replaces its entry and removes
                    // none.
                    if (cache->Dagen.size() >= CcgCacheMaxSize && !cache->Dagen.contains(dag))
                        cache->Dagen.erase(cache->Dagen.begin());
                    // The key is the day while the computation uses the full moment: after one for
                    // 06:00, a date at 18:00 of the same universal day gets the lines of 06:00.
                    cache->Dagen[dag] = u.Ccg;
                }
                // Klaar then leaves gebruiktMoment_ as the computation before this one set it.
                u.GebruiktMomentBlijft = true;
                break;
            }
            default: {
                const auto m = moment(modus);
                if (!m) return nietGevonden(modus);
                // For the natal source the moment stays empty, so Klaar clears the text about the
                // moment used.
                if (modus == Modus::Solaar) u.GebruiktMoment = m;
                u.Lijnen = Deel(efemeride->BerekenAstrocartografie(*m, StandaardPunten(), ct));
                break;
            }
            }
            // A computation cancelled on the way ends as an exception that Mislukt recognises, so
            // its lines never reach Klaar. The parans below are made from the main lines alone; an
            // overlay adds none.
            if (ct.stop_requested()) throw GeannuleerdFout();
            // Every planet is shown again after a computation: the parans of all its lines.
            if (!u.Parans)
                u.Parans = std::make_shared<const std::vector<Paran>>(ParanBerekenaar::BerekenParans(*u.Lijnen, ct));
            return u;
        },
        [this](Uitslag u) { Klaar(std::move(u)); }, [this](std::exception_ptr fout) { Mislukt(fout); });
}

void AstrocartografieViewModel::Klaar(Uitslag u)
{
    if (u.Leeg) {
        gebruiktMoment_.reset();
        lijnen_ = GeenLijnen();
        zichtbaar_ = GeenLijnen();
        overlay_.reset();
        ccg_.reset();
        parans_ = GeenParans();
    } else {
        if (!u.GebruiktMomentBlijft) gebruiktMoment_ = u.GebruiktMoment;
        lijnen_ = u.Lijnen;
        // VulToggles turns each switch on, and only then does the full list become the visible
        // one, so the switches and the map agree.
        VulToggles(*lijnen_);
        zichtbaar_ = lijnen_;
        overlay_ = u.Overlay;
        ccg_ = u.Ccg;
        parans_ = u.Parans;
    }
    // The signals come after all fields are set, so a listener that reads several of them finds
    // the values of one and the same computation.
    emit gebruiktMomentTekstChanged();
    emit lijnenChanged();
    emit paransChanged();
    emit geselecteerdeLijnChanged();
    ZetStatus(u.Status);
}

void AstrocartografieViewModel::Mislukt(std::exception_ptr fout)
{
    // A cancelled computation changes nothing here: clearing the fields would wipe out what a
    // newer one may have set.
    if (IsGeannuleerd(fout)) return;
    logger_->Fout("[Astrocarto] laden mislukt", fout);
    std::vector<AstroPoint> punten;
    // Rethrowing is the way to learn the type behind an exception_ptr. Other types are swallowed
    // on purpose, since the failure was logged above and leaves the list of points empty.
    try {
        std::rethrow_exception(fout);
    } catch (const OntbrekendePuntenFout& e) {
        punten.assign(e.Punten().begin(), e.Punten().end());
    } catch (...) {
    }
    // The lines of the inputs before are not left under the new ones.
    gebruiktMoment_.reset();
    lijnen_ = GeenLijnen();
    zichtbaar_ = GeenLijnen();
    overlay_.reset();
    ccg_.reset();
    parans_ = GeenParans();
    emit gebruiktMomentTekstChanged();
    emit lijnenChanged();
    emit paransChanged();
    emit geselecteerdeLijnChanged();
    // Noted first, because the move in the next statement empties the list and the answer is
    // needed again after it.
    const bool zonderPunten = punten.empty();
    ZetStatus(zonderPunten ? StatusSoort::Fout : StatusSoort::PuntenOntbreken, std::move(punten));
    // ZetStatus clears statusFout_, so the more specific text can only be set after that call and
    // needs a signal of its own.
    if (zonderPunten && FoutTekst::HeeftSoort(fout)) {
        statusFout_ = FoutTekst::Van(fout);
        emit statusTekstChanged();
    }
}

void AstrocartografieViewModel::VulToggles(const std::vector<AstrocartografieLijn>& lijnen)
{
    // The points of the lines in the order of the list (Sun to Pluto, then Chiron), whatever
    // order the ephemeris handed its lines in.
    std::vector<AstroPoint> punten;
    for (const auto& l : lijnen)
        if (std::find(punten.begin(), punten.end(), l.Punt) == punten.end()) punten.push_back(l.Punt);
    // The rank is the place in StandaardPunten: Venus has 3, and a point that is not among the
    // eleven gets 11 and so comes last.
    const auto rang = [](AstroPoint p) {
        const auto& lijst = StandaardPunten();
        return std::find(lijst.begin(), lijst.end(), p) - lijst.begin();
    };
    std::stable_sort(punten.begin(), punten.end(), [&](AstroPoint a, AstroPoint b) { return rang(a) < rang(b); });
    // The same planets as before (another date or year): the switches stay and are all
    // turned on again, as after every computation, without new rows for the list.
    const auto bestaand = toggles_->Als<AstrocartoPlaneetToggle>();
    // The sizes are compared first because std::equal reads as many switches as there are points.
    if (bestaand.size() == punten.size() &&
        std::equal(punten.begin(), punten.end(), bestaand.begin(),
                   [](AstroPoint p, const AstrocartoPlaneetToggle* t) { return t->Punt() == p; })) {
        // The flag keeps the handlers connected below from calling FilterLijnen for each switch
        // turned on; without it one computation could start a series of paran tasks.
        vulToggles_ = true;
        for (auto* toggle : bestaand) toggle->SetZichtbaar(true);
        vulToggles_ = false;
        return;
    }
    const auto oud = toggles_->Items();
    std::vector<AstrocartoPlaneetToggle*> nieuw;
    nieuw.reserve(punten.size());
    for (AstroPoint p : punten) {
        auto* toggle = new AstrocartoPlaneetToggle(p, QTekst(AstroTeksten::PuntNaam(p, Teksten())), true, this);
        connect(toggle, &AstrocartoPlaneetToggle::zichtbaarChanged, this, [this] {
            if (!vulToggles_) FilterLijnen();
        });
        nieuw.push_back(toggle);
    }
    toggles_->Vervang(nieuw);
    // The old switches leave the list first and are deleted when control is back in the event
    // loop, so a view that still handles one of them does not lose it halfway.
    for (QObject* o : oud) o->deleteLater();
}

LijnenPtr AstrocartografieViewModel::Filter(const LijnenPtr& lijnen) const
{
    // A null list gives the shared empty one. Otherwise the lines keep their order, and with every
    // switch off the result is an empty list.
    if (!lijnen) return GeenLijnen();
    std::vector<AstroPoint> aan;
    for (auto* toggle : toggles_->Als<AstrocartoPlaneetToggle>())
        if (toggle->Zichtbaar()) aan.push_back(toggle->Punt());
    std::vector<AstrocartografieLijn> uit;
    for (const auto& l : *lijnen)
        if (std::find(aan.begin(), aan.end(), l.Punt) != aan.end()) uit.push_back(l);
    return Deel(std::move(uit));
}

void AstrocartografieViewModel::FilterLijnen()
{
    if (!lijnen_) {
        zichtbaar_ = GeenLijnen();
        parans_ = GeenParans();
        emit lijnenChanged();
        emit paransChanged();
        return;
    }
    // lijnen_ stays whole, so switching a planet on again takes its lines from there without
    // asking the ephemeris.
    zichtbaar_ = Filter(lijnen_);
    emit lijnenChanged();
    emit geselecteerdeLijnChanged();
    // A paran failure belongs to the selection before this one; other statuses say something about
    // the lines themselves and stay.
    if (status_ == StatusSoort::ParansFout) ZetStatus(StatusSoort::Geen);
    // The task holds its own pointer to the filtered lines, so a next filtering can replace
    // zichtbaar_ meanwhile. Until it ends, parans_ still holds the parans of the selection before.
    paransTaak_.Start<ParansPtr>(
        [lijnen = zichtbaar_](std::stop_token ct) {
            return ParansPtr(std::make_shared<const std::vector<Paran>>(ParanBerekenaar::BerekenParans(*lijnen, ct)));
        },
        [this](ParansPtr p) {
            parans_ = std::move(p);
            emit paransChanged();
        },
        [this](std::exception_ptr fout) {
            if (IsGeannuleerd(fout)) return;
            logger_->Fout("[Astrocarto] Paransberekening mislukt", fout);
            parans_ = GeenParans();
            emit paransChanged();
            ZetStatus(StatusSoort::ParansFout);
        });
}

void AstrocartografieViewModel::ZetStatus(StatusSoort soort, std::vector<AstroPoint> punten)
{
    // StatusTekst prefers the text of statusFout_, so dropping that changes the message even when
    // kind and points stay the same, and has to be announced.
    const bool hadSoort = statusFout_.has_value();
    statusFout_.reset();
    if (soort == status_ && punten == statusPunten_) {
        if (hadSoort) emit statusTekstChanged();
        return;
    }
    status_ = soort;
    statusPunten_ = std::move(punten);
    emit statusTekstChanged();
}

// ---- Cyclocartography ------------------------------------------------------------------------

void AstrocartografieViewModel::SetCcgDatum(const DateTimeOffset& datum)
{
    if (datum == ccgDatum_) return;
    ccgDatum_ = datum;
    // Date and slider set each other. When the call comes from SetCcgSliderWaarde the flag is
    // already up, and slider_ keeps the value it was given and not one converted back from the
    // rounded date.
    if (!syncBezig_) {
        syncBezig_ = true;
        slider_ = (ccgDatum_ - Geboorte()).TotalDays();
        syncBezig_ = false;
    }
    emit ccgDatumChanged();
    // For the other sources the new date is only stored; choosing cyclocartography later plans a
    // computation that uses it.
    if (bron_ == Modus::Ccg) PlanHerlaad();
}

void AstrocartografieViewModel::SetCcgSliderWaarde(double dagen)
{
    // Tested before the clamp, because NaN passes through clamp unchanged and has no meaningful
    // result in llround.
    if (!std::isfinite(dagen)) return;
    dagen = std::clamp(dagen, CcgSliderMinDagen, CcgSliderMaxDagen);
    if (dagen == slider_) return;
    slider_ = dagen;
    if (!syncBezig_) {
        syncBezig_ = true;
        // Days become ticks after birth: 0.5 gives half of TicksPerDay, which is twelve hours
        // after the birth moment.
        SetCcgDatum(Geboorte().AddTicks(std::llround(dagen * static_cast<double>(TimeSpan::TicksPerDay))));
        syncBezig_ = false;
    }
    // SetCcgDatum returns without a signal when the rounded date equals the present one, while
    // slider_ did change; this signal covers that case.
    emit ccgDatumChanged();
}

QDate AstrocartografieViewModel::CcgDatumGeselecteerd() const
{
    try {
        const DateTime d = zone_.NaarKaartTijd(ccgDatum_).Wandklok;
        return {d.Year(), d.Month(), d.Day()};
    } catch (const std::exception&) {
        const DateTime d = ccgDatum_.UtcDateTime();
        return {d.Year(), d.Month(), d.Day()};
    }
}

void AstrocartografieViewModel::SetCcgDatumGeselecteerd(const QDate& datum)
{
    // Choosing the day already shown does nothing, so the time of day within it is kept.
    if (!datum.isValid() || datum == CcgDatumGeselecteerd()) return;
    AanDeGrens(
        [&] {
            // Today: the current moment; another day: local noon of it.
            const DateTimeOffset nu = DateTimeOffset::UtcNow();
            SetCcgDatum(zone_.VerschuifNaarLokaleDatum(DateTime(datum.year(), datum.month(), datum.day()), nu)
                            .ToUniversalTime());
        },
        [this](std::exception_ptr fout) {
            logger_->Fout("[Astrocarto] Datum instellen mislukt", fout);
            ZetStatus(StatusSoort::Fout);
        });
}

void AstrocartografieViewModel::SetCcgSnelheidIndex(int index)
{
    // CcgStap asks for the speed at each tick, so a running animation takes the new one without a
    // restart.
    if (index < 0 || index >= static_cast<int>(std::size(CcgSnelheden)) || index == snelheid_) return;
    snelheid_ = index;
    emit ccgSnelheidChanged();
}

void AstrocartografieViewModel::StartCcg()
{
    ZetSpeelt(true);
}

void AstrocartografieViewModel::StopCcg()
{
    ZetSpeelt(false);
}

void AstrocartografieViewModel::ZetSpeelt(bool speelt)
{
    // Starting is refused while the screen is hidden or disposed, but stopping always goes
    // through, which OnGetoondChanged relies on when the screen is hidden.
    if (speelt && (!IsGetoond() || IsDisposed())) return;
    if (speelt) {
        ccgTimer_.start();
    } else {
        ccgTimer_.stop();
    }
    if (speelt == speelt_) return;
    speelt_ = speelt;
    emit ccgSpeeltChanged();
}

void AstrocartografieViewModel::CcgStap()
{
    const double stap = CcgSnelheidDagenPerSec() / CcgTimerFps;
    // At 0.5 days per second each tick adds 0.5 divided by CcgTimerFps, so CcgTimerFps ticks
    // together move the date twelve hours.
    const DateTimeOffset volgend = ccgDatum_.AddTicks(std::llround(stap * static_cast<double>(TimeSpan::TicksPerDay)));
    // The animation ends at the 120th birthday. A step that would reach or pass it lands exactly
    // on it, and starting again from there stops at the first tick.
    const DateTimeOffset einde = Geboorte().AddYears(120);
    if (volgend < einde) {
        SetCcgDatum(volgend);
        return;
    }
    SetCcgDatum(einde);
    ZetSpeelt(false);
}

} // namespace vdv
