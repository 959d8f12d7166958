#pragma once

// Time arithmetic of the time lords: a year of life is 365.2425 days, and a number of
// days becomes a span as whole days plus the truncated fraction in ticks, so that long
// spans keep the precision a single double product would lose.

#include "core/time/DateTime.h"
#include "core/time/TimeSpan.h"

#include <cmath>
#include <cstdint>

namespace vdv {

struct TijdsheerTijd final {
    TijdsheerTijd() = delete;

    static constexpr double JaarDagen = 365.2425;

    static TimeSpan Dagen(double dagen)
    {
        const double heel = std::trunc(dagen);
        const auto ticks = static_cast<std::int64_t>(heel) * TimeSpan::TicksPerDay +
                           static_cast<std::int64_t>((dagen - heel) * static_cast<double>(TimeSpan::TicksPerDay));
        return TimeSpan(ticks);
    }

    static TimeSpan Jaren(double jaren) { return Dagen(jaren * JaarDagen); }

    // The span in days (ticks divided by ticks per day).
    static double InDagen(TimeSpan duur) noexcept
    {
        return static_cast<double>(duur.Ticks()) / static_cast<double>(TimeSpan::TicksPerDay);
    }
};

} // namespace vdv
