/*
 * Keeps the time-lords screen of one chart in step with a chosen day. Opening gathers the
 * ephemeris functions and the syzygy, and the constructor sets today's date in the chart's zone
 * before it triggers the first run. A later date change goes through the timer, which triggers the
 * recomputation. Each run copies its input from the screen first, computes without touching the
 * view model, and hands one result back to be shown. The choice of a releasing period starts no
 * run: it is passed on to the level lists.
 */
#include "desktop/heerschap/TijdsherenViewModel.h"

#include "core/format/Formatteer.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/settings/AppSettings.h"
#include "desktop/diensten/ChartStateCache.h"
#include "desktop/diensten/KaartTijdzoneBron.h"
#include "desktop/heerschap/HeersersEducatieContent.h"
#include "desktop/heerschap/RulershipOpening.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/QmlGrens.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/weergave/EducatieRij.h"
#include "localization/LocalizationService.h"
#include "services/settings/AppSettingsService.h"

#include <mutex>

namespace vdv {

namespace {

const QString streep = QStringLiteral("\u2014");

} // namespace

void TijdsherenViewModel::Open(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt mislukt)
{
    OpenRulershipScherm(
        o, std::move(gebouwd), std::move(mislukt),
        [](Argumenten a, const RulershipDiensten& d, RulershipOpeningsGegevens g,
           ITaakUitvoerder& uitvoerder) -> std::shared_ptr<RulershipBaseViewModel> {
            Eigen eigen;
            eigen.Ephemeris = d.Ephemeris;
            eigen.Syzygy = std::move(g.Syzygy);
            // Without an ephemeris both functions stay empty, so code that takes them has to allow
            // for an empty function.
            if (d.Ephemeris) {
                // Read here because the arguments are moved into the screen at the end. The
                // functions below hold the birth moment by value and so do not depend on them.
                const DateTimeOffset geboorte = a.Kaart->Kaart()->GeboorteTijdUtc;
                // Asked each time: a change of the ayanamsa in the settings counts at once.
                eigen.Ayanamsa = [efemeris = d.Ephemeris, instellingen = d.Instellingen, geboorte] {
                    return efemeris->BerekenAyanamsaGraden(geboorte, instellingen->Huidig()->Ayanamsa);
                };
                // The true solar arc needs a year of the Sun's motion from the ephemeris: worked
                // out once, on the worker of the first computation that asks for it.
                auto sleutel = std::make_shared<std::function<double(double)>>();
                // A once_flag can be neither copied nor moved, while a std::function must be
                // copyable. Behind shared pointers, every copy of the function uses the same flag
                // and the same key.
                auto eenmaal = std::make_shared<std::once_flag>();
                eigen.PlacidusSleutel = [efemeris = d.Ephemeris, geboorte, sleutel, eenmaal](double boog) {
                    // Callers that arrive during the first calculation wait for it to finish. If
                    // it throws, the flag stays unset, the exception reaches the caller and the
                    // next call tries again.
                    std::call_once(*eenmaal, [&] { *sleutel = efemeris->BerekenWareZonneboogSleutel(geboorte); });
                    return (*sleutel)(boog);
                };
            }
            return MaakScherm<TijdsherenViewModel>(std::move(a), std::move(eigen), uitvoerder);
        });
}

// The zone is declared before the releasing levels in the class, so it is ready when they take it.
// Members are initialised in order of declaration, not in the order of this list; keep the two
// declarations in that order.
TijdsherenViewModel::TijdsherenViewModel(Argumenten a, Eigen eigen, ITaakUitvoerder& uitvoerder, QObject* ouder)
    : TijdsherenOptiesViewModel(std::move(a), uitvoerder, ouder), eigen_(std::move(eigen)),
      zone_(KaartTijdzoneBron::Voor(*Kaart()->Kaart())), zr_(zone_, this), huisHeersers_(new WaardeLijst(this)),
      sectRijen_(new WaardeLijst(this)), bonificatieRijen_(new WaardeLijst(this)),
      doryphorieRijen_(new WaardeLijst(this)), agesOfMan_(new WaardeLijst(this)), firdaria_(new WaardeLijst(this)),
      decennials_(new WaardeLijst(this)), kwartalen_(new WaardeLijst(this)), circumPerioden_(new WaardeLijst(this)),
      educatie_(new EducatieNiveaus(this))
{
    // The dash fills these texts until a run replaces them. The decennials message is left empty
    // on purpose of its flag, which is true for any text that is not empty.
    teksten_.SectLight = teksten_.ChronoGeboorte = teksten_.ChronoHuidig = streep;
    for (QString& s : teksten_.Profectie) s = streep;
    for (QString& s : teksten_.Tripl) s = streep;

    simulatieTimer_.setSingleShot(true);
    simulatieTimer_.setInterval(SimulatieWachtMs);
    connect(&simulatieTimer_, &QTimer::timeout, this, [this] {
        AanDeGrens([this] { TriggerHerberekening(); },
                   [this](std::exception_ptr f) { MeldFout(Log(), "[Tijdsheren] Herberekenen mislukt", f); });
    });
    // The sect summary depends on the options as well as on the result, so an option change must
    // announce it too.
    connect(this, &TijdsherenViewModel::optiesTijdsherenChanged, this, &TijdsherenViewModel::sectAggregaatChanged);
    resetCommand_ = new Command([this](const QVariant&) { ResetSimulatieDatum(); }, this);

    // Set directly, not through the setter, which would also start the timer. It has to come
    // before the trigger, because the input of a run is derived from this date.
    simulatieDatum_ = ZoneVandaag();
    VulEducatieIn();
    VulStromingsgeschiedenisIn();
    TriggerHerberekening();
}

TijdsherenViewModel::~TijdsherenViewModel() = default;

QString TijdsherenViewModel::TitelPrefix() const
{
    return QTekst(Teksten().MenuTijdsheren());
}

void TijdsherenViewModel::Dispose(bool disposing)
{
    // A date change may still be waiting in the timer; stopping it first keeps it from triggering
    // a run on a disposed screen.
    if (disposing) simulatieTimer_.stop();
    TijdsherenOptiesViewModel::Dispose(disposing);
}

void TijdsherenViewModel::OnLanguageChanged()
{
    TijdsherenOptiesViewModel::OnLanguageChanged();
    VulEducatieIn();
    VulStromingsgeschiedenisIn();
}

void TijdsherenViewModel::VulEducatieIn()
{
    const std::string taal = LocalizationService::Instance().LanguageCode();
    educatie_->Vul(HeersersEducatieContent::Filter(HeersersEducatieContent::Astroloog(taal),
                                                   HeersersEducatieContent::AstroloogTijdsherenPosities()),
                   HeersersEducatieContent::Filter(HeersersEducatieContent::Beginner(taal),
                                                   HeersersEducatieContent::BeginnerTijdsherenPosities()));
}

// ---- The simulation date ---------------------------------------------------------------------

DateTimeOffset TijdsherenViewModel::Nu() const
{
    return eigen_.Nu ? eigen_.Nu() : DateTimeOffset::UtcNow();
}

QDate TijdsherenViewModel::ZoneVandaag() const
{
    // The zone's wall clock decides the day, which can differ from the UTC date: 23:30 UTC is
    // already 01:30 tomorrow at two hours ahead.
    const DateTime klok = zone_.NaarKaartTijd(Nu()).Wandklok;
    return QDate(klok.Year(), klok.Month(), klok.Day());
}

void TijdsherenViewModel::SetSimulatieDatum(const QDate& datum)
{
    // An invalid or unchanged date causes neither a signal nor a run, so the stored date stays
    // valid and a reset on today does nothing.
    if (!datum.isValid() || datum == simulatieDatum_) return;
    simulatieDatum_ = datum;
    emit simulatieDatumChanged();
    // Starting a running timer restarts it, so quick changes end in one run: changes at 0, 100 and
    // 200 ms trigger it at about 500 ms.
    simulatieTimer_.start();
}

bool TijdsherenViewModel::HeeftSimulatieDatum() const
{
    return simulatieDatum_ != ZoneVandaag();
}

DateTimeOffset TijdsherenViewModel::HuidigSimulatieMoment() const
{
    // Only the date counts here; the zone supplies the time of day, with the current moment as its
    // guide.
    const DateTime datum(simulatieDatum_.year(), simulatieDatum_.month(), simulatieDatum_.day());
    return zone_.VerschuifNaarLokaleDatum(datum, Nu()).ToUniversalTime();
}

QDateTime TijdsherenViewModel::ZrReferentieDatum() const
{
    // A tick is 100 nanoseconds, so 10,000 make a millisecond: 15,000,000 ticks past the epoch
    // give 1500 ms. Moments before 1970 come out negative, and the division drops any part of a
    // millisecond.
    const std::int64_t ms = (HuidigSimulatieMoment().UtcTicks() - DateTime::UnixEpochTicks) / 10'000;
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

// ---- The computation ---------------------------------------------------------------------------

void TijdsherenViewModel::Herbereken()
{
    // Both inputs are made while the lambda is created, before any work starts. The work captures
    // no pointer to the screen; only the second lambda, which shows the result, does.
    StartBerekening<Uitkomst>(
        [in = MaakInvoer(), hierarchie = MaakHierarchieInvoer()](std::stop_token ct) {
            Uitkomst u{TijdsherenBerekening::Bereken(in, ct), {}};
            // A run stopped by now skips the hierarchy and returns it empty.
            if (!ct.stop_requested()) u.Hierarchie = BerekenHierarchie(hierarchie);
            return u;
        },
        [this](Uitkomst u) { ToonUitkomst(std::move(u)); });
}

TijdsherenInvoer TijdsherenViewModel::MaakInvoer() const
{
    const Radix& radix = *Kaart()->Kaart();
    TijdsherenInvoer in;
    in.Posities = Posities().Vector();
    in.Huizen = Huizen().Vector();
    in.IsDag = IsDagKaart();
    in.IsDagVoorLoten = IsDagVoorLoten();
    in.SectBekend = !SectOnbekend();
    in.Resolver = MaakResolver();
    in.Opties = Opties();
    in.Levensduur = TripliciteitLevensduurJaren();
    in.ToonLeeftijden = ToonAgesOfMan();
    in.ToonFirdaria = ToonFirdaria();
    in.ToonDecennials = ToonDecennials();
    in.ToonKwartalen = ToonMaanFases();
    in.Geboorte = radix.GeboorteTijdUtc;
    in.Referentie = HuidigSimulatieMoment();
    in.Zone = zone_;
    in.Plaats = GeoLocation{radix.Latitude, radix.Longitude, radix.Hoogte, std::nullopt};
    in.Ephemeris = eigen_.Ephemeris;
    in.GeboorteMomenten = geboorteMomenten_;
    in.Nu = eigen_.Nu;
    in.Logger = Logger();
    // The chart's angles as the chart screen has them, else the cusps of houses 1 and 10.
    const auto hoeken = TijdsherenBerekening::HoekenVan(Cache().ActieveAsc(), Cache().ActieveMc(), in.Huizen);
    in.Ascendant = hoeken.Ascendant;
    in.Midhemel = hoeken.Midhemel;
    // The syzygy given at opening goes before the cached one; with neither, the type keeps its
    // default.
    const auto& syzygy = eigen_.Syzygy ? eigen_.Syzygy : Cache().LastSyzygy();
    if (syzygy) in.SyzygyType = static_cast<int>(syzygy->Type);
    const auto s = Instellingen()->Huidig();
    in.Siderisch = s->ZodiacSysteem == ZodiacSystem::Siderisch;
    in.ZodiacOffset = s->ZodiacOffset;
    in.Zodiak = CircumZodiakWaarde();
    in.Ayanamsa = ayanamsa_;
    in.AyanamsaBron = eigen_.Ayanamsa;
    in.PlacidusSleutel = BoogNaarJarenFunctie(eigen_.PlacidusSleutel);
    in.MaxLeeftijd = CircumMaxLeeftijd();
    return in;
}

// ---- The releasing drill-down ----------------------------------------------------------------

void TijdsherenViewModel::SetGeselecteerdeL1Index(int index)
{
    // The one signal also refreshes the interpretation and the flags of the lower levels, which
    // depend on this choice.
    if (zr_.KiesL1(index, Teksten())) emit zrSelectieChanged();
}

void TijdsherenViewModel::SetGeselecteerdeL2Index(int index)
{
    if (zr_.KiesL2(index, Teksten())) emit zrSelectieChanged();
}

bool TijdsherenViewModel::HeeftZRL2() const
{
    return !zr_.L2()->IsLeeg();
}

bool TijdsherenViewModel::HeeftZRL3() const
{
    return !zr_.L3()->IsLeeg();
}

QString TijdsherenViewModel::FormatZRPeriode(const ZRPeriode& periode) const
{
    return TijdsherenZrNiveaus::Formatteer(periode, zone_, Teksten());
}

QStringList TijdsherenViewModel::ZrNiveauLabels() const
{
    QStringList uit;
    for (int n = 1; n <= 3; ++n) uit << QTekst(FormatteerTekst(Teksten().TijdsherenZrNiveau(), n));
    return uit;
}

} // namespace vdv
