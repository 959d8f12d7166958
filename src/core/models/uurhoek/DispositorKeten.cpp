#include "core/models/uurhoek/DispositorKeten.h"

#include "core/calculation/EssentieleDigniteiten.h"
#include "core/values/ZodiacHelper.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vdv {

DispositorKeten DispositorKeten::Bouw(AstroPoint start, double startLongitude,
                                      const std::function<std::optional<double>(AstroPoint)>& longitudeVan,
                                      const std::function<std::string(AstroPoint)>& puntNaam,
                                      const std::function<std::string(Zodiac)>& tekenNaam)
{
    std::vector<DispositorNode> nodes;
    std::vector<AstroPoint> bezocht;
    bool eigenTeken = false;
    bool cyclisch = false;

    AstroPoint huidig = start;
    double longitude = startLongitude;
    while (true) {
        // A longitude without a sign (NaN) has no ruler either; the chain stops there.
        const std::optional<Zodiac> teken = ZodiacHelper::TekenVan(longitude);
        const std::optional<AstroPoint> heerser =
            teken ? EssentieleDigniteiten::TraditioneleHeerser(*teken) : std::nullopt;
        auto node = [&](std::optional<AstroPoint> dispositor) {
            return DispositorNode{huidig,
                                  puntNaam(huidig),
                                  teken ? tekenNaam(*teken) : std::string(),
                                  dispositor,
                                  dispositor ? std::optional<std::string>(puntNaam(*dispositor)) : std::nullopt,
                                  teken};
        };

        if (std::find(bezocht.begin(), bezocht.end(), huidig) != bezocht.end()) {
            nodes.push_back(node(heerser));
            cyclisch = true;
            break;
        }
        bezocht.push_back(huidig);

        if (heerser == huidig) {
            nodes.push_back(node(std::nullopt));
            eigenTeken = true;
            break;
        }
        nodes.push_back(node(heerser));
        if (!heerser || nodes.size() >= static_cast<std::size_t>(MaxNodes)) break;
        const auto volgende = longitudeVan(*heerser);
        if (!volgende || !std::isfinite(*volgende)) break;
        huidig = *heerser;
        longitude = *volgende;
    }

    return DispositorKeten{start, puntNaam(start), Lijst<DispositorNode>(std::move(nodes)), eigenTeken, cyclisch};
}

} // namespace vdv
