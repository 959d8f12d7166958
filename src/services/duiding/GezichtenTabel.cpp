#include "services/duiding/GezichtenTabel.h"

#include "core/calculation/EssentieleDigniteiten.h"

namespace vdv {

std::vector<GezichtSegment> GezichtenTabel::AlleSegmenten(DecanatenSysteem systeem)
{
    std::vector<GezichtSegment> segmenten;
    segmenten.reserve(36);
    for (int teken = 0; teken < 12; ++teken) {
        for (int decan = 0; decan < 3; ++decan) {
            const double start = teken * 30.0 + decan * 10.0;
            // Every sign has three rulers in each system, so the middle degree always has one.
            const auto info = EssentieleDigniteiten::BepaalDecanaat(systeem == DecanatenSysteem::Modern,
                                                                    systeem == DecanatenSysteem::Indisch, start + 5.0);
            segmenten.push_back({static_cast<Zodiac>(teken), decan + 1, info ? info->Heerser : AstroPoint::Zon, start});
        }
    }
    return segmenten;
}

} // namespace vdv
