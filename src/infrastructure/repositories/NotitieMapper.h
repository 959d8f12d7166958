#pragma once

// A row of Logboeknotities (Id, RadixId, Tekst, AangemaaktOp, LaatstGewijzigdOp, Titel)
// as a note. A NULL title reads as the empty text.

#include "core/models/entiteiten/Notitie.h"
#include "infrastructure/database/SqliteHelpers.h"

#include <memory>

namespace vdv {

class NotitieMapper {
public:
    static constexpr const char* Kolommen = "Id, RadixId, Tekst, AangemaaktOp, LaatstGewijzigdOp, Titel";

    static std::shared_ptr<Notitie> Map(const SqliteStatement& r, int o = 0)
    {
        auto n = std::make_shared<Notitie>();
        n->Id = r.Int32(o);
        n->RadixId = r.Int32(o + 1);
        n->Tekst = r.Tekst(o + 2);
        n->AangemaaktOp = SqliteHelpers::GetDateTimeFlex(r, o + 3);
        n->LaatstGewijzigdOp = SqliteHelpers::GetNullDateTimeFlex(r, o + 4);
        n->Titel = r.IsNull(o + 5) ? std::string() : r.Tekst(o + 5);
        return n;
    }
};

} // namespace vdv
