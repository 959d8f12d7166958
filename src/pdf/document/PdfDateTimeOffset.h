#pragma once

// A moment with the UTC offset in which it is shown (the time stamp of a document).

#include <chrono>
#include <string>

namespace vdv::pdf {

struct PdfDateTimeOffset {
    std::chrono::sys_time<std::chrono::milliseconds> Utc{};
    std::chrono::minutes Offset{0};

    static PdfDateTimeOffset UtcNow();
    // The local wall-clock time given with its offset.
    static PdfDateTimeOffset FromLocal(int year, int month, int day, int hour, int minute, int second,
                                       std::chrono::minutes offset);

    std::int64_t UnixMilliseconds() const noexcept { return Utc.time_since_epoch().count(); }
    // "yyyy-MM-ddTHH:mm:ss" followed by "+hh:mm" or "-hh:mm", in the moment's own offset.
    std::string ToXmpText() const;

    bool operator==(const PdfDateTimeOffset&) const = default;
};

} // namespace vdv::pdf
