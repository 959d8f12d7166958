#pragma once

// Moments between the engine (DateTimeOffset, DateTime in universal time) and Qt (QDateTime),
// to the millisecond. A QDateTime carries the instant in universal time; an invalid one is
// no moment.

#include "core/time/DateTime.h"
#include "core/time/DateTimeOffset.h"
#include "core/time/TimeSpan.h"

#include <QDateTime>
#include <optional>

namespace vdv {

inline std::optional<DateTimeOffset> MomentUitQt(const QDateTime& moment)
{
    if (!moment.isValid()) return std::nullopt;
    return DateTimeOffset::FromUnixTimeMilliseconds(moment.toMSecsSinceEpoch());
}

inline QDateTime QtMoment(const DateTimeOffset& moment)
{
    return QDateTime::fromMSecsSinceEpoch(moment.ToUnixTimeMilliseconds(), Qt::UTC);
}

inline QDateTime QtMoment(const std::optional<DateTimeOffset>& moment)
{
    return moment ? QtMoment(*moment) : QDateTime();
}

// The instant as a DateTime in universal time.
inline std::optional<DateTime> UtcUitQt(const QDateTime& moment)
{
    if (!moment.isValid()) return std::nullopt;
    return DateTime::UnixEpoch().AddTicks(moment.toMSecsSinceEpoch() * TimeSpan::TicksPerMillisecond);
}

// A DateTime read as universal time, whatever its kind.
inline QDateTime QtMoment(const DateTime& utc)
{
    return QDateTime::fromMSecsSinceEpoch((utc.Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerMillisecond,
                                          Qt::UTC);
}

} // namespace vdv
