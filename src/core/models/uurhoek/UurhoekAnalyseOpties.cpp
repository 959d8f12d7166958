/*
 * Answers two questions derived from the options: which Fortune rule applies and which house is
 * judged.
 */
#include "core/models/uurhoek/UurhoekAnalyseOpties.h"

namespace vdv {

bool UurhoekAnalyseOpties::GebruikVazudParsFortunae() const
{
    const auto gelukspunt = LotTradities ? LotTradities->Gelukspunt : UurhoekLotTradities{}.Gelukspunt;
    return gelukspunt != LotTraditie::ArabischLatijns;
}

int UurhoekAnalyseOpties::BeoordeeldHuis(int gevraagdeHuis) const
{
    if (!AfgeleidVanafHuis || *AfgeleidVanafHuis < 2 || *AfgeleidVanafHuis > 12) return gevraagdeHuis;
    if (gevraagdeHuis < 1 || gevraagdeHuis > 12) return gevraagdeHuis;
    // Asked house 10 counted from house 5 gives (10 + 5 - 2) % 12 + 1 = 2.
    return ((gevraagdeHuis + *AfgeleidVanafHuis - 2) % 12) + 1;
}

} // namespace vdv
