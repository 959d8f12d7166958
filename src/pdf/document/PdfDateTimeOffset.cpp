/*
 * Converts between wall-clock time and a stored UTC moment with its display offset. FromLocal
 * subtracts the offset, and ToXmpText adds it back before splitting the moment into date and time
 * fields.
 */
#include "pdf/document/PdfDateTimeOffset.h"

#include <cstdio>
#include <cstdlib>

namespace vdv::pdf {

using namespace std::chrono;

PdfDateTimeOffset PdfDateTimeOffset::UtcNow()
{
    return PdfDateTimeOffset{time_point_cast<milliseconds>(system_clock::now()), minutes(0)};
}

PdfDateTimeOffset PdfDateTimeOffset::FromLocal(int year, int month, int day, int hour, int minute, int second,
                                               minutes offset)
{
    // The month must be 1 to 12. A day past the month's end rolls over, so April 31 becomes May 1.
    const sys_days date = year_month_day{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
    const auto local = date + hours(hour) + minutes(minute) + seconds(second);
    // 2024-03-01 00:30 at +02:00 is stored as 2024-02-29 22:30 UTC.
    return PdfDateTimeOffset{time_point_cast<milliseconds>(local - offset), offset};
}

std::string PdfDateTimeOffset::ToXmpText() const
{
    // floor rounds towards the past also before 1970, where truncation would give a second too
    // late.
    const auto local = floor<seconds>(Utc + Offset);
    const auto days = floor<std::chrono::days>(local);
    const year_month_day date{days};
    const hh_mm_ss time{local - days};
    const auto offsetMinutes = Offset.count();
    // The sign is printed from the total, because the hours alone would lose it: -30 minutes has 0
    // hours and must read "-00:30".
    const auto absolute = std::llabs(offsetMinutes);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02lld:%02lld:%02lld%c%02lld:%02lld",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long long>(time.hours().count()), static_cast<long long>(time.minutes().count()),
                  static_cast<long long>(time.seconds().count()), offsetMinutes < 0 ? '-' : '+', absolute / 60,
                  absolute % 60);
    return text;
}

} // namespace vdv::pdf
