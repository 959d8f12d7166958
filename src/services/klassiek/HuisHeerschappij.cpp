#include "services/klassiek/HuisHeerschappij.h"

#include "core/format/Formatteer.h"

#include <string>

namespace vdv {

int HuisHeerschappij::BepaalHuis(std::span<const HuisCusp> cusps, ISternwaldLogger* logger, double lengte)
{
    const std::size_t n = cusps.size();
    for (std::size_t i = 0; i < n; ++i) {
        const double van = cusps[i].Longitude;
        const double tot = cusps[(i + 1) % n].Longitude;
        const bool binnen = van <= tot ? (lengte >= van && lengte < tot) : (lengte >= van || lengte < tot);
        if (binnen) return cusps[i].Huis;
    }
    if (logger != nullptr) {
        logger->Waarschuwing("BepaalHuis: geen huis gevonden voor longitude " +
                             FormatteerGetal(lengte, "F2", Cultuur::Huidig()) + "°, valt terug op huis 1.");
    }
    return 1;
}

} // namespace vdv
