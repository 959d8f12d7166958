#pragma once

// A row of Mappen, the six columns of Kolommen from ordinal o, as a folder.
//
// A folder is never left out for a damaged value other than its id, since its persons
// (and its PIN) would then show without it: a parent beyond 32 bits, which names no
// folder, reads as top level; a lock-out end that does not read as no lock-out (the
// failure count stays, and the next failed attempt sets a new end from it); the failure
// count saturates at the largest 32-bit value. Each is logged under "[DB]". A folder
// whose own id does not read gives none: no person can name it.

#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/entiteiten/PersoonMap.h"
#include "infrastructure/database/SqliteHelpers.h"
#include "infrastructure/repositories/RijFout.h"

#include <memory>
#include <string>

namespace vdv {

class PersoonMapMapper {
public:
    static constexpr const char* Kolommen = "Id, Naam, ParentMapId, PincodeHash, PincodeMislukt, PincodeVergrendeldTot";

    static std::shared_ptr<PersoonMap> Map(const SqliteStatement& r, int o = 0, ISternwaldLogger* logger = nullptr)
    {
        auto m = std::make_shared<PersoonMap>();
        std::string fout;
        const auto meld = [&](const std::string& tekst) {
            if (logger != nullptr) logger->Waarschuwing(tekst);
        };
        if (!RijFout::Probeer([&] { m->Id = r.Int32(o); }, fout)) {
            meld("[DB] Map " + r.Tekst(o) + " overgeslagen: onleesbare waarde (" + fout + ")");
            return nullptr;
        }
        m->Naam = r.Tekst(o + 1);
        if (!RijFout::Probeer([&] { m->ParentMapId = SqliteHelpers::GetNullInt(r, o + 2); }, fout)) {
            m->ParentMapId.reset();
            meld("[DB] Map " + std::to_string(m->Id) + ": kolom ParentMapId is onleesbaar (" + fout +
                 ") — gelezen als hoofdmap");
        }
        m->PincodeHash = SqliteHelpers::GetNullString(r, o + 3);
        m->PincodeMislukt = SqliteHelpers::GetTeller(r, o + 4);
        if (!RijFout::Probeer([&] { m->PincodeVergrendeldTot = SqliteHelpers::GetNullDateTimeFlex(r, o + 5); }, fout)) {
            m->PincodeVergrendeldTot.reset();
            meld("[DB] Map " + std::to_string(m->Id) + ": kolom PincodeVergrendeldTot is onleesbaar (" + fout +
                 ") — gelezen als niet vergrendeld");
        }
        return m;
    }
};

} // namespace vdv
