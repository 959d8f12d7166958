#pragma once

// Reads a caller lends to VrijgegevenKaart::BetrokkenPersonen, so that many charts are
// examined with one read per person and per chart. A stored entry is used as it is, also
// a null one (the read found nothing). The caller owns it and decides how long it lives;
// one thread at a time.

#include "core/models/entiteiten/Persoon.h"
#include "core/models/entiteiten/Radix.h"

#include <memory>
#include <unordered_map>

namespace vdv {

struct BetrokkenenCache {
    std::unordered_map<int, std::shared_ptr<Persoon>> Personen;
    std::unordered_map<int, std::shared_ptr<Radix>> Kaarten;
};

} // namespace vdv
