#include "infrastructure/database/SqliteVerbindingsPool.h"

#include <optional>
#include <sqlite3.h>
#include <sys/stat.h>
#include <utility>

namespace vdv {

namespace {

struct BestandId {
    std::uint64_t Apparaat;
    std::uint64_t Inode;
};

std::optional<BestandId> IdVan(const std::string& pad)
{
    struct stat st {};
    if (::stat(pad.c_str(), &st) != 0) return std::nullopt;
    return BestandId{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

} // namespace

SqliteVerbindingsPool& SqliteVerbindingsPool::Gedeeld()
{
    static SqliteVerbindingsPool pool;
    return pool;
}

SqliteVerbindingsPool::Lening SqliteVerbindingsPool::Neem(const std::string& pad)
{
    const auto id = IdVan(pad);
    std::vector<sqlite3*> teSluiten;
    Lening lening;
    {
        std::lock_guard slot(slot_);
        lening.Generatie = generatie_;
        auto it = inactief_.find(pad);
        if (it != inactief_.end()) {
            auto& lijst = it->second;
            while (!lijst.empty()) {
                const auto kandidaat = lijst.back();
                lijst.pop_back();
                if (id && id->Apparaat == kandidaat.Apparaat && id->Inode == kandidaat.Inode) {
                    lening.Handle = kandidaat.Handle;
                    break;
                }
                teSluiten.push_back(kandidaat.Handle);
            }
        }
    }
    for (auto* h : teSluiten) sqlite3_close_v2(h);
    return lening;
}

std::uint64_t SqliteVerbindingsPool::HuidigeGeneratie()
{
    std::lock_guard slot(slot_);
    return generatie_;
}

void SqliteVerbindingsPool::GeefTerug(const std::string& pad, sqlite3* handle, std::uint64_t generatie)
{
    if (handle == nullptr) return;
    const auto id = IdVan(pad);
    {
        std::lock_guard slot(slot_);
        auto& lijst = inactief_[pad];
        if (id && generatie == generatie_ && lijst.size() < MaxPerPad) {
            lijst.push_back({handle, id->Apparaat, id->Inode});
            return;
        }
    }
    sqlite3_close_v2(handle);
}

void SqliteVerbindingsPool::LeegAlles()
{
    std::unordered_map<std::string, std::vector<Inactief>> weg;
    {
        std::lock_guard slot(slot_);
        ++generatie_;
        weg.swap(inactief_);
    }
    for (auto& [pad, lijst] : weg) {
        for (auto& i : lijst) sqlite3_close_v2(i.Handle);
    }
}

std::size_t SqliteVerbindingsPool::AantalInactief(const std::string& pad)
{
    std::lock_guard slot(slot_);
    auto it = inactief_.find(pad);
    return it == inactief_.end() ? 0 : it->second.size();
}

} // namespace vdv
