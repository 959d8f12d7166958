/*
 * Hands the chain walk in DispositorKeten::Bouw its chart data and Dutch names through three
 * callbacks, so that the walk itself needs neither.
 */
#include "services/uurhoek/DispositorKetenBouwer.h"

#include "core/models/chart/PuntPositieExtensions.h"
#include "services/uurhoek/UurhoekHelpers.h"

namespace vdv {

DispositorKeten DispositorKetenBouwer::Bouw(const SignificatorInfo& start, std::span<const PuntPositie> posities)
{
    return DispositorKeten::Bouw(
        start.Punt, start.Longitude,
        [posities](AstroPoint p) -> std::optional<double> {
            // A planet without a position yields nullopt, not a made-up longitude.
            const auto positie = PuntPositieExtensions::FindByPunt(posities, p);
            if (!positie) return std::nullopt;
            return positie->Longitude;
        },
        [](AstroPoint p) { return UurhoekHelpers::PlaneetNaam(p); },
        [](Zodiac teken) {
            // The sign's number is the index, so TekenNamen must keep the order of Zodiac.
            return std::string(UurhoekHelpers::TekenNamen[static_cast<std::size_t>(AlsGetal(teken))]);
        });
}

} // namespace vdv
