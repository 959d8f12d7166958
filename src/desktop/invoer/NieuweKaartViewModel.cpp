/*
 * Runs the form that stores a new person together with a birth chart. Typed names, the chosen
 * folder, the moment and the place each feed one predicate, kanOpslaan, and a change to what it
 * reads must end in HerzieKanOpslaan or the save button goes stale. Choosing a place sets the zone
 * and longitude by which the moment is read, so place and moment are wired together in the
 * constructor. Folder reads, folder creation, the ephemeris end and the save are separate
 * background tasks whose callbacks update the form. Laad is called after construction, once the
 * screen has been handed over.
 */
#include "desktop/invoer/NieuweKaartViewModel.h"

#include "core/base/Fouten.h"
#include "core/base/IsGeannuleerd.h"
#include "core/format/Formatteer.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/models/entiteiten/Persoon.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/kit/WerkPool.h"
#include "desktop/scherm/InvoerHulp.h"
#include "desktop/weergave/MapSortering.h"
#include "infrastructure/places/NullGeoService.h"
#include "localization/plaatsen/Landnamen.h"
#include "services/timezone/TimezoneService.h"

#include <algorithm>

namespace vdv {

namespace {

// Trims before converting, so a field of blanks becomes an empty string, which callers treat as
// not filled in; "  Anna " becomes "Anna".
std::string Bijgesneden(const QString& tekst)
{
    return StdTekst(tekst.trimmed());
}

} // namespace

// The stores are fetched with Geef, the rest with GeefAlsEr, which may leave a null. The
// constructor replaces a null places service, zone service or logger; a null Efemeride stays null
// and is tested in Laad. Opgeslagen, Terug and Vandaag are not filled here.
NieuweKaartViewModel::Diensten NieuweKaartViewModel::Diensten::Uit(const ServiceContainer& diensten,
                                                                   const BeveiligingsDiensten& beveiliging,
                                                                   ITaakUitvoerder& uitvoerder)
{
    Diensten d;
    d.Personen = diensten.Geef<IPersonRepository>();
    d.Mappen = diensten.Geef<IMapRepository>();
    d.Geo = diensten.GeefAlsEr<IGeoService>();
    d.Tijdzones = diensten.GeefAlsEr<ITimezoneService>();
    d.Pincode = beveiliging.Pincode;
    d.Sessie = beveiliging.Sessie;
    d.Logger = diensten.GeefAlsEr<ISternwaldLogger>();
    d.Efemeride = diensten.GeefAlsEr<IEphemerisService>();
    d.Uitvoerder = &uitvoerder;
    return d;
}

void NieuweKaartViewModel::Open(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt mislukt)
{
    Diensten d = Diensten::Uit(o.Diensten, o.Beveiliging, o.Uitvoerder);
    IHoofdvenster& venster = o.Venster;
    // The side bar is reloaded first and the chart shown from its callback. The callback ignores
    // the error it receives, so a failed reload still opens the saved chart. It captures the
    // window by reference, so the window must outlive the screen.
    d.Opgeslagen = [&venster](std::shared_ptr<Radix> kaart) {
        venster.HerlaadZijbalk([&venster, kaart](std::exception_ptr) { venster.ToonKaart(kaart); });
    };
    d.Terug = o.Terug;
    auto vm = MaakScherm<NieuweKaartViewModel>(std::move(d));
    // The screen is handed over before anything is read: it appears with an empty folder list, and
    // a failure to read the folders reaches `mislukt` afterwards.
    gebouwd(SchermMetTitel{vm, vm->SchermTitel()});
    vm->Laad(mislukt);
}

// Terug and Geopend both end in ZetMapStil, which selects without asking mapKeuze_ again; going
// through KiesMap here would start a new round of the PIN check. Geopend rebuilds the list first,
// because an opened folder can change which folders are visible.
NieuweKaartViewModel::NieuweKaartViewModel(Diensten diensten, QObject* ouder)
    : LocalizedViewModel(ouder), d_(std::move(diensten)),
      uitvoerder_(d_.Uitvoerder != nullptr ? *d_.Uitvoerder : WerkPool::Gedeeld()), toegang_(d_.Sessie),
      mapKeuze_(
          uitvoerder_, d_.Pincode, d_.Sessie, d_.Logger, "[NieuweKaart] VerifieerMapAsync mislukt",
          MapPincodeKeuze::Gevolgen{.Terug = [this](std::shared_ptr<PersoonMap> map) { ZetMapStil(std::move(map)); },
                                    .Geopend =
                                        [this](std::shared_ptr<PersoonMap> map) {
                                            ToonMappen();
                                            ZetMapStil(std::move(map));
                                        },
                                    .Vastgesteld = {},
                                    .VraagGewijzigd = [this] { HerzieKanOpslaan(); }}),
      laden_(uitvoerder_), einde_(uitvoerder_), mapMaken_(uitvoerder_), opslaan_(uitvoerder_)
{
    // The PIN dialogs and the session are required. The optional services get a working substitute
    // here, before the moment and place fields below take their copies.
    if (!d_.Pincode) throw ArgumentNullFout("pincode");
    if (!d_.Sessie) throw ArgumentNullFout("sessie");
    if (!d_.Geo) d_.Geo = std::make_shared<NullGeoService>();
    if (!d_.Tijdzones) d_.Tijdzones = std::make_shared<TimezoneService>();
    d_.Logger = NullSternwaldLogger::OfNull(d_.Logger);

    // Starts at today, 12:00, in the Amsterdam zone until a place brings its own. The two lambdas
    // that read plaats_ test it for null, since the moment can call them before the place field is
    // made.
    moment_ = new MomentInvoer(
        MomentInvoer::Regels{.Tijdzones = d_.Tijdzones,
                             .Logger = d_.Logger,
                             .KanTijdOnbekend = true,
                             .ToonTijdzoneId = true,
                             .WandklokTelt = {},
                             // Without a place there is no mean time of its own.
                             .MeldtStadstijd = [this] { return plaats_ != nullptr && plaats_->gekozen(); },
                             .Lengtegraad = [this] { return GekozenLengtegraad(); }},
        d_.Vandaag ? d_.Vandaag() : QDate::currentDate(), QStringLiteral("12:00"), QStringLiteral("Europe/Amsterdam"),
        this);
    plaats_ = new PlaatsInvoer(PlaatsInvoer::Regels{
                                   .Geo = d_.Geo,
                                   .Logger = d_.Logger,
                                   .Status = [this](std::optional<QString> s) { ZetFoutmelding(std::move(s)); },
                                   .ZoektBijTypen = true,
                                   .WistZoektermNaKeuze = true,
                                   .Tekst = [](const GeoResultaat& p) { return InvoerHulp::PlaatsTekst(p, Teksten()); },
                                   .Detail = [](const GeoResultaat& p) { return InvoerHulp::PlaatsDetail(p); },
                               },
                               uitvoerder_, this);
    // These three signals cover what kanOpslaan reads from the moment: a readable time, the
    // unknown-time tick and the message about the reach of the ephemeris.
    for (auto signaal :
         {&MomentInvoer::tijdGeldigChanged, &MomentInvoer::isTijdOnbekendChanged, &MomentInvoer::bereikMeldingChanged})
        connect(moment_, signaal, this, [this] { HerzieKanOpslaan(); });
    // Also runs when the choice is cleared. The zone then stays as it was, but the moment is still
    // recomputed because the longitude falls back to 0.
    connect(plaats_, &PlaatsInvoer::gekozenChanged, this, [this] {
        // The birth place brings the zone that reads the birth time, and the longitude of
        // its own mean time.
        if (const auto& p = plaats_->Plaats()) moment_->ZetTijdzone(QTekst(p->TijdzoneId));
        moment_->Herbereken();
        HerzieKanOpslaan();
    });
    // Saving is held back while the end of the ephemeris is being asked, so the button must be
    // looked at again when that answer or error arrives.
    einde_.ZetBezigGewijzigd([this](bool) { HerzieKanOpslaan(); });
    opslaan_.ZetBezigGewijzigd([this](bool) {
        emit isBezigChanged();
        HerzieKanOpslaan();
    });

    terug_ = new Command(
        [this](const QVariant&) {
            if (d_.Terug) d_.Terug();
        },
        this);
    toggleNieuweMap_ = new Command([this](const QVariant&) { setToonNieuweMap(!toonNieuweMap_); }, this);
    maakNieuweMap_ =
        new Command([this](const QVariant&) { MaakNieuweMap(); }, [this] { return !mapMaken_.IsBezig(); }, this);
    opslaan_c_ = new Command([this](const QVariant&) { SlaOp(); }, [this] { return kanOpslaan(); }, this);
    // Comes after the commands are made: a signal from the recomputation can lead to
    // HerzieKanOpslaan, which uses opslaan_c_.
    moment_->Herbereken();
    // The starting values are taken after the recomputation, so an untouched form compares equal
    // in HeeftIngevoerdeGegevens.
    beginDatum_ = moment_->datum();
    beginTijd_ = moment_->tijd();
}

// Without a place the result is 0.0, the same number a place on the Greenwich meridian gives;
// MeldtStadstijd is what tells the two apart.
double NieuweKaartViewModel::GekozenLengtegraad() const
{
    // The moment is made before the place field.
    if (plaats_ == nullptr || !plaats_->Plaats()) return 0.0;
    return plaats_->Plaats()->Longitude;
}

// Compares with the starting values rather than remembering edits: changing 12:00 to 08:30 counts
// as input, typing 12:00 back does not. The chosen folder is left out, since loading picks one
// without the user.
bool NieuweKaartViewModel::HeeftIngevoerdeGegevens() const
{
    for (const QString* naam : {&voornaam_, &tussenvoegsels_, &achternaam_})
        if (!naam->trimmed().isEmpty()) return true;
    if (!plaats_->zoekterm().trimmed().isEmpty() || plaats_->gekozen()) return true;
    return moment_->datum() != beginDatum_ || moment_->tijd() != beginTijd_ || moment_->isTijdOnbekend() ||
           moment_->tijdBasis() != MomentInvoer::TijdBasis::Zone;
}

NieuweKaartViewModel::~NieuweKaartViewModel() = default;

QString NieuweKaartViewModel::SchermTitel() const
{
    return QTekst(Teksten().NieuweRadixTitel());
}

void NieuweKaartViewModel::Laad(std::function<void(std::exception_ptr)> klaar)
{
    // The folder load must be under way before NaAfloop is registered on it further down.
    LaadMappen();
    // The files' end is asked beside the folders, so a slow answer never holds up the list.
    if (d_.Efemeride) {
        // The work holds its own shared pointer to the service and does not touch the screen; only
        // the callbacks use `this`.
        einde_.Start<std::optional<DateTimeOffset>>(
            [efemeride = d_.Efemeride](std::stop_token) { return efemeride->LaatsteBestandsmoment(); },
            [this](std::optional<DateTimeOffset> einde) { moment_->ZetLaatsteMoment(einde); },
            [this](std::exception_ptr fout) {
                // Without a known end the form saves as before; the chart says what it cannot compute.
                d_.Logger->Fout("[NieuweKaart] Einde van de efemeridebestanden onbekend", fout);
            });
    }
    // A load superseded by a newer one (a folder made meanwhile) ends this wait with the newer
    // one; a screen closed before its folders came tells nobody.
    if (klaar) {
        laden_.NaAfloop([klaar = std::move(klaar)](std::exception_ptr fout) {
            if (!IsGeannuleerd(fout)) klaar(fout);
        });
    }
}

// Can run again while an earlier read is busy, as MaakNieuweMap does; the newer read then replaces
// the older one on the same task.
void NieuweKaartViewModel::LaadMappen()
{
    laden_.Start<Mappen>([mappen = d_.Mappen](std::stop_token ct) { return mappen->GetAll(ct); },
                         [this](Mappen alle) {
                             alleMappen_ = std::move(alle);
                             ToonMappen();
                             // A folder already chosen (one made here while the folders were
                             // read) stays chosen; otherwise the first one that may be used.
                             std::shared_ptr<PersoonMap> keuze = Getoonde(geselecteerdeMap_);
                             // Takes the first unlocked folder in display order: with A locked and
                             // B and C open, B is chosen. If all are locked the choice stays null
                             // and saving stays off until the user picks one.
                             for (auto it = getoondeMappen_.begin(); !keuze && it != getoondeMappen_.end(); ++it)
                                 if (!InvoerHulp::IsVergrendeld(*it, d_.Sessie)) keuze = *it;
                             ZetMapStil(keuze);
                             // The folder to fall back on is left alone while a PIN question is
                             // running, so that question keeps the one it started from.
                             if (!mapKeuze_.IsBezig()) mapKeuze_.ZetVorige(keuze);
                         },
                         [](std::exception_ptr) {
                             // Whoever opened the screen hears of it through NaAfloop.
                         });
}

// ---- Name, date and time ----------------------------------------------------------------

void NieuweKaartViewModel::setPersoonVoornaam(const QString& v)
{
    // An unchanged text returns without a signal, which keeps a two-way binding from looping. The
    // text is kept as typed, blanks included; trimming waits until the save.
    if (v == voornaam_) return;
    voornaam_ = v;
    emit persoonVoornaamChanged();
    HerzieKanOpslaan();
}

void NieuweKaartViewModel::setPersoonTussenvoegsels(const QString& v)
{
    if (v == tussenvoegsels_) return;
    // No look at the save button here: kanOpslaan does not read this field, so it can neither
    // allow nor block a save.
    tussenvoegsels_ = v;
    emit persoonTussenvoegselsChanged();
}

void NieuweKaartViewModel::setPersoonAchternaam(const QString& v)
{
    if (v == achternaam_) return;
    achternaam_ = v;
    emit persoonAchternaamChanged();
    HerzieKanOpslaan();
}

// ---- Folders ----------------------------------------------------------------------------

void NieuweKaartViewModel::ToonMappen()
{
    // The access state is rebuilt first because Zichtbaar filters by it; the other way round the
    // list would follow the previous folders.
    toegang_.Herbouw(alleMappen_);
    getoondeMappen_ = MapSortering::Zichtbaar(alleMappen_, toegang_);
    emit mappenChanged();
}

QVariantList NieuweKaartViewModel::mappen() const
{
    return InvoerHulp::MapRijen(getoondeMappen_);
}

int NieuweKaartViewModel::geselecteerdeMapIndex() const
{
    return InvoerHulp::MapIndex(getoondeMappen_, geselecteerdeMap_);
}

void NieuweKaartViewModel::setGeselecteerdeMapIndex(int index)
{
    // An index outside the list, such as the -1 of an empty selection, is ignored and leaves the
    // chosen folder as it is.
    if (index < 0 || index >= static_cast<int>(getoondeMappen_.size())) return;
    KiesMap(getoondeMappen_[static_cast<std::size_t>(index)]);
}

// Matches by Id, not by pointer, because each read of the store brings new objects. Null means the
// folder is not in the visible list.
std::shared_ptr<PersoonMap> NieuweKaartViewModel::Getoonde(const std::shared_ptr<PersoonMap>& map) const
{
    if (!map) return nullptr;
    for (const auto& m : getoondeMappen_)
        if (m->Id == map->Id) return m;
    return nullptr;
}

// Selects without a PIN question. A folder that is not in the visible list is kept as given, and
// null clears the selection, which turns saving off.
void NieuweKaartViewModel::ZetMapStil(std::shared_ptr<PersoonMap> map)
{
    // A list read again holds new copies of the same folders: the one offered is selected.
    if (auto getoond = Getoonde(map)) map = std::move(getoond);
    geselecteerdeMap_ = std::move(map);
    emit geselecteerdeMapChanged();
    HerzieKanOpslaan();
}

// The user's own choice. The folder is selected at once and then passed to mapKeuze_, which can
// put the previous one back through Terug; kanOpslaan refuses while that question is open.
void NieuweKaartViewModel::KiesMap(std::shared_ptr<PersoonMap> map)
{
    if (map == geselecteerdeMap_) return;
    geselecteerdeMap_ = map;
    emit geselecteerdeMapChanged();
    mapKeuze_.Gekozen(std::move(map));
    HerzieKanOpslaan();
}

void NieuweKaartViewModel::setNieuweMapNaam(const QString& n)
{
    if (n == nieuweMapNaam_) return;
    nieuweMapNaam_ = n;
    emit nieuweMapNaamChanged();
}

void NieuweKaartViewModel::setToonNieuweMap(bool b)
{
    if (b == toonNieuweMap_) return;
    toonNieuweMap_ = b;
    emit toonNieuweMapChanged();
}

void NieuweKaartViewModel::MaakNieuweMap()
{
    const std::string naam = Bijgesneden(nieuweMapNaam_);
    // A blank name does nothing and shows no message.
    if (naam.empty()) return;
    auto map = std::make_shared<PersoonMap>();
    map->Naam = naam;
    mapMaken_.Start<std::shared_ptr<PersoonMap>>(
        [mappen = d_.Mappen, map](std::stop_token ct) { return mappen->Add(map, ct); },
        [this](std::shared_ptr<PersoonMap> opgeslagen) {
            maakNieuweMap_->VerversKanUitvoeren();
            // A folder load that finished in the meantime may already have brought the new folder;
            // the check by Id keeps it from appearing twice.
            const bool bekend = std::ranges::any_of(
                alleMappen_, [&](const std::shared_ptr<PersoonMap>& m) { return m->Id == opgeslagen->Id; });
            if (!bekend) alleMappen_.push_back(opgeslagen);
            ToonMappen();
            // Must follow ToonMappen, so that the selection is looked up in a list that can hold
            // the new folder.
            ZetMapStil(opgeslagen);
            // A load on its way may have read the folders before this one was stored: its
            // list is dropped and read again, and the new folder stays chosen.
            if (laden_.IsBezig()) LaadMappen();
            setNieuweMapNaam(QString());
            setToonNieuweMap(false);
        },
        [this](std::exception_ptr fout) {
            maakNieuweMap_->VerversKanUitvoeren();
            d_.Logger->Fout("[NieuweKaart] Map aanmaken mislukt", fout);
            ZetFoutmelding(FoutTekst::Van(fout, &IAppStrings::FoutMapAanmaken));
        });
    // The command's predicate reads mapMaken_.IsBezig(), so it is refreshed after the start and
    // again in both callbacks; without those the button would not follow the task.
    maakNieuweMap_->VerversKanUitvoeren();
}

// ---- Saving -----------------------------------------------------------------------------

bool NieuweKaartViewModel::kanOpslaan() const
{
    // Either a first name or a last name is enough. Ticking the time as unknown takes the place of
    // a valid time.
    const bool naam = !voornaam_.trimmed().isEmpty() || !achternaam_.trimmed().isEmpty();
    const bool tijd = moment_->isTijdOnbekend() || moment_->tijdGeldig();
    // A birth past the ephemeris files would be a chart that never opens.
    const bool binnenEfemeride = moment_->bereikMelding().isEmpty() && !einde_.IsBezig();
    return naam && tijd && binnenEfemeride && geselecteerdeMap_ && !mapKeuze_.IsBezig() && plaats_->gekozen() &&
           !opslaan_.IsBezig();
}

void NieuweKaartViewModel::HerzieKanOpslaan()
{
    opslaan_c_->VerversKanUitvoeren();
}

void NieuweKaartViewModel::SlaOp()
{
    // Checked again here because the code below relies on it: the folder and the place are
    // dereferenced without a test of their own.
    if (!kanOpslaan()) return;
    ZetFoutmelding(std::nullopt);
    std::shared_ptr<Persoon> persoon;
    std::shared_ptr<Radix> kaart;
    // A typed offset that does not read passes kanOpslaan, so it is refused here, with its own
    // message, before anything is built.
    if (moment_->bewerkOffsetHandmatig() && !moment_->GetypteOffset()) {
        ZetFoutmelding(FoutTekst(&IAppStrings::FoutOngeldigeUtcAfwijking));
        return;
    }
    // Person and chart are built completely before the task starts, so an error in a field or
    // conversion is shown at once and nothing has been stored.
    try {
        if (!moment_->Wandklok()) throw ArgumentFout("De geboortetijd is geen tijd.", "geboorteTijd");
        const DateTimeOffset moment = moment_->OpslagMoment();
        const GeoResultaat& plaats = *plaats_->Plaats();

        persoon = std::make_shared<Persoon>();
        persoon->Voornaam = Bijgesneden(voornaam_);
        const std::string tussen = Bijgesneden(tussenvoegsels_);
        // A blank prefix leaves the field unset instead of storing an empty text.
        if (!tussen.empty()) persoon->Tussenvoegsels = tussen;
        persoon->Achternaam = Bijgesneden(achternaam_);
        persoon->MapId = geselecteerdeMap_->Id;
        persoon->IsTijdOnbekend = moment_->isTijdOnbekend();

        kaart = std::make_shared<Radix>();
        // The label is stored as text in the language of this moment; switching language later
        // does not alter it.
        kaart->Label = std::string(Teksten().LabelRadix());
        kaart->Type = ChartType::Geboortekaart;
        kaart->GeboorteTijdUtc = moment;
        kaart->TijdzoneId = moment_->OpgeslagenTijdzoneId();
        kaart->Latitude = plaats.Latitude;
        kaart->Longitude = plaats.Longitude;
        kaart->Plaatsnaam = InvoerHulp::OpgeslagenPlaatsnaam(plaats);
    } catch (const std::exception&) {
        d_.Logger->Fout("[NieuweKaart] Opslaan mislukt", std::current_exception());
        ZetFoutmelding(FoutTekst::Van(std::current_exception(), &IAppStrings::FoutKaartOpslaan));
        return;
    }
    // Person and chart go to the store in a single call, and the work captures only shared
    // pointers, not the screen. On failure the form keeps its input and can be saved again.
    opslaan_.Start<std::shared_ptr<Radix>>(
        [personen = d_.Personen, persoon, kaart](std::stop_token ct) {
            personen->AddMetKaart(persoon, kaart, ct);
            return kaart;
        },
        [this](std::shared_ptr<Radix> opgeslagen) {
            if (d_.Opgeslagen) d_.Opgeslagen(std::move(opgeslagen));
        },
        [this](std::exception_ptr fout) {
            d_.Logger->Fout("[NieuweKaart] Opslaan mislukt", fout);
            ZetFoutmelding(FoutTekst::Van(fout, &IAppStrings::FoutKaartOpslaan));
        });
}

// ---- Language and disposal --------------------------------------------------------------

void NieuweKaartViewModel::OnLanguageChanged()
{
    emit schermTitelChanged();
    plaats_->VerversTaal();
    // Recomputing the moment also renews its messages, which would otherwise stay in the previous
    // language.
    moment_->Herbereken();
}

void NieuweKaartViewModel::Dispose(bool disposing)
{
    // The flag makes a second call skip the cancelling. Only the reads, the place search and the
    // PIN question are cancelled here; a save or folder creation under way is not.
    if (disposing && !disposed_) {
        disposed_ = true;
        plaats_->Annuleer();
        laden_.Annuleer();
        einde_.Annuleer();
        mapKeuze_.Annuleer();
    }
    LocalizedViewModel::Dispose(disposing);
}

} // namespace vdv
