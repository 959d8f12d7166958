#include "desktop/personen/PersonenBeheerViewModel.h"

#include "core/base/Fouten.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/personen/PersonenLijsten.h"

#include <QPointer>
#include <algorithm>
#include <exception>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace vdv {

namespace {

std::string Id(int id)
{
    return std::to_string(id);
}

// The folder and every folder below it at any depth, the folder first, each parent before
// its children. A cycle in the parents ends at the folders already taken.
std::vector<std::shared_ptr<PersoonMap>> MetAlleOnderliggende(const std::vector<std::shared_ptr<PersoonMap>>& alle,
                                                              int mapId)
{
    std::unordered_map<int, std::vector<std::shared_ptr<PersoonMap>>> kinderen;
    std::shared_ptr<PersoonMap> wortel;
    for (const auto& m : alle) {
        if (!m) continue;
        if (m->Id == mapId) wortel = m;
        if (m->ParentMapId) kinderen[*m->ParentMapId].push_back(m);
    }
    std::vector<std::shared_ptr<PersoonMap>> uit;
    if (!wortel) return uit;
    std::unordered_set<int> gezien{mapId};
    uit.push_back(wortel);
    for (std::size_t i = 0; i < uit.size(); ++i) {
        const auto k = kinderen.find(uit[i]->Id);
        if (k == kinderen.end()) continue;
        for (const auto& kind : k->second)
            if (gezien.insert(kind->Id).second) uit.push_back(kind);
    }
    return uit;
}

std::string FoutTekst(std::exception_ptr fout)
{
    try {
        if (fout) std::rethrow_exception(fout);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return {};
}

} // namespace

PersonenBeheerViewModel::PersonenBeheerViewModel(Diensten diensten, QObject* ouder)
    : LocalizedViewModel(ouder), d_(std::move(diensten)), log_(NullSternwaldLogger::OfNull(d_.Logger)),
      uitvoerder_(d_.UitvoerderOfPool()), stappen_(uitvoerder_), laden_(uitvoerder_), personenLaden_(uitvoerder_),
      horoscopenLaden_(uitvoerder_), toegang_(d_.Sessie)
{
    for (auto* taak : {&laden_, &personenLaden_}) taak->ZetBezigGewijzigd([this](bool) { VerversBezig(); });
    if (!d_.Personen) throw ArgumentNullFout("persons");
    if (!d_.Kaarten) throw ArgumentNullFout("radix");
    if (!d_.Mappen) throw ArgumentNullFout("maps");
    if (!d_.PincodeDialogs) throw ArgumentNullFout("pincodeDialogs");
    if (!d_.Sessie) throw ArgumentNullFout("sessie");

    // The title keeps the language the screen was opened in.
    schermTitel_ = QStringLiteral("Sternwald — ") + QTekst(Teksten().PersonenBeheren());

    const auto gewoon = [this](std::function<void()> f) { return new Command([f](const QVariant&) { f(); }, this); };

    cNieuweMap_ =
        Stappen("NieuweMapAanmaken", [this](const QVariant&, Afgerond k) { NieuweMapAanmaken(std::move(k)); });
    cNieuweSubmap_ =
        Stappen("NieuweSubmapAanmaken", [this](const QVariant&, Afgerond k) { NieuweSubmapAanmaken(std::move(k)); });
    cStartMapBewerken_ = gewoon([this] { StartMapBewerken(); });
    cAnnuleerMapBewerking_ = gewoon([this] { AnnuleerMapBewerking(); });
    cOpslaanMapBewerking_ =
        Stappen("OpslaanMapBewerking", [this](const QVariant&, Afgerond k) { OpslaanMapBewerking(std::move(k)); });
    cVraagVerwijderMap_ =
        Stappen("VraagVerwijderMap", [this](const QVariant&, Afgerond k) { VraagVerwijderMap(std::move(k)); });
    cAnnuleerMapVerwijdering_ = gewoon([this] { AnnuleerMapVerwijdering(); });
    cVerwijderMapBevestigd_ =
        Stappen("VerwijderMapBevestigd", [this](const QVariant&, Afgerond k) { VerwijderMapBevestigd(std::move(k)); });
    cStelPincodeIn_ = Stappen("StelPincodeIn", [this](const QVariant&, Afgerond k) { StelPincodeIn(std::move(k)); });
    cVerwijderPincode_ =
        Stappen("VerwijderPincode", [this](const QVariant&, Afgerond k) { VerwijderPincode(std::move(k)); });
    cTerug_ = gewoon([this] { Terug(); });

    cStartPersoonBewerken_ = gewoon([this] { StartPersoonBewerken(); });
    cAnnuleerPersoonBewerking_ = gewoon([this] { AnnuleerPersoonBewerking(); });
    cOpslaanPersoonBewerking_ = Stappen("OpslaanPersoonBewerking",
                                        [this](const QVariant&, Afgerond k) { OpslaanPersoonBewerking(std::move(k)); });
    cVraagVerwijderPersoon_ = gewoon([this] { VraagVerwijderPersoon(); });
    cAnnuleerPersoonVerwijdering_ = gewoon([this] { AnnuleerPersoonVerwijdering(); });
    cVerwijderPersoonBevestigd_ = Stappen(
        "VerwijderPersoonBevestigd", [this](const QVariant&, Afgerond k) { VerwijderPersoonBevestigd(std::move(k)); });
    cVerplaatsPersoon_ = Stappen("VerplaatsPersoonNaarMap", [this](const QVariant& p, Afgerond k) {
        auto* item = ParameterAls<MapItem>(p);
        VerplaatsPersoonNaarMap(item != nullptr ? item->Map() : nullptr, std::move(k));
    });

    cVraagVerwijderHoroscoop_ = gewoon([this] { VraagVerwijderHoroscoop(); });
    cAnnuleerVerwijdering_ = gewoon([this] { AnnuleerVerwijdering(); });
    cBevestigVerwijderingHoroscoop_ = Stappen("BevestigVerwijderingHoroscoop", [this](const QVariant&, Afgerond k) {
        BevestigVerwijderingHoroscoop(std::move(k));
    });
    cBewerktHoroscoop_ = gewoon([this] { BewerktHoroscoop(); });
    cHerstelComposiet_ = Stappen(
        "HerstelComposiet", [this](const QVariant&, Afgerond k) { HerstelComposiet(std::move(k)); },
        [this] { return kanComposietHerstellen(); });
    cAnnuleerComposietHerstel_ = gewoon([this] { AnnuleerComposietHerstel(); });
    cBevestigComposietHerstelDoorgaan_ =
        Stappen("BevestigComposietHerstelDoorgaan",
                [this](const QVariant&, Afgerond k) { BevestigComposietHerstelDoorgaan(std::move(k)); });
}

PersonenBeheerViewModel::~PersonenBeheerViewModel() = default;

void PersonenBeheerViewModel::Dispose(bool disposing)
{
    if (disposing) {
        stappen_.AnnuleerAlles();
        for (auto* taak : {&laden_, &personenLaden_, &horoscopenLaden_}) taak->Annuleer();
    }
    LocalizedViewModel::Dispose(disposing);
}

Command* PersonenBeheerViewModel::Stappen(const char* naam, std::function<void(const QVariant&, Afgerond)> operatie,
                                          Command::Voorwaarde voorwaarde)
{
    auto loopt = std::make_shared<bool>(false);
    auto zelf = std::make_shared<QPointer<Command>>();
    auto* c = new Command(
        [this, naam, operatie = std::move(operatie), loopt, zelf](const QVariant& p) {
            *loopt = true;
            if (*zelf) (*zelf)->VerversKanUitvoeren();
            operatie(p,
                     [this, naam, loopt, zelf, levend = QPointer<PersonenBeheerViewModel>(this)](std::exception_ptr f) {
                         *loopt = false;
                         if (*zelf) (*zelf)->VerversKanUitvoeren();
                         if (f && levend) MeldFout(naam, f);
                     });
        },
        [loopt, voorwaarde = std::move(voorwaarde)] { return !*loopt && (!voorwaarde || voorwaarde()); }, this);
    *zelf = c;
    return c;
}

void PersonenBeheerViewModel::MeldFout(const char* operatie, std::exception_ptr fout)
{
    log_->Fout(std::string("[Personen] ") + operatie + " mislukt", fout);
    ZetFoutmelding(QTekst(Teksten().Fout()) + QStringLiteral(": ") + QTekst(FoutTekst(fout)));
}

PersonenBeheerViewModel::Afgerond PersonenBeheerViewModel::ZonderHerlaadFout(Afgerond gedaan)
{
    return [gedaan = std::move(gedaan)](std::exception_ptr) {
        if (gedaan) gedaan(nullptr);
    };
}

void PersonenBeheerViewModel::MeldGewijzigd()
{
    if (d_.OnMapGewijzigd) d_.OnMapGewijzigd();
}

// --- simple setters --------------------------------------------------------------------

bool PersonenBeheerViewModel::isBezig() const
{
    return laden_.IsBezig() || personenLaden_.IsBezig() || pincodeInstellen_;
}

void PersonenBeheerViewModel::VerversBezig()
{
    const bool nu = isBezig();
    if (nu == laatstBezig_) return;
    laatstBezig_ = nu;
    emit isBezigChanged();
}

void PersonenBeheerViewModel::setNieuwMapNaam(const QString& naam)
{
    if (naam == nieuwMapNaam_) return;
    nieuwMapNaam_ = naam;
    emit nieuwMapNaamChanged();
}

void PersonenBeheerViewModel::setBewerkNaam(const QString& naam)
{
    if (naam == bewerkNaam_) return;
    bewerkNaam_ = naam;
    emit bewerkNaamChanged();
}

void PersonenBeheerViewModel::ZetBewerktMap(bool waarde)
{
    if (waarde == bewerktMap_) return;
    bewerktMap_ = waarde;
    emit bewerktMapChanged();
}

void PersonenBeheerViewModel::ZetBevestigMapVerwijdering(bool waarde)
{
    if (waarde == bevestigMapVerwijdering_) return;
    bevestigMapVerwijdering_ = waarde;
    emit bevestigMapVerwijderingChanged();
}

void PersonenBeheerViewModel::ZetAantalPersonenInMap(int aantal)
{
    if (aantal == aantalPersonenInMap_) return;
    aantalPersonenInMap_ = aantal;
    emit aantalPersonenInMapChanged();
}

QString PersonenBeheerViewModel::waarschuwingPersonenInMapTekst() const
{
    if (aantalPersonenInMap_ <= 0) return {};
    return QTekst(Teksten().WaarschuwingPersonenInMapFormaat())
        .replace(QStringLiteral("{0}"), QString::number(aantalPersonenInMap_));
}

void PersonenBeheerViewModel::ZetFoutmelding(std::optional<QString> tekst)
{
    if (tekst == foutmelding_) return;
    foutmelding_ = std::move(tekst);
    emit foutmeldingChanged();
}

void PersonenBeheerViewModel::setBewerkVoornaam(const QString& tekst)
{
    if (tekst == bewerkVoornaam_) return;
    bewerkVoornaam_ = tekst;
    emit bewerkVoornaamChanged();
}

void PersonenBeheerViewModel::setBewerkTussenvoegsels(const QString& tekst)
{
    if (tekst == bewerkTussenvoegsels_) return;
    bewerkTussenvoegsels_ = tekst;
    emit bewerkTussenvoegselsChanged();
}

void PersonenBeheerViewModel::setBewerkAchternaam(const QString& tekst)
{
    if (tekst == bewerkAchternaam_) return;
    bewerkAchternaam_ = tekst;
    emit bewerkAchternaamChanged();
}

void PersonenBeheerViewModel::ZetBewerktPersoon(bool waarde)
{
    if (waarde == bewerktPersoon_) return;
    bewerktPersoon_ = waarde;
    emit bewerktPersoonChanged();
}

void PersonenBeheerViewModel::ZetBevestigPersoonVerwijdering(bool waarde)
{
    if (waarde == bevestigPersoonVerwijdering_) return;
    bevestigPersoonVerwijdering_ = waarde;
    emit bevestigPersoonVerwijderingChanged();
}

void PersonenBeheerViewModel::ZetBevestigVerwijdering(bool waarde)
{
    if (waarde == bevestigVerwijdering_) return;
    bevestigVerwijdering_ = waarde;
    emit bevestigVerwijderingChanged();
    emit horoscoopActierijZichtbaarChanged();
}

void PersonenBeheerViewModel::ZetBevestigComposietHerstel(bool waarde)
{
    if (waarde == bevestigComposietHerstel_) return;
    bevestigComposietHerstel_ = waarde;
    emit bevestigComposietHerstelChanged();
    emit horoscoopActierijZichtbaarChanged();
}

void PersonenBeheerViewModel::ZetComposietHerstelBevestigingsTekst(QString tekst)
{
    if (tekst == composietHerstelBevestigingsTekst_) return;
    composietHerstelBevestigingsTekst_ = std::move(tekst);
    emit composietHerstelBevestigingsTekstChanged();
}

void PersonenBeheerViewModel::ZetComposietHerstelBezig(bool waarde)
{
    if (waarde == composietHerstelBezig_) return;
    composietHerstelBezig_ = waarde;
    emit composietHerstelBezigChanged();
}

void PersonenBeheerViewModel::ZetComposietHerstelMelding(std::optional<QString> tekst)
{
    if (tekst == composietHerstelMelding_) return;
    composietHerstelMelding_ = std::move(tekst);
    emit composietHerstelMeldingChanged();
}

// --- folders ---------------------------------------------------------------------------

std::vector<std::shared_ptr<PersoonMap>> PersonenBeheerViewModel::Mappen() const
{
    std::vector<std::shared_ptr<PersoonMap>> uit;
    uit.reserve(mapItems_.size());
    for (auto* item : mapItems_) uit.push_back(item->Map());
    return uit;
}

MapItem* PersonenBeheerViewModel::ZoekMapItem(int mapId) const
{
    for (auto* item : mapItems_)
        if (item->Map()->Id == mapId) return item;
    return nullptr;
}

std::shared_ptr<PersoonMap> PersonenBeheerViewModel::ZoekMap(int mapId) const
{
    auto* item = ZoekMapItem(mapId);
    return item != nullptr ? item->Map() : nullptr;
}

QObject* PersonenBeheerViewModel::geselecteerdeMap() const
{
    if (!geselecteerdeMap_) return nullptr;
    for (auto* item : mapItems_)
        if (item->Map() == geselecteerdeMap_) return item;
    return nullptr;
}

int PersonenBeheerViewModel::geselecteerdeMapIndex() const
{
    return mappenLijst_.indexOf(geselecteerdeMap());
}

void PersonenBeheerViewModel::setGeselecteerdeMap(QObject* item)
{
    auto* mapItem = qobject_cast<MapItem*>(item);
    ZetGeselecteerdeMap(mapItem != nullptr ? mapItem->Map() : nullptr);
}

bool PersonenBeheerViewModel::mapHeeftPincode() const
{
    return geselecteerdeMap_ && HeeftPincode(*geselecteerdeMap_);
}

void PersonenBeheerViewModel::ZetMapStil(std::shared_ptr<PersoonMap> map)
{
    const bool eerder = suppressMapCheck_;
    suppressMapCheck_ = true;
    ZetGeselecteerdeMap(std::move(map));
    suppressMapCheck_ = eerder;
}

void PersonenBeheerViewModel::ZetGeselecteerdeMap(std::shared_ptr<PersoonMap> map)
{
    if (map == geselecteerdeMap_) return;
    geselecteerdeMap_ = map;
    ZetBevestigMapVerwijdering(false);
    // A rename that was started belongs to the folder it was started on.
    ZetBewerktMap(false);
    emit geselecteerdeMapChanged();
    if (suppressMapCheck_) return;

    if (map && IsVergrendeld(*map, d_.Sessie.get())) {
        if (bezigMetPincodeCheck_) {
            // One PIN dialog at a time: a second locked folder snaps back at once.
            ZetMapStil(vorigeMap_);
            return;
        }
        VerifieerEnLaad(std::move(map));
        return;
    }
    vorigeMap_ = map;
    Herlaad();
}

void PersonenBeheerViewModel::VerifieerEnLaad(std::shared_ptr<PersoonMap> map)
{
    bezigMetPincodeCheck_ = true;
    VraagPincode(
        stappen_, d_.PincodeDialogs, *map,
        [this, map](bool juist) {
            bezigMetPincodeCheck_ = false;
            if (!juist) {
                ZetMapStil(vorigeMap_);
                return;
            }
            vorigeMap_ = map;
            // The children of the unlocked folder appear.
            const bool eerder = suppressMapCheck_;
            suppressMapCheck_ = true;
            VulMappen();
            auto nieuw = ZoekMap(map->Id);
            ZetGeselecteerdeMap(nieuw ? nieuw : map);
            suppressMapCheck_ = eerder;
            vorigeMap_ = geselecteerdeMap_;
            Herlaad();
        },
        [this](std::exception_ptr fout) {
            bezigMetPincodeCheck_ = false;
            log_->Fout("[Personen] VerifieerEnLaadAsync mislukt", fout);
            // A folder whose PIN was not verified does not stay selected.
            ZetMapStil(vorigeMap_);
        });
}

void PersonenBeheerViewModel::VulMappen()
{
    VervangRijen(mappenLijst_, mapItems_, MaakMapItems(alleMappen_, toegang_, this));
    emit geselecteerdeMapChanged();
}

void PersonenBeheerViewModel::Laad(Afgerond klaar)
{
    LaadMappen({}, std::move(klaar));
}

void PersonenBeheerViewModel::LaadMappen(LaadWens wens, Afgerond klaar)
{
    laden_.Start<std::vector<std::shared_ptr<PersoonMap>>>(
        [mappen = d_.Mappen](std::stop_token ct) { return mappen->GetAll(ct); },
        [this, wens](std::vector<std::shared_ptr<PersoonMap>> mappen) {
            // Open only while the list is filled, so its subfolders are listed and it is
            // selected without a PIN; locked again before anything else can run.
            if (wens.OpenBijVullen) d_.Sessie->Ontgrendel(*wens.OpenBijVullen);
            std::erase(mappen, nullptr);
            alleMappen_ = std::move(mappen);
            // A question asked before the reload may be about a folder that changed.
            ZetBevestigMapVerwijdering(false);
            VulMappen();
            std::shared_ptr<PersoonMap> eerste;
            for (auto* item : mapItems_) {
                if (toegang_.IsToegankelijk(item->Map()->Id)) {
                    eerste = item->Map();
                    break;
                }
            }
            ZetMapStil(eerste);
            vorigeMap_ = geselecteerdeMap_;
            Herlaad();
            if (wens.Kies) ZetGeselecteerdeMap(ZoekMap(*wens.Kies));
            if (wens.OpenBijVullen) d_.Sessie->Vergrendel(*wens.OpenBijVullen);
        },
        [this](std::exception_ptr f) { MeldFout("Laden", f); });
    NaLaden(std::move(klaar));
}

void PersonenBeheerViewModel::NaLaden(Afgerond klaar)
{
    if (!klaar) return;
    // The folders first; the persons they brought follow in their own runs, whose failure
    // the screen shows itself.
    laden_.NaAfloop([this, klaar](std::exception_ptr f) {
        if (f) return klaar(f);
        personenLaden_.NaAfloop([klaar](std::exception_ptr) { klaar(nullptr); });
    });
}

// --- persons of the folder -------------------------------------------------------------

PersoonRij* PersonenBeheerViewModel::ZoekPersoonRij(int persoonId) const
{
    for (auto* rij : persoonRijen_)
        if (rij->persoonId() == persoonId) return rij;
    return nullptr;
}

QObject* PersonenBeheerViewModel::geselecteerdePersoon() const
{
    if (!geselecteerdePersoon_) return nullptr;
    for (auto* rij : persoonRijen_)
        if (rij->Persoon() == geselecteerdePersoon_) return rij;
    return nullptr;
}

int PersonenBeheerViewModel::geselecteerdePersoonIndex() const
{
    return personenLijst_.indexOf(geselecteerdePersoon());
}

void PersonenBeheerViewModel::setGeselecteerdePersoon(QObject* rij)
{
    auto* persoonRij = qobject_cast<PersoonRij*>(rij);
    ZetGeselecteerdePersoon(persoonRij != nullptr ? persoonRij->Persoon() : nullptr);
}

void PersonenBeheerViewModel::Herlaad(Afgerond klaar)
{
    const std::optional<int> mapId = geselecteerdeMap_ ? std::optional<int>(geselecteerdeMap_->Id) : std::nullopt;
    personenLaden_.Start<std::vector<std::shared_ptr<Persoon>>>(
        [personen = d_.Personen, mapId](std::stop_token ct) {
            auto alle = personen->GetAll(ct);
            std::erase_if(alle, [&](const auto& p) { return !p || p->MapId != mapId; });
            return alle;
        },
        [this](std::vector<std::shared_ptr<Persoon>> gevonden) {
            std::vector<PersoonRij*> rijen;
            std::shared_ptr<Persoon> zelfde;
            for (auto& p : gevonden) {
                if (geselecteerdePersoon_ && p->Id == geselecteerdePersoon_->Id) zelfde = p;
                rijen.push_back(new PersoonRij(p, {}, this));
            }
            VervangRijen(personenLijst_, persoonRijen_, std::move(rijen));
            if (zelfde) {
                // The same person, read anew: it stays selected with its charts.
                geselecteerdePersoon_ = zelfde;
                emit geselecteerdePersoonChanged();
            } else {
                ZetGeselecteerdePersoon(nullptr);
            }
        },
        [this](std::exception_ptr f) { MeldFout("Personen herladen", f); });
    if (klaar) personenLaden_.NaAfloop([klaar](std::exception_ptr f) { klaar(f); });
}

// --- new folder, rename ----------------------------------------------------------------

void PersonenBeheerViewModel::NieuweMap(std::optional<int> ouderId, Afgerond klaar)
{
    const QString naam = nieuwMapNaam_.trimmed();
    if (naam.isEmpty()) {
        if (klaar) klaar(nullptr);
        return;
    }
    auto map = std::make_shared<PersoonMap>();
    map->Naam = StdTekst(naam);
    map->ParentMapId = ouderId;
    ZetFoutmelding(std::nullopt);
    stappen_.Voer<std::shared_ptr<PersoonMap>>(
        [mappen = d_.Mappen, map](std::stop_token ct) { return mappen->Add(map, ct); },
        [this, klaar](std::shared_ptr<PersoonMap> opgeslagen) {
            setNieuwMapNaam(QString());
            MeldGewijzigd();
            LaadMappen({.Kies = opgeslagen ? opgeslagen->Id : 0}, ZonderHerlaadFout(klaar));
        },
        klaar);
}

void PersonenBeheerViewModel::NieuweMapAanmaken(Afgerond klaar)
{
    NieuweMap(std::nullopt, std::move(klaar));
}

void PersonenBeheerViewModel::NieuweSubmapAanmaken(Afgerond klaar)
{
    if (!geselecteerdeMap_) {
        if (klaar) klaar(nullptr);
        return;
    }
    // Subfolders made here sit directly under a top folder: asked on a subfolder, the new
    // one becomes its sibling.
    NieuweMap(geselecteerdeMap_->ParentMapId ? geselecteerdeMap_->ParentMapId : geselecteerdeMap_->Id,
              std::move(klaar));
}

void PersonenBeheerViewModel::StartMapBewerken()
{
    if (!geselecteerdeMap_) return;
    setBewerkNaam(QTekst(geselecteerdeMap_->Naam));
    ZetBewerktMap(true);
}

void PersonenBeheerViewModel::AnnuleerMapBewerking()
{
    ZetBewerktMap(false);
}

void PersonenBeheerViewModel::OpslaanMapBewerking(Afgerond klaar)
{
    if (!geselecteerdeMap_ || !bewerktMap_) {
        if (klaar) klaar(nullptr);
        return;
    }
    // The new name is written from a copy; the listed folder changes only after the write.
    auto kopie = std::make_shared<PersoonMap>(*geselecteerdeMap_);
    kopie->Naam = StdTekst(bewerkNaam_.trimmed());
    ZetFoutmelding(std::nullopt);
    stappen_.Voer([mappen = d_.Mappen, kopie](std::stop_token ct) { mappen->Update(*kopie, ct); },
                  [this, klaar] {
                      ZetBewerktMap(false);
                      MeldGewijzigd();
                      LaadMappen({}, ZonderHerlaadFout(klaar));
                  },
                  klaar);
}

// --- delete a folder -------------------------------------------------------------------

void PersonenBeheerViewModel::VraagVerwijderMap(Afgerond klaar)
{
    const auto gedaan = [klaar](std::exception_ptr f) {
        if (klaar) klaar(f);
    };
    if (!geselecteerdeMap_) return gedaan(nullptr);
    if (!geselecteerdeMap_->ParentMapId) {
        const auto wortels =
            std::count_if(mapItems_.begin(), mapItems_.end(), [](MapItem* i) { return !i->Map()->ParentMapId; });
        if (wortels < 2) {
            // The last top folder always stays.
            ZetFoutmelding(QTekst(Teksten().MeldingLaatsteMapNietVerwijderen()));
            return gedaan(nullptr);
        }
    }
    ZetFoutmelding(std::nullopt);
    const int mapId = geselecteerdeMap_->Id;
    // Deleting takes every folder below it, also those hidden behind a locked subfolder and
    // those deeper than the list shows, so the count runs over all of them, read anew.
    stappen_.Voer<int>(
        [mappen = d_.Mappen, personen = d_.Personen, mapId](std::stop_token ct) {
            std::unordered_set<int> ids;
            for (const auto& m : MetAlleOnderliggende(mappen->GetAll(ct), mapId)) ids.insert(m->Id);
            ids.insert(mapId);
            int aantal = 0;
            for (const auto& p : personen->GetAll(ct))
                if (p && p->MapId && ids.contains(*p->MapId)) ++aantal;
            return aantal;
        },
        [this, gedaan, mapId](int aantal) {
            // The question belongs to the folder it was asked for.
            if (geselecteerdeMap_ && geselecteerdeMap_->Id == mapId) {
                ZetAantalPersonenInMap(aantal);
                ZetBevestigMapVerwijdering(true);
            }
            gedaan(nullptr);
        },
        gedaan);
}

void PersonenBeheerViewModel::AnnuleerMapVerwijdering()
{
    ZetBevestigMapVerwijdering(false);
}

void PersonenBeheerViewModel::VerwijderMapBevestigd(Afgerond klaar)
{
    const auto gedaan = [klaar](std::exception_ptr f) {
        if (klaar) klaar(f);
    };
    // Only an answered question deletes.
    if (!geselecteerdeMap_ || !bevestigMapVerwijdering_) return gedaan(nullptr);
    ZetBevestigMapVerwijdering(false);
    const int mapId = geselecteerdeMap_->Id;

    struct Uitslag {
        std::optional<int> GeweigerdDoor; // the folder whose PIN was not confirmed
        std::vector<int> Verwijderd;
    };
    stappen_.Voer<Uitslag>(
        [mappen = d_.Mappen, pincodes = d_.PincodeDialogs, mapId](std::stop_token ct) {
            Uitslag u;
            const auto betrokken = MetAlleOnderliggende(mappen->GetAll(ct), mapId);
            // Every folder with a PIN that goes with it is confirmed with its own PIN, also
            // when unlocked in this run; one refusal deletes nothing.
            for (const auto& m : betrokken) {
                if (!HeeftPincode(*m)) continue;
                auto kopie = std::make_shared<PersoonMap>(*m);
                if (!pincodes->BevestigMetPincode(*kopie, ct)) {
                    u.GeweigerdDoor = m->Id;
                    return u;
                }
            }
            mappen->Delete(mapId, ct);
            for (const auto& m : betrokken) u.Verwijderd.push_back(m->Id);
            return u;
        },
        [this, gedaan, mapId](Uitslag u) {
            if (u.GeweigerdDoor) {
                log_->Info("[Pincode] VerwijderMap geblokkeerd — map " + Id(*u.GeweigerdDoor) +
                           " bevestiging mislukt, mapId=" + Id(mapId));
                return gedaan(nullptr);
            }
            // Unlocks of folders that are gone do not outlive them.
            for (int id : u.Verwijderd)
                if (d_.Sessie->IsOntgrendeld(id)) d_.Sessie->Vergrendel(id);
            MeldGewijzigd();
            LaadMappen({}, ZonderHerlaadFout(gedaan));
        },
        gedaan);
}

// --- PINs ------------------------------------------------------------------------------

void PersonenBeheerViewModel::StelPincodeIn(Afgerond klaar)
{
    if (!geselecteerdeMap_) {
        if (klaar) klaar(nullptr);
        return;
    }
    const int mapId = geselecteerdeMap_->Id;
    pincodeInstellen_ = true;
    VerversBezig();
    const auto gedaan = [this, klaar](std::exception_ptr f) {
        pincodeInstellen_ = false;
        VerversBezig();
        if (klaar) klaar(f);
    };
    // The dialog service asks the current PIN first when the folder has one, then the new
    // one twice, stores it and locks the folder in the session; it logs each step.
    stappen_.Voer<bool>(
        [pincodes = d_.PincodeDialogs, mapId](std::stop_token ct) { return pincodes->StelPincodeIn(mapId, ct); },
        [this, gedaan, mapId](bool ingesteld) {
            if (!ingesteld) return gedaan(nullptr);
            MeldGewijzigd();
            // The folder stays selected here with its persons and is locked for every other
            // screen and any later selection.
            LaadMappen({.Kies = mapId, .OpenBijVullen = mapId}, [this, gedaan, mapId](std::exception_ptr f) {
                if (!f) log_->Info("[Pincode] StelPincodeIn voltooid, sidebar vergrendeld, mapId=" + Id(mapId));
                gedaan(nullptr);
            });
        },
        gedaan);
}

void PersonenBeheerViewModel::VerwijderPincode(Afgerond klaar)
{
    const auto gedaan = [klaar](std::exception_ptr f) {
        if (klaar) klaar(f);
    };
    if (!geselecteerdeMap_) return gedaan(nullptr);
    const int mapId = geselecteerdeMap_->Id;
    log_->Info("[Pincode] VerwijderPincode start, mapId=" + Id(mapId));

    enum class Uitslag { Weg, Geweigerd, Verwijderd };
    stappen_.Voer<Uitslag>(
        [mappen = d_.Mappen, pincodes = d_.PincodeDialogs, mapId](std::stop_token ct) {
            auto map = mappen->GetById(mapId, ct);
            if (!map) return Uitslag::Weg;
            // Asked even while the folder is unlocked in this run.
            if (HeeftPincode(*map)) {
                auto kopie = std::make_shared<PersoonMap>(*map);
                if (!pincodes->BevestigMetPincode(*kopie, ct)) return Uitslag::Geweigerd;
            }
            map = mappen->GetById(mapId, ct);
            if (!map) return Uitslag::Weg;
            auto kopie = std::make_shared<PersoonMap>(*map);
            kopie->VerwijderPincode();
            mappen->Update(*kopie, ct);
            return Uitslag::Verwijderd;
        },
        [this, gedaan, mapId](Uitslag u) {
            if (u == Uitslag::Geweigerd)
                log_->Info("[Pincode] VerwijderPincode afgebroken — bevestiging mislukt, mapId=" + Id(mapId));
            if (u != Uitslag::Verwijderd) return gedaan(nullptr);
            d_.Sessie->Vergrendel(mapId);
            MeldGewijzigd();
            LaadMappen({.Kies = mapId}, [this, gedaan, mapId](std::exception_ptr f) {
                if (!f) log_->Info("[Pincode] VerwijderPincode voltooid, mapId=" + Id(mapId));
                gedaan(nullptr);
            });
        },
        gedaan);
}

void PersonenBeheerViewModel::Terug()
{
    if (d_.OnSluiten) d_.OnSluiten();
}

// --- persons ---------------------------------------------------------------------------

void PersonenBeheerViewModel::ZetGeselecteerdePersoon(std::shared_ptr<Persoon> persoon)
{
    if (persoon == geselecteerdePersoon_) return;
    geselecteerdePersoon_ = std::move(persoon);
    ZetBevestigVerwijdering(false);
    ZetBevestigPersoonVerwijdering(false);
    // Names typed for one person are never saved onto another.
    ZetBewerktPersoon(false);
    emit geselecteerdePersoonChanged();
    LaadHoroscopen();
}

void PersonenBeheerViewModel::StartPersoonBewerken()
{
    if (!geselecteerdePersoon_) return;
    setBewerkVoornaam(QTekst(geselecteerdePersoon_->Voornaam));
    setBewerkTussenvoegsels(QTekst(geselecteerdePersoon_->Tussenvoegsels.value_or(std::string())));
    setBewerkAchternaam(QTekst(geselecteerdePersoon_->Achternaam));
    ZetBewerktPersoon(true);
}

void PersonenBeheerViewModel::AnnuleerPersoonBewerking()
{
    ZetBewerktPersoon(false);
}

void PersonenBeheerViewModel::OpslaanPersoonBewerking(Afgerond klaar)
{
    const auto gedaan = [klaar](std::exception_ptr f) {
        if (klaar) klaar(f);
    };
    if (!geselecteerdePersoon_ || !bewerktPersoon_) return gedaan(nullptr);
    auto persoon = geselecteerdePersoon_;
    auto kopie = std::make_shared<Persoon>(*persoon);
    kopie->Voornaam = StdTekst(bewerkVoornaam_.trimmed());
    const QString tussen = bewerkTussenvoegsels_.trimmed();
    kopie->Tussenvoegsels = tussen.isEmpty() ? std::nullopt : std::optional<std::string>(StdTekst(tussen));
    kopie->Achternaam = StdTekst(bewerkAchternaam_.trimmed());
    stappen_.Voer([personen = d_.Personen, kopie](std::stop_token ct) { personen->Update(*kopie, ct); },
                  [this, gedaan, persoon, kopie] {
                      persoon->Voornaam = kopie->Voornaam;
                      persoon->Tussenvoegsels = kopie->Tussenvoegsels;
                      persoon->Achternaam = kopie->Achternaam;
                      ZetBewerktPersoon(false);
                      MeldGewijzigd();
                      Herlaad(ZonderHerlaadFout(gedaan));
                  },
                  gedaan);
}

void PersonenBeheerViewModel::VraagVerwijderPersoon()
{
    if (geselecteerdePersoon_) ZetBevestigPersoonVerwijdering(true);
}

void PersonenBeheerViewModel::AnnuleerPersoonVerwijdering()
{
    ZetBevestigPersoonVerwijdering(false);
}

void PersonenBeheerViewModel::VerwijderPersoonBevestigd(Afgerond klaar)
{
    const auto gedaan = [klaar](std::exception_ptr f) {
        if (klaar) klaar(f);
    };
    // A person goes with all charts and notes: only after the question was answered.
    if (!geselecteerdePersoon_ || !bevestigPersoonVerwijdering_) return gedaan(nullptr);
    ZetBevestigPersoonVerwijdering(false);
    const int persoonId = geselecteerdePersoon_->Id;
    const std::optional<int> mapId = geselecteerdePersoon_->MapId;

    stappen_.Voer<bool>(
        [mappen = d_.Mappen, personen = d_.Personen, pincodes = d_.PincodeDialogs, persoonId,
         mapId](std::stop_token ct) {
            if (mapId) {
                // The PIN is asked even while the folder is unlocked.
                if (auto map = mappen->GetById(*mapId, ct); map && HeeftPincode(*map)) {
                    if (!pincodes->BevestigMetPincode(*map, ct)) return false;
                }
            }
            personen->Delete(persoonId, ct);
            return true;
        },
        [this, gedaan, persoonId, mapId](bool verwijderd) {
            if (!verwijderd) {
                log_->Info("[Pincode] VerwijderPersoon geblokkeerd — bronmap " + Id(mapId.value_or(0)) +
                           " bevestiging mislukt");
                return gedaan(nullptr);
            }
            if (geselecteerdePersoon_ && geselecteerdePersoon_->Id == persoonId) ZetGeselecteerdePersoon(nullptr);
            MeldGewijzigd();
            Herlaad(ZonderHerlaadFout(gedaan));
        },
        gedaan);
}

void PersonenBeheerViewModel::VerplaatsPersoonNaarMap(std::shared_ptr<PersoonMap> doelMap, Afgerond klaar)
{
    const auto gedaan = [klaar](std::exception_ptr f) {
        if (klaar) klaar(f);
    };
    if (!geselecteerdePersoon_ || !doelMap) return gedaan(nullptr);
    auto persoon = geselecteerdePersoon_;
    if (persoon->MapId == doelMap->Id) return gedaan(nullptr);

    enum class Uitslag { Verplaatst, BronGeweigerd, DoelGeweigerd };
    auto kopie = std::make_shared<Persoon>(*persoon);
    kopie->MapId = doelMap->Id;
    auto doel = std::make_shared<PersoonMap>(*doelMap);
    stappen_.Voer<Uitslag>(
        [mappen = d_.Mappen, personen = d_.Personen, pincodes = d_.PincodeDialogs, sessie = d_.Sessie,
         bronId = persoon->MapId, doel, kopie](std::stop_token ct) {
            if (bronId) {
                if (auto bron = mappen->GetById(*bronId, ct); bron && IsVergrendeld(*bron, sessie.get())) {
                    if (!pincodes->VerifieerPincode(*bron, ct)) return Uitslag::BronGeweigerd;
                }
            }
            if (IsVergrendeld(*doel, sessie.get())) {
                if (!pincodes->VerifieerPincode(*doel, ct)) return Uitslag::DoelGeweigerd;
            }
            personen->Update(*kopie, ct);
            return Uitslag::Verplaatst;
        },
        [this, gedaan, persoon, kopie](Uitslag u) {
            if (u == Uitslag::BronGeweigerd) {
                log_->Info("[Pincode] Verplaatsen geblokkeerd — bronmap " + Id(persoon->MapId.value_or(0)) +
                           " vergrendeld");
                return gedaan(nullptr);
            }
            if (u == Uitslag::DoelGeweigerd) {
                log_->Info("[Pincode] Verplaatsen geblokkeerd — doelmap " + Id(kopie->MapId.value_or(0)) +
                           " vergrendeld");
                return gedaan(nullptr);
            }
            persoon->MapId = kopie->MapId;
            // The side bar lists persons by folder, so it hears of the move too.
            MeldGewijzigd();
            Herlaad(ZonderHerlaadFout(gedaan));
        },
        gedaan);
}

// --- charts ----------------------------------------------------------------------------

void PersonenBeheerViewModel::WisHoroscopen()
{
    ZetGeselecteerdeHoroscoop(nullptr);
    VervangRijen(horoscopenLijst_, kaartRijen_, std::vector<KaartRij*>{});
}

void PersonenBeheerViewModel::LaadHoroscopen(Afgerond klaar)
{
    WisHoroscopen();
    auto persoon = geselecteerdePersoon_;
    if (!persoon) {
        horoscopenLaden_.Annuleer();
        if (klaar) klaar(nullptr);
        return;
    }
    toegang_.Herbouw(alleMappen_);
    horoscopenLaden_.Start<std::vector<KaartRij::Gegevens>>(
        [kaarten = d_.Kaarten, personen = d_.Personen, toegang = toegang_, id = persoon->Id](std::stop_token ct) {
            return KaartRij::VanPersoon(id, kaarten, personen, toegang, ct);
        },
        [this](std::vector<KaartRij::Gegevens> gegevens) {
            std::vector<KaartRij*> rijen;
            for (auto& g : gegevens) rijen.push_back(new KaartRij(std::move(g), false, this));
            VervangRijen(horoscopenLijst_, kaartRijen_, std::move(rijen));
            emit geselecteerdeHoroscoopChanged();
        },
        [this](std::exception_ptr f) { MeldFout("Horoscopen laden", f); });
    if (klaar) horoscopenLaden_.NaAfloop([klaar](std::exception_ptr f) { klaar(f); });
}

int PersonenBeheerViewModel::geselecteerdeHoroscoopIndex() const
{
    return horoscopenLijst_.indexOf(geselecteerdeHoroscoop_);
}

void PersonenBeheerViewModel::setGeselecteerdeHoroscoop(QObject* rij)
{
    ZetGeselecteerdeHoroscoop(qobject_cast<KaartRij*>(rij));
}

void PersonenBeheerViewModel::ZetGeselecteerdeHoroscoop(KaartRij* rij)
{
    if (rij == geselecteerdeHoroscoop_) return;
    geselecteerdeHoroscoop_ = rij;
    ZetBevestigVerwijdering(false);
    ZetComposietHerstelMelding(std::nullopt);
    ZetBevestigComposietHerstel(false);
    emit geselecteerdeHoroscoopChanged();
    cHerstelComposiet_->VerversKanUitvoeren();
}

bool PersonenBeheerViewModel::kanGeboortegegevensBewerken() const
{
    return d_.OnBewerktRadix && geselecteerdeHoroscoop_ != nullptr &&
           geselecteerdeHoroscoop_->Type() == ChartType::Geboortekaart;
}

bool PersonenBeheerViewModel::kanHoroscoopVerwijderen() const
{
    // A natal chart goes only with its person.
    return geselecteerdeHoroscoop_ == nullptr || geselecteerdeHoroscoop_->Type() != ChartType::Geboortekaart;
}

namespace {
bool IsGecombineerd(const KaartRij& rij)
{
    return rij.Type() == ChartType::Composiet || rij.Type() == ChartType::Combine;
}
} // namespace

bool PersonenBeheerViewModel::kanComposietHerstellen() const
{
    return d_.ComposietHerstel && d_.KaartPoort && geselecteerdeHoroscoop_ != nullptr &&
           IsGecombineerd(*geselecteerdeHoroscoop_) && geselecteerdeHoroscoop_->HeeftBeideBronkaarten();
}

bool PersonenBeheerViewModel::composietHerstellenOnmogelijk() const
{
    return geselecteerdeHoroscoop_ != nullptr && IsGecombineerd(*geselecteerdeHoroscoop_) &&
           !geselecteerdeHoroscoop_->HeeftBeideBronkaarten();
}

void PersonenBeheerViewModel::VraagVerwijderHoroscoop()
{
    if (geselecteerdeHoroscoop_ != nullptr && kanHoroscoopVerwijderen()) ZetBevestigVerwijdering(true);
}

void PersonenBeheerViewModel::AnnuleerVerwijdering()
{
    ZetBevestigVerwijdering(false);
}

void PersonenBeheerViewModel::BevestigVerwijderingHoroscoop(Afgerond klaar)
{
    const auto gedaan = [klaar](std::exception_ptr f) {
        if (klaar) klaar(f);
    };
    if (geselecteerdeHoroscoop_ == nullptr || !bevestigVerwijdering_ || !kanHoroscoopVerwijderen())
        return gedaan(nullptr);
    const int id = geselecteerdeHoroscoop_->Id();
    stappen_.Voer([kaarten = d_.Kaarten, id](std::stop_token ct) { kaarten->Delete(id, ct); },
                  [this, gedaan] {
                      ZetBevestigVerwijdering(false);
                      ZetGeselecteerdeHoroscoop(nullptr);
                      // The side bar shows this person's charts too.
                      MeldGewijzigd();
                      LaadHoroscopen(ZonderHerlaadFout(gedaan));
                  },
                  gedaan);
}

void PersonenBeheerViewModel::BewerktHoroscoop()
{
    if (geselecteerdeHoroscoop_ == nullptr || !d_.OnBewerktRadix || geselecteerdeHoroscoop_->IsAfgeschermd()) return;
    d_.OnBewerktRadix(geselecteerdeHoroscoop_->Id());
}

void PersonenBeheerViewModel::HerstelComposiet(Afgerond klaar)
{
    if (geselecteerdeHoroscoop_ == nullptr || !kanComposietHerstellen()) {
        if (klaar) klaar(nullptr);
        return;
    }
    const auto factor = geselecteerdeHoroscoop_->ComposietHarmonischeFactor();
    if (factor && *factor <= 1) {
        VoerComposietHerstelUit(geselecteerdeHoroscoop_, std::move(klaar));
        return;
    }
    ZetComposietHerstelBevestigingsTekst(factor ? QTekst(Teksten().ComposietHarmonischHerstelBevestiging())
                                                : QTekst(Teksten().ComposietHarmonischOnbekendMelding()));
    ZetBevestigComposietHerstel(true);
    if (klaar) klaar(nullptr);
}

void PersonenBeheerViewModel::AnnuleerComposietHerstel()
{
    ZetBevestigComposietHerstel(false);
}

void PersonenBeheerViewModel::BevestigComposietHerstelDoorgaan(Afgerond klaar)
{
    const bool gevraagd = bevestigComposietHerstel_;
    ZetBevestigComposietHerstel(false);
    if (!gevraagd || geselecteerdeHoroscoop_ == nullptr) {
        if (klaar) klaar(nullptr);
        return;
    }
    VoerComposietHerstelUit(geselecteerdeHoroscoop_, std::move(klaar));
}

void PersonenBeheerViewModel::VoerComposietHerstelUit(KaartRij* composiet, Afgerond klaar)
{
    if (!d_.ComposietHerstel || !d_.KaartPoort || composiet == nullptr) {
        if (klaar) klaar(nullptr);
        return;
    }
    const int id = composiet->Id();
    ZetComposietHerstelBezig(true);
    const auto gedaan = [this, klaar](std::exception_ptr f) {
        if (f) {
            ZetComposietHerstelMelding(QTekst(Teksten().Fout()) + QStringLiteral(": ") + QTekst(FoutTekst(f)));
            log_->Fout("[Composiet] Herstel mislukt", f);
        }
        ZetComposietHerstelBezig(false);
        if (klaar) klaar(nullptr);
    };
    d_.KaartPoort(id, [this, gedaan, id, levend = QPointer<PersonenBeheerViewModel>(this)](Bewijs bewijs) {
        if (!levend || IsDisposed()) return;
        if (!bewijs) return gedaan(nullptr);
        stappen_.Voer<ComposietHerstelResultaat>(
            [herstel = d_.ComposietHerstel, bewijs](std::stop_token ct) { return herstel->Herstel(bewijs, ct); },
            [this, gedaan, id](ComposietHerstelResultaat r) {
                if (!r.Succes) {
                    ZetComposietHerstelMelding(r.Fout == ComposietHerstelFout::GeenComposiet
                                                   ? QTekst(Teksten().ComposietHerstelGeenComposiet())
                                                   : QTekst(Teksten().ComposietHerstelOuderOntbreekt()));
                    return gedaan(nullptr);
                }
                MeldGewijzigd();
                LaadHoroscopen([this, gedaan, id](std::exception_ptr) {
                    KaartRij* zelfde = nullptr;
                    for (auto* rij : kaartRijen_)
                        if (rij->Id() == id) zelfde = rij;
                    // Selecting clears the message, so it is set after.
                    ZetGeselecteerdeHoroscoop(zelfde);
                    ZetComposietHerstelMelding(QTekst(Teksten().ComposietHersteldMelding()));
                    // A failed reload is shown by the reload itself; the repair went through.
                    gedaan(nullptr);
                });
            },
            gedaan);
    });
}

// --- language --------------------------------------------------------------------------

void PersonenBeheerViewModel::OnLanguageChanged()
{
    for (auto* rij : kaartRijen_) rij->VerversTaal();
    if (aantalPersonenInMap_ > 0) emit aantalPersonenInMapChanged();
}

} // namespace vdv
