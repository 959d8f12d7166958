#pragma once

// Time zones of the IANA database. Zone ids are IANA ids; "UTC" and "UTC" followed by
// an offset are fixed-offset zones. An empty, blank or unknown id is an ArgumentFout
// for "ianaZoneId"; for an unknown id the message is "Onbekende tijdzone: '<id>'".
// Offsets are whole seconds (old local-mean-time periods keep their seconds).

#include "core/interfaces/ZonePeriode.h"
#include "core/time/DateTime.h"
#include "core/time/DateTimeOffset.h"
#include "core/time/TimeSpan.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vdv {

class ITimezoneService {
public:
    virtual ~ITimezoneService() = default;

    // The zone's offset from universal time at the instant of `localMoment`.
    virtual TimeSpan GetOffset(std::string_view ianaZoneId, const DateTimeOffset& localMoment) = 0;

    // A wall-clock time in the zone (its kind ignored) as an instant with the zone's offset,
    // resolved leniently: a repeated time takes the earlier instant, a skipped one moves
    // forward by the length of the gap. The instant is exact; an offset with seconds is
    // shown cut toward zero to whole minutes and the clock reading follows from the instant.
    virtual DateTimeOffset ToUtc(const DateTime& localDateTime, std::string_view ianaZoneId) = 0;

    // The same instant with the zone's offset at that instant.
    virtual DateTimeOffset ToLocal(const DateTimeOffset& utcMoment, std::string_view ianaZoneId) = 0;

    virtual std::vector<std::string> GetAvailableZones() = 0;

    // The zone's abbreviation for a wall-clock time, and whether daylight saving time is in force.
    virtual std::pair<std::string, bool> GetZoneNaam(std::string_view ianaZoneId, const DateTime& localDateTime) = 0;

    // The offset that resolving the wall-clock time in the zone gives.
    virtual TimeSpan GetOffsetVoorLokaalMoment(std::string_view ianaZoneId, const DateTime& localDateTime) = 0;

    // The abbreviation of the zone period in force at the instant (CET, CEST, LMT).
    virtual std::string GetZoneAfkortingVoorMoment(std::string_view ianaZoneId, const DateTimeOffset& moment) = 0;

    // The zone's period in force at the instant of `moment`: what GetOffset and
    // GetZoneAfkortingVoorMoment give, from one look-up, and whether it is the zone's first
    // period, the database's local mean time.
    virtual ZonePeriode GetPeriode(std::string_view ianaZoneId, const DateTimeOffset& moment) = 0;

    // The instant (universal time) at which the zone's first period ends when that period is
    // the database's local mean time; none for a zone that begins otherwise (a fixed offset,
    // "UTC"). The same at every call.
    virtual std::optional<DateTime> GetLmtEinde(std::string_view ianaZoneId) = 0;

    // True when the extended zone database file was loaded instead of the built-in one.
    virtual bool GebruiktUitgebreideTzdb() = 0;
};

} // namespace vdv
