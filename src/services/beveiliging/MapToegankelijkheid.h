#pragma once

// Which folders may be opened in this run: a folder is inaccessible when it has a PIN the
// session has not unlocked, when a folder above it is inaccessible, or when no top folder
// reaches it (its parent is missing or the parents form a cycle). A locked folder itself
// stays visible so that its PIN can be asked; everything below it is hidden as well.
//
// The answers come from the last Herbouw; the owner rebuilds with the full folder list
// whenever it rebuilds its own lists (after a PIN dialog, after folder changes). Without a
// session nothing is locked or hidden. One owner, one thread; the session is read through
// its own lock.

#include "core/interfaces/IBeveiligingSessie.h"
#include "core/models/entiteiten/PersoonMap.h"

#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace vdv {

class MapToegankelijkheid {
public:
    using Mappen = std::vector<std::shared_ptr<PersoonMap>>;

    explicit MapToegankelijkheid(std::shared_ptr<IBeveiligingSessie> sessie);

    void Herbouw(const Mappen& alleMappen);

    // True for a person without a folder, and for an id the last rebuild did not see.
    bool IsToegankelijk(std::optional<int> mapId) const;
    bool IsVerborgenDoorVergrendeldeOuder(int mapId) const;
    // The direct children in the order of the rebuilt list.
    const Mappen& Kinderen(int mapId) const;

private:
    std::shared_ptr<IBeveiligingSessie> sessie_;
    std::unordered_set<int> ontoegankelijk_;
    std::unordered_set<int> verborgenDoorOuder_;
    std::unordered_map<int, Mappen> kinderen_;
};

} // namespace vdv
