#pragma once

// A row of Personen, the eight columns of Kolommen from ordinal o, as a person (its
// chart list left empty). Any non-zero IsTijdOnbekend is set.

#include "core/models/entiteiten/Persoon.h"
#include "infrastructure/database/SqliteHelpers.h"

#include <memory>

namespace vdv {

class PersoonMapper {
public:
    static constexpr const char* Kolommen =
        "Id, Voornaam, Tussenvoegsels, Achternaam, Notities, AangemaaktOp, MapId, IsTijdOnbekend";

    static std::shared_ptr<Persoon> Map(const SqliteStatement& r, int o = 0)
    {
        auto p = std::make_shared<Persoon>();
        p->Id = r.Int32(o);
        p->Voornaam = r.Tekst(o + 1);
        p->Tussenvoegsels = SqliteHelpers::GetNullString(r, o + 2);
        p->Achternaam = r.Tekst(o + 3);
        p->Notities = SqliteHelpers::GetNullString(r, o + 4);
        p->AangemaaktOp = SqliteHelpers::GetDateTimeFlex(r, o + 5);
        p->MapId = SqliteHelpers::GetNullInt(r, o + 6);
        p->IsTijdOnbekend = r.Int64(o + 7) != 0;
        return p;
    }
};

} // namespace vdv
