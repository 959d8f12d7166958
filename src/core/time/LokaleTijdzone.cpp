#include "core/time/LokaleTijdzone.h"

#include <chrono>
#include <date/tz.h>
#include <exception>

namespace vdv {

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

} // namespace

TimeSpan LokaleOffset(DateTime klok) noexcept
{
    try {
        const auto* zone = date::current_zone();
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
        const auto* zone = date::current_zone();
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
