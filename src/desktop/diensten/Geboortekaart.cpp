/*
 * Finds the chart that birth-chart screens work from and pairs it with its positions.
 * ZoekGeboortekaart asks VolgGeboortekaart for a followed chart; the search itself is done by
 * GeboortekaartZoeker, which gets the access question as a callback.
 */
#include "desktop/diensten/Geboortekaart.h"

#include "core/models/entiteiten/Radix.h"
#include "desktop/beveiliging/ISecurityOrchestrator.h"
#include "desktop/kit/SchermFout.h"
#include "services/chart/GeboortekaartZoeker.h"

namespace vdv {

std::shared_ptr<const VrijgegevenKaart> VolgGeboortekaart(const Radix& actief, IRadixRepository& kaarten,
                                                          ISecurityOrchestrator& toegang, std::stop_token ct)
{
    return GeboortekaartZoeker::Volg(
        actief, kaarten,
        [&toegang](const std::shared_ptr<Radix>& kaart, std::stop_token t) {
            return toegang.VraagKaartToegang(kaart, t);
        },
        ct);
}

std::shared_ptr<const ChartRenderData> GeboorteWiel(const ChartBerekeningResultaat& kaart)
{
    return GeboortekaartZoeker::Wiel(kaart);
}

GeboortekaartMetPosities ZoekGeboortekaart(const std::shared_ptr<const VrijgegevenKaart>& actief,
                                           const Lijst<PuntPositie>& actievePosities, IRadixRepository& kaarten,
                                           ISecurityOrchestrator& toegang, IEphemerisService& ephemeris,
                                           const AppSettings& instellingen, std::stop_token ct)
{
    const std::shared_ptr<Radix> kaart = actief ? actief->Kaart() : nullptr;
    // A null actief and one that holds no chart both end here.
    if (!kaart) throw SchermFout(SchermFoutSoort::GeenActieveKaart, "Geen actieve horoscoop.");
    auto bewijs = VolgGeboortekaart(*kaart, kaarten, toegang, ct);
    // Nothing to follow or access refused: the positions passed in already belong to the active
    // chart, so they go back with it uncomputed.
    if (!bewijs) return {actief, actievePosities};
    // The positions passed in belong to the active chart, not to the followed one, so they are
    // computed from the chart in bewijs.
    Lijst<PuntPositie> posities = GeboortekaartZoeker::BerekenPosities(*bewijs->Kaart(), ephemeris, instellingen, ct);
    return {std::move(bewijs), std::move(posities)};
}

} // namespace vdv
