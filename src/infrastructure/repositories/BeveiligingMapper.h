#pragma once

// The row of BeveiligingInstellingen (Id, MasterWachtwoordHash, MasterWachtwoordSalt,
// Iteraties, AangemaaktOp, MasterMislukt, MasterVergrendeldTot) as the security settings.
// The failure count saturates at the largest 32-bit value.

#include "core/models/entiteiten/BeveiligingInstellingen.h"
#include "infrastructure/database/SqliteHelpers.h"

#include <memory>

namespace vdv {

class BeveiligingMapper {
public:
    static std::shared_ptr<BeveiligingInstellingen> Map(const SqliteStatement& r, int o = 0)
    {
        auto b = std::make_shared<BeveiligingInstellingen>();
        b->Id = r.Int32(o);
        b->MasterWachtwoordHash = SqliteHelpers::GetNullString(r, o + 1);
        b->MasterWachtwoordSalt = SqliteHelpers::GetNullString(r, o + 2);
        b->Iteraties = r.Int32(o + 3);
        b->AangemaaktOp = SqliteHelpers::GetDateTimeFlex(r, o + 4);
        b->MasterMislukt = SqliteHelpers::GetTeller(r, o + 5);
        b->MasterVergrendeldTot = SqliteHelpers::GetNullDateTimeFlex(r, o + 6);
        return b;
    }
};

} // namespace vdv
