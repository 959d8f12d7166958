#include "desktop/diensten/Geboortekaart.h"

#include "core/base/Fouten.h"
#include "core/calculation/PointCatalog.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/IRadixRepository.h"
#include "core/settings/AppSettings.h"
#include "core/values/GeoLocation.h"
#include "desktop/beveiliging/ISecurityOrchestrator.h"
#include "desktop/kit/SchermFout.h"

#include <algorithm>

namespace vdv {

namespace {

// The planets of the full point list at the birth moment, then what the houses give (the
// angles, the Vertex pair, the lots), in the settings' zodiac.
Lijst<PuntPositie> BerekenPosities(const Radix& r, IEphemerisService& ephemeris, const AppSettings& s,
                                   std::stop_token ct)
{
    std::vector<PuntPositie> posities = ephemeris.CalculatePositions(r.GeboorteTijdUtc, PointCatalog::StandaardPunten(),
                                                                     s.ZodiacSysteem, s.Ayanamsa, s.ZodiacOffset, ct);
    const GeoLocation plaats{r.Latitude, r.Longitude, r.Hoogte, r.Plaatsnaam};
    const HuizenResultaat h = ephemeris.CalculateHouses(r.GeboorteTijdUtc, plaats, s.HuisSysteem, s.ZodiacSysteem,
                                                        s.Ayanamsa, s.ZodiacOffset, ct);
    const KaartHorizon horizon{r.Latitude, h.Armc};
    for (const PuntPositie& p :
         ephemeris.BerekenHoekpuntenEnArabischeDelen(h.Asc, h.Mc, h.Vertex, h.EastPoint, posities, horizon)) {
        const bool al =
            std::any_of(posities.begin(), posities.end(), [&](const PuntPositie& q) { return q.Punt == p.Punt; });
        if (!al) posities.push_back(p);
    }
    return Lijst<PuntPositie>(std::move(posities));
}

} // namespace

std::shared_ptr<const VrijgegevenKaart> VolgGeboortekaart(const Radix& actief, IRadixRepository& kaarten,
                                                          ISecurityOrchestrator& toegang, std::stop_token ct)
{
    if (actief.Type == ChartType::Geboortekaart || actief.PersoonId <= 0) return nullptr;
    for (const auto& r : kaarten.GetByPerson(actief.PersoonId, ct)) {
        if (!r || r->Type != ChartType::Geboortekaart) continue;
        auto bewijs = toegang.VraagKaartToegang(r, ct);
        if (!bewijs || !bewijs->Kaart()) return nullptr;
        return bewijs;
    }
    return nullptr;
}

std::shared_ptr<const ChartRenderData> GeboorteWiel(const ChartBerekeningResultaat& kaart)
{
    auto wiel = std::make_shared<ChartRenderData>();
    wiel->Posities = kaart.ActievePosities;
    wiel->Huizen = kaart.Huizen;
    wiel->Aspecten = kaart.Aspecten;
    wiel->Asc = kaart.Asc;
    wiel->Mc = kaart.Mc;
    return wiel;
}

GeboortekaartMetPosities ZoekGeboortekaart(const std::shared_ptr<const VrijgegevenKaart>& actief,
                                           const Lijst<PuntPositie>& actievePosities, IRadixRepository& kaarten,
                                           ISecurityOrchestrator& toegang, IEphemerisService& ephemeris,
                                           const AppSettings& instellingen, std::stop_token ct)
{
    const std::shared_ptr<Radix> kaart = actief ? actief->Kaart() : nullptr;
    if (!kaart) throw SchermFout(SchermFoutSoort::GeenActieveKaart, "Geen actieve horoscoop.");
    auto bewijs = VolgGeboortekaart(*kaart, kaarten, toegang, ct);
    if (!bewijs) return {actief, actievePosities};
    Lijst<PuntPositie> posities = BerekenPosities(*bewijs->Kaart(), ephemeris, instellingen, ct);
    return {std::move(bewijs), std::move(posities)};
}

} // namespace vdv
