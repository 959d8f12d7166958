#pragma once

// Time zones from the IANA database that the system keeps in /usr/share/zoneinfo (read
// through the date/tz library). Debian compiles that database with the backzone data,
// so zones such as Europe/Amsterdam keep their own history before 1970 (Amsterdam Mean
// Time, +00:19:32).
//
// The extended database file of the other platform ("tzdb.nzd") is not read by this
// build: an absent file and a present one are each logged once as a visible fall-back
// (a warning), and the system database serves in both cases.
//
// Besides the database's ids the service knows "UTC" and the fixed offsets "UTC+hh",
// "UTC-hh:mm" and "UTC+hh:mm:ss" (two digits each, at most 18 hours).
//
// Wall-clock times map leniently: a repeated time takes the earlier instant, a skipped
// one moves forward by the length of the gap. ToUtc and ToLocal keep the instant exact:
// an offset with seconds (local mean time) is cut toward zero to whole minutes for the
// returned DateTimeOffset and its clock reading follows from the instant, so 12:00 in
// Amsterdam in 1930 comes back as 11:59:28+00:19.
//
// Thread safety: every member may be called from any thread at the same time.

#include "core/interfaces/ISternwaldLogger.h"
#include "core/interfaces/ITimezoneService.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vdv {

class TimezoneService final : public ITimezoneService {
public:
    // The system database, as the date/tz library of this platform reads it.
    static constexpr std::string_view SysteemZoneMap = "/usr/share/zoneinfo";

    // `tzdbPad`: the path of "tzdb.nzd", or empty for none (then nothing is logged).
    // `logger` may be null.
    explicit TimezoneService(std::string tzdbPad = {}, std::shared_ptr<ISternwaldLogger> logger = nullptr);
    ~TimezoneService() override;

    TimeSpan GetOffset(std::string_view ianaZoneId, const DateTimeOffset& localMoment) override;
    DateTimeOffset ToUtc(const DateTime& localDateTime, std::string_view ianaZoneId) override;
    DateTimeOffset ToLocal(const DateTimeOffset& utcMoment, std::string_view ianaZoneId) override;
    std::vector<std::string> GetAvailableZones() override;
    std::pair<std::string, bool> GetZoneNaam(std::string_view ianaZoneId, const DateTime& localDateTime) override;
    TimeSpan GetOffsetVoorLokaalMoment(std::string_view ianaZoneId, const DateTime& localDateTime) override;
    std::string GetZoneAfkortingVoorMoment(std::string_view ianaZoneId, const DateTimeOffset& moment) override;
    ZonePeriode GetPeriode(std::string_view ianaZoneId, const DateTimeOffset& moment) override;
    // Found once, when the zone is first looked up.
    std::optional<DateTime> GetLmtEinde(std::string_view ianaZoneId) override;
    bool GebruiktUitgebreideTzdb() override { return gebruiktUitgebreideTzdb_; }

    // The name under which the log lines mention the built-in database, with its version.
    static std::string IngebouwdeDatabaseNaam();

    // One zone as the service resolves it; implemented in the .cpp.
    class Zone;

private:
    bool TryLoadUitgebreideTzdb(const std::string& pad);
    std::shared_ptr<const Zone> ZoekZone(std::string_view ianaZoneId);

    std::shared_ptr<ISternwaldLogger> logger_;
    bool gebruiktUitgebreideTzdb_ = false;

    std::shared_mutex zonesSlot_;
    std::map<std::string, std::shared_ptr<const Zone>, std::less<>> zones_;
};

} // namespace vdv
