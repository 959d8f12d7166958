#pragma once

// A row of Personen, the eight columns of Kolommen from ordinal o, as a person (its
// chart list left empty). Any non-zero IsTijdOnbekend is set.
//
// A creation date that does not read leaves the person usable: AangemaaktOp is then the
// minimum date-time (unknown), and since the store never rewrites that column the stored
// text stays as it is. A row with another unusable value (an id or folder beyond 32
// bits) gives none. Both are logged under "[DB]" when a logger is given.

#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/entiteiten/Persoon.h"
#include "infrastructure/database/SqliteHelpers.h"
#include "infrastructure/repositories/RijFout.h"

#include <memory>
#include <string>

namespace vdv {

class PersoonMapper {
public:
    static constexpr const char* Kolommen =
        "Id, Voornaam, Tussenvoegsels, Achternaam, Notities, AangemaaktOp, MapId, IsTijdOnbekend";

    static std::shared_ptr<Persoon> Map(const SqliteStatement& r, int o = 0, ISternwaldLogger* logger = nullptr)
    {
        auto p = std::make_shared<Persoon>();
        std::string fout;
        const bool gelezen = RijFout::Probeer(
            [&] {
                p->Id = r.Int32(o);
                p->Voornaam = r.Tekst(o + 1);
                p->Tussenvoegsels = SqliteHelpers::GetNullString(r, o + 2);
                p->Achternaam = r.Tekst(o + 3);
                p->Notities = SqliteHelpers::GetNullString(r, o + 4);
                p->MapId = SqliteHelpers::GetNullInt(r, o + 6);
                p->IsTijdOnbekend = r.Int64(o + 7) != 0;
            },
            fout);
        if (!gelezen) {
            if (logger != nullptr) {
                logger->Waarschuwing("[DB] Persoon " + r.Tekst(o) + " overgeslagen: onleesbare waarde (" + fout + ")");
            }
            return nullptr;
        }
        if (!RijFout::Probeer([&] { p->AangemaaktOp = SqliteHelpers::GetDateTimeFlex(r, o + 5); }, fout)) {
            p->AangemaaktOp = DateTime{};
            if (logger != nullptr) {
                logger->Waarschuwing("[DB] Persoon " + std::to_string(p->Id) + ": kolom AangemaaktOp is onleesbaar (" +
                                     fout + ") — de persoon blijft bruikbaar, de opgeslagen waarde blijft staan");
            }
        }
        return p;
    }
};

} // namespace vdv
