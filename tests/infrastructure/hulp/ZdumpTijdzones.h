#pragma once

// Three zones up to their first standard time and a while after it, as zdump lists them over
// the system's database (zdump -v -c 1600,1960):
//   Europe/Berlin     LMT gmtoff=3208   until Fri Mar 31 23:06:32 1893 UT, then CET gmtoff=3600
//   America/New_York  LMT gmtoff=-17762 until Sun Nov 18 17:00:00 1883 UT, then EST gmtoff=-18000
//   Europe/London     LMT gmtoff=-75    until Wed Dec  1 00:01:15 1847 UT, then GMT gmtoff=0
// Summer times after those dates are left out: the charts these tests store fall in winter.

#include "core/base/Fouten.h"
#include "core/interfaces/ITimezoneService.h"

#include <optional>
#include <string>
#include <vector>

namespace vdv::testhulp {

class ZdumpTijdzones final : public ITimezoneService {
public:
    TimeSpan GetOffset(std::string_view id, const DateTimeOffset& moment) override
    {
        return Periode(id, moment.UtcDateTime()).Offset;
    }
    DateTimeOffset ToUtc(const DateTime& klok, std::string_view id) override
    {
        const Zone& z = ZoneVan(id);
        const DateTime k = klok.SpecifyKind(DateTimeKind::Unspecified);
        // Each zone's clocks went forward: the earlier reading that holds, else the gap moved on.
        DateTime utc = k - z.Lmt;
        if (utc >= z.Einde) utc = k - z.Daarna < z.Einde ? utc : k - z.Daarna;
        return MetHeleMinuten(utc, Periode(id, utc).Offset);
    }
    DateTimeOffset ToLocal(const DateTimeOffset& moment, std::string_view id) override
    {
        return MetHeleMinuten(moment.UtcDateTime(), Periode(id, moment.UtcDateTime()).Offset);
    }
    std::vector<std::string> GetAvailableZones() override
    {
        return {"America/New_York", "Europe/Berlin", "Europe/London"};
    }
    std::pair<std::string, bool> GetZoneNaam(std::string_view id, const DateTime& klok) override
    {
        return {Periode(id, ToUtc(klok, id).UtcDateTime()).Afkorting, false};
    }
    TimeSpan GetOffsetVoorLokaalMoment(std::string_view id, const DateTime& klok) override
    {
        return Periode(id, ToUtc(klok, id).UtcDateTime()).Offset;
    }
    std::string GetZoneAfkortingVoorMoment(std::string_view id, const DateTimeOffset& moment) override
    {
        return Periode(id, moment.UtcDateTime()).Afkorting;
    }
    ZonePeriode GetPeriode(std::string_view id, const DateTimeOffset& moment) override
    {
        return Periode(id, moment.UtcDateTime());
    }
    std::optional<DateTime> GetLmtEinde(std::string_view id) override
    {
        return ZoneVan(id).Einde.SpecifyKind(DateTimeKind::Utc);
    }
    bool GebruiktUitgebreideTzdb() override { return false; }

private:
    struct Zone {
        const char* Id;
        TimeSpan Lmt;
        DateTime Einde; // universal time
        TimeSpan Daarna;
        const char* Afkorting;
    };

    static const Zone& ZoneVan(std::string_view id)
    {
        static const std::vector<Zone> zones = {
            {"Europe/Berlin", TimeSpan::FromSeconds(3208), DateTime(1893, 3, 31, 23, 6, 32), TimeSpan::FromHours(1),
             "CET"},
            {"America/New_York", TimeSpan::FromSeconds(-17762), DateTime(1883, 11, 18, 17, 0, 0),
             TimeSpan::FromHours(-5), "EST"},
            {"Europe/London", TimeSpan::FromSeconds(-75), DateTime(1847, 12, 1, 0, 1, 15), TimeSpan::Zero(), "GMT"},
        };
        for (const Zone& z : zones)
            if (id == z.Id) return z;
        throw ArgumentFout("Onbekende tijdzone: '" + std::string(id) + "'", "ianaZoneId");
    }

    static ZonePeriode Periode(std::string_view id, const DateTime& utc)
    {
        const Zone& z = ZoneVan(id);
        const bool lmt = utc < z.Einde;
        return ZonePeriode{.Offset = lmt ? z.Lmt : z.Daarna,
                           .Afkorting = lmt ? "LMT" : z.Afkorting,
                           .IsZomertijd = false,
                           .IsLmtRegel = lmt};
    }

    static DateTimeOffset MetHeleMinuten(const DateTime& utc, TimeSpan offset)
    {
        const TimeSpan minuten(offset.Ticks() / TimeSpan::TicksPerMinute * TimeSpan::TicksPerMinute);
        return DateTimeOffset(utc.SpecifyKind(DateTimeKind::Unspecified), TimeSpan::Zero()).ToOffset(minuten);
    }
};

} // namespace vdv::testhulp
