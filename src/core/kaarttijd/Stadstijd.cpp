/*
 * Reads one typed wall time twice, by the named zone's rule and by the mean time of the zone's
 * longitude, and yields both universal times only when the two readings differ enough to matter.
 */
#include "core/kaarttijd/Stadstijd.h"

#include "core/base/Fouten.h"

#include <cstdlib>

namespace vdv {

namespace {

constexpr std::int64_t KwartierTicks = 15 * TimeSpan::TicksPerMinute;

bool IsHeleKwartieren(TimeSpan offset)
{
    // The sign of the remainder is irrelevant: +01:00 is 3600 s, exactly 4 x 900, but +00:19:32 is
    // 1172 s and leaves 272.
    return offset.Ticks() % KwartierTicks == 0;
}

} // namespace

std::optional<Stadstijd> Stadstijd::Vergelijk(const KaartTijdzone& zone, const DateTime& wandklok)
{
    if (zone.Modus() != KaartTijdzoneModus::Zone) return std::nullopt;
    const DateTime klok = wandklok.SpecifyKind(DateTimeKind::Unspecified);
    try {
        // Through the chart zone, so the offset is the one the entry screens save with.
        const DateTimeOffset moment = zone.NaarUtc(klok);
        const KaartTijd volgensZone = zone.NaarKaartTijd(moment);
        if (volgensZone.AlleenUtc || IsHeleKwartieren(volgensZone.Offset)) return std::nullopt;
        const TimeSpan eigen = KaartTijdzone::LmtOffset(zone.Longitude());
        // Duration drops the sign, so east and west count alike; exactly 60 s, a quarter degree of
        // longitude, still passes. In the zone's LMT period both offsets are this longitude's mean
        // time, so nothing is returned.
        if ((volgensZone.Offset - eigen).Duration() < KleinsteVerschil()) return std::nullopt;
        return Stadstijd{.ZoneId = zone.ZoneId().value_or(std::string()),
                         .Afkorting = volgensZone.Afkorting,
                         .ZoneOffset = volgensZone.Offset,
                         .EigenOffset = eigen,
                         .UtcVolgensZone = moment.UtcDateTime(),
                         .UtcVolgensEigen = (klok - eigen).SpecifyKind(DateTimeKind::Utc)};
    } catch (const ArgumentFout&) {
        // A longitude that is NaN also ends here, through LmtOffset.
        return std::nullopt;
    } catch (const OngeldigeBewerkingFout&) {
        return std::nullopt;
    } catch (const OverloopFout&) {
        return std::nullopt;
    }
}

} // namespace vdv
