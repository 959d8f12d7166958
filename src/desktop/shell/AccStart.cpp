#include "desktop/shell/AccStart.h"

namespace vdv {

std::optional<std::string> AccStart::Blokkeertekst(const std::optional<AccDatabaseUitkomst>& keuze)
{
    if (!keuze || keuze->Soort <= AccDatabaseSoort::Kopie) return std::nullopt;
    return std::string();
}

std::optional<std::string> AccStart::Kopiemelding(const std::optional<AccDatabaseUitkomst>& keuze)
{
    if (!keuze || keuze->Soort != AccDatabaseSoort::Kopie) return std::nullopt;
    return std::string();
}

} // namespace vdv
