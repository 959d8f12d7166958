#include "core/time/LokaleTijdzone.h"

#include <chrono>
#include <cstdlib>
#include <date/tz.h>
#include <exception>
#include <string_view>

namespace vdv {

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// The zone the C library would use: TZ when it names a zone of the database (with or
// without the leading ':' of POSIX), else the system setting (/etc/localtime).
const date::time_zone* MachineZone()
{
    if (const char* tz = std::getenv("TZ"); tz != nullptr && *tz != '\0') {
        std::string_view naam(tz);
        if (naam.front() == ':') naam.remove_prefix(1);
        try {
            return date::locate_zone(naam);
        } catch (const std::exception&) {
            // Not a zone id (a POSIX rule such as "CET-1CEST"): fall back to the system setting.
        }
    }
    return date::current_zone();
}

} // namespace

TimeSpan LokaleOffset(DateTime klok) noexcept
{
    try {
        const auto* zone = MachineZone();
        const auto lokaal = date::local_time<std::chrono::seconds>(
            std::chrono::floor<std::chrono::seconds>(Ticks(klok.Ticks() - DateTime::UnixEpochTicks)));
        const auto info = zone->get_info(lokaal);
        const auto& deel = info.result == date::local_info::ambiguous ? info.second : info.first;
        return TimeSpan(std::chrono::duration_cast<std::chrono::seconds>(deel.offset).count() *
                        TimeSpan::TicksPerSecond);
    } catch (const std::exception&) {
        return TimeSpan::Zero();
    }
}

TimeSpan LokaleOffsetVoorUtc(DateTime utc) noexcept
{
    try {
        const auto* zone = MachineZone();
        const auto moment =
            date::sys_seconds(std::chrono::floor<std::chrono::seconds>(Ticks(utc.Ticks() - DateTime::UnixEpochTicks)));
        const auto info = zone->get_info(moment);
        return TimeSpan(std::chrono::duration_cast<std::chrono::seconds>(info.offset).count() *
                        TimeSpan::TicksPerSecond);
    } catch (const std::exception&) {
        return TimeSpan::Zero();
    }
}

} // namespace vdv
