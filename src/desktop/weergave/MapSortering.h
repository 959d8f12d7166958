#pragma once

// The order in which every screen lists folders: each top folder, by name in the order of
// the interface language, directly followed by its own subfolders, sorted the same way.
// Equal names keep the order they came in. Only these two levels are listed: a folder
// below a subfolder, and a folder whose parent is not in the list, are left out (the
// screens make subfolders only directly under a top folder).

#include "core/models/entiteiten/PersoonMap.h"
#include "services/beveiliging/MapToegankelijkheid.h"

#include <memory>
#include <vector>

namespace vdv {

class MapSortering {
public:
    using Mappen = std::vector<std::shared_ptr<PersoonMap>>;

    MapSortering() = delete;

    static Mappen Hierarchisch(const Mappen& mappen);
    // The folders sorted by name alone (stable), for a list of siblings.
    static Mappen OpNaam(Mappen mappen);
    // The folders in the order of Hierarchisch that a choice list shows: without those
    // hidden below a locked parent (`toegang` built over the same folders).
    static Mappen Zichtbaar(const Mappen& mappen, const MapToegankelijkheid& toegang);
};

} // namespace vdv
