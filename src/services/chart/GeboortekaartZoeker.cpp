/*
 * Finds the birth chart of a person, obtains access to it and computes what is derived from it.
 * Volg takes its candidate from EersteVan and hands it to the access callback, so the access
 * question arises only once a chart exists. BerekenPosities asks for the bodies before the derived
 * points, which need both those positions and the houses. Wiel copies from a result that has
 * already been computed.
 */
#include "services/chart/GeboortekaartZoeker.h"

#include "core/calculation/PointCatalog.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/IRadixRepository.h"
#include "core/models/entiteiten/Radix.h"
#include "core/settings/AppSettings.h"
#include "core/values/GeoLocation.h"

#include <algorithm>
#include <vector>

namespace vdv {

std::shared_ptr<Radix> GeboortekaartZoeker::EersteVan(IRadixRepository& kaarten, int persoonId, std::stop_token ct)
{
    for (const auto& r : kaarten.GetByPerson(persoonId, ct))
        if (r && r->Type == ChartType::Geboortekaart) return r;
    return nullptr;
}

std::shared_ptr<const VrijgegevenKaart> GeboortekaartZoeker::Volg(const Radix& actief, IRadixRepository& kaarten,
                                                                  const KaartToegang& toegang, std::stop_token ct)
{
    // Both tests come before the repository is read; an id of 0 or below counts as no person.
    if (actief.Type == ChartType::Geboortekaart || actief.PersoonId <= 0) return nullptr;
    const std::shared_ptr<Radix> geboorte = EersteVan(kaarten, actief.PersoonId, ct);
    if (!geboorte) return nullptr;
    auto bewijs = toegang(geboorte, ct);
    // A proof that holds no chart counts as a refusal too, so callers need not test for that
    // separately.
    if (!bewijs || !bewijs->Kaart()) return nullptr;
    return bewijs;
}

Lijst<PuntPositie> GeboortekaartZoeker::BerekenPosities(const Radix& r, IEphemerisService& ephemeris,
                                                        const AppSettings& s, std::stop_token ct)
{
    std::vector<PuntPositie> posities = ephemeris.CalculatePositions(r.GeboorteTijdUtc, PointCatalog::StandaardPunten(),
                                                                     s.ZodiacSysteem, s.Ayanamsa, s.ZodiacOffset, ct);
    const GeoLocation plaats{r.Latitude, r.Longitude, r.Hoogte, r.Plaatsnaam};
    const HuizenResultaat h = ephemeris.CalculateHouses(r.GeboorteTijdUtc, plaats, s.HuisSysteem, s.ZodiacSysteem,
                                                        s.Ayanamsa, s.ZodiacOffset, ct);
    const KaartHorizon horizon{r.Latitude, h.Armc};
    for (const PuntPositie& p :
         ephemeris.BerekenHoekpuntenEnArabischeDelen(h.Asc, h.Mc, h.Vertex, h.EastPoint, posities, horizon)) {
        // The test also sees points added earlier in this loop, so a point given twice is kept
        // once, and a position from CalculatePositions wins over a derived one.
        const bool al =
            std::any_of(posities.begin(), posities.end(), [&](const PuntPositie& q) { return q.Punt == p.Punt; });
        if (!al) posities.push_back(p);
    }
    return Lijst<PuntPositie>(std::move(posities));
}

std::shared_ptr<const ChartRenderData> GeboortekaartZoeker::Wiel(const ChartBerekeningResultaat& kaart)
{
    auto wiel = std::make_shared<ChartRenderData>();
    wiel->Posities = kaart.ActievePosities;
    wiel->Huizen = kaart.Huizen;
    wiel->Aspecten = kaart.Aspecten;
    wiel->Asc = kaart.Asc;
    wiel->Mc = kaart.Mc;
    return wiel;
}

} // namespace vdv
