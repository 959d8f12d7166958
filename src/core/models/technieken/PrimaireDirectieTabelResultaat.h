#pragma once

#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/models/technieken/PrimaireDirectieRij.h"

#include <cstdint>
#include <memory>

namespace vdv {

// A computed primary-direction table. The rows are shared objects (compared by
// identity), so two results are equal when they hold the same list instance and count.
struct PrimaireDirectieTabelResultaat {
    Lijst<std::shared_ptr<const PrimaireDirectieRij>> Rijen; // in the table's order
    // Contacts left out because a point is circumpolar at the latitude; 0 when none.
    std::int32_t CircumpolairOvergeslagen = 0;

    VDV_RECORD(PrimaireDirectieTabelResultaat, Rijen, CircumpolairOvergeslagen)
};

} // namespace vdv
