/*
 * Holds a user's choices for a document of a chart's transits over a period, previews that
 * document and writes it as a PDF. A changed choice ends in Gewijzigd, which asks the base class
 * for a new preview; MaakVoorvertoningBron then takes a snapshot of the choices and returns a
 * function that computes the rows and renders the pages on a worker. The worker leaves its rows in
 * a shared Uitslag, from which VoorvertoningGetoond copies them to rijen_ with the inputs they
 * belong to. Export searches nothing anew: it writes those rows, provided their inputs still equal
 * the current choices and no preview is pending.
 */
#include "desktop/export/TransitsExportViewModel.h"

#include "core/base/FoutBericht.h"
#include "core/base/Fouten.h"
#include "core/base/IsGeannuleerd.h"
#include "core/calculation/PeriodeBereik.h"
#include "core/calculation/TransitAspecten.h"
#include "core/format/Cultuur.h"
#include "core/format/DatumOpmaak.h"
#include "core/format/Formatteer.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/utilities/HoekWiskunde.h"
#include "core/values/GeoLocation.h"
#include "desktop/diensten/ExportFoutSanering.h"
#include "desktop/diensten/KaartTijdzoneBron.h"
#include "desktop/kit/BestandsNaam.h"
#include "desktop/kit/QmlGrens.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/rapport/ExportFoutTekst.h"
#include "desktop/rapport/ParvekPdfExportService.h"
#include "localization/astro/AstroTeksten.h"
#include "localization/astro/GraadOpmaak.h"
#include "services/chart/HuisIngresZoektocht.h"
#include "services/settings/AppSettingsService.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace vdv {

namespace {

// The position in this array is the schemaIndex_ used elsewhere, so the order must match
// WielSchemaNamen and the switch in BouwExportGegevens. For example "licht" is 2, the third name
// in the list and the case that takes ColorScheme::Light. The codes themselves go into the
// settings, so renaming one makes stored choices fall back to 0.
constexpr std::array<std::string_view, 5> SchemaCodes{"print", "huidig", "licht", "neutraal", "zwartwit"};
// The rows of the list in their first order: sign ingresses, house ingresses, aspects.
constexpr std::array<TransitsExportModus, 3> SectieVolgorde{
    TransitsExportModus::Tekenovergangen, TransitsExportModus::Huizenovergangen, TransitsExportModus::Aspecten};

// A missing or unknown code gives 0, the print scheme; "neutraal" gives 3.
int SchemaIndex(const std::optional<std::string>& code)
{
    for (std::size_t i = 0; i < SchemaCodes.size(); ++i)
        if (code && *code == SchemaCodes[i]) return static_cast<int>(i);
    return 0;
}

// No date becomes a null QDate, and AlsDatum turns an invalid QDate back into no date, so an
// emptied date field survives the way to the screen and back.
QDate AlsQDate(const std::optional<DateTime>& d)
{
    return d ? QDate(d->Year(), d->Month(), d->Day()) : QDate();
}

std::optional<DateTime> AlsDatum(const QDate& d)
{
    if (!d.isValid()) return std::nullopt;
    return DateTime(d.year(), d.month(), d.day());
}

// Rounds to the nearest whole number, halves away from zero: 10.5 is shown as 11. Only the text is
// rounded; the field keeps its fraction.
QString ZonderDecimalen(double waarde)
{
    return QString::number(static_cast<long long>(std::llround(waarde)));
}

bool Bevat(const std::vector<TransitsExportModus>& types, TransitsExportModus type)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

// What a computation needs, taken on the user-interface thread.
struct Berekening {
    // Shared ownership keeps the service and the chart alive for a worker that is still running
    // when the view model is gone.
    std::shared_ptr<IEphemerisService> Ephemeris;
    std::shared_ptr<const Radix> Radix_;
    std::vector<PuntPositie> Natal; // the chart's positions of the points active in the settings
    std::vector<AstroPoint> Punten;
    std::vector<TransitsExportModus> Types;
    DateTimeOffset Van, Tot;
    HouseSystem HuisSysteem = HouseSystem::Placidus;
    std::vector<std::pair<AspectType, double>> Aspecten;
    ZodiacSystem Zodiac = ZodiacSystem::Tropisch;
    Ayanamsa Ayanamsa_ = Ayanamsa::Lahiri;
    double Offset = 0;
    // Only a starting value; MaakVoorvertoningBron puts the chart's zone here before the worker
    // gets the struct.
    KaartTijdzone Zone = KaartTijdzone::AlleenUtc(nullptr);
    // Borrowed, like Getallen below: what they point at must outlive the run. Bereken dereferences
    // both without a test, so they have to be filled in first.
    const IAppStrings* Teksten = nullptr;
    const Cultuur* Getallen = nullptr;
};

// Gives the moment as the wall clock of the chart's zone shows it, not as UTC or the computer's
// own time.
QString DatumTijd(const Berekening& b, const DateTimeOffset& moment)
{
    return QTekst(DatumOpmaak::DatumTijd(b.Zone.NaarKaartTijd(moment).Wandklok, false, *b.Getallen));
}

// The lists the types ask for, in the order sign ingresses, house ingresses, aspects.
TransitsExportViewModel::Rijen Bereken(const Berekening& b, std::stop_token ct,
                                       const IEphemerisService::VoortgangOntvanger& voortgang)
{
    const IAppStrings& t = *b.Teksten;
    IEphemerisService& e = *b.Ephemeris;
    std::vector<TransitRij> aspecten;
    std::vector<IngresRij> ingressen;
    std::vector<HuisIngresRij> huizen;
    std::vector<DateTimeOffset> momentenAspecten, momentenIngressen, momentenHuizen;
    const auto naam = [&](AstroPoint p) { return QTekst(AstroTeksten::PuntNaam(p, t)); };
    const auto symbool = [](AstroPoint p) { return QTekst(AstroTeksten::PuntSymbool(p)); };

    // Each search runs only when its section is ticked, as a search over a long period is costly.
    // The order of these blocks is fixed; the order the user chose is applied afterwards by
    // SectiesUit.
    if (Bevat(b.Types, TransitsExportModus::Tekenovergangen)) {
        for (const IngresGebeurtenis& g :
             e.CalculateIngressen(b.Punten, b.Van, b.Tot, ct, voortgang, -1, b.Zodiac, b.Ayanamsa_, b.Offset)) {
            ingressen.emplace_back(
                DatumTijd(b, g.Moment), naam(g.Punt), symbool(g.Punt), QTekst(AstroTeksten::TekenSymbool(g.VanTeken)),
                QTekst(AstroTeksten::TekenNaam(g.VanTeken, t)), QTekst(AstroTeksten::TekenSymbool(g.NaarTeken)),
                QTekst(AstroTeksten::TekenNaam(g.NaarTeken, t)), g.IsRetrograde);
            // The row gets the moment as finished text only, so the moment itself is kept beside
            // it for the zone text of the period label.
            momentenIngressen.push_back(g.Moment);
        }
        // Turns a stop request into an exception, so that rows from a search that was told to stop
        // are never passed on as a result. The other two blocks end the same way.
        if (ct.stop_requested()) throw GeannuleerdFout();
    }
    if (Bevat(b.Types, TransitsExportModus::Huizenovergangen)) {
        const HuisIngresZoektocht zoektocht{b.HuisSysteem, b.Zodiac, b.Ayanamsa_, b.Offset};
        for (const HuisIngresGebeurtenis& g : zoektocht.Zoek(e, *b.Radix_, b.Punten, b.Van, b.Tot, ct, voortgang)) {
            huizen.emplace_back(DatumTijd(b, g.Moment), naam(g.Punt), symbool(g.Punt),
                                QTekst(FormatteerGetal(g.VanHuis)), QTekst(FormatteerGetal(g.NaarHuis)),
                                QTekst(GraadOpmaak::LengteInTeken(g.CuspLongitude, t)), g.IsRetrograde);
            momentenHuizen.push_back(g.Moment);
        }
        if (ct.stop_requested()) throw GeannuleerdFout();
    }
    if (Bevat(b.Types, TransitsExportModus::Aspecten)) {
        // Each name and glyph once: a year holds thousands of aspects between a few dozen points.
        std::map<AstroPoint, std::pair<QString, QString>> punten;
        // Looks a point up and fills in its texts on first use. It returns a reference into the
        // map, which stays valid because inserting into a std::map does not move the elements
        // already there.
        const auto punt = [&](AstroPoint p) -> const std::pair<QString, QString>& {
            auto it = punten.find(p);
            if (it == punten.end()) it = punten.emplace(p, std::pair(naam(p), symbool(p))).first;
            return it->second;
        };
        for (const TransitGebeurtenis& g : e.CalculateTransits(b.Natal, b.Punten, b.Van, b.Tot, b.Aspecten, ct,
                                                               voortgang, -1, b.Zodiac, b.Ayanamsa_, b.Offset)) {
            // Both pairs are bound by reference, and the second lookup may insert while the first
            // is in use. A container that moves its elements on insertion would break this.
            const auto& [transiet, transietSymbool] = punt(g.TransitPunt);
            const auto& [radix, radixSymbool] = punt(g.RadixPunt);
            aspecten.emplace_back(DatumTijd(b, g.Moment), transiet, transietSymbool,
                                  QTekst(AstroTeksten::AspectNaam(g.Aspect, t)),
                                  QTekst(AstroTeksten::AspectSymbool(g.Aspect)), radix, radixSymbool, g.Orb,
                                  g.IsIngaand, g.TransitPunt, g.RadixPunt, g.Moment, g.Aspect, *b.Getallen);
            momentenAspecten.push_back(g.Moment);
        }
        if (ct.stop_requested()) throw GeannuleerdFout();
    }
    TransitsExportViewModel::Rijen r;
    r.Aspecten = Lijst<TransitRij>(std::move(aspecten));
    r.Ingressen = Lijst<IngresRij>(std::move(ingressen));
    r.Huizen = Lijst<HuisIngresRij>(std::move(huizen));
    // The moments are joined per kind, not sorted by time: with 3 aspects, 2 sign ingresses and 1
    // house ingress, places 0 to 2 are the aspects and place 5 is the house ingress. So the first
    // and last entries are not the earliest and latest moment.
    r.Momenten = std::move(momentenAspecten);
    r.Momenten.insert(r.Momenten.end(), momentenIngressen.begin(), momentenIngressen.end());
    r.Momenten.insert(r.Momenten.end(), momentenHuizen.begin(), momentenHuizen.end());
    return r;
}

// The sections of the document in the chosen order, each with its rows.
std::vector<TransitsExportSectie> SectiesUit(const std::vector<TransitsExportModus>& volgorde,
                                             const TransitsExportViewModel::Rijen& r)
{
    // A chosen type gets its section even when its list is empty; Exporteer is the one that looks
    // at the number of rows.
    std::vector<TransitsExportSectie> uit;
    for (TransitsExportModus type : volgorde) {
        switch (type) {
        case TransitsExportModus::Tekenovergangen:
            uit.emplace_back(TransitsExportSectie::Tekenovergangen{r.Ingressen});
            break;
        case TransitsExportModus::Huizenovergangen:
            uit.emplace_back(TransitsExportSectie::Huizenovergangen{r.Huizen});
            break;
        // Aspects share the default branch, so a new modus added without a case of its own would
        // show up here as an aspects section.
        default:
            uit.emplace_back(TransitsExportSectie::Aspecten{r.Aspecten});
            break;
        }
    }
    return uit;
}

// The period's label of the document ("1-1-2026 — 7-1-2026   ·   times in …"): the dates in
// the chart's zone, the last the day before the period's end; the zone's text follows the
// moments of the events the worker finds (the period's ends when there are none).
std::function<std::string(const std::vector<DateTimeOffset>&)>
PeriodeLabel(const KaartTijdzone& zone, DateTimeOffset begin, DateTimeOffset eind, const IAppStrings& t)
{
    // The dates and the format are made into strings now and the zone is copied, so calling the
    // function later on the worker needs neither the view model nor t. Only the zone text has to
    // wait, since it depends on the moments found.
    return [zone, begin, eind, van = DatumOpmaak::Datum(zone.NaarKaartTijd(begin).Wandklok),
            tot = DatumOpmaak::Datum(zone.NaarKaartTijd(eind).Wandklok.AddMilliseconds(-1)),
            formaat = std::string(t.TijdenInZoneFormaat())](const std::vector<DateTimeOffset>& momenten) {
        const std::vector<DateTimeOffset> voorZone = momenten.empty() ? std::vector{begin, eind} : momenten;
        return van + " \u2014 " + tot + "   \u00B7   " + FormatteerTekst(formaat, zone.ZoneTekstVoorMomenten(voorZone));
    };
}

} // namespace

// ---- Construction ------------------------------------------------------------------------------

TransitsExportViewModel::TransitsExportViewModel(Argumenten a, ITaakUitvoerder& uitvoerder, QObject* ouder)
    : ExportBasisViewModel(uitvoerder, NullSternwaldLogger::OfNull(a.Logger), "TransitsExportVoorvertoning", ouder),
      a_(std::move(a)), logger_(NullSternwaldLogger::OfNull(a_.Logger)), zone_(KaartTijdzone::AlleenUtc(nullptr)),
      huisSysteem_(a_.HuisSysteem), stappen_(uitvoerder)
{
    // The checks read a_ because a has been moved from by now. The base class could still take its
    // logger from a, as it is initialised before the members.
    if (!a_.Kaart || !a_.Kaart->Kaart()) throw ArgumentNullFout("kaart");
    if (!a_.Ephemeris) throw ArgumentNullFout("ephemeris");
    if (!a_.Instellingen) throw ArgumentNullFout("instellingen");
    // A copy of its own, so that changes to the chart elsewhere do not reach a preview or export
    // that is under way.
    radix_ = std::make_shared<const Radix>(*a_.Kaart->Kaart());
    naam_ = QTekst(a_.PersoonNaam ? *a_.PersoonNaam : radix_->Label);
    zone_ = KaartTijdzoneBron::Voor(*radix_);

    const auto s = a_.Instellingen->Huidig();
    const TransitsExportInstellingen k = s->TransitsExport.value_or(TransitsExportInstellingen{});
    // This and zone_ must be set before LaadKeuzes: it combines the stored wish to show the
    // company details with bedrijf_, and works out today's date in zone_.
    bedrijf_ = s->Bedrijfsgegevens && s->Bedrijfsgegevens->HeeftGegevens();
    LaadKeuzes(k);

    // Points passed in by the caller win over the stored ones, and the standard points are used
    // only when nothing was ever stored. A stored but empty list counts as a choice and leaves no
    // point ticked.
    std::set<AstroPoint> punten(a_.Punten.begin(), a_.Punten.end());
    if (punten.empty())
        for (std::int32_t p : k.ActievePunten.value_or(TransitsExportInstellingen::StandaardPunten()))
            punten.insert(static_cast<AstroPoint>(p));
    // Each list model must exist before its Bouw method runs, because that method ends by putting
    // the new rows into it.
    groepenLijst_ = new ObjectLijst(this);
    BouwPuntGroepen(punten);
    sectiesLijst_ = new ObjectLijst(this);
    std::vector<std::pair<TransitsExportModus, bool>> rijen;
    // Only the section the screen was opened for starts ticked. Ticks and order of the sections
    // are not among the stored choices.
    for (TransitsExportModus type : SectieVolgorde) rijen.emplace_back(type, type == a_.StartSectie);
    BouwSecties(rijen);
    MaakCommands();

    // Progress is polled ten times a second: the worker only writes its counters, and the text and
    // signals stay on the user-interface thread.
    voortgangTimer_.setInterval(100);
    connect(&voortgangTimer_, &QTimer::timeout, this, [this] { LeesVoortgang(); });
    // Clears the progress text whenever a preview stops being busy, also when it failed or was
    // cancelled and VoorvertoningGetoond has nothing to show.
    connect(this, &ExportBasisViewModel::isVoorvertoningBezigChanged, this, [this] {
        if (IsVoorvertoningBezig()) return;
        voortgangTimer_.stop();
        ZetVoortgang({});
    });
    // Comes last, since a preview reads the choices, points and sections set up above.
    VraagVoorvertoning();
}

TransitsExportViewModel::~TransitsExportViewModel() = default;

// Writes the fields directly instead of through the setters, so loading sends no signals and asks
// for no preview. It is meant for the constructor, before anything is connected.
void TransitsExportViewModel::LaadKeuzes(const TransitsExportInstellingen& k)
{
    wielGrootte_ = k.WielGroottePt;
    symboolGrootte_ = k.SymboolGrootte;
    tekenGrootte_ = k.TekenGrootte;
    inclWiel_ = k.InclWiel;
    inclDatumTijd_ = k.InclDatumTijd;
    inclGeboorteplaats_ = k.InclGeboorteplaats;
    inclKaartType_ = k.InclKaartType;
    toonBedrijf_ = k.ToonBedrijfsgegevens && bedrijf_;
    // A missing or unreadable code gives Week. The test on the next line does the same for a value
    // that could be read but is not a member of the enum.
    periode_ = EnumUitNaam<PeriodeKeuze>(k.PeriodeKeuzeCode.value_or("")).value_or(PeriodeKeuze::Week);
    if (!IsGedefinieerd(periode_)) periode_ = PeriodeKeuze::Week;
    if (periode_ == PeriodeKeuze::Aangepast) {
        // The stored dates count only for a custom period. For another one the date fields start
        // at today and a week later, so on 1-1 they show 1-1 and 8-1.
        van_ = k.VanDatum.Date();
        tot_ = k.TotDatum.Date();
    } else {
        van_ = Vandaag();
        tot_ = Vandaag().AddDays(7);
    }
    schemaIndex_ = SchemaIndex(k.KleurSchemaCode);
}

void TransitsExportViewModel::MaakCommands()
{
    // The argument comes from QML. Anything that is not a section row becomes null in the cast,
    // and SectieOmhoog ignores null because it is not found in secties_.
    omhoog_ = new Command(
        [this](const QVariant& p) { SectieOmhoog(qobject_cast<ExportSectieKeuze*>(p.value<QObject*>())); }, this);
    omlaag_ = new Command(
        [this](const QVariant& p) { SectieOmlaag(qobject_cast<ExportSectieKeuze*>(p.value<QObject*>())); }, this);
    // The step commands go through the setters, so a step that yields the same size ends at the
    // setter's comparison and starts no new preview.
    wielGroter_ = new Command([this](const QVariant&) { SetWielGroottePt(WielMaat().Groter(wielGrootte_)); }, this);
    wielKleiner_ = new Command([this](const QVariant&) { SetWielGroottePt(WielMaat().Kleiner(wielGrootte_)); }, this);
    symboolGroter_ =
        new Command([this](const QVariant&) { SetSymboolGrootte(SymboolMaat().Groter(symboolGrootte_)); }, this);
    symboolKleiner_ =
        new Command([this](const QVariant&) { SetSymboolGrootte(SymboolMaat().Kleiner(symboolGrootte_)); }, this);
    tekenGroter_ = new Command([this](const QVariant&) { SetTekenGrootte(TekenMaat().Groter(tekenGrootte_)); }, this);
    tekenKleiner_ = new Command([this](const QVariant&) { SetTekenGrootte(TekenMaat().Kleiner(tekenGrootte_)); }, this);
    allesTonen_ = new Command([this](const QVariant&) { AllesTonen(); }, this);
    standaard_ = new Command([this](const QVariant&) { StandaardHerstellen(); }, this);
    // The second function decides whether the command can run. It is asked again when ZetBezig
    // calls VerversKanUitvoeren, so bezig_ should change only through that method.
    exporteer_ = new Command([this](const QVariant&) { Exporteer(); }, [this] { return !bezig_; }, this);
    terug_ = new Command(
        [this](const QVariant&) {
            // The screen is left only once the save has ended. SlaKeuzesOp calls this function
            // after a failure too, so a failed save does not keep the user here.
            SlaKeuzesOp([this] {
                if (a_.OnTerug) a_.OnTerug();
            });
        },
        this);
}

void TransitsExportViewModel::Dispose(bool disposing)
{
    if (disposing && !weggegooid_) {
        // Makes a second call harmless and makes MaakVoorvertoningBron return an empty source from
        // now on. It is set before the running steps are cancelled, so nothing new starts in
        // between.
        weggegooid_ = true;
        voortgangTimer_.stop();
        stappen_.AnnuleerAlles();
    }
    ExportBasisViewModel::Dispose(disposing);
}

// Today is the calendar day in the chart's zone. At 23:30 UTC on 1-1 a chart one hour ahead is
// already at 00:30 on 2-1, and 2-1 is returned. The clock can be supplied through a_.Nu.
DateTime TransitsExportViewModel::Vandaag() const
{
    const DateTimeOffset nu = a_.Nu ? a_.Nu() : DateTimeOffset::UtcNow();
    return zone_.NaarKaartTijd(nu).Wandklok.Date();
}

// ---- Texts ---------------------------------------------------------------------------------------

QString TransitsExportViewModel::SchermTitel() const
{
    return QTekst(Teksten().TransitsExportTitel());
}

QStringList TransitsExportViewModel::WielSchemaNamen() const
{
    const IAppStrings& t = Teksten();
    return {QTekst(t.WielSchemaAfdrukken()), QTekst(t.WielSchemaHuidig()), QTekst(t.WielSchemaLicht()),
            QTekst(t.WielSchemaNeutraal()), QTekst(t.WielSchemaZwartWit())};
}

// The names follow the order of LedenVan, the same order in which GekozenHuissysteemIndex and its
// setter count. Sorting the names here alone would make the list select the wrong system.
QStringList TransitsExportViewModel::HuissysteemNamen() const
{
    QStringList namen;
    for (const auto& lid : LedenVan<HouseSystem>())
        namen << QTekst(AstroTeksten::HuisSysteemNaam(lid.Waarde, Teksten()));
    return namen;
}

QString TransitsExportViewModel::SectieNaam(TransitsExportModus type) const
{
    const IAppStrings& t = Teksten();
    switch (type) {
    case TransitsExportModus::Tekenovergangen:
        return QTekst(t.TabTekenovergangen());
    case TransitsExportModus::Huizenovergangen:
        return QTekst(t.TabHuizenovergangen());
    default:
        return QTekst(t.TabAspecten());
    }
}

void TransitsExportViewModel::OnLanguageChanged()
{
    // Names follow the language; ticks, order and choices stay. The preview keeps the
    // document it shows until the next change.
    BouwPuntGroepen([this] {
        // The ticks are read from the current groups while the argument is being made, before
        // BouwPuntGroepen empties groepen_. The section rows below are likewise copied to plain
        // pairs first, as BouwSecties starts by clearing secties_.
        const auto p = GeselecteerdePunten();
        return std::set<AstroPoint>(p.begin(), p.end());
    }());
    std::vector<std::pair<TransitsExportModus, bool>> rijen;
    for (const ExportSectieKeuze* r : secties_) rijen.emplace_back(r->Type(), r->Geselecteerd());
    BouwSecties(rijen);
    if (status_.Vernieuw()) emit statusTekstChanged();
    emit tekstenChanged();
}

// ---- Choices -------------------------------------------------------------------------------------

void TransitsExportViewModel::BouwPuntGroepen(const std::set<AstroPoint>& gekozen)
{
    // The old groups are kept aside until the list model holds the new ones, so the model never
    // points at groups that have been deleted.
    const auto oud = groepen_;
    groepen_.clear();
    for (auto& g : PuntSelectieCatalogus::Bouw(Teksten(), gekozen, [this] { Gewijzigd(); })) {
        // The parent is set before the smart pointer lets go, so the group has an owner at every
        // moment.
        g->setParent(this);
        groepen_.push_back(g.release());
    }
    groepenLijst_->Vervang(groepen_);
    // Deleted later, from the event loop, because a view or a signal still being handled may be
    // using the old objects.
    for (PuntGroep* g : oud) g->deleteLater();
}

void TransitsExportViewModel::BouwSecties(const std::vector<std::pair<TransitsExportModus, bool>>& rijen)
{
    const auto oud = secties_;
    secties_.clear();
    for (const auto& [type, aan] : rijen) {
        auto* rij = new ExportSectieKeuze(type, SectieNaam(type), this);
        // Set before the signal is connected, so that building the rows does not count as a change
        // by the user.
        rij->SetGeselecteerd(aan);
        connect(rij, &ExportSectieKeuze::geselecteerdChanged, this, [this] {
            emit sectiesChanged();
            Gewijzigd();
        });
        secties_.push_back(rij);
    }
    sectiesLijst_->Vervang(secties_);
    for (ExportSectieKeuze* r : oud) {
        // The old row lives on until the event loop deletes it; disconnecting keeps it from asking
        // for a preview in the meantime.
        r->disconnect(this);
        r->deleteLater();
    }
    emit sectiesChanged();
}

// A point ticked in more than one group is returned once, at the place where it is first met. The
// result follows the order on the screen, which is why HuidigeInvoer sorts it.
std::vector<AstroPoint> TransitsExportViewModel::GeselecteerdePunten() const
{
    std::vector<AstroPoint> uit;
    for (const PuntGroep* g : groepen_)
        for (const PuntKeuze* k : g->Punten())
            if (k->Geselecteerd() && std::find(uit.begin(), uit.end(), k->Punt()) == uit.end())
                uit.push_back(k->Punt());
    return uit;
}

// Returns the types in the present order of the rows, and that is the order of the sections in the
// document.
std::vector<TransitsExportModus> TransitsExportViewModel::GeselecteerdeSectieTypes() const
{
    std::vector<TransitsExportModus> uit;
    for (const ExportSectieKeuze* r : secties_)
        if (r->Geselecteerd()) uit.push_back(r->Type());
    return uit;
}

bool TransitsExportViewModel::HuisovergangenGeselecteerd() const
{
    return Bevat(GeselecteerdeSectieTypes(), TransitsExportModus::Huizenovergangen);
}

void TransitsExportViewModel::AllesTonen()
{
    for (PuntGroep* g : groepen_)
        for (PuntKeuze* k : g->Punten()) k->SetGeselecteerd(true);
}

// Restores the ticks of the points only; the period, sizes, colours and sections stay as they are.
void TransitsExportViewModel::StandaardHerstellen()
{
    std::set<AstroPoint> standaard;
    for (std::int32_t p : TransitsExportInstellingen::StandaardPunten()) standaard.insert(static_cast<AstroPoint>(p));
    for (PuntGroep* g : groepen_)
        for (PuntKeuze* k : g->Punten()) k->SetGeselecteerd(standaard.contains(k->Punt()));
}

void TransitsExportViewModel::SectieOmhoog(const ExportSectieKeuze* rij)
{
    const auto it = std::find(secties_.begin(), secties_.end(), rij);
    // A row that is not in the list, or is already first, is left alone. The test on begin() must
    // come before the swap, which reads the element in front: B in A, B, C moves up to give B, A,
    // C.
    if (it == secties_.end() || it == secties_.begin()) return;
    std::iter_swap(it, it - 1);
    sectiesLijst_->Vervang(secties_);
    Gewijzigd();
}

void TransitsExportViewModel::SectieOmlaag(const ExportSectieKeuze* rij)
{
    const auto it = std::find(secties_.begin(), secties_.end(), rij);
    if (it == secties_.end() || it + 1 == secties_.end()) return;
    std::iter_swap(it, it + 1);
    sectiesLijst_->Vervang(secties_);
    Gewijzigd();
}

void TransitsExportViewModel::SetWielSchemaIndex(int index)
{
    // An index outside the list, such as the -1 of a list without a selection, is ignored. This
    // keeps schemaIndex_ in the range Keuzes relies on when it indexes SchemaCodes.
    if (index < 0 || index >= static_cast<int>(SchemaCodes.size()) || index == schemaIndex_) return;
    schemaIndex_ = index;
    Gewijzigd();
}

int TransitsExportViewModel::GekozenHuissysteemIndex() const
{
    const auto leden = LedenVan<HouseSystem>();
    for (std::size_t i = 0; i < leden.size(); ++i)
        if (leden[i].Waarde == huisSysteem_) return static_cast<int>(i);
    // Tells the list that nothing is selected; the setter in turn ignores -1.
    return -1;
}

void TransitsExportViewModel::SetGekozenHuissysteemIndex(int index)
{
    const auto leden = LedenVan<HouseSystem>();
    if (index < 0 || index >= static_cast<int>(leden.size())) return;
    SetGekozenHuissysteem(leden[static_cast<std::size_t>(index)].Waarde);
}

void TransitsExportViewModel::SetGekozenHuissysteem(HouseSystem systeem)
{
    if (systeem == huisSysteem_) return;
    huisSysteem_ = systeem;
    Gewijzigd();
}

QString TransitsExportViewModel::PeriodeNaam() const
{
    return QTekst(NaamOfGetal(periode_));
}

void TransitsExportViewModel::SetPeriodeNaam(const QString& naam)
{
    // A name that matches no period leaves the choice unchanged.
    if (const auto p = EnumUitNaam<PeriodeKeuze>(naam.toStdString())) SetPeriode(*p);
}

void TransitsExportViewModel::SetPeriode(PeriodeKeuze periode)
{
    if (periode == periode_) return;
    periode_ = periode;
    Gewijzigd();
}

void TransitsExportViewModel::SetVanDatum(std::optional<DateTime> datum)
{
    // The time of day is dropped before comparing, so picking the same day again starts no new
    // preview. No date is allowed here; KeuzesCompleet and Exporteer refuse it when the period is
    // custom.
    if (datum) datum = datum->Date();
    if (datum == van_) return;
    van_ = datum;
    Gewijzigd();
}

void TransitsExportViewModel::SetTotDatum(std::optional<DateTime> datum)
{
    if (datum) datum = datum->Date();
    if (datum == tot_) return;
    tot_ = datum;
    Gewijzigd();
}

QDate TransitsExportViewModel::VanDatumQt() const
{
    return AlsQDate(van_);
}

void TransitsExportViewModel::SetVanDatumQt(const QDate& datum)
{
    // An exception from the conversion or the setter goes to the second function, which logs it,
    // rather than on into the Qt code that made the call.
    AanDeGrens(
        [&] { SetVanDatum(AlsDatum(datum)); },
        [this](std::exception_ptr f) { MeldFout(*logger_, "[TransitsExport] Begindatum instellen mislukt", f); });
}

QDate TransitsExportViewModel::TotDatumQt() const
{
    return AlsQDate(tot_);
}

void TransitsExportViewModel::SetTotDatumQt(const QDate& datum)
{
    AanDeGrens([&] { SetTotDatum(AlsDatum(datum)); },
               [this](std::exception_ptr f) { MeldFout(*logger_, "[TransitsExport] Einddatum instellen mislukt", f); });
}

void TransitsExportViewModel::SetWielGroottePt(int pt)
{
    if (pt == wielGrootte_) return;
    wielGrootte_ = pt;
    Gewijzigd();
}

void TransitsExportViewModel::SetSymboolGrootte(double grootte)
{
    if (grootte == symboolGrootte_) return;
    symboolGrootte_ = grootte;
    Gewijzigd();
}

void TransitsExportViewModel::SetTekenGrootte(double grootte)
{
    if (grootte == tekenGrootte_) return;
    tekenGrootte_ = grootte;
    Gewijzigd();
}

QString TransitsExportViewModel::WielGrootteTekst() const
{
    return QString::number(wielGrootte_) + QStringLiteral(" pt");
}

QString TransitsExportViewModel::SymboolGrootteTekst() const
{
    return ZonderDecimalen(symboolGrootte_);
}

QString TransitsExportViewModel::TekenGrootteTekst() const
{
    return ZonderDecimalen(tekenGrootte_);
}

void TransitsExportViewModel::Zet(bool& veld, bool waarde)
{
    if (veld == waarde) return;
    veld = waarde;
    Gewijzigd();
}

// Every choice shares the one signal optiesChanged. The rows of the last preview stay in place;
// Exporteer finds out by comparing inputs whether they still fit.
void TransitsExportViewModel::Gewijzigd()
{
    emit optiesChanged();
    VraagVoorvertoning();
}

// ---- The period and what goes into the document ----------------------------------------------

TransitsExportViewModel::Bereik TransitsExportViewModel::BerekeningsPeriode() const
{
    // The custom period counts its To day whole: it ends at midnight after it.
    std::optional<DateTimeOffset> van, tot;
    // The dates are midnights on the chart's wall clock. The day is added before the conversion to
    // UTC, so a day on which the clocks change still counts whole, whether it lasts 23 or 25
    // hours. In a zone one hour ahead, To 7-1 becomes 8-1 00:00 there, which is 7-1 23:00 UTC.
    if (van_) van = zone_.NaarUtc(*van_);
    if (tot_) tot = zone_.NaarUtc(tot_->AddDays(1));
    const DateTimeOffset nu = a_.Nu ? a_.Nu() : DateTimeOffset::UtcNow();
    const PeriodeBereik b = PeriodeBereik::NaarBereik(periode_, van, tot, nu);
    return {b.Van, b.Tot, b.Ingekort};
}

// Gives the export the same text that PeriodeLabel gives the preview. A change to the wording or
// the dates has to be made in both, or the saved file will differ from what was shown.
std::string TransitsExportViewModel::BerekeningsPeriodeLabel(const Bereik& bereik,
                                                             const std::vector<DateTimeOffset>& momenten) const
{
    // The last day of the period: the day of its end, or the one before an end at midnight.
    const std::string van = DatumOpmaak::Datum(zone_.NaarKaartTijd(bereik.Van).Wandklok);
    // One millisecond back from an end at midnight falls on the day before: a To date of 7-1 ends
    // at 8-1 00:00, and 7-1 23:59:59.999 prints as 7-1.
    const std::string tot = DatumOpmaak::Datum(zone_.NaarKaartTijd(bereik.Tot).Wandklok.AddMilliseconds(-1));
    const std::vector<DateTimeOffset> voorZone = momenten.empty() ? std::vector{bereik.Van, bereik.Tot} : momenten;
    return van + " \u2014 " + tot + "   \u00B7   " +
           FormatteerTekst(Teksten().TijdenInZoneFormaat(), zone_.ZoneTekstVoorMomenten(voorZone));
}

// The preview passes an empty label and lets the worker fill it in once the moments are known; the
// export passes the finished text.
TransitsExportOpties TransitsExportViewModel::BouwOpties(std::string periodeLabel) const
{
    TransitsExportOpties o;
    o.WielGroottePt = wielGrootte_;
    o.SymboolGrootte = static_cast<float>(symboolGrootte_);
    o.TekenGrootte = static_cast<float>(tekenGrootte_);
    o.InclWiel = inclWiel_;
    o.InclDatumTijd = inclDatumTijd_;
    o.InclGeboorteplaats = inclGeboorteplaats_;
    o.InclKaartType = inclKaartType_;
    o.PeriodeLabel = std::move(periodeLabel);
    o.ToonBedrijfsgegevens = toonBedrijf_ && bedrijf_;
    o.Bedrijf = a_.Instellingen->Huidig()->Bedrijfsgegevens;
    return o;
}

PrintExportGegevens TransitsExportViewModel::BouwExportGegevens() const
{
    PrintExportGegevens g;
    g.Radix_ = std::make_shared<Radix>(*radix_);
    g.PersoonNaam = naam_.toStdString();
    g.Posities = a_.Posities;
    g.RenderData = a_.RenderData;
    // The colours are replaced on a copy by giving it a new scheme object, so the chart screen's
    // own settings and scheme are not touched.
    ChartDisplaySettings wiel = a_.Weergave.ShallowCopy();
    switch (schemaIndex_) {
    case 1:
        break; // the chart screen's own colours
    case 2:
        wiel.Colors = std::make_shared<ColorScheme>(ColorScheme::Light());
        break;
    case 3:
        wiel.Colors = std::make_shared<ColorScheme>(ColorScheme::Neutral());
        break;
    case 4:
        wiel.Colors = std::make_shared<ColorScheme>(ColorScheme::ZwartWitLicht());
        break;
    // Index 0, the print colours, ends up here.
    default:
        wiel.Colors = std::make_shared<ColorScheme>(ColorScheme::Print());
        break;
    }
    g.WielInstellingen = std::make_shared<const ChartDisplaySettings>(std::move(wiel));
    return g;
}

std::vector<TransitsExportSectie> TransitsExportViewModel::MaakSecties(const Rijen& r) const
{
    return SectiesUit(GeselecteerdeSectieTypes(), r);
}

// Reports only the first thing that is missing, and as a status text. For a custom period both
// dates must be there before they are compared; From and To on the same day pass, as a period of
// one day.
bool TransitsExportViewModel::KeuzesCompleet()
{
    const IAppStrings& t = Teksten();
    if (GeselecteerdePunten().empty()) {
        ZetStatus(QTekst(t.FoutGeenHemellichaamGekozen()));
        return false;
    }
    if (GeselecteerdeSectieTypes().empty()) {
        ZetStatus(QTekst(t.FoutGeenOnderdeelGekozen()));
        return false;
    }
    if (periode_ == PeriodeKeuze::Aangepast && (!van_ || !tot_ || *tot_ < *van_)) {
        ZetStatus(QTekst(t.FoutTotDatumVoorVanDatum()));
        return false;
    }
    return true;
}

// Makes the key by which Exporteer decides whether the rows still fit. It holds only what changes
// the rows; colours, sizes and layout options are left out.
TransitsExportViewModel::Invoer TransitsExportViewModel::HuidigeInvoer() const
{
    Invoer i;
    i.Punten = GeselecteerdePunten();
    // Sorted, here and for the types below, so that ticking the same points in another order or
    // moving a section gives an equal key.
    std::sort(i.Punten.begin(), i.Punten.end());
    i.Types = GeselecteerdeSectieTypes();
    std::sort(i.Types.begin(), i.Types.end());
    i.Periode = periode_;
    // The dates go in only for a custom period, and the house system only with house ingresses.
    // Changing either when it plays no part therefore leaves the key equal.
    if (periode_ == PeriodeKeuze::Aangepast) {
        i.Van = van_;
        i.Tot = tot_;
    }
    if (Bevat(i.Types, TransitsExportModus::Huizenovergangen)) i.HuisSysteem = huisSysteem_;
    return i;
}

// Gathers what the PDF service needs besides the content. ExporteerNaar adds a collector for
// missing characters; the preview goes without.
RapportOmgeving TransitsExportViewModel::Omgeving() const
{
    RapportOmgeving o;
    o.Logger = logger_;
    o.Wiel = a_.Wiel;
    o.Fonts = a_.Fonts;
    o.Tijdzones = KaartTijdzoneBron::Tijdzones();
    o.Teksten = &Teksten();
    return o;
}

QString TransitsExportViewModel::BouwStatusTekst(const Rijen& r, bool ingekort) const
{
    QStringList delen;
    for (const ExportSectieKeuze* rij : secties_) {
        if (!rij->Geselecteerd()) continue;
        // Starts from the aspects and is replaced for the two other types. The counts appear in
        // the order of the rows, so the status reads like the document.
        std::size_t n = r.Aspecten.size();
        if (rij->Type() == TransitsExportModus::Tekenovergangen) n = r.Ingressen.size();
        if (rij->Type() == TransitsExportModus::Huizenovergangen) n = r.Huizen.size();
        const IAppStrings& t = Teksten();
        const std::string_view patroon =
            rij->Type() == TransitsExportModus::Tekenovergangen    ? t.TransitsExportAantalTekenovergangen()
            : rij->Type() == TransitsExportModus::Huizenovergangen ? t.TransitsExportAantalHuizenovergangen()
                                                                   : t.TransitsExportAantalAspecten();
        delen << QTekst(FormatteerTekst(patroon, n));
    }
    QString tekst = delen.join(QStringLiteral("  \u00B7  "));
    if (ingekort) tekst += QStringLiteral(" \u2014 ") + QTekst(Teksten().MeldingPeriodeMaximaalVijfJaar());
    return tekst;
}

// ---- Preview -----------------------------------------------------------------------------------

void TransitsExportViewModel::ZetStatus(QString tekst)
{
    if (status_.Zet(std::move(tekst))) emit statusTekstChanged();
}

void TransitsExportViewModel::ZetStatus(FoutTekst tekst)
{
    if (status_.Zet(std::move(tekst))) emit statusTekstChanged();
}

void TransitsExportViewModel::ZetVoortgang(QString tekst)
{
    if (tekst == voortgang_) return;
    voortgang_ = std::move(tekst);
    emit voortgangTekstChanged();
}

void TransitsExportViewModel::ZetBezig(bool bezig)
{
    if (bezig == bezig_) return;
    bezig_ = bezig;
    // bezig_ has its new value before the signal and the command's refresh, since both lead to
    // code that reads it.
    emit bezigChanged();
    exporteer_->VerversKanUitvoeren();
}

void TransitsExportViewModel::LeesVoortgang()
{
    // Without a run, or before a total has been reported, there is nothing sensible to show and
    // the text stays as it is.
    if (!laatste_ || laatste_->Totaal.load() <= 0) return;
    ZetVoortgang(QTekst(FormatteerTekst(Teksten().TransitVoortgangPlanetenFormaat(), laatste_->Voltooid.load(),
                                        laatste_->Totaal.load())));
}

ExportBasisViewModel::PdfBron TransitsExportViewModel::MaakVoorvertoningBron()
{
    // The previous run is let go first, so an early return below leaves nothing for the timer or
    // VoorvertoningGetoond to pick up. A worker still busy holds its own Uitslag and cannot write
    // into that of the next run.
    laatste_.reset();
    voortgangTimer_.stop();
    ZetVoortgang({});
    if (weggegooid_) return {};
    if (!KeuzesCompleet()) return {};
    const IAppStrings& t = Teksten();
    Bereik bereik;
    try {
        bereik = BerekeningsPeriode();
    } catch (...) {
        logger_->Fout("[TransitsExportPdf] Periode voor de voorvertoning mislukt", std::current_exception());
        ZetStatus(FoutTekst::Van(std::current_exception()));
        return {};
    }
    // An earlier message is removed only now that the choices are complete and the period is
    // known.
    ZetStatus({});

    const auto s = a_.Instellingen->Huidig();
    Berekening b;
    b.Ephemeris = a_.Ephemeris;
    b.Radix_ = radix_;
    const std::set<AstroPoint> actief = s->ActievePunten();
    // The ticks on the screen choose the moving points; the natal points they are compared with
    // follow the active points of the settings.
    for (const PuntPositie& p : a_.Posities)
        if (actief.contains(p.Punt)) b.Natal.push_back(p);
    b.Punten = GeselecteerdePunten();
    b.Types = GeselecteerdeSectieTypes();
    b.Van = bereik.Van;
    b.Tot = bereik.Tot;
    b.HuisSysteem = huisSysteem_;
    b.Aspecten = TransitAspecten::Uit(*s);
    b.Zodiac = s->ZodiacSysteem;
    b.Ayanamsa_ = s->Ayanamsa;
    b.Offset = s->ZodiacOffset;
    b.Zone = zone_;
    b.Teksten = &t;
    b.Getallen = &Cultuur::Huidig();

    const auto label = PeriodeLabel(zone_, bereik.Van, bereik.Tot, t);
    auto uitslag = std::make_shared<Uitslag>();
    // The inputs are noted now, together with the snapshot, so the rows stay tied to the choices
    // they were made from even if the user changes something while the worker runs.
    uitslag->Voor = HuidigeInvoer();
    uitslag->Ingekort = bereik.Ingekort;
    laatste_ = uitslag;
    voortgangTimer_.start();
    // Everything is captured by value and not through this, so the worker never reads fields that
    // the user-interface thread may be changing.
    return [b, uitslag, label, gegevens = BouwExportGegevens(), opties = BouwOpties({}),
            volgorde = GeselecteerdeSectieTypes(), omgeving = Omgeving()](std::stop_token ct) {
        const IEphemerisService::VoortgangOntvanger voortgang = [&uitslag](const TransitVoortgang& v) {
            // Each search reports to the same two counters, so the text shows the latest report
            // and not a sum over the searches.
            uitslag->Voltooid = v.Voltooid;
            uitslag->Totaal = v.Totaal;
        };
        Rijen r = Bereken(b, ct, voortgang);
        TransitsExportOpties o = opties;
        o.PeriodeLabel = label(r.Momenten);
        const std::vector<TransitsExportSectie> secties = SectiesUit(volgorde, r);
        pdf::PdfBytes bytes = ParvekPdfExportService::GenereerGecombineerdeBytes(gegevens, secties, o, omgeving);
        // Handed over last, after the sections have been made from r. If rendering throws, the
        // Uitslag gets no rows. The other thread reads R only once the preview is shown, as it has
        // no lock of its own.
        uitslag->R = std::move(r);
        return bytes;
    };
}

void TransitsExportViewModel::VoorvertoningGetoond()
{
    voortgangTimer_.stop();
    ZetVoortgang({});
    if (!laatste_) return;
    // The rows and their inputs are replaced together; Exporteer depends on the two belonging to
    // the same run.
    rijen_ = laatste_->R;
    rijenInvoer_ = laatste_->Voor;
    ZetStatus(BouwStatusTekst(rijen_, laatste_->Ingekort));
}

// ---- Export and the stored choices ---------------------------------------------------------------

TransitsExportInstellingen TransitsExportViewModel::Keuzes() const
{
    TransitsExportInstellingen k;
    k.KleurSchemaCode = std::string(SchemaCodes[static_cast<std::size_t>(schemaIndex_)]);
    // The sizes are brought within their limits here, on the way to the settings.
    k.WielGroottePt = WielMaat().Begrens(wielGrootte_);
    k.SymboolGrootte = static_cast<float>(SymboolMaat().Begrens(symboolGrootte_));
    k.TekenGrootte = static_cast<float>(TekenMaat().Begrens(tekenGrootte_));
    k.InclWiel = inclWiel_;
    k.InclDatumTijd = inclDatumTijd_;
    k.InclGeboorteplaats = inclGeboorteplaats_;
    k.InclKaartType = inclKaartType_;
    k.ToonBedrijfsgegevens = toonBedrijf_;
    k.PeriodeKeuzeCode = NaamOfGetal(periode_);
    // An empty date field is stored as today, and an empty To date as a week later, since the
    // settings hold a date in both places.
    k.VanDatum = van_ ? *van_ : Vandaag();
    k.TotDatum = tot_ ? *tot_ : Vandaag().AddDays(7);
    std::vector<std::int32_t> punten;
    for (AstroPoint p : GeselecteerdePunten()) punten.push_back(static_cast<std::int32_t>(p));
    k.ActievePunten = std::move(punten);
    return k;
}

void TransitsExportViewModel::SlaKeuzesOp(std::function<void()> klaar)
{
    // The choices are collected here, before the step starts, so the worker does not read the view
    // model. Only the TransitsExport part of the settings is replaced.
    stappen_.Voer(
        [instellingen = a_.Instellingen, k = Keuzes()](std::stop_token ct) {
            instellingen->WerkBij([&k](AppSettings& s) { s.TransitsExport = k; }, ct);
        },
        [klaar] {
            if (klaar) klaar();
        },
        [this, klaar](std::exception_ptr fout) {
            // A failed save is only logged, and klaar still runs: storing the choices must not
            // stop an export or keep the user on the screen.
            logger_->Waarschuwing("TransitsExport instellingen opslaan: " + FoutBericht(fout));
            if (klaar) klaar();
        });
}

std::string TransitsExportViewModel::VoorgesteldeBestandsnaam() const
{
    return StdTekst(BestandsNaam::Voorstel(naam_, QTekst(Teksten().BestandsnaamTransits()), QStringLiteral("pdf")));
}

void TransitsExportViewModel::Exporteer()
{
    if (bezig_) return;
    const IAppStrings& t = Teksten();
    if (periode_ == PeriodeKeuze::Aangepast && (!van_ || !tot_ || *tot_ < *van_))
        return ZetStatus(QTekst(t.FoutTotDatumVoorVanDatum()));
    const std::vector<TransitsExportModus> types = GeselecteerdeSectieTypes();
    if (types.empty()) return ZetStatus(QTekst(t.FoutGeenOnderdeelGekozen()));
    if (GeselecteerdePunten().empty()) return ZetStatus(QTekst(t.FoutGeenHemellichaamGekozen()));
    // Only rows computed for the inputs as they are now: not those of an earlier choice
    // while a newer preview waits, runs, failed or was cancelled.
    const bool actueel =
        rijenInvoer_ && *rijenInvoer_ == HuidigeInvoer() && !WachtOpVoorvertoning() && !IsVoorvertoningBezig();
    bool heeftRijen = false;
    // One chosen section with rows is enough: no sign ingresses but 5 aspects can be exported,
    // with the empty section included.
    for (const TransitsExportSectie& s : MaakSecties(rijen_)) heeftRijen = heeftRijen || s.Aantal() > 0;
    if (!actueel || !heeftRijen) return ZetStatus(QTekst(t.MeldingGeenTransitsVoorExport()));
    if (!a_.Platform) return;

    const std::string naam = VoorgesteldeBestandsnaam();
    // Busy from before the file dialog until the file is written, so a second press cannot open
    // another dialog or start another export.
    ZetBezig(true);
    stappen_.Voer<std::optional<std::string>>(
        [platform = a_.Platform, titel = std::string(t.TitelExporteerPdf()), naam](std::stop_token) {
            return KiesPdfBestand(*platform, titel, naam);
        },
        [this](std::optional<std::string> pad) {
            // No path means no file was chosen; the busy state ends without a message. With a path
            // it stays on, and ExporteerNaar ends it.
            if (!pad) {
                ZetBezig(false);
                return;
            }
            ExporteerNaar(std::move(*pad));
        },
        [this](std::exception_ptr fout) {
            ZetBezig(false);
            logger_->Fout("[TransitsExportPdf] export mislukt", fout);
            ZetStatus(ExportFoutTekst::Als(fout));
        });
}

void TransitsExportViewModel::ExporteerNaar(std::string pad)
{
    // Already on when Exporteer leads here; it matters for a call that comes with a path directly.
    ZetBezig(true);
    ZetStatus(QTekst(Teksten().StatusBezig()));
    Bereik bereik;
    try {
        // The period serves only the label here, as the rows are those of the preview. On failure
        // the busy state has to be ended by hand, since no step has started yet.
        bereik = BerekeningsPeriode();
    } catch (...) {
        ZetBezig(false);
        logger_->Fout("[TransitsExportPdf] Periode voor de export mislukt", std::current_exception());
        ZetStatus(ExportFoutTekst::Als(std::current_exception()));
        return;
    }
    const TransitsExportOpties opties = BouwOpties(BerekeningsPeriodeLabel(bereik, rijen_.Momenten));
    const std::vector<TransitsExportSectie> secties = MaakSecties(rijen_);
    RapportOmgeving omgeving = Omgeving();
    // Shared between the writing step, which gets it through omgeving, and the step after it,
    // which reads it for the closing message once writing has ended.
    auto ontbrekend = std::make_shared<OntbrekendeTekens>();
    omgeving.Ontbrekend = ontbrekend;
    // The options, sections and chart data are fixed before the save begins, so a change made in
    // the meantime does not end up in the file. Writing starts inside the save's closing function,
    // so the two steps run one after the other.
    SlaKeuzesOp([this, pad, opties, secties, gegevens = BouwExportGegevens(), omgeving, ontbrekend] {
        stappen_.Voer(
            [pad, opties, secties, gegevens, omgeving](std::stop_token) {
                ParvekPdfExportService::GenereerGecombineerdePdf(pad, gegevens, secties, opties, omgeving);
            },
            [this, pad, ontbrekend] {
                // Both outcomes end the busy state; leaving it out of either one would keep the
                // export command disabled.
                ZetBezig(false);
                ZetStatus(QTekst(ExportFoutTekst::Opgeslagen(pad, ontbrekend.get(), Teksten())));
            },
            [this, pad](std::exception_ptr fout) {
                ZetBezig(false);
                ZetStatus(ExportFoutTekst::Als(fout));
                logger_->Fout("[TransitsExportPdf] export mislukt \u2014 " +
                              ExportFoutSanering::SaneerExportFoutBericht(fout, pad));
            });
    });
}

} // namespace vdv
