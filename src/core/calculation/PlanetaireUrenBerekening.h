#pragma once

#include "core/base/RecordMetAfgeleiden.h"
#include "core/enums/AstroPoint.h"
#include "core/models/technieken/PlanetairUurSegment.h"
#include "core/time/DateTimeOffset.h"
#include "core/time/TimeSpan.h"

#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

namespace vdv {

// Planetary day and hour rulers in the Chaldean order (Saturn, Jupiter, Mars, Sun,
// Venus, Mercury, Moon), from a day's sunrise, sunset and next sunrise. The weekday of
// a planetary day is that of its sunrise on the local mean clock of the nearest
// whole-hour meridian, not of the offset stored in the instant.
class PlanetaireUrenBerekening {
public:
    PlanetaireUrenBerekening() = delete;

    // The instants of one planetary day; each keeps the offset it was made with.
    struct PlanetaireDagMomenten {
        std::optional<DateTimeOffset> Opkomst;         // the sunrise that begins the day
        std::optional<DateTimeOffset> Ondergang;       // that day's sunset
        std::optional<DateTimeOffset> VolgendeOpkomst; // the next sunrise

        bool IsCompleet() const noexcept
        {
            return Opkomst.has_value() && Ondergang.has_value() && VolgendeOpkomst.has_value();
        }

        static constexpr std::string_view RecordAfgeleidenTekst = "IsCompleet";
        auto AfgeleideWaarden() const { return std::make_tuple(IsCompleet()); }
        VDV_RECORD_MET_AFGELEIDEN(PlanetaireDagMomenten, Opkomst, Ondergang, VolgendeOpkomst)
    };

    // Whole hours of the meridian nearest to the longitude (degrees east), rounded half
    // away from zero and clamped to -14..14. A non-finite longitude is an ArgumentFout.
    static TimeSpan ZoneOffsetUitLengte(double lengte);

    // Ruler of the planetary day of the sunrise `opkomst`, or of `moment` without one.
    static AstroPoint DagHeerser(const DateTimeOffset& moment, const std::optional<DateTimeOffset>& opkomst,
                                 double lengte);

    // Ruler of the planetary hour that contains `moment`; the clock rule when the day is
    // incomplete or the moment lies outside it.
    static AstroPoint HeerserVanUur(const DateTimeOffset& moment, const PlanetaireDagMomenten& dag, double lengte);

    // The 12 day hours then the 12 night hours; empty for an incomplete day.
    static std::vector<PlanetairUurSegment> BerekenUren(const PlanetaireDagMomenten& dag, double lengte);

    // Fallback by the moment's own wall clock: hours counted from local midnight.
    static AstroPoint HeerserVanKlokuur(const DateTimeOffset& moment);
};

} // namespace vdv
