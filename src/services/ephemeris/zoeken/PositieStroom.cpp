/*
 * Walks the moments from start to end, asks the ephemeris service for one body at each, and lets
 * the sink's answer decide whether the walk goes on.
 */
#include "services/ephemeris/zoeken/PositieStroom.h"

#include "core/base/Fouten.h"

#include <array>
#include <vector>

namespace vdv {

void PositieStroom::Stroom(AstroPoint punt, const DateTimeOffset& from, const DateTimeOffset& totMoment, TimeSpan stap,
                           const PositieOntvanger& ontvanger, std::stop_token ct)
{
    if (stap <= TimeSpan::Zero())
        throw ArgumentBuitenBereikFout("De stap van een positiereeks moet groter dan nul zijn.", "stap");
    if (!ontvanger) throw ArgumentNullFout("ontvanger");

    const std::array punten = {punt};
    DateTimeOffset t = from;
    // From 00:00 to 10:00 in steps of 4 hours the sink gets 00:00, 04:00 and 08:00; the 2 hours
    // left are then less than a step. A start after the end computes nothing.
    while (t <= totMoment && !ct.stop_requested()) {
        const std::vector<PuntPositie> posities =
            efemeris_.CalculatePositions(t, punten, ZodiacSystem::Tropisch, Ayanamsa::Lahiri, 0.0, ct);
        if (!posities.empty() && !ontvanger(t, posities.front())) return;
        // Compared before adding, so a stream that ends near year 9999 never steps past it.
        if (totMoment - t < stap) return;
        t += stap;
    }
}

} // namespace vdv
