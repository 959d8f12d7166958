/*
 * Lends and takes back SQLite handles per path, with one mutex over the idle lists, the loan
 * counts, the stop flags and the generation number. A loan is counted before a handle is looked
 * for, and GeefTerug lowers the count, so a stop can wait for zero. Handles to close are gathered
 * under the lock and closed after its release. One condition variable serves every path, so a
 * wake-up goes to all waiters and each tests its own path again.
 */
#include "infrastructure/database/SqliteVerbindingsPool.h"

#include "core/base/Fouten.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <utility>

namespace vdv {

std::optional<SqliteVerbindingsPool::BestandId> SqliteVerbindingsPool::IdVan(const std::string& pad)
{
    struct stat st {};
    // Any failure of stat gives none, and then no idle handle is reused and no returned one is
    // kept.
    if (::stat(pad.c_str(), &st) != 0) return std::nullopt;
    return BestandId{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

SqliteVerbindingsPool& SqliteVerbindingsPool::Gedeeld()
{
    static SqliteVerbindingsPool pool;
    return pool;
}

SqliteVerbindingsPool::Lening SqliteVerbindingsPool::Neem(const std::string& pad, const std::stop_token& ct)
{
    return NeemMeerdere(pad, 1, ct).front();
}

std::vector<SqliteVerbindingsPool::Lening>
SqliteVerbindingsPool::NeemMeerdere(const std::string& pad, std::size_t aantal, const std::stop_token& ct)
{
    std::vector<Lening> leningen(aantal);
    if (aantal == 0) return leningen;
    std::vector<sqlite3*> teSluiten;
    {
        std::unique_lock slot(slot_);
        auto& t = paden_[pad];
        // False only when the token was cancelled with the path still stopped; nothing is counted
        // yet, so the throw leaves no loan to return.
        if (!veranderd_.wait(slot, ct, [&t] { return !t.Gestopt; })) throw GeannuleerdFout();
        t.Uitgeleend += aantal;
        // Looked at under the lock: while the loans are counted, no restore can swap the file.
        const auto id = IdVan(pad);
        for (auto& lening : leningen) {
            lening.Generatie = generatie_;
            // Takes the latest returned handle first and drops those of another file: with idle
            // inodes 9, 7 and the path naming 9, the handle of 7 is set aside for closing and that
            // of 9 is lent.
            while (!t.Inactief.empty()) {
                const auto kandidaat = t.Inactief.back();
                t.Inactief.pop_back();
                if (id && *id == kandidaat.Bestand) {
                    lening.Handle = kandidaat.Handle;
                    lening.Bestand = kandidaat.Bestand;
                    break;
                }
                teSluiten.push_back(kandidaat.Handle);
            }
        }
    }
    for (auto* h : teSluiten) sqlite3_close_v2(h);
    return leningen;
}

void SqliteVerbindingsPool::GeefTerug(const std::string& pad, Lening lening, bool hergebruik)
{
    bool bewaard = false;
    {
        std::lock_guard slot(slot_);
        auto& t = paden_[pad];
        if (t.Uitgeleend > 0) --t.Uitgeleend;
        // The generation is shared by all paths, so a stop of another path during the loan also
        // closes this handle. With four idle already, a fifth is closed.
        if (lening.Handle != nullptr && hergebruik && lening.Bestand && lening.Generatie == generatie_ &&
            t.Inactief.size() < MaxPerPad && IdVan(pad) == lening.Bestand) {
            t.Inactief.push_back({lening.Handle, *lening.Bestand});
            bewaard = true;
        }
        // Only a stop waits for the count to fall, and it sets the flag before it waits.
        if (t.Gestopt) veranderd_.notify_all();
    }
    if (!bewaard && lening.Handle != nullptr) sqlite3_close_v2(lening.Handle);
}

SqliteVerbindingsPool::Stop SqliteVerbindingsPool::StopVerbindingen(const std::string& pad,
                                                                    std::chrono::milliseconds wachttijd)
{
    std::vector<Stil> weg;
    {
        std::unique_lock slot(slot_);
        auto& t = paden_[pad];
        // One stop at a time; a second waits for the first to end.
        veranderd_.wait(slot, [&t] { return !t.Gestopt; });
        t.Gestopt = true;
        if (!veranderd_.wait_for(slot, wachttijd, [&t] { return t.Uitgeleend == 0; })) {
            const auto bezet = t.Uitgeleend;
            t.Gestopt = false;
            veranderd_.notify_all();
            throw IoFout("Database nog in gebruik: " + std::to_string(bezet) +
                         " verbinding(en) kwamen niet op tijd terug");
        }
        // Handles of this path that are still lent out cannot exist now; the generation
        // moves on anyway, so that nothing opened before the stop is ever kept after it.
        ++generatie_;
        weg.swap(t.Inactief);
    }
    for (auto& i : weg) sqlite3_close_v2(i.Handle);
    return Stop(this, pad);
}

void SqliteVerbindingsPool::HefStopOp(const std::string& pad)
{
    std::lock_guard slot(slot_);
    paden_[pad].Gestopt = false;
    veranderd_.notify_all();
}

// The source loses its pool, so its destructor lifts nothing and the stop ends once.
SqliteVerbindingsPool::Stop::Stop(Stop&& ander) noexcept
    : pool_(std::exchange(ander.pool_, nullptr)), pad_(std::move(ander.pad_))
{
}

SqliteVerbindingsPool::Stop::~Stop()
{
    if (pool_ != nullptr) pool_->HefStopOp(pad_);
}

void SqliteVerbindingsPool::LeegAlles()
{
    std::vector<Stil> weg;
    {
        std::lock_guard slot(slot_);
        ++generatie_;
        for (auto& [pad, t] : paden_) {
            weg.insert(weg.end(), t.Inactief.begin(), t.Inactief.end());
            // Empties the list but keeps the entry: waiting threads hold references into the map,
            // and loans still out are counted there.
            t.Inactief.clear();
        }
    }
    for (auto& i : weg) sqlite3_close_v2(i.Handle);
}

std::size_t SqliteVerbindingsPool::AantalInactief(const std::string& pad)
{
    std::lock_guard slot(slot_);
    const auto it = paden_.find(pad);
    return it == paden_.end() ? 0 : it->second.Inactief.size();
}

std::size_t SqliteVerbindingsPool::AantalUitgeleend(const std::string& pad)
{
    std::lock_guard slot(slot_);
    const auto it = paden_.find(pad);
    return it == paden_.end() ? 0 : it->second.Uitgeleend;
}

} // namespace vdv
