#pragma once

// What an acceptance build shows for its database choice: a notice that blocks the start
// (the shared database's schema is newer, or a database cannot be read) or a notice that
// the build works on a copy. Without a choice (every other build) there is neither.

#include "infrastructure/database/AccDatabaseUitkomst.h"
#include "localization/IAppStrings.h"

#include <optional>
#include <string>

namespace vdv {

class AccStart {
public:
    AccStart() = delete;

    // Whether the choice blocks the start (a block text follows), without reading a text.
    static bool Blokkeert(const std::optional<AccDatabaseUitkomst>& keuze)
    {
        return keuze && keuze->Soort > AccDatabaseSoort::Kopie;
    }
    // SchemaTeOud: the newer-schema notice; Onleesbaar (or a kind this build does not know):
    // the unreadable notice; the others start.
    static std::optional<std::string> Blokkeertekst(const std::optional<AccDatabaseUitkomst>& keuze,
                                                    const IAppStrings& teksten);
    // Only for Kopie.
    static std::optional<std::string> Kopiemelding(const std::optional<AccDatabaseUitkomst>& keuze,
                                                   const IAppStrings& teksten);
    // The same in the current language.
    static std::optional<std::string> Blokkeertekst(const std::optional<AccDatabaseUitkomst>& keuze);
    static std::optional<std::string> Kopiemelding(const std::optional<AccDatabaseUitkomst>& keuze);
};

} // namespace vdv
