/*
 * Turns the database choice into the text the user sees, or into nothing. A choice never yields
 * both texts: blocking needs a kind above Kopie, the copy notice needs Kopie itself. The overloads
 * without a text source pass on the strings of the current language.
 */
#include "desktop/shell/AccStart.h"

#include "localization/LocalizationService.h"

namespace vdv {

std::optional<std::string> AccStart::Blokkeertekst(const std::optional<AccDatabaseUitkomst>& keuze,
                                                   const IAppStrings& teksten)
{
    // Past this line keuze holds a value, since Blokkeert is false for an empty one; the
    // dereferences below rely on that.
    if (!Blokkeert(keuze)) return std::nullopt;
    if (keuze->Soort == AccDatabaseSoort::SchemaTeOud) return std::string(teksten.AccSchemaNieuwerMelding());
    return std::string(teksten.AccDatabaseOnleesbaarMelding());
}

std::optional<std::string> AccStart::Kopiemelding(const std::optional<AccDatabaseUitkomst>& keuze,
                                                  const IAppStrings& teksten)
{
    if (!keuze || keuze->Soort != AccDatabaseSoort::Kopie) return std::nullopt;
    return std::string(teksten.AccKopieMelding());
}

std::optional<std::string> AccStart::Blokkeertekst(const std::optional<AccDatabaseUitkomst>& keuze)
{
    return Blokkeertekst(keuze, LocalizationService::Instance().Strings());
}

std::optional<std::string> AccStart::Kopiemelding(const std::optional<AccDatabaseUitkomst>& keuze)
{
    return Kopiemelding(keuze, LocalizationService::Instance().Strings());
}

} // namespace vdv
