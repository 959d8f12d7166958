/*
 * Drives three dependent lists: the chosen folder decides the persons, the chosen person decides
 * the charts, and a chosen chart makes Ok available. Laad reads folders and persons and keeps
 * them, so a change of folder only filters that copy, while the charts are read anew for each
 * newly chosen person. Rows are children of the view model and the selections are raw pointers to
 * them; the person and chart selections are therefore cleared before their rows are replaced. Ok
 * and Cancel do no more than call the opener's callbacks.
 */
#include "desktop/personen/PersoonKiezerViewModel.h"

#include "core/base/Fouten.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/personen/PersonenLijsten.h"
#include "platform/log/SternwaldLog.h"

#include <QPointer>
#include <utility>

namespace vdv {

// The initialisers depend on the order of declaration in the class: d_ must be filled before
// uitvoerder_ is taken from it, and both task runners are built on uitvoerder_.
PersoonKiezerViewModel::PersoonKiezerViewModel(Diensten diensten, QObject* ouder)
    : LocalizedViewModel(ouder), d_(std::move(diensten)), uitvoerder_(d_.UitvoerderOfPool()), stappen_(uitvoerder_),
      horoscopenLaden_(uitvoerder_), toegang_(d_.Sessie)
{
    if (!d_.Personen) throw ArgumentNullFout("personen");
    if (!d_.Kaarten) throw ArgumentNullFout("kaarten");
    if (!d_.Mappen) throw ArgumentNullFout("mappen");
    if (!d_.PincodeDialogs) throw ArgumentNullFout("pincodeDialogs");

    // The action repeats the enabling condition, so running it without a chart does nothing.
    // OnGekozen may be left unset.
    ok_ = new Command(
        [this](const QVariant&) {
            if (geselecteerdePersoon_ != nullptr && geselecteerdeHoroscoop_ != nullptr && d_.OnGekozen)
                d_.OnGekozen(geselecteerdeHoroscoop_->Kaart());
        },
        [this] { return geselecteerdePersoon_ != nullptr && geselecteerdeHoroscoop_ != nullptr; }, this);
    annuleer_ = new Command(
        [this](const QVariant&) {
            if (d_.OnAnnuleer) d_.OnAnnuleer();
        },
        this);
}

PersoonKiezerViewModel::~PersoonKiezerViewModel() = default;

void PersoonKiezerViewModel::Dispose(bool disposing)
{
    if (disposing) {
        // Work still under way is cancelled before the base class is disposed, because its
        // callbacks use this object.
        stappen_.AnnuleerAlles();
        horoscopenLaden_.Annuleer();
    }
    LocalizedViewModel::Dispose(disposing);
}

void PersoonKiezerViewModel::Laad(Afgerond klaar)
{
    // The reading part captures the two stores and not this, so the worker touches no members;
    // those are filled in the callback. On failure the earlier lists stay as they were and klaar
    // gets the fault.
    stappen_.Voer<MappenEnPersonen>([mappen = d_.Mappen, personen = d_.Personen](
                                        std::stop_token ct) { return MappenEnPersonen::Lees(*mappen, *personen, ct); },
                                    [this, klaar](MappenEnPersonen u) {
                                        alleMappen_ = std::move(u.Mappen);
                                        allePersonen_ = std::move(u.Personen);
                                        VulMappen();
                                        // VulMappen has just put the entry without folder in
                                        // front, so front() exists even when there are no folders.
                                        // A repeated Laad returns to that entry.
                                        ZetMapItem(mapItems_.front());
                                        if (klaar) klaar(nullptr);
                                    },
                                    [klaar](std::exception_ptr f) {
                                        if (klaar) klaar(f);
                                    });
}

int PersoonKiezerViewModel::GekozenMapId() const
{
    if (geselecteerdMapItem_ != nullptr && geselecteerdMapItem_->Map()) return geselecteerdMapItem_->Map()->Id;
    return GeenMap;
}

// Replaces the entries but does not refilter the persons; ZetMapItem does that afterwards. If the
// chosen folder is no longer listed the selection becomes null, which GekozenMapId also reports as
// GeenMap.
void PersoonKiezerViewModel::VulMappen()
{
    // Kept as an id, because the selected MapItem belongs to the entries that are replaced below.
    const int gekozen = GekozenMapId();
    std::vector<MapItem*> items{new MapItem(nullptr, 0, QTekst(Teksten().LabelGeenMap()), this)};
    const auto mappen = MaakMapItems(alleMappen_, toegang_, this);
    items.insert(items.end(), mappen.begin(), mappen.end());
    VervangRijen(mapLijst_, mapItems_, std::move(items));
    // The same choice on the new entries.
    geselecteerdMapItem_ = gekozen != GeenMap ? ZoekMapItem(gekozen) : mapItems_.front();
    emit geselecteerdMapItemChanged();
}

MapItem* PersoonKiezerViewModel::ZoekMapItem(int mapId) const
{
    for (auto* item : mapItems_)
        if (item->Map() && item->Map()->Id == mapId) return item;
    return nullptr;
}

PersoonRij* PersoonKiezerViewModel::ZoekPersoonRij(int persoonId) const
{
    for (auto* rij : persoonRijen_)
        if (rij->persoonId() == persoonId) return rij;
    return nullptr;
}

void PersoonKiezerViewModel::setGeselecteerdMapItem(QObject* item)
{
    auto* mapItem = qobject_cast<MapItem*>(item);
    // Null or an object of another type is ignored, so a view cannot leave the picker without a
    // folder entry.
    if (mapItem == nullptr || mapItem == geselecteerdMapItem_) return;
    const auto& map = mapItem->Map();
    if (!map || !IsVergrendeld(*map, d_.Sessie.get())) {
        ZetMapItem(mapItem);
        return;
    }
    // The choice waits for the PIN; meanwhile the list shows the entry it had, and a second
    // locked folder opens no second dialog.
    emit geselecteerdMapItemChanged();
    if (bezigMetPincode_) return;
    // Cleared again after a right PIN, a wrong PIN and an error; left set, it would block the
    // question for every later locked folder.
    bezigMetPincode_ = true;
    // The id is captured instead of the entry, since VulMappen makes new MapItem objects before
    // the folder is looked up again.
    const int mapId = map->Id;
    VraagPincode(
        stappen_, d_.PincodeDialogs, *map,
        [this, mapId](bool juist) {
            bezigMetPincode_ = false;
            if (!juist) return;
            // Its subfolders appear now that it is open.
            VulMappen();
            if (auto* nieuw = ZoekMapItem(mapId)) ZetMapItem(nieuw);
        },
        [this](std::exception_ptr) { bezigMetPincode_ = false; });
}

// Has no early return for an unchanged entry: VulMappen may already have selected this item, and
// the persons must still be filtered.
void PersoonKiezerViewModel::ZetMapItem(MapItem* item)
{
    geselecteerdMapItem_ = item;
    emit geselecteerdMapItemChanged();
    ToonPersonen();
}

void PersoonKiezerViewModel::ToonPersonen()
{
    const int mapId = GekozenMapId();
    std::vector<PersoonRij*> rijen;
    for (const auto& p : allePersonen_)
        if (p->MapId.value_or(GeenMap) == mapId) rijen.push_back(new PersoonRij(p, {}, this));
    // Also empties the chart list, through LaadHoroscopen, before the person rows are replaced.
    ZetPersoon(nullptr);
    VervangRijen(personenLijst_, persoonRijen_, std::move(rijen));
}

void PersoonKiezerViewModel::setGeselecteerdePersoon(QObject* rij)
{
    ZetPersoon(qobject_cast<PersoonRij*>(rij));
}

void PersoonKiezerViewModel::ZetPersoon(PersoonRij* rij)
{
    if (rij == geselecteerdePersoon_) return;
    geselecteerdePersoon_ = rij;
    emit geselecteerdePersoonChanged();
    // Reads geselecteerdePersoon_, so the new person must be stored first.
    LaadHoroscopen();
    ok_->VerversKanUitvoeren();
}

void PersoonKiezerViewModel::LaadHoroscopen()
{
    ZetHoroscoop(nullptr);
    VervangRijen(horoscopenLijst_, kaartRijen_, std::vector<KaartRij*>{});
    if (geselecteerdePersoon_ == nullptr) {
        // Without this, a read for the previous person could still fill the list that was just
        // emptied.
        horoscopenLaden_.Annuleer();
        return;
    }
    toegang_.Herbouw(alleMappen_);
    // The worker gets its own copy of toegang_ and returns plain data. The rows are made in the
    // callback, because a QObject must be created in the thread of its parent.
    horoscopenLaden_.Start<std::vector<KaartRij::Gegevens>>(
        [kaarten = d_.Kaarten, personen = d_.Personen, toegang = toegang_, id = geselecteerdePersoon_->persoonId()](
            std::stop_token ct) { return KaartRij::VanPersoon(id, kaarten, personen, toegang, ct); },
        [this](std::vector<KaartRij::Gegevens> gegevens) {
            std::vector<KaartRij*> rijen;
            for (auto& g : gegevens) rijen.push_back(new KaartRij(std::move(g), false, this));
            VervangRijen(horoscopenLijst_, kaartRijen_, std::move(rijen));
        },
        [](std::exception_ptr fout) {
            // The failure is only logged; the chart list stays empty, as it was cleared above.
            SternwaldLog::Error("[Personen] Horoscopen van de persoon laden mislukt", fout);
        });
}

void PersoonKiezerViewModel::setGeselecteerdeHoroscoop(QObject* rij)
{
    ZetHoroscoop(qobject_cast<KaartRij*>(rij));
}

void PersoonKiezerViewModel::ZetHoroscoop(KaartRij* rij)
{
    if (rij == geselecteerdeHoroscoop_) return;
    geselecteerdeHoroscoop_ = rij;
    emit geselecteerdeHoroscoopChanged();
    ok_->VerversKanUitvoeren();
}

void PersoonKiezerViewModel::OnLanguageChanged()
{
    // The entry without folder is the first one and has a translated label. Before the first Laad
    // there are no entries, hence the test.
    if (!mapItems_.empty()) mapItems_.front()->ZetWeergavenaam(QTekst(Teksten().LabelGeenMap()));
    for (auto* rij : kaartRijen_) rij->VerversTaal();
}

} // namespace vdv
