/*
 * Decides whether a chart may be opened, and hands out a proof that lapses at the next lock. A
 * reader first builds a tree of the chart, its parent charts and their persons; the folders of
 * those persons are then checked against the session, and where a PIN is missing the dialog
 * service asks for it. When every folder is open, the tree is rebuilt as a tree of proofs that
 * share one session and one generation. The accessors compare that generation on each call and
 * return nothing once it differs.
 */
#include "services/beveiliging/VrijgegevenKaart.h"

#include "core/base/Fouten.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "services/beveiliging/MapToegankelijkheid.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace vdv {

namespace {

void StopIndienGevraagd(const std::stop_token& ct)
{
    if (ct.stop_requested()) throw GeannuleerdFout();
}

// Builds the tree by recursion: Lees makes a node and calls Ouder for each parent, which calls
// Lees again. The path is state of one walk, so each Bepaal uses its own reader.
class BoomLezer {
public:
    BoomLezer(IRadixRepository& radices, IPersonRepository& personen, BetrokkenenCache* cache, std::stop_token ct)
        : radices_(radices), personen_(personen), cache_(cache), ct_(std::move(ct))
    {
    }

    std::shared_ptr<const VrijgegevenKaart::Betrokkenen> Lees(const std::shared_ptr<Radix>& kaart)
    {
        StopIndienGevraagd(ct_);
        auto boom = std::make_shared<VrijgegevenKaart::Betrokkenen>();
        boom->Kaart = kaart;
        // May be null when the person is not found; the node is still made, AllePersonen skips it
        // and DragerNaam falls back on the chart's label.
        boom->Drager = LeesPersoon(kaart->PersoonId);
        // Only stored charts go on the path; the path holds the current line of descent, so
        // a chart reached through both parents is read twice and one that is its own
        // ancestor is cut off where it repeats.
        const bool opPad = kaart->Id > 0 && pad_.insert(kaart->Id).second;
        // Takes the chart off the path on every way out, also when a read throws or is cancelled.
        // With `actief` false nothing is erased, so a call removes only an id it added itself.
        struct Afpad {
            std::unordered_set<int>& pad;
            int id;
            bool actief;
            ~Afpad()
            {
                if (actief) pad.erase(id);
            }
        } afpad{pad_, kaart->Id, opPad};
        boom->Bron1 = Ouder(kaart->OuderRadix1Id);
        boom->Bron2 = Ouder(kaart->OuderRadix2Id);
        return boom;
    }

private:
    std::shared_ptr<Persoon> LeesPersoon(int id)
    {
        if (cache_ != nullptr) {
            if (const auto p = cache_->Personen.find(id); p != cache_->Personen.end()) return p->second;
        }
        auto persoon = personen_.GetById(id, ct_);
        if (cache_ != nullptr) cache_->Personen.emplace(id, persoon);
        return persoon;
    }

    // Null means no parent: no id, an id already on the path, or a chart the repository does not
    // have. The path is checked before any read, so a cycle ends without fetching the repeated
    // chart.
    std::shared_ptr<const VrijgegevenKaart::Betrokkenen> Ouder(const std::optional<int>& id)
    {
        if (!id.has_value() || pad_.contains(*id)) return nullptr;
        std::shared_ptr<Radix> ouder;
        // Kept apart from `ouder`, because a stored null is also a hit and must not lead to a
        // second read.
        bool gevonden = false;
        if (cache_ != nullptr) {
            if (const auto k = cache_->Kaarten.find(*id); k != cache_->Kaarten.end()) {
                ouder = k->second;
                gevonden = true;
            }
        }
        if (!gevonden) {
            ouder = radices_.GetById(*id, ct_);
            if (cache_ != nullptr) cache_->Kaarten.emplace(*id, ouder);
        }
        return ouder ? Lees(ouder) : nullptr;
    }

    IRadixRepository& radices_;
    IPersonRepository& personen_;
    BetrokkenenCache* cache_;
    std::stop_token ct_;
    std::unordered_set<int> pad_;
};

// The log line holds ids, counts and the outcome, no names of persons or folders.
std::string Uitkomst(int kaartId, std::size_t personen, int gevraagd, std::string_view uitkomst)
{
    return "[Pincode] Kaartpoort: radixId=" + std::to_string(kaartId) + ", personen=" + std::to_string(personen) +
           ", mappen gevraagd=" + std::to_string(gevraagd) + ", uitkomst=" + std::string(uitkomst);
}

} // namespace

std::shared_ptr<const VrijgegevenKaart::Betrokkenen> VrijgegevenKaart::Betrokkenen::Bepaal(
    const std::shared_ptr<Radix>& kaart, const std::shared_ptr<IRadixRepository>& radices,
    const std::shared_ptr<IPersonRepository>& personen, BetrokkenenCache* cache, std::stop_token ct)
{
    if (!kaart) throw ArgumentNullFout("kaart");
    if (!radices) throw ArgumentNullFout("radices");
    if (!personen) throw ArgumentNullFout("personen");
    return BoomLezer(*radices, *personen, cache, std::move(ct)).Lees(kaart);
}

// Lists each person once, by id: the bearer first, then the whole line of Bron1, then that of
// Bron2. Bron2 is pushed first because the stack hands back the last one pushed. A chart of person
// 4 with parents of 5 and 4 gives 4, 5. The raw pointers stay valid because the tree owns its
// nodes.
std::vector<std::shared_ptr<Persoon>> VrijgegevenKaart::Betrokkenen::AllePersonen() const
{
    std::vector<std::shared_ptr<Persoon>> uit;
    std::unordered_set<int> gezien;
    std::vector<const Betrokkenen*> stapel{this};
    while (!stapel.empty()) {
        const Betrokkenen* b = stapel.back();
        stapel.pop_back();
        if (b->Drager && gezien.insert(b->Drager->Id).second) uit.push_back(b->Drager);
        if (b->Bron2) stapel.push_back(b->Bron2.get());
        if (b->Bron1) stapel.push_back(b->Bron1.get());
    }
    return uit;
}

std::vector<BetrokkenPersoon> VrijgegevenKaart::BetrokkenPersonen(const std::shared_ptr<Radix>& kaart,
                                                                  const std::shared_ptr<IRadixRepository>& radices,
                                                                  const std::shared_ptr<IPersonRepository>& personen,
                                                                  std::stop_token ct, BetrokkenenCache* cache)
{
    const auto boom = Betrokkenen::Bepaal(kaart, radices, personen, cache, std::move(ct));
    std::vector<BetrokkenPersoon> uit;
    for (const auto& p : boom->AllePersonen()) uit.push_back({p->Id, p->MapId});
    return uit;
}

// Returns null when a PIN is refused or a folder is still closed after asking; a null argument or
// a cancelled token throws instead.
std::shared_ptr<const VrijgegevenKaart>
VrijgegevenKaart::VraagAan(const std::shared_ptr<Radix>& kaart, const std::shared_ptr<IRadixRepository>& radices,
                           const std::shared_ptr<IPersonRepository>& personen,
                           const std::shared_ptr<IMapRepository>& mappen,
                           const std::shared_ptr<IBeveiligingSessie>& sessie, IPincodeDialogService& pincode,
                           std::shared_ptr<ISternwaldLogger> logger, std::stop_token ct)
{
    if (!kaart) throw ArgumentNullFout("kaart");
    if (!sessie) throw ArgumentNullFout("sessie");
    if (!mappen) throw ArgumentNullFout("mappen");
    logger = NullSternwaldLogger::OfNull(std::move(logger));
    // Read before anything is asked: a lock while the dialogs are open makes this proof
    // lapse at once.
    const std::int64_t generatie = sessie->Generatie();

    // No cache is lent here, so the decision rests on persons and parent charts read during this
    // call.
    const auto boom = Betrokkenen::Bepaal(kaart, radices, personen, nullptr, ct);
    const auto betrokken = boom->AllePersonen();

    StopIndienGevraagd(ct);
    const auto alleMappen = mappen->GetAll(ct);
    std::unordered_map<int, std::shared_ptr<PersoonMap>> index;
    for (const auto& m : alleMappen) {
        if (m) index.emplace(m->Id, m); // the first folder with an id counts
    }
    MapToegankelijkheid toegang(sessie);
    toegang.Herbouw(alleMappen);
    int gevraagd = 0;

    for (const auto& persoon : betrokken) {
        // Answers from the last Herbouw, so it does not notice PINs entered during this loop. The
        // session check further down does, and keeps a folder shared by two persons from being
        // asked for twice once it is unlocked.
        if (toegang.IsToegankelijk(persoon->MapId)) continue;
        std::vector<std::shared_ptr<PersoonMap>> keten;
        std::unordered_set<int> gezien;
        bool heel = true;
        // Climbs from the person's folder to the top: folder 9 inside 5 inside 2 gives 9, 5, 2. An
        // id that is not in the list, or that comes by a second time, marks the chain as broken.
        for (std::optional<int> id = persoon->MapId; id.has_value();) {
            const auto m = index.find(*id);
            if (m == index.end() || !gezien.insert(*id).second) {
                heel = false;
                break;
            }
            keten.push_back(m->second);
            id = m->second->ParentMapId;
        }
        // A broken or circular chain asks nothing; the check below keeps the person closed.
        if (!heel) continue;
        // Now 2, 5, 9: the outer folder is asked first, and a refusal there ends the request
        // before the inner ones come up.
        std::reverse(keten.begin(), keten.end());
        for (const auto& map : keten) {
            if (!map->PincodeHash.has_value() || map->PincodeHash->empty() || sessie->IsOntgrendeld(map->Id)) continue;
            // Counted before the dialog opens, so a refused PIN is included in the logged number.
            ++gevraagd;
            StopIndienGevraagd(ct);
            if (!pincode.VerifieerPincode(*map, ct)) {
                logger->Info(Uitkomst(kaart->Id, betrokken.size(), gevraagd, "geweigerd"));
                return nullptr;
            }
        }
    }

    // The earlier answers date from before the dialogs. Rebuilding over the same folder list picks
    // up what the session has unlocked, or locked again, in the meantime.
    toegang.Herbouw(alleMappen);
    const bool allesOpen = std::all_of(betrokken.begin(), betrokken.end(),
                                       [&](const auto& p) { return toegang.IsToegankelijk(p->MapId); });
    if (!allesOpen) {
        logger->Info(Uitkomst(kaart->Id, betrokken.size(), gevraagd, "dicht na vragen"));
        return nullptr;
    }
    logger->Info(Uitkomst(kaart->Id, betrokken.size(), gevraagd, "vrijgegeven"));
    return Bouw(boom, gevraagd > 0, generatie, sessie);
}

// The silent counterpart of VraagAan: it shows no dialog and issues no proof. The answer holds for
// the moment of the call only, since no generation is kept with it.
bool VrijgegevenKaart::IsToegankelijk(const std::shared_ptr<Radix>& kaart,
                                      const std::shared_ptr<IRadixRepository>& radices,
                                      const std::shared_ptr<IPersonRepository>& personen,
                                      const std::shared_ptr<IMapRepository>& mappen,
                                      const std::shared_ptr<IBeveiligingSessie>& sessie, std::stop_token ct)
{
    if (!sessie) throw ArgumentNullFout("sessie");
    if (!kaart) throw ArgumentNullFout("kaart");
    if (!mappen) throw ArgumentNullFout("mappen");
    const auto betrokken = BetrokkenPersonen(kaart, radices, personen, ct);
    MapToegankelijkheid toegang(sessie);
    toegang.Herbouw(mappen->GetAll(ct));
    return std::all_of(betrokken.begin(), betrokken.end(),
                       [&](const BetrokkenPersoon& p) { return toegang.IsToegankelijk(p.MapId); });
}

// Copies the tree node by node; a null branch ends the recursion. Each node gets the same session
// and generation, so one lock closes the parents along with the chart. Only the root records that
// a PIN was asked, the parents get false.
std::shared_ptr<const VrijgegevenKaart> VrijgegevenKaart::Bouw(const std::shared_ptr<const Betrokkenen>& boom,
                                                               bool heeftMapOntgrendeld, std::int64_t generatie,
                                                               const std::shared_ptr<IBeveiligingSessie>& sessie)
{
    if (!boom) return nullptr;
    auto bewijs = std::shared_ptr<VrijgegevenKaart>(new VrijgegevenKaart());
    bewijs->kaart_ = boom->Kaart;
    bewijs->drager_ = boom->Drager;
    bewijs->kaartId_ = boom->Kaart->Id;
    bewijs->heeftMapOntgrendeld_ = heeftMapOntgrendeld;
    bewijs->generatie_ = generatie;
    bewijs->sessie_ = sessie;
    bewijs->bron1_ = Bouw(boom->Bron1, false, generatie, sessie);
    bewijs->bron2_ = Bouw(boom->Bron2, false, generatie, sessie);
    return bewijs;
}

bool VrijgegevenKaart::IsNogGeldig(IBeveiligingSessie& sessie) const
{
    // Equality is enough because the session only raises its generation: a proof issued at 3
    // lapses when a lock makes it 4, and unlocking the folder again does not revive it.
    return sessie.Generatie() == generatie_;
}

// A proof without a session counts as lapsed.
bool VrijgegevenKaart::IsNogGeldig() const
{
    return sessie_ && IsNogGeldig(*sessie_);
}

// Checked on each call, so ask again rather than keep the pointer: one handed out before a lock
// stays usable for whoever holds it.
std::shared_ptr<Radix> VrijgegevenKaart::Kaart() const
{
    return IsNogGeldig() ? kaart_ : nullptr;
}

std::shared_ptr<Persoon> VrijgegevenKaart::Drager() const
{
    return IsNogGeldig() ? drager_ : nullptr;
}

// Empty once the proof has lapsed.
std::string VrijgegevenKaart::DragerNaam() const
{
    if (!IsNogGeldig()) return {};
    return drager_ ? drager_->Naam() : kaart_->Label;
}

// The parent is a proof of its own that checks the generation itself, so one fetched before a lock
// closes too.
std::shared_ptr<const VrijgegevenKaart> VrijgegevenKaart::Bron1() const
{
    return IsNogGeldig() ? bron1_ : nullptr;
}

std::shared_ptr<const VrijgegevenKaart> VrijgegevenKaart::Bron2() const
{
    return IsNogGeldig() ? bron2_ : nullptr;
}

} // namespace vdv
