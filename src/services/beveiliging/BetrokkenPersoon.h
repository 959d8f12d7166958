#pragma once

// A person a chart involves, with the folder the person is filed in (none: no folder).
// Printed as "BetrokkenPersoon { PersoonId = 4, MapId = 2 }".

#include "core/base/Record.h"

#include <optional>

namespace vdv {

struct BetrokkenPersoon {
    int PersoonId = 0;
    std::optional<int> MapId;
    VDV_RECORD(BetrokkenPersoon, PersoonId, MapId)
};

} // namespace vdv
