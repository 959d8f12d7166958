/*
 * Gathers what a new chart needs, a person, a moment and a place, and stores it as one Radix. Open
 * builds the screen and starts Laad, which fills the folders and persons; choosing a person reads
 * the natal chart, from which soort_, the object for the chosen chart type, may propose a moment.
 * A proposed moment lives in berekendMoment_ as an instant: a change of zone, offset or place then
 * rewrites the wall clock shown, while a date or time the user types drops it. Signals of moment_
 * and plaats_ drive the label, the status line and the save command, so those objects and the
 * command must exist before the kind begins. Opslaan reads the same state again, builds the chart
 * and hands it to the repository on a task runner.
 */
#include "desktop/invoer/NieuweHoroscoopViewModel.h"

#include "core/base/Fouten.h"
#include "core/enums/Zodiac.h"
#include "core/format/DatumOpmaak.h"
#include "core/format/Formatteer.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/text/Unicode.h"
#include "core/utilities/GetalInvoer.h"
#include "core/utilities/GraadDelen.h"
#include "core/utilities/GraadNotatie.h"
#include "core/utilities/HoekWiskunde.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/kit/WerkPool.h"
#include "desktop/scherm/InvoerHulp.h"
#include "desktop/weergave/MapSortering.h"
#include "desktop/weergave/NaamVolgorde.h"
#include "infrastructure/places/NullGeoService.h"
#include "localization/astro/AstroTeksten.h"
#include "services/chart/GeboortekaartZoeker.h"
#include "services/timezone/TimezoneService.h"

#include <algorithm>
#include <cmath>

namespace vdv {

namespace {

// The name of a chart type after "New" in a title reads as in running text: its first letter
// small, except a name (Davison) and a German noun; German lowers only an adjective before
// its noun ("Neue pränatale Syzygie", "Neues Stundenhoroskop").
QString NaamInTitel(const std::string& naam, std::string_view taal)
{
    QString n = QTekst(naam);
    if (n.isEmpty() || n.startsWith(QStringLiteral("Davison"))) return n;
    if (taal == "de") {
        const QStringList woorden = n.split(QLatin1Char(' '));
        // "Pränatale Syzygie" has a second word with a capital, so it falls through and becomes
        // "pränatale Syzygie"; a single word such as "Stundenhoroskop" is returned as it is.
        if (woorden.size() < 2 || woorden[1].isEmpty() || !woorden[1].at(0).isUpper()) return n;
    }
    n[0] = n[0].toLower();
    return n;
}

QString Getal(double w, std::string_view formaat)
{
    return QTekst(FormatteerGetal(w, formaat));
}

QDate Vandaag()
{
    const DateTime lokaal = DateTime::Now();
    return QDate(lokaal.Year(), lokaal.Month(), lokaal.Day());
}

} // namespace

// Null is allowed for Geo, Tijdzones and Logger, which the constructor replaces, but not for
// Pincode or Sessie, on which it throws. The executor is kept as a bare pointer and must outlive
// the screen. NuUtc stays unset here, so Nu reads the system clock.
NieuweHoroscoopViewModel::Diensten
NieuweHoroscoopViewModel::Diensten::Uit(const ServiceContainer& diensten, const BeveiligingsDiensten& beveiliging,
                                        ITaakUitvoerder& uitvoerder, std::shared_ptr<const AppSettings> instellingen)
{
    Diensten d;
    d.Personen = diensten.Geef<IPersonRepository>();
    d.Kaarten = diensten.Geef<IRadixRepository>();
    d.Mappen = diensten.Geef<IMapRepository>();
    d.Geo = diensten.GeefAlsEr<IGeoService>();
    d.Tijdzones = diensten.GeefAlsEr<ITimezoneService>();
    d.Ephemeris = diensten.GeefAlsEr<IEphemerisService>();
    d.Prenataal = diensten.GeefAlsEr<IPrenataleKaartService>();
    d.Pincode = beveiliging.Pincode;
    d.Sessie = beveiliging.Sessie;
    d.Logger = diensten.GeefAlsEr<ISternwaldLogger>();
    d.Instellingen = std::move(instellingen);
    d.Uitvoerder = &uitvoerder;
    return d;
}

void NieuweHoroscoopViewModel::Open(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt mislukt)
{
    Diensten d = Diensten::Uit(o.Diensten, o.Beveiliging, o.Uitvoerder, o.Instellingen);
    IHoofdvenster& venster = o.Venster;
    // The new chart is shown after the sidebar has reloaded, and also when that reload reports an
    // error, since the exception is not looked at. The window is held by reference and must still
    // exist when a save ends.
    d.Opgeslagen = [&venster](std::shared_ptr<Radix> kaart) {
        venster.HerlaadZijbalk([&venster, kaart](std::exception_ptr) { venster.ToonKaart(kaart); });
    };
    d.Terug = o.Terug;
    d.ActieveKaart = o.Cache.ActieveRadix();
    auto vm = MaakScherm<NieuweHoroscoopViewModel>(std::move(d), static_cast<ChartType>(o.Parameter.toInt()));
    // The screen is handed over before loading starts, so it can appear with an empty person list
    // that fills when the load is done.
    gebouwd(SchermMetTitel{vm, vm->SchermTitel()});
    vm->Laad(mislukt);
}

// The task runners, toegang_ and mapKeuze_ are built from d_ and uitvoerder_, so those two must
// stay declared before them in the class. The callbacks of mapKeuze_ are how a folder choice ends:
// Terug puts a folder back without a new PIN question, Geopend rebuilds the folder list around the
// opened folder, and Vastgesteld filters the persons.
NieuweHoroscoopViewModel::NieuweHoroscoopViewModel(Diensten diensten, ChartType type, QObject* ouder)
    : LocalizedViewModel(ouder), d_(std::move(diensten)),
      instellingen_(d_.Instellingen ? *d_.Instellingen : AppSettings{}),
      uitvoerder_(d_.Uitvoerder != nullptr ? *d_.Uitvoerder : WerkPool::Gedeeld()), toegang_(d_.Sessie),
      mapKeuze_(
          uitvoerder_, d_.Pincode, d_.Sessie, d_.Logger, "[NieuweHoroscoop] VerifieerEnFilterAsync mislukt",
          MapPincodeKeuze::Gevolgen{.Terug = [this](std::shared_ptr<PersoonMap> map) { ZetMapStil(std::move(map)); },
                                    .Geopend = [this](std::shared_ptr<PersoonMap> map) { HerbouwEnHerselecteer(map); },
                                    .Vastgesteld = [this] { FilterPersonen(); },
                                    .VraagGewijzigd = {}}),
      laden_(uitvoerder_), geboortekaartLaden_(uitvoerder_), zoneZoeken_(uitvoerder_), opslaan_(uitvoerder_)
{
    if (!d_.Pincode) throw ArgumentNullFout("pincode");
    if (!d_.Sessie) throw ArgumentNullFout("sessie");
    // These replacements let the rest of the class use the three services without testing for
    // null.
    if (!d_.Geo) d_.Geo = std::make_shared<NullGeoService>();
    if (!d_.Tijdzones) d_.Tijdzones = std::make_shared<TimezoneService>();
    d_.Logger = NullSternwaldLogger::OfNull(d_.Logger);

    // The entry for all persons is an ordinary folder object with Id -1, which FilterPersonen
    // reads as "no folder filter". Elsewhere it is recognised by its pointer, so there must be one
    // current object at a time.
    allePersonenSentinel_ = std::make_shared<PersoonMap>();
    allePersonenSentinel_->Id = -1;
    allePersonenSentinel_->Naam = std::string(Teksten().OptionAllePersonen());

    moment_ = new MomentInvoer(MomentInvoer::Regels{
                                   .Tijdzones = d_.Tijdzones,
                                   .Logger = d_.Logger,
                                   .KanTijdOnbekend = false,
                                   .ToonTijdzoneId = false,
                                   // Only a typed wall time is read by the zone, and only where the kind asks for one.
                                   .WandklokTelt = [this] { return !berekendMoment_ && isDatumInvoerNodig(); },
                                   // A computed moment's instant stands whatever the basis, and
                                   // without a place there is no mean time of its own.
                                   .MeldtStadstijd =
                                       [this] {
                                           // plaats_ is created after moment_, which already holds
                                           // this callback, hence the null test. Manual
                                           // coordinates count as a place here because they too
                                           // give a longitude.
                                           return !berekendMoment_ && isDatumInvoerNodig() &&
                                                  ((plaats_ != nullptr && plaats_->gekozen()) || locatieHandmatig_);
                                       },
                                   .Lengtegraad = [this] { return OpgeslagenLengtegraad(); },
                               },
                               Vandaag(), QStringLiteral("12:00"), QStringLiteral("Europe/Amsterdam"), this);
    plaats_ = new PlaatsInvoer(PlaatsInvoer::Regels{
                                   .Geo = d_.Geo,
                                   .Logger = d_.Logger,
                                   .Status = [this](std::optional<QString> s) { ZetFoutmelding(std::move(s)); },
                                   .ZoektBijTypen = true,
                                   .WistZoektermNaKeuze = true,
                                   .Tekst = [](const GeoResultaat& p) { return InvoerHulp::PlaatsTekst(p, Teksten()); },
                                   .Detail = {},
                               },
                               uitvoerder_, this);
    soort_ = HoroscoopSoort::Maak(type, *this, this);

    connect(moment_, &MomentInvoer::datumChanged, this, [this] { OpDatumOfTijdGewijzigd(true); });
    connect(moment_, &MomentInvoer::tijdChanged, this, [this] { OpDatumOfTijdGewijzigd(false); });
    connect(moment_, &MomentInvoer::tijdGeldigChanged, this, [this] { HerzieKanOpslaan(); });
    // Only a typed offset is input that moves a computed moment's wall clock. On the other bases
    // this text is itself derived from the wall clock, and reacting to it would feed a result back
    // into its source.
    connect(moment_, &MomentInvoer::utcOffsetTekstChanged, this, [this] {
        if (moment_->bewerkOffsetHandmatig()) ToonBerekendMoment();
    });
    connect(moment_, &MomentInvoer::tijdBasisChanged, this, [this] { ToonBerekendMoment(); });
    connect(plaats_, &PlaatsInvoer::gekozenChanged, this, [this] { OpPlaatsGekozen(); });
    // kanOpslaan is false while a save runs, so the command has to be refreshed both when the save
    // starts and when it ends.
    opslaan_.ZetBezigGewijzigd([this](bool) {
        emit isBezigChanged();
        HerzieKanOpslaan();
    });

    terug_ = new Command(
        [this](const QVariant&) {
            if (d_.Terug) d_.Terug();
        },
        this);
    herstelLabel_ = new Command(
        [this](const QVariant&) {
            labelHandmatig_ = false;
            setLabelTekst(autoLabel_);
        },
        this);
    opslaanCommand_ = new Command([this](const QVariant&) { Opslaan(); }, [this] { return kanOpslaan(); }, this);

    // The kind begins only now because a signal it causes can reach HerzieKanOpslaan, which uses
    // opslaanCommand_ without a null test. The offset and the label are then brought up to date
    // from whatever moment the kind has set.
    soort_->Begin();
    moment_->Herbereken();
    HerzieLabel();
    if (isLocatieNodig() && !plaats_->IsDatabaseBeschikbaar()) ZetFoutTekst(plaats_->GeenDatabaseTekst());
}

NieuweHoroscoopViewModel::~NieuweHoroscoopViewModel() = default;

QString NieuweHoroscoopViewModel::SchermTitel() const
{
    const auto& t = Teksten();
    const std::string naam =
        Type() == ChartType::Horary ? std::string(t.MenuUurhoek()) : AstroTeksten::ChartTypeNaam(Type());
    return QTekst(t.NieuweVoor(Type())) + QLatin1Char(' ') + NaamInTitel(naam, t.TaalCode());
}

DateTimeOffset NieuweHoroscoopViewModel::Nu() const
{
    return d_.NuUtc ? d_.NuUtc() : DateTimeOffset::UtcNow();
}

// ---- Loading, folders and persons -------------------------------------------------------

void NieuweHoroscoopViewModel::Laad(std::function<void(std::exception_ptr)> klaar)
{
    struct Geladen {
        std::vector<std::shared_ptr<PersoonMap>> Mappen;
        std::vector<std::shared_ptr<Persoon>> Personen;
    };
    // The work lambda holds its own copies of the repository pointers and touches no member of the
    // screen; the members are filled in the continuation. Without a folder repository the folder
    // list stays empty and the persons are still read.
    laden_.Start<Geladen>(
        [mappen = d_.Mappen, personen = d_.Personen](std::stop_token ct) {
            Geladen g;
            if (mappen) g.Mappen = mappen->GetAll(ct);
            g.Personen = personen->GetAll(ct);
            return g;
        },
        [this](Geladen g) {
            alleMappen_ = std::move(g.Mappen);
            allePersonen_ = std::move(g.Personen);
            // The order matters: VulMappen builds the list, the entry for all persons is selected
            // without a PIN step and recorded as the folder to fall back on, FilterPersonen fills
            // personen_, and only then can KiesActieveKaart look for its person there.
            if (d_.Mappen) {
                VulMappen();
                ZetMapStil(allePersonenSentinel_);
                mapKeuze_.ZetVorige(allePersonenSentinel_);
            }
            FilterPersonen();
            KiesActieveKaart();
        },
        [this](std::exception_ptr fout) {
            // Whoever opened the screen hears of it too (below).
            d_.Logger->Fout("[NieuweHoroscoop] Personen laden mislukt", fout);
            ZetFoutTekst(FoutTekst::Van(fout, &IAppStrings::FoutBijLaden));
        });
    if (klaar) laden_.NaAfloop(std::move(klaar));
}

void NieuweHoroscoopViewModel::VulMappen()
{
    // Access is worked out again first, because MapSortering::Zichtbaar reads toegang_ to decide
    // which folders appear.
    toegang_.Herbouw(alleMappen_);
    mappen_.clear();
    mappen_.push_back(allePersonenSentinel_);
    for (const auto& m : MapSortering::Zichtbaar(alleMappen_, toegang_)) mappen_.push_back(m);
    emit mappenChanged();
}

QVariantList NieuweHoroscoopViewModel::mappen() const
{
    return InvoerHulp::MapRijen(mappen_);
}

int NieuweHoroscoopViewModel::geselecteerdeMapIndex() const
{
    return InvoerHulp::MapIndex(mappen_, map_);
}

void NieuweHoroscoopViewModel::setGeselecteerdeMapIndex(int index)
{
    if (index >= 0 && index < static_cast<int>(mappen_.size())) KiesMap(mappen_[static_cast<std::size_t>(index)]);
}

// Matches on Id rather than on the pointer, so another object for the same folder is found too. A
// null argument, or a folder that is not in the rebuilt list, selects the entry for all persons.
void NieuweHoroscoopViewModel::HerbouwEnHerselecteer(const std::shared_ptr<PersoonMap>& teSelecteren)
{
    VulMappen();
    std::shared_ptr<PersoonMap> keuze = allePersonenSentinel_;
    if (teSelecteren) {
        for (const auto& m : mappen_) {
            if (m->Id == teSelecteren->Id) keuze = m;
        }
    }
    ZetMapStil(keuze);
}

// Changes the selection and tells the signal, but starts no PIN step and does not filter; a caller
// that needs the person list to follow has to see to that itself.
void NieuweHoroscoopViewModel::ZetMapStil(std::shared_ptr<PersoonMap> map)
{
    map_ = std::move(map);
    emit geselecteerdeMapChanged();
}

// The selection changes at once, while the persons are not filtered here: that waits until
// mapKeuze_ reports Vastgesteld. If the choice does not go through, its Terug callback restores a
// folder with ZetMapStil.
void NieuweHoroscoopViewModel::KiesMap(std::shared_ptr<PersoonMap> map)
{
    if (map == map_) return;
    map_ = map;
    emit geselecteerdeMapChanged();
    // The "all persons" entry has no PIN, so it is never locked.
    mapKeuze_.Gekozen(std::move(map));
}

void NieuweHoroscoopViewModel::FilterPersonen()
{
    personen_.clear();
    const bool hadPersoon = persoon_ != nullptr;
    // The chosen person is dropped on each filtering, even one who would be in the new list too,
    // so the selection always starts empty after a folder change.
    persoon_ = nullptr;
    geboortekaart_ = nullptr;
    std::optional<int> filter;
    if (map_ && map_->Id != -1) filter = map_->Id;
    toegang_.Herbouw(alleMappen_);
    // With folder 5 locked and folder 3 open, choosing 5 gives an empty list, while the entry for
    // all persons keeps those of 3 and leaves out those of 5 one by one.
    const bool leeg = filter && !toegang_.IsToegankelijk(filter);
    if (!leeg) {
        for (const auto& p : allePersonen_) {
            if (filter ? p->MapId == filter : toegang_.IsToegankelijk(p->MapId)) personen_.push_back(p);
        }
        const NaamVolgorde volgorde;
        // Sorts by surname and then first name in the order NaamVolgorde gives; persons equal in
        // both keep the order in which they were loaded.
        std::stable_sort(personen_.begin(), personen_.end(), [&volgorde](const auto& a, const auto& b) {
            const int c = volgorde.Vergelijk(a->Achternaam, b->Achternaam);
            if (c != 0) return c < 0;
            return volgorde.Vergelijk(a->Voornaam, b->Voornaam) < 0;
        });
    }
    emit personenChanged();
    if (hadPersoon) emit geselecteerdePersoonChanged();
    HerzieKanOpslaan();
}

QVariantList NieuweHoroscoopViewModel::personen() const
{
    QVariantList lijst;
    for (const auto& p : personen_) lijst.push_back(QVariantMap{{QStringLiteral("naam"), QTekst(p->Naam())}});
    return lijst;
}

int NieuweHoroscoopViewModel::geselecteerdePersoonIndex() const
{
    const auto it = std::find(personen_.begin(), personen_.end(), persoon_);
    // An index of -1 tells the layout that no person is selected, which is also what a null
    // persoon_ comes to.
    return it == personen_.end() ? -1 : static_cast<int>(it - personen_.begin());
}

void NieuweHoroscoopViewModel::setGeselecteerdePersoonIndex(int index)
{
    if (index >= 0 && index < static_cast<int>(personen_.size()))
        KiesPersoon(personen_[static_cast<std::size_t>(index)]);
}

// The natal chart is cleared before the signal, so no listener sees the new person with the
// previous one's chart. Reading the new chart is asynchronous: the label is formed now with what
// is known and again when the chart arrives.
void NieuweHoroscoopViewModel::KiesPersoon(std::shared_ptr<Persoon> persoon)
{
    if (persoon == persoon_) return;
    persoon_ = std::move(persoon);
    geboortekaart_ = nullptr;
    emit geselecteerdePersoonChanged();
    LeesGeboortekaart(persoon_);
    HerzieLabel();
    HerzieKanOpslaan();
}

void NieuweHoroscoopViewModel::LeesGeboortekaart(std::shared_ptr<Persoon> persoon)
{
    if (!persoon) return;
    geboortekaartLaden_.Start<std::shared_ptr<Radix>>(
        [kaarten = d_.Kaarten, id = persoon->Id](std::stop_token ct) {
            return GeboortekaartZoeker::EersteVan(*kaarten, id, ct);
        },
        [this](std::shared_ptr<Radix> kaart) {
            // A person without a natal chart is no error: the kind is simply not told, and no
            // moment is proposed.
            if (!kaart) return;
            geboortekaart_ = kaart;
            // The chart is already in geboortekaart_, so Geboortekaart() returns it while the kind
            // works. If the kind throws, the chart stays set and the user gets an error text.
            try {
                // The kind proposes its moment from the natal chart.
                soort_->OpGeboortekaart(kaart);
                HerzieLabel();
            } catch (const std::exception&) {
                d_.Logger->Fout("[NieuweHoroscoop] Geboortekaart laden mislukt", std::current_exception());
                ZetFoutTekst(FoutTekst::Van(std::current_exception(), &IAppStrings::FoutBijLaden));
            }
        },
        [this](std::exception_ptr fout) {
            d_.Logger->Fout("[NieuweHoroscoop] Geboortekaart laden mislukt", fout);
            ZetFoutTekst(FoutTekst::Van(fout, &IAppStrings::FoutBijLaden));
        });
}

void NieuweHoroscoopViewModel::KiesActieveKaart()
{
    const auto& actief = d_.ActieveKaart;
    if (!actief || persoon_) return;
    const auto p = std::find_if(personen_.begin(), personen_.end(),
                                [&](const std::shared_ptr<Persoon>& x) { return x->Id == actief->PersoonId; });
    if (p == personen_.end()) return; // in a locked folder, or no longer there
    KiesPersoon(*p);
    // The kinds that take the natal place take it from the natal chart they read.
    if (isLocatieNodig() && !plaats_->Plaats() && !actief->Plaatsnaam.empty()) {
        NeemGeboorteplaats(*actief);
        // A chart kept in local mean time keeps no zone, but a return or a horary chart of
        // today is read by the zone of its day: the place's zone comes from the places
        // database, the nearest place to the chart's coordinates.
        if (Trim(actief->TijdzoneId).empty()) ZoekZoneVanPlaats();
    }
}

void NieuweHoroscoopViewModel::ZoekZoneVanPlaats()
{
    // A place must be chosen, since the optional is dereferenced. The copy records which place the
    // search was for, as the user may choose another before the answer comes.
    const GeoResultaat plaats = *plaats_->Plaats();
    zoneZoeken_.Start<std::optional<GeoResultaat>>(
        [geo = d_.Geo, plaats](std::stop_token ct) {
            return geo->GetByCoordinates(plaats.Latitude, plaats.Longitude, ct);
        },
        [this, plaats](std::optional<GeoResultaat> gevonden) {
            const auto& nu = plaats_->Plaats();
            // Only while the place is still the chart's own, without a zone.
            if (!gevonden || Trim(gevonden->TijdzoneId).empty() || !nu || !nu->TijdzoneId.empty() ||
                nu->Latitude != plaats.Latitude || nu->Longitude != plaats.Longitude)
                return;
            // Only the zone comes from the place found; the name and coordinates remain the
            // chart's own. Choosing this completed place makes its zone read the wall time.
            GeoResultaat metZone = *nu;
            metZone.TijdzoneId = gevonden->TijdzoneId;
            KiesPlaats(metZone);
        },
        [this](std::exception_ptr fout) {
            d_.Logger->Fout("[NieuweHoroscoop] Tijdzone van de plaats zoeken mislukt", fout);
            ZetFoutTekst(FoutTekst::Van(fout, &IAppStrings::FoutBijLaden));
        });
}

// Prefers the chart read from the repository. While that is still loading or has found nothing,
// the first natal chart among those the person object holds is used, and null if there is none.
std::shared_ptr<Radix> NieuweHoroscoopViewModel::Geboortekaart() const
{
    if (!persoon_) return nullptr;
    if (geboortekaart_) return geboortekaart_;
    for (const auto& r : persoon_->Horoscopen()) {
        if (r->Type == ChartType::Geboortekaart) return r;
    }
    return nullptr;
}

// ---- Moment and place ---------------------------------------------------------------------

double NieuweHoroscoopViewModel::OpgeslagenLengtegraad() const
{
    double waarde = 0.0;
    // A typed longitude counts only in manual mode and only when it reads as a number; otherwise
    // the chosen place gives it, and 0 stands in without a place. The range is not checked here
    // but in Opslaan.
    if (locatieHandmatig_ && GetalInvoer::ProbeerParse(StdTekst(longitudeTekst_), waarde)) return waarde;
    const auto& p = plaats_ != nullptr ? plaats_->Plaats() : std::nullopt;
    return p ? p->Longitude : 0.0;
}

KaartTijdzone NieuweHoroscoopViewModel::Zone() const
{
    return moment_->Zone();
}

void NieuweHoroscoopViewModel::OpDatumOfTijdGewijzigd(bool datum)
{
    // A typed date or time replaces the computed moment.
    const bool getypt = !zetBerekendeWandklok_;
    // The computed moment must be gone before the label and the kind are asked, or they would
    // still work from the old instant. getypt also tells the kind whether the user or a
    // computation changed the date.
    if (getypt) berekendMoment_.reset();
    // A computed moment sets date and time together, so the date signal alone revises the label
    // then; a typed time revises it by itself.
    if (datum || getypt) HerzieLabel();
    if (datum) soort_->OpDatumGewijzigd(getypt);
}

void NieuweHoroscoopViewModel::ZetWandklok(const DateTime& klok)
{
    // The signals of moment_ arrive during the call, and this flag tells OpDatumOfTijdGewijzigd
    // that they are not typing. It is cleared on an exception too, since otherwise the next typed
    // time would pass for a computed one and leave the old instant in force.
    zetBerekendeWandklok_ = true;
    try {
        moment_->ZetWandklok(klok);
    } catch (...) {
        zetBerekendeWandklok_ = false;
        throw;
    }
    zetBerekendeWandklok_ = false;
}

// Keeps the instant and rewrites the date and time shown. An instant of 11:00 universal time with
// a typed offset of +05:30 shows 16:30. An offset that does not read falls through to Zone(),
// which gives the named zone. Without a computed moment nothing happens: the typed wall time then
// stands and the instant follows the basis.
void NieuweHoroscoopViewModel::ToonBerekendMoment()
{
    if (!berekendMoment_) return;
    DateTime klok;
    if (const auto getypt = moment_->GetypteOffset()) {
        klok = (berekendMoment_->UtcDateTime() + *getypt).SpecifyKind(DateTimeKind::Unspecified);
    } else {
        klok = Zone().NaarKaartTijd(*berekendMoment_).Wandklok;
    }
    ZetWandklok(klok);
    // The status text may name the moment, so it is formed again for the new basis. ZetStatus
    // receives a copy of the builder, which keeps it available for the next change.
    if (statusHerbouw_) ZetStatus(statusHerbouw_(), statusHerbouw_);
    HerzieLabel();
}

void NieuweHoroscoopViewModel::KiesPlaats(std::optional<GeoResultaat> plaats)
{
    plaats_->Kies(std::move(plaats));
}

void NieuweHoroscoopViewModel::OpPlaatsGekozen()
{
    if (const auto& p = plaats_->Plaats()) {
        // The zone the place brings reads the wall time from now on.
        moment_->ZetTijdzone(QTekst(p->TijdzoneId));
        // Coordinates the user typed are not overwritten by those of a chosen place. In automatic
        // mode the texts show six decimals, while Opslaan takes the place's own unrounded values.
        if (!locatieHandmatig_) {
            setLatitudeTekst(Getal(p->Latitude, "F6"));
            setLongitudeTekst(Getal(p->Longitude, "F6"));
        }
        // Needed besides the longitude setter, which is skipped in manual mode and returns early
        // when the text is unchanged. The computed moment comes last, because its wall clock
        // depends on the zone and longitude just set.
        moment_->Herbereken();
        ToonBerekendMoment();
    }
    HerzieKanOpslaan();
}

void NieuweHoroscoopViewModel::NeemGeboorteplaats(const Radix& kaart)
{
    GeoResultaat g;
    g.Name = kaart.Plaatsnaam;
    g.TijdzoneId = kaart.TijdzoneId;
    g.Latitude = kaart.Latitude;
    g.Longitude = kaart.Longitude;
    KiesPlaats(g);
}

void NieuweHoroscoopViewModel::setLatitudeTekst(const QString& t)
{
    if (t == latitudeTekst_) return;
    latitudeTekst_ = t;
    emit latitudeTekstChanged();
}

void NieuweHoroscoopViewModel::setLongitudeTekst(const QString& t)
{
    if (t == longitudeTekst_) return;
    longitudeTekst_ = t;
    emit longitudeTekstChanged();
    OpLengtegraadGewijzigd();
}

void NieuweHoroscoopViewModel::setBewerkLocatieHandmatig(bool b)
{
    if (b == locatieHandmatig_) return;
    // Switching the mode can change which longitude OpgeslagenLengtegraad returns, the typed one
    // or the place's, so the same follow-up is needed as for a typed longitude.
    locatieHandmatig_ = b;
    emit bewerkLocatieHandmatigChanged();
    OpLengtegraadGewijzigd();
}

void NieuweHoroscoopViewModel::OpLengtegraadGewijzigd()
{
    // The place's own mean time moves with the longitude: the offset, the word on a city's
    // mean time, and on local mean time the wall clock of a computed moment.
    moment_->Herbereken();
    if (moment_->tijdBasis() == MomentInvoer::TijdBasis::Lmt) ToonBerekendMoment();
}

// ---- Label and status ---------------------------------------------------------------------

void NieuweHoroscoopViewModel::setLabelTekst(const QString& t)
{
    // The flag is set before the early return, so typing exactly the automatic text makes the
    // label automatic again. HerzieLabel relies on this as well: it stores autoLabel_ first, and
    // setting that same text then leaves the flag false.
    labelHandmatig_ = t != autoLabel_;
    if (t == labelTekst_) return;
    labelTekst_ = t;
    emit labelTekstChanged();
}

bool NieuweHoroscoopViewModel::HeeftIngevoerdeGegevens() const
{
    // Only the user's own text counts: an automatic label does not, nor does a changed date or
    // time.
    return (labelHandmatig_ && !labelTekst_.trimmed().isEmpty()) || !plaats_->zoekterm().trimmed().isEmpty();
}

void NieuweHoroscoopViewModel::HerzieLabel()
{
    // The automatic text is kept current even under a label of the user's own, so that restoring
    // it gives the text for the present moment and person.
    autoLabel_ = soort_->AutoLabel();
    if (!labelHandmatig_) setLabelTekst(autoLabel_);
}

void NieuweHoroscoopViewModel::ZetStatus(QString tekst, HoroscoopSoort::StatusBouwer bouwer)
{
    // The builder is stored before the texts are compared, because a new builder may give the same
    // text now and a different one after a change of language or basis.
    statusHerbouw_ = std::move(bouwer);
    if (tekst == returnStatus_) return;
    returnStatus_ = std::move(tekst);
    emit returnStatusChanged();
}

void NieuweHoroscoopViewModel::ZetIsBerekend(bool b)
{
    if (b == isBerekend_) return;
    isBerekend_ = b;
    emit isBerekendChanged();
}

void NieuweHoroscoopViewModel::ZetFoutmelding(std::optional<QString> tekst)
{
    LocalizedViewModel::ZetFoutmelding(std::move(tekst));
}

QString NieuweHoroscoopViewModel::MomentTekst(const DateTimeOffset& moment) const
{
    const auto& c = Cultuur::Huidig();
    // The conversion goes through Zone(), so under a typed offset this text still uses the named
    // zone.
    return QTekst(KaartTijdzone::FormatteerKaartTijd(
        Zone().NaarKaartTijd(moment), DatumOpmaak::VoluitPatroon(c) + " HH:mm:ss", "HH:mm:ss", "  •  ", " ", &c));
}

QString NieuweHoroscoopViewModel::FormatGraden(double lon)
{
    // The longitude is split into a sign and the degrees and minutes within it: 125.5 gives
    // "05°30'" followed by the name of Leo. A value that cannot be split gives the placeholder.
    const auto d = GraadDelen::VanLengte(lon, Boogprecisie::Minuut);
    if (!d) return QTekst(GraadNotatie::Plaatshouder);
    return QStringLiteral("%1°%2' %3")
        .arg(d->Graden, 2, 10, QLatin1Char('0'))
        .arg(d->Minuten, 2, 10, QLatin1Char('0'))
        .arg(QTekst(AstroTeksten::TekenNaam(d->Teken)));
}

// ---- Saving -----------------------------------------------------------------------------

bool NieuweHoroscoopViewModel::kanOpslaan() const
{
    const bool plaatsNodig = isLocatieNodig();
    // A computed moment does not excuse a time field that does not read: the user typed
    // over it, and saving would store a moment the field does not show.
    const bool tijd = !isDatumInvoerNodig() || moment_->tijdGeldig();
    return persoon_ && (!plaatsNodig || plaats_->gekozen()) && tijd && !opslaan_.IsBezig();
}

void NieuweHoroscoopViewModel::HerzieKanOpslaan()
{
    opslaanCommand_->VerversKanUitvoeren();
}

void NieuweHoroscoopViewModel::Opslaan()
{
    // Asked again here, so that a direct call cannot get past the checks on person, place and time
    // or start a second save beside a running one.
    if (!kanOpslaan()) return;
    ZetFoutmelding(std::nullopt);
    const auto& plaats = plaats_->Plaats();
    std::shared_ptr<Radix> kaart;
    try {
        // OpslagMoment would throw on a typed offset that does not read; testing first gives the
        // user a message about the offset instead of a general one about saving.
        if (moment_->bewerkOffsetHandmatig() && !moment_->GetypteOffset()) {
            ZetFoutTekst(&IAppStrings::FoutOngeldigeUtcAfwijking);
            return;
        }
        // With a computed moment the instant is stored as it stands and the basis only supplies
        // its offset. Without one, the typed wall time is read on the basis.
        const DateTimeOffset moment = moment_->OpslagMoment(berekendMoment_);

        double lat = plaats ? plaats->Latitude : 0.0;
        double lon = plaats ? plaats->Longitude : 0.0;
        // Manual coordinates replace the place's. A latitude of 90 or a longitude of -180 is
        // accepted, while 91 or -181 ends the save with a message before a chart is made.
        if (locatieHandmatig_) {
            double la = 0.0;
            double lo = 0.0;
            if (!GetalInvoer::ProbeerParse(StdTekst(latitudeTekst_), la) ||
                !GetalInvoer::ProbeerParse(StdTekst(longitudeTekst_), lo) || la < -90.0 || la > 90.0 || lo < -180.0 ||
                lo > 180.0) {
                ZetFoutTekst(&IAppStrings::FoutOngeldigeCoordinaten);
                return;
            }
            lat = la;
            lon = lo;
        }

        kaart = std::make_shared<Radix>();
        kaart->PersoonId = persoon_->Id;
        kaart->Label = StdTekst(labelTekst_);
        kaart->Type = Type();
        kaart->GeboorteTijdUtc = moment;
        // On local mean time this is empty, even when the chosen place has a zone.
        kaart->TijdzoneId = moment_->OpgeslagenTijdzoneId();
        kaart->Latitude = lat;
        kaart->Longitude = lon;
        kaart->Plaatsnaam = plaats ? InvoerHulp::OpgeslagenPlaatsnaam(*plaats) : std::string();
        // The kind goes last, so it finds the common fields filled and can add to them. It is
        // inside the try block, so what it throws is reported and nothing is sent to the
        // repository.
        soort_->VulKaart(*kaart, moment);
    } catch (const std::exception&) {
        d_.Logger->Fout("[NieuweHoroscoop] Opslaan mislukt", std::current_exception());
        ZetFoutTekst(FoutTekst::Van(std::current_exception(), &IAppStrings::FoutKaartOpslaan));
        return;
    }
    opslaan_.Start<std::shared_ptr<Radix>>(
        [kaarten = d_.Kaarten, kaart](std::stop_token ct) { return kaarten->Add(kaart, ct); },
        [this](std::shared_ptr<Radix> opgeslagen) {
            if (d_.Opgeslagen) d_.Opgeslagen(std::move(opgeslagen));
        },
        [this](std::exception_ptr fout) {
            d_.Logger->Fout("[NieuweHoroscoop] Opslaan mislukt", fout);
            ZetFoutTekst(FoutTekst::Van(fout, &IAppStrings::FoutKaartOpslaan));
        });
}

// ---- Language and disposal --------------------------------------------------------------

QString NieuweHoroscoopViewModel::labelUitleg() const
{
    return soort_->LabelUitleg();
}

void NieuweHoroscoopViewModel::OnLanguageChanged()
{
    emit schermTitelChanged();
    if (statusHerbouw_) ZetStatus(statusHerbouw_(), statusHerbouw_);
    // Must be read before the entry is replaced, because the comparison is by pointer. The new
    // object takes the old one's place in the list, as the fallback folder and as the selection; a
    // reference left to the old object would no longer be recognised as the entry for all persons.
    const bool wasAlle = map_ == allePersonenSentinel_;
    auto nieuw = std::make_shared<PersoonMap>();
    nieuw->Id = -1;
    nieuw->Naam = std::string(Teksten().OptionAllePersonen());
    std::replace(mappen_.begin(), mappen_.end(), allePersonenSentinel_, nieuw);
    if (mapKeuze_.Vorige() == allePersonenSentinel_) mapKeuze_.ZetVorige(nieuw);
    allePersonenSentinel_ = nieuw;
    emit mappenChanged();
    // Told after mappenChanged, so the layout looks up the selected index in the list it has just
    // been given.
    if (wasAlle) ZetMapStil(allePersonenSentinel_);
    plaats_->VerversTaal();
    moment_->Herbereken();
    soort_->OpTaalGewijzigd();
    // An automatic label that the user left alone is formed again in the new language.
    HerzieLabel();
}

void NieuweHoroscoopViewModel::Dispose(bool disposing)
{
    // The flag lets the cancelling run once, however often this is called; the base class is
    // called each time. A save under way is not among the tasks cancelled here.
    if (disposing && !disposed_) {
        disposed_ = true;
        plaats_->Annuleer();
        laden_.Annuleer();
        mapKeuze_.Annuleer();
        geboortekaartLaden_.Annuleer();
        zoneZoeken_.Annuleer();
        soort_->Annuleer();
    }
    LocalizedViewModel::Dispose(disposing);
}

} // namespace vdv
