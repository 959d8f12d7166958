#pragma once

// A small time-zone service for the chart-time tests: fixed offsets, one daylight-saving
// rule (the European one, with its gap and its repeated hour) and one zone whose early local
// mean time has an offset with seconds.

#include "core/base/Fouten.h"
#include "core/interfaces/ITimezoneService.h"

#include <optional>
#include <string>
#include <vector>

namespace vdv::test {

class NepTijdzoneService : public ITimezoneService {
public:
    // "UTC"; "Vast/Kathmandu" (+05:45); "Test/Amsterdam": CET +01:00, CEST +02:00 from the
    // last Sunday of March 01:00 UTC to the last Sunday of October 01:00 UTC;
    // "Test/Oudstad": LMT +00:19:32 before 1920-01-01 00:00 UTC, CET +01:00 after.
    struct Periode {
        TimeSpan Offset;
        std::string Afkorting;
    };

    Periode PeriodeOp(std::string_view zone, const DateTime& utc) const
    {
        if (zone == "UTC") return {TimeSpan::Zero(), "UTC"};
        if (zone == "Vast/Kathmandu") return {TimeSpan::FromMinutes(345), "+0545"};
        if (zone == "Test/Oudstad") {
            if (utc < DateTime(1920, 1, 1)) return {TimeSpan::FromSeconds(19 * 60 + 32), "LMT"};
            return {TimeSpan::FromHours(1), "CET"};
        }
        if (zone == "Test/Amsterdam") {
            const DateTime zomer = LaatsteZondag(utc.Year(), 3).AddHours(1);
            const DateTime winter = LaatsteZondag(utc.Year(), 10).AddHours(1);
            if (utc >= zomer && utc < winter) return {TimeSpan::FromHours(2), "CEST"};
            return {TimeSpan::FromHours(1), "CET"};
        }
        throw ArgumentFout("Onbekende tijdzone: '" + std::string(zone) + "'", "ianaZoneId");
    }

    // Lenient resolution of a wall-clock time: a repeated time takes the earlier (larger)
    // offset, a skipped time moves forward by the length of the gap.
    TimeSpan LokaleOffset(std::string_view zone, const DateTime& wandklok) const
    {
        std::vector<TimeSpan> passend;
        for (const TimeSpan kandidaat : Offsets(zone))
            if (PeriodeOp(zone, wandklok - kandidaat).Offset == kandidaat) passend.push_back(kandidaat);
        if (!passend.empty()) {
            TimeSpan grootste = passend.front();
            for (auto o : passend)
                if (o > grootste) grootste = o;
            return grootste;
        }
        // In the gap: the offset after it.
        const TimeSpan voor = PeriodeOp(zone, wandklok - TimeSpan::FromHours(3)).Offset;
        return PeriodeOp(zone, wandklok - voor).Offset;
    }

    TimeSpan GetOffset(std::string_view ianaZoneId, const DateTimeOffset& localMoment) override
    {
        Controleer(ianaZoneId);
        return PeriodeOp(ianaZoneId, localMoment.UtcDateTime()).Offset;
    }

    DateTimeOffset ToUtc(const DateTime& localDateTime, std::string_view ianaZoneId) override
    {
        Controleer(ianaZoneId);
        const DateTime klok = localDateTime.SpecifyKind(DateTimeKind::Unspecified);
        const TimeSpan offset = LokaleOffset(ianaZoneId, klok);
        TimeSpan voor = PeriodeOp(ianaZoneId, klok - TimeSpan::FromHours(3)).Offset;
        // A skipped wall time moves forward by the gap.
        DateTime opgeschoven = klok;
        bool bestaat = false;
        for (const TimeSpan kandidaat : Offsets(ianaZoneId))
            bestaat = bestaat || PeriodeOp(ianaZoneId, klok - kandidaat).Offset == kandidaat;
        if (!bestaat) opgeschoven = klok + (offset - voor);
        // The contract's form: the exact instant, shown with the offset cut to whole minutes.
        const TimeSpan minuten = TimeSpan::FromMinutes(static_cast<double>(offset.Ticks() / TimeSpan::TicksPerMinute));
        return DateTimeOffset(opgeschoven - offset, TimeSpan::Zero()).ToOffset(minuten);
    }

    DateTimeOffset ToLocal(const DateTimeOffset& utcMoment, std::string_view ianaZoneId) override
    {
        Controleer(ianaZoneId);
        const TimeSpan offset = PeriodeOp(ianaZoneId, utcMoment.UtcDateTime()).Offset;
        return utcMoment.ToOffset(
            TimeSpan::FromMinutes(static_cast<double>(offset.Ticks() / TimeSpan::TicksPerMinute)));
    }

    std::vector<std::string> GetAvailableZones() override
    {
        return {"UTC", "Vast/Kathmandu", "Test/Amsterdam", "Test/Oudstad"};
    }

    std::pair<std::string, bool> GetZoneNaam(std::string_view ianaZoneId, const DateTime& localDateTime) override
    {
        Controleer(ianaZoneId);
        const auto p = PeriodeOp(ianaZoneId, localDateTime - LokaleOffset(ianaZoneId, localDateTime));
        return {p.Afkorting, p.Afkorting == "CEST"};
    }

    TimeSpan GetOffsetVoorLokaalMoment(std::string_view ianaZoneId, const DateTime& localDateTime) override
    {
        Controleer(ianaZoneId);
        return LokaleOffset(ianaZoneId, localDateTime.SpecifyKind(DateTimeKind::Unspecified));
    }

    std::string GetZoneAfkortingVoorMoment(std::string_view ianaZoneId, const DateTimeOffset& moment) override
    {
        Controleer(ianaZoneId);
        return PeriodeOp(ianaZoneId, moment.UtcDateTime()).Afkorting;
    }

    ZonePeriode GetPeriode(std::string_view ianaZoneId, const DateTimeOffset& moment) override
    {
        const auto p = PeriodeOp(ianaZoneId, moment.UtcDateTime());
        const auto einde = GetLmtEinde(ianaZoneId);
        return ZonePeriode{.Offset = p.Offset,
                           .Afkorting = p.Afkorting,
                           .IsZomertijd = p.Afkorting == "CEST",
                           .IsLmtRegel = einde && moment.UtcDateTime() < *einde};
    }

    std::optional<DateTime> GetLmtEinde(std::string_view ianaZoneId) override
    {
        Controleer(ianaZoneId);
        if (ianaZoneId == "Test/Oudstad") return DateTime(1920, 1, 1, 0, 0, 0, DateTimeKind::Utc);
        return std::nullopt;
    }

    bool GebruiktUitgebreideTzdb() override { return false; }

private:
    static DateTime LaatsteZondag(int jaar, int maand)
    {
        DateTime d(jaar, maand, DateTime::DaysInMonth(jaar, maand));
        while (d.DayOfWeek() != 0) d = d.AddDays(-1);
        return d;
    }

    static std::vector<TimeSpan> Offsets(std::string_view zone)
    {
        if (zone == "Test/Amsterdam") return {TimeSpan::FromHours(1), TimeSpan::FromHours(2)};
        if (zone == "Test/Oudstad") return {TimeSpan::FromSeconds(19 * 60 + 32), TimeSpan::FromHours(1)};
        if (zone == "Vast/Kathmandu") return {TimeSpan::FromMinutes(345)};
        return {TimeSpan::Zero()};
    }

    void Controleer(std::string_view zone) const
    {
        if (zone.empty()) throw ArgumentFout("Zone-id ontbreekt.", "ianaZoneId");
        PeriodeOp(zone, DateTime(2000, 1, 1));
    }
};

} // namespace vdv::test
