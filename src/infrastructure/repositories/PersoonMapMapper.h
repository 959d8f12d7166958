#pragma once

// A row of Mappen, the six columns of Kolommen from ordinal o, as a folder.

#include "core/models/entiteiten/PersoonMap.h"
#include "infrastructure/database/SqliteHelpers.h"

#include <memory>

namespace vdv {

class PersoonMapMapper {
public:
    static constexpr const char* Kolommen = "Id, Naam, ParentMapId, PincodeHash, PincodeMislukt, PincodeVergrendeldTot";

    static std::shared_ptr<PersoonMap> Map(const SqliteStatement& r, int o = 0)
    {
        auto m = std::make_shared<PersoonMap>();
        m->Id = r.Int32(o);
        m->Naam = r.Tekst(o + 1);
        m->ParentMapId = SqliteHelpers::GetNullInt(r, o + 2);
        m->PincodeHash = SqliteHelpers::GetNullString(r, o + 3);
        m->PincodeMislukt = r.Int32(o + 4);
        m->PincodeVergrendeldTot = SqliteHelpers::GetNullDateTimeFlex(r, o + 5);
        return m;
    }
};

} // namespace vdv
