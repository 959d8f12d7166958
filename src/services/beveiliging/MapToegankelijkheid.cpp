#include "services/beveiliging/MapToegankelijkheid.h"

#include <utility>

namespace vdv {

namespace {

bool HeeftPincode(const PersoonMap& map)
{
    return map.PincodeHash.has_value() && !map.PincodeHash->empty();
}

} // namespace

MapToegankelijkheid::MapToegankelijkheid(std::shared_ptr<IBeveiligingSessie> sessie) : sessie_(std::move(sessie)) {}

void MapToegankelijkheid::Herbouw(const Mappen& alleMappen)
{
    ontoegankelijk_.clear();
    verborgenDoorOuder_.clear();
    kinderen_.clear();
    for (const auto& map : alleMappen) {
        if (map && map->ParentMapId.has_value()) kinderen_[*map->ParentMapId].push_back(map);
    }
    if (!sessie_) return;

    std::unordered_set<int> bezocht;
    // Walks down from one folder with an explicit stack, so a long chain of folders in a
    // damaged database cannot exhaust the call stack. Each folder has one parent, so the
    // order of the walk does not change what is marked.
    auto loop = [&](const PersoonMap& start, bool ouderVergrendeld) {
        std::vector<std::pair<const PersoonMap*, bool>> stapel{{&start, ouderVergrendeld}};
        while (!stapel.empty()) {
            const auto [map, vergrendeldBoven] = stapel.back();
            stapel.pop_back();
            if (!bezocht.insert(map->Id).second) continue;
            if (vergrendeldBoven) verborgenDoorOuder_.insert(map->Id);
            const bool eigenSlot = HeeftPincode(*map) && !sessie_->IsOntgrendeld(map->Id);
            if (eigenSlot || vergrendeldBoven) ontoegankelijk_.insert(map->Id);
            if (const auto k = kinderen_.find(map->Id); k != kinderen_.end()) {
                for (auto it = k->second.rbegin(); it != k->second.rend(); ++it)
                    stapel.emplace_back(it->get(), vergrendeldBoven || eigenSlot);
            }
        }
    };
    for (const auto& map : alleMappen) {
        if (map && !map->ParentMapId.has_value()) loop(*map, false);
    }
    // What no top folder reached hangs below a missing folder or in a cycle.
    for (const auto& map : alleMappen) {
        if (map && !bezocht.contains(map->Id)) loop(*map, true);
    }
}

bool MapToegankelijkheid::IsToegankelijk(std::optional<int> mapId) const
{
    if (!sessie_ || !mapId.has_value()) return true;
    return !ontoegankelijk_.contains(*mapId);
}

bool MapToegankelijkheid::IsVerborgenDoorVergrendeldeOuder(int mapId) const
{
    return verborgenDoorOuder_.contains(mapId);
}

const MapToegankelijkheid::Mappen& MapToegankelijkheid::Kinderen(int mapId) const
{
    static const Mappen geen;
    const auto k = kinderen_.find(mapId);
    return k != kinderen_.end() ? k->second : geen;
}

} // namespace vdv
