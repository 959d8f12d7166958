#pragma once

// The start-up did not migrate the user database because it had no verified copy of the
// database as it was before the migration: the file failed its integrity check, or the
// pre-migration backup could not be made or did not pass its own check afterwards. A
// migration rewrites tables in place; without such a copy a failure halfway (or a
// migration of a file that is already damaged) could not be undone.
//
// The database is left exactly as it was. The start-up records this error with the
// status of a damaged database (DatabaseStatus::Corrupt; Vergrendeld when the file was
// locked by another program), so the desktop shows its repair window instead of working
// on the file.

#include "core/base/Fouten.h"

#include <string>

namespace vdv {

class MigratieZonderKopieFout : public OngeldigeBewerkingFout {
public:
    enum class Oorzaak {
        DatabaseNietIntact, // the integrity check did not answer "ok" (or could not run)
        KopieMislukt,       // the pre-migration backup failed or its copy is not sound
    };

    MigratieZonderKopieFout(Oorzaak oorzaak, const std::string& detail)
        : OngeldigeBewerkingFout(Tekst(oorzaak, detail)), oorzaak_(oorzaak)
    {
    }

    Oorzaak Reden() const noexcept { return oorzaak_; }

private:
    static std::string Tekst(Oorzaak oorzaak, const std::string& detail)
    {
        const std::string begin = oorzaak == Oorzaak::DatabaseNietIntact
                                      ? "De database moet worden bijgewerkt, maar is niet intact (" + detail + ")"
                                      : "De database moet worden bijgewerkt, maar de kopie van vóór de migratie is "
                                        "niet gelukt (" +
                                            detail + ")";
        return begin + ": zonder geverifieerde kopie wordt niet gemigreerd. De database is niet gewijzigd.";
    }

    Oorzaak oorzaak_;
};

} // namespace vdv
