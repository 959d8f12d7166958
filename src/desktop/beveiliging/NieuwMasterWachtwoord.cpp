/*
 * Returns the text of the first objection to a new master password, or none.
 */
#include "desktop/beveiliging/NieuwMasterWachtwoord.h"

#include "core/security/MasterWachtwoordHelper.h"
#include "desktop/beveiliging/GeheimeInvoer.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/QtTekst.h"

namespace vdv {

std::optional<QString> WeigeringNieuwMasterWachtwoord(const QString& nieuw, const QString& bevestiging)
{
    const auto& t = LocalizedViewModel::Teksten();
    // Strength goes first: "abc" confirmed as "abd" is reported as too weak, not as different.
    if (!MasterWachtwoordHelper::BepaalSterkte(AlsGeheim(nieuw).Tekst)) return QTekst(t.FoutMasterWachtwoordTeZwak());
    if (bevestiging != nieuw) return QTekst(t.FoutMasterWachtwoordenVerschillen());
    return std::nullopt;
}

} // namespace vdv
