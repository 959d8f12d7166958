/*
 * Lets the user narrow the persons by folder, pick one and then one of that person's charts, and
 * hands the choice to the opener through callbacks. Choices run downward: a folder rebuilds the
 * person rows, a person clears and reloads the chart rows, and person and chart together enable
 * the OK command. The selections are bare pointers to row objects, so they are cleared or looked
 * up again whenever rows are replaced. Folders and persons are read once by Laad and filtered in
 * memory; charts are read for each person chosen. The session decides which folders are open.
 */
#include "desktop/scherm/PersoonKiezerViewModel.h"

#include "core/base/Fouten.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/scherm/SchermOpening.h"
#include "desktop/weergave/NaamVolgorde.h"
#include "desktop/weergave/PersonenLijsten.h"
#include "localization/astro/AstroTeksten.h"
#include "platform/log/SternwaldLog.h"
#include "services/beveiliging/BeveiligingSessie.h"

#include <QPointer>
#include <algorithm>
#include <utility>

namespace vdv {

// Without a session from outside the picker makes one of its own, so folders unlocked elsewhere
// are not known to it. The access filter is built on whichever session is taken.
PersoonKiezerViewModel::PersoonKiezerViewModel(Diensten diensten, QObject* ouder)
    : LocalizedViewModel(ouder), d_(std::move(diensten)), uitvoerder_(d_.UitvoerderOfPool()), stappen_(uitvoerder_),
      horoscopenLaden_(uitvoerder_),
      sessie_(d_.Sessie ? d_.Sessie
                        : std::static_pointer_cast<IBeveiligingSessie>(std::make_shared<BeveiligingSessie>())),
      toegang_(sessie_)
{
    // These four are used later without a test, so a missing one stops the construction at once.
    if (!d_.Personen) throw ArgumentNullFout("personen");
    if (!d_.Kaarten) throw ArgumentNullFout("kaarten");
    if (!d_.Mappen) throw ArgumentNullFout("mappen");
    if (!d_.PincodeDialogs) throw ArgumentNullFout("pincodeDialogs");

    // The condition rests on three fields; wherever one of them changes, VerversKanUitvoeren has
    // to follow, or the button keeps its old state.
    ok_ = new Command(
        [this](const QVariant&) { Bevestig(); },
        [this] { return geselecteerdePersoon_ != nullptr && geselecteerdeHoroscoop_ != nullptr && !bevestigen_; },
        this);
    annuleer_ = new Command(
        [this](const QVariant&) {
            if (d_.OnAnnuleer) d_.OnAnnuleer();
        },
        this);
}

PersoonKiezerViewModel::~PersoonKiezerViewModel() = default;

std::shared_ptr<PersoonKiezerViewModel>
PersoonKiezerViewModel::VoorTweedeKaart(const SchermOpening& o, std::optional<ChartType> doel,
                                        std::function<void(std::shared_ptr<Persoon>, Bewijs)> gekozen)
{
    auto d = Diensten::Uit(o.Diensten, o.Beveiliging, o.Uitvoerder);
    // The callbacks below keep this reference, so the window must outlive the picker. The opening
    // `o` is not kept; its way back is copied.
    IHoofdvenster& venster = o.Venster;
    // Cancel returns to the screen the picker took the place of, else the opening's way.
    d.OnAnnuleer = [&venster, terug = o.Terug] {
        // The opening's own way back runs only when the window remembered no screen.
        if (!venster.GaTerug() && terug) terug();
    };
    d.DoelType = doel;
    d.AlleenGeboortekaarten = true;
    // A chart is combined with another person's.
    if (const auto actief = o.Kaart ? o.Kaart->Kaart() : nullptr; actief && actief->PersoonId > 0)
        d.ZonderPersoonId = actief->PersoonId;
    // With this callback and OnBevestigd both set, Bevestig goes by the window, which asks the
    // PINs and gives the access proof.
    d.LaadKaart = [&venster](int radixId, std::function<void(Bewijs)> klaar) {
        venster.VraagKaartToegangOpId(radixId, std::move(klaar));
    };
    d.OnBevestigd = std::move(gekozen);
    auto kiezer = MaakScherm<PersoonKiezerViewModel>(std::move(d));
    // Must come before the picker is shown, since the window remembers the screen that is showing
    // at this moment.
    venster.OnthouTerugweg(kiezer);
    kiezer->Laad();
    return kiezer;
}

void PersoonKiezerViewModel::Dispose(bool disposing)
{
    // The callbacks of the running work hold a bare `this`, so that work is cancelled before the
    // base class is disposed.
    if (disposing) {
        stappen_.AnnuleerAlles();
        horoscopenLaden_.Annuleer();
    }
    LocalizedViewModel::Dispose(disposing);
}

QString PersoonKiezerViewModel::SchermTitel() const
{
    const IAppStrings& t = Teksten();
    // A title from the opener goes before all others. Without a target type the chart is meant for
    // the outer ring; two types have a title of their own, and the rest fill in the name of the
    // type.
    if (d_.Titel) return d_.Titel();
    if (!d_.DoelType) return QTekst(t.PersoonKiezerTitelBuitenring());
    if (*d_.DoelType == ChartType::Composiet) return QTekst(t.PersoonKiezerTitelComposiet());
    if (*d_.DoelType == ChartType::Combine) return QTekst(t.PersoonKiezerTitelDavison());
    return QTekst(t.PersoonKiezerTitelFormaat())
        .replace(QStringLiteral("{0}"), QTekst(AstroTeksten::ChartTypeNaam(*d_.DoelType)));
}

void PersoonKiezerViewModel::ZetBezig(bool bezig)
{
    if (bezig == isBezig_) return;
    isBezig_ = bezig;
    emit isBezigChanged();
}

void PersoonKiezerViewModel::LogFout(std::string_view tekst, std::exception_ptr fout) const
{
    // Without a logger from outside the failure goes to the program's log.
    if (d_.Logger)
        d_.Logger->Fout(tekst, fout);
    else
        SternwaldLog::Error(tekst, fout);
}

void PersoonKiezerViewModel::Laad(Afgerond klaar)
{
    ZetBezig(true);
    // The work takes the two repositories and not the picker; the fields are filled only in the
    // callback that receives the result.
    stappen_.Voer<MappenEnPersonen>([mappen = d_.Mappen, personen = d_.Personen](
                                        std::stop_token ct) { return MappenEnPersonen::Lees(*mappen, *personen, ct); },
                                    [this, klaar](MappenEnPersonen u) {
                                        alleMappen_ = std::move(u.Mappen);
                                        allePersonen_ = std::move(u.Personen);
                                        // Fills mapItems_ with at least the entry for all persons,
                                        // so front() on the next line exists.
                                        VulMappen();
                                        ZetMapItem(mapItems_.front());
                                        // Comes after the person rows are built, as it searches
                                        // those. A person kept out of them, by a locked folder for
                                        // instance, is not found and nothing is selected.
                                        if (d_.BeginPersoonId)
                                            if (PersoonRij* rij = ZoekPersoonRij(*d_.BeginPersoonId)) ZetPersoon(rij);
                                        ZetBezig(false);
                                        if (klaar) klaar(nullptr);
                                    },
                                    [this, klaar](std::exception_ptr f) {
                                        ZetBezig(false);
                                        if (klaar) klaar(f);
                                    });
}

int PersoonKiezerViewModel::GekozenMapId() const
{
    // Both no selection and the entry for all persons, which has no folder, come out as GeenMap.
    if (geselecteerdMapItem_ != nullptr && geselecteerdMapItem_->Map()) return geselecteerdMapItem_->Map()->Id;
    return GeenMap;
}

void PersoonKiezerViewModel::VulMappen()
{
    // The choice is carried over by id because the entries themselves are replaced. If that folder
    // is not among the new ones, the selection becomes null, which counts as no folder.
    const int gekozen = GekozenMapId();
    // The entry for all persons always stands first; Laad and OnLanguageChanged rely on that.
    std::vector<MapItem*> items{new MapItem(nullptr, 0, QTekst(Teksten().OptionAllePersonen()), this)};
    const auto mappen = MaakMapItems(alleMappen_, toegang_, this);
    items.insert(items.end(), mappen.begin(), mappen.end());
    VervangRijen(mapLijst_, mapItems_, std::move(items));
    // The same choice on the new entries.
    geselecteerdMapItem_ = gekozen != GeenMap ? ZoekMapItem(gekozen) : mapItems_.front();
    emit geselecteerdMapItemChanged();
}

MapItem* PersoonKiezerViewModel::ZoekMapItem(int mapId) const
{
    // The first entry has no folder, so it can never be the answer.
    for (auto* item : mapItems_)
        if (item->Map() && item->Map()->Id == mapId) return item;
    return nullptr;
}

PersoonRij* PersoonKiezerViewModel::ZoekPersoonRij(int persoonId) const
{
    // Searches only the rows shown now, not all persons read.
    for (auto* rij : persoonRijen_)
        if (rij->persoonId() == persoonId) return rij;
    return nullptr;
}

void PersoonKiezerViewModel::setGeselecteerdMapItem(QObject* item)
{
    // Null or an object of another type leaves the choice as it was.
    auto* mapItem = qobject_cast<MapItem*>(item);
    if (mapItem == nullptr || mapItem == geselecteerdMapItem_) return;
    const auto& map = mapItem->Map();
    if (!map || !IsVergrendeld(*map, sessie_.get())) {
        ZetMapItem(mapItem);
        return;
    }
    // The choice waits for the PIN; meanwhile the list shows the entry it had, and a second
    // locked folder opens no second dialog.
    emit geselecteerdMapItemChanged();
    if (bezigMetPincode_) return;
    bezigMetPincode_ = true;
    // The id is kept and not the entry, which VulMappen replaces before the new choice is made.
    const int mapId = map->Id;
    VraagPincode(
        stappen_, d_.PincodeDialogs, *map,
        [this, mapId](bool juist) {
            // Cleared on an answer and on a failure alike; if it stayed set, no PIN dialog would
            // open any more.
            bezigMetPincode_ = false;
            if (!juist) return;
            // The program's dialogs open the program's session; the picker's own session
            // learns it here.
            if (!d_.Sessie) sessie_->Ontgrendel(mapId);
            // Its subfolders appear now that it is open.
            VulMappen();
            // Finds the new entry of the same folder; `mapItem` belonged to the list just
            // replaced.
            if (auto* nieuw = ZoekMapItem(mapId)) ZetMapItem(nieuw);
        },
        [this](std::exception_ptr fout) {
            bezigMetPincode_ = false;
            LogFout("[Personen] VerifieerEnFilterAsync mislukt", fout);
        });
}

void PersoonKiezerViewModel::ZetMapItem(MapItem* item)
{
    // No shortcut for an unchanged entry: VulMappen has often selected this one already, and the
    // person rows must still be built.
    geselecteerdMapItem_ = item;
    emit geselecteerdMapItemChanged();
    ToonPersonen();
}

void PersoonKiezerViewModel::ToonPersonen()
{
    const int mapId = GekozenMapId();
    // What a locked folder holds stays out of every list, the one of all persons too.
    toegang_.Herbouw(alleMappen_);
    std::vector<std::shared_ptr<Persoon>> gekozen;
    for (const auto& p : allePersonen_) {
        // Left out under every folder choice, so this person can't be picked at all.
        if (d_.ZonderPersoonId && p->Id == *d_.ZonderPersoonId) continue;
        // A chosen folder shows only the persons directly in it: with folder 3 chosen, someone in
        // its subfolder 4 does not appear. Without a folder, access to each person's own folder
        // decides.
        if (mapId != GeenMap ? p->MapId.value_or(GeenMap) == mapId : toegang_.IsToegankelijk(p->MapId))
            gekozen.push_back(p);
    }
    // The loop compared only ids for a chosen folder, so access to it is tested here, once for the
    // whole list.
    if (mapId != GeenMap && !toegang_.IsToegankelijk(mapId)) gekozen.clear();
    const NaamVolgorde volgorde;
    // Last name first, then first name; persons with equal names keep the order in which they were
    // read.
    std::stable_sort(gekozen.begin(), gekozen.end(), [&volgorde](const auto& a, const auto& b) {
        if (const int c = volgorde.Vergelijk(a->Achternaam, b->Achternaam); c != 0) return c < 0;
        return volgorde.Vergelijk(a->Voornaam, b->Voornaam) < 0;
    });
    std::vector<PersoonRij*> rijen;
    rijen.reserve(gekozen.size());
    for (const auto& p : gekozen) rijen.push_back(new PersoonRij(p, {}, this));
    // The selection points to a row of the old list, so it goes before the rows do. This also
    // empties the charts.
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
    emit horoscoopPlaatshouderChanged();
    LaadHoroscopen();
    // ZetHoroscoop refreshes the command only when the chart changes, and it may have been null
    // already, so the change of person does it too.
    ok_->VerversKanUitvoeren();
}

void PersoonKiezerViewModel::LaadHoroscopen()
{
    // First the selection, then the rows it points into.
    ZetHoroscoop(nullptr);
    VervangRijen(horoscopenLijst_, kaartRijen_, std::vector<KaartRij*>{});
    if (geselecteerdePersoon_ == nullptr) {
        // A load still running for the previous person would otherwise fill the list again.
        horoscopenLaden_.Annuleer();
        return;
    }
    // Brought up to date before the work below takes its copy, so a folder unlocked since then
    // counts.
    toegang_.Herbouw(alleMappen_);
    horoscopenLaden_.Start<std::vector<KaartRij::Gegevens>>(
        [kaarten = d_.Kaarten, personen = d_.Personen, toegang = toegang_, id = geselecteerdePersoon_->persoonId(),
         alleenGeboorte = d_.AlleenGeboortekaarten](std::stop_token ct) {
            auto rijen = KaartRij::VanPersoon(id, kaarten, personen, toegang, ct);
            // Filtered within the work, so charts of other types never become rows.
            if (alleenGeboorte)
                std::erase_if(rijen,
                              [](const KaartRij::Gegevens& g) { return g.Kaart->Type != ChartType::Geboortekaart; });
            return rijen;
        },
        [this](std::vector<KaartRij::Gegevens> gegevens) {
            // The rows are made here and not in the work, because a QObject must live in the same
            // thread as its parent.
            std::vector<KaartRij*> rijen;
            for (auto& g : gegevens) rijen.push_back(new KaartRij(std::move(g), false, this));
            VervangRijen(horoscopenLijst_, kaartRijen_, std::move(rijen));
            // The first chart is chosen at once, so a person with charts can be confirmed without
            // a further click; without charts nothing is selected.
            ZetHoroscoop(kaartRijen_.empty() ? nullptr : kaartRijen_.front());
        },
        [this](std::exception_ptr fout) { LogFout("[Personen] LaadHoroscopenAsync mislukt", fout); });
}

QString PersoonKiezerViewModel::horoscoopPlaatshouder() const
{
    const IAppStrings& t = Teksten();
    return QTekst(geselecteerdePersoon_ ? t.PlaceholderKiesHoroscoop() : t.PlaceholderKiesPersoon());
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

void PersoonKiezerViewModel::Bevestig()
{
    if (geselecteerdePersoon_ == nullptr || geselecteerdeHoroscoop_ == nullptr || bevestigen_) return;
    // Unless both callbacks are there, the chart of the row itself goes to OnGekozen and the
    // picker does not wait for an answer.
    if (!d_.LaadKaart || !d_.OnBevestigd) {
        if (d_.OnGekozen) d_.OnGekozen(geselecteerdeHoroscoop_->Kaart());
        return;
    }
    // Blocks a second confirmation until the answer is in; the PIN dialogs may take a while.
    bevestigen_ = true;
    ok_->VerversKanUitvoeren();
    // The answer may come after the picker has gone (the user left meanwhile).
    QPointer<PersoonKiezerViewModel> zelf(this);
    // The person is captured now, so a selection changed while waiting can't join this chart to
    // someone else.
    d_.LaadKaart(geselecteerdeHoroscoop_->Id(), [zelf, persoon = geselecteerdePersoon_->Persoon()](Bewijs kaart) {
        if (!zelf) return;
        // Reset before OnBevestigd, which may lead to another screen; nothing of the picker is
        // touched after that call.
        zelf->bevestigen_ = false;
        zelf->ok_->VerversKanUitvoeren();
        // A refused chart leaves the picker open with its choice.
        if (kaart && zelf->d_.OnBevestigd) zelf->d_.OnBevestigd(persoon, std::move(kaart));
    });
}

void PersoonKiezerViewModel::OnLanguageChanged()
{
    // Before the first load there are no entries yet. The other entries bear the folders' own
    // names and need no new text.
    if (!mapItems_.empty()) mapItems_.front()->ZetWeergavenaam(QTekst(Teksten().OptionAllePersonen()));
    for (auto* rij : kaartRijen_) rij->VerversTaal();
    emit schermTitelChanged();
    emit horoscoopPlaatshouderChanged();
}

} // namespace vdv
