#include "core/serialization/LokaleTijd.h"

#include <ctime>

namespace vdv::json {

namespace {

constexpr std::int64_t TicksPerSeconde = TimeSpan::TicksPerSecond;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) noexcept
{
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Offset in seconds of the zone at a universal instant given in Unix seconds.
long OffsetOpMoment(std::time_t unixSeconden)
{
    std::tm delen{};
    if (localtime_r(&unixSeconden, &delen) == nullptr) return 0;
    return delen.tm_gmtoff;
}

} // namespace

TimeSpan LokaleOffset(DateTime lokaleKlok)
{
    // The clock read as if it were universal time, in Unix seconds.
    const std::int64_t klok = FloorDiv(lokaleKlok.Ticks() - DateTime::UnixEpochTicks, TicksPerSeconde);
    // Offsets in force a day either side of the reading: the reading lies in one of
    // them (zones never change by more than a day). Try the later offset first, so an
    // ambiguous reading resolves to the later, standard-time instant.
    const long voor = OffsetOpMoment(static_cast<std::time_t>(klok - 86'400));
    const long na = OffsetOpMoment(static_cast<std::time_t>(klok + 86'400));
    for (long kandidaat : {na, voor}) {
        if (OffsetOpMoment(static_cast<std::time_t>(klok - kandidaat)) == kandidaat)
            return TimeSpan::FromTicks(static_cast<std::int64_t>(kandidaat) * TicksPerSeconde);
    }
    // A reading in the gap of a spring-forward change: the offset before the change.
    return TimeSpan::FromTicks(static_cast<std::int64_t>(voor) * TicksPerSeconde);
}

DateTime NaarLokaleTijd(DateTime utc)
{
    const std::int64_t seconden = FloorDiv(utc.Ticks() - DateTime::UnixEpochTicks, TicksPerSeconde);
    const long offset = OffsetOpMoment(static_cast<std::time_t>(seconden));
    return DateTime::FromTicks(utc.Ticks() + static_cast<std::int64_t>(offset) * TicksPerSeconde, DateTimeKind::Local);
}

DateTime LokaleNu()
{
    return NaarLokaleTijd(DateTime::UtcNow());
}

} // namespace vdv::json
