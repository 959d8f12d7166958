#pragma once

// Before standard time the zone database gives a whole region, for decades, the mean time of
// one city: Prague Mean Time for Bohemia, Howrah and then Madras time for all of India, Bern's
// for Switzerland, Rome's for Italy, Amsterdam's for the Netherlands. Such a period keeps the
// city's astronomical offset, with its seconds, so it is no whole number of quarter hours.
// A birth elsewhere in the region was often timed by the clock of its own place: its local
// mean time, 4 minutes of time per degree of longitude. Which of the two a record means the
// zone database cannot know, so an entry screen shows both, with the universal time of each.

#include "core/kaarttijd/KaartTijdzone.h"
#include "core/time/DateTime.h"
#include "core/time/TimeSpan.h"

#include <optional>
#include <string>

namespace vdv {

struct Stadstijd {
    std::string ZoneId;
    std::string Afkorting;    // the zone's abbreviation in that period ("PMT", "HMT")
    TimeSpan ZoneOffset;      // the zone's rule at the wall time, with its seconds
    TimeSpan EigenOffset;     // the place's own mean time (its longitude, 240 s per degree)
    DateTime UtcVolgensZone;  // the wall time read by the zone's rule, kind Utc
    DateTime UtcVolgensEigen; // the wall time read as the place's own mean time, kind Utc

    // Differences below this are within the minute a birth is recorded to: the place lies
    // next to the zone's city (or the zone already gives the place's own mean time).
    static constexpr TimeSpan KleinsteVerschil() noexcept { return TimeSpan(60 * TimeSpan::TicksPerSecond); }

    // The two readings of `wandklok` (its kind ignored) in `zone` at the zone's longitude; none
    // unless the zone is a named one whose offset then is no whole number of quarter hours and
    // differs from the place's own mean time by at least KleinsteVerschil(). None too where
    // the zone cannot be resolved (that is reported where the moment is saved).
    static std::optional<Stadstijd> Vergelijk(const KaartTijdzone& zone, const DateTime& wandklok);
};

} // namespace vdv
