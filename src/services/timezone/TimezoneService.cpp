#include "services/timezone/TimezoneService.h"

#include "core/base/Fouten.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "services/timezone/PosixTzRegel.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <climits>
#include <date/tz.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>
#include <stdexcept>

namespace vdv {

namespace {

constexpr std::int64_t TicksPerSeconde = TimeSpan::TicksPerSecond;
constexpr std::int64_t SecondenPerDag = 86'400;

// Names in the system folder that are no IANA ids: "localtime" points at the machine's
// own zone.
constexpr std::array<std::string_view, 1> GeenZoneIds = {"localtime"};

std::int64_t DeelOmlaag(std::int64_t a, std::int64_t b) noexcept
{
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Ticks since 0001-01-01 to seconds since 1970-01-01, rounded down.
std::int64_t NaarEpochSeconden(std::int64_t ticks) noexcept
{
    return DeelOmlaag(ticks - DateTime::UnixEpoch().Ticks(), TicksPerSeconde);
}

std::int64_t AlsSeconden(date::sys_seconds t) noexcept
{
    return static_cast<std::int64_t>(t.time_since_epoch().count());
}

struct Periode {
    std::int64_t Begin = INT64_MIN; // seconds since the epoch, inclusive
    std::int64_t Einde = INT64_MAX; // exclusive
    std::int32_t OffsetSeconden = 0;
    bool IsZomertijd = false;
    std::string Afkorting;

    bool Bevat(std::int64_t seconden) const noexcept { return Begin <= seconden && seconden < Einde; }
};

std::string LeesBestand(const std::filesystem::path& pad)
{
    std::ifstream in(pad, std::ios::binary);
    if (!in) return {};
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The version of the system database: Debian keeps it in the first line of tzdata.zi
// ("# version 2026f"); an upstream installation in "+VERSION".
std::string SysteemVersie()
{
    const std::filesystem::path map{std::string(TimezoneService::SysteemZoneMap)};
    {
        std::ifstream zi(map / "tzdata.zi");
        std::string regel;
        if (zi && std::getline(zi, regel)) {
            constexpr std::string_view kop = "# version ";
            if (regel.starts_with(kop)) return regel.substr(kop.size());
        }
    }
    {
        std::ifstream v(map / "+VERSION");
        std::string regel;
        if (v && std::getline(v, regel) && !regel.empty()) return regel;
    }
    return "versie onbekend";
}

// "UTC", or "UTC" with a sign and hh, hh:mm or hh:mm:ss (two digits each).
std::optional<std::int32_t> LeesVasteOffset(std::string_view id)
{
    if (id == "UTC") return 0;
    if (id.size() < 6 || id.substr(0, 3) != "UTC" || (id[3] != '+' && id[3] != '-')) return std::nullopt;
    const int teken = id[3] == '-' ? -1 : 1;
    std::string_view rest = id.substr(4);
    std::array<int, 3> delen{};
    std::size_t aantal = 0;
    while (true) {
        if (rest.size() < 2 || !std::isdigit(static_cast<unsigned char>(rest[0])) ||
            !std::isdigit(static_cast<unsigned char>(rest[1])))
            return std::nullopt;
        delen[aantal++] = (rest[0] - '0') * 10 + (rest[1] - '0');
        rest.remove_prefix(2);
        if (rest.empty()) break;
        if (rest[0] != ':' || aantal == 3) return std::nullopt;
        rest.remove_prefix(1);
    }
    if (delen[1] > 59 || delen[2] > 59) return std::nullopt;
    const std::int32_t seconden = delen[0] * 3600 + delen[1] * 60 + delen[2];
    if (seconden > 18 * 3600) return std::nullopt;
    return teken * seconden;
}

} // namespace

class TimezoneService::Zone {
public:
    virtual ~Zone() = default;
    virtual Periode OpMoment(std::int64_t seconden) const = 0;
    // The end (seconds since the epoch) of the first period when it is the database's local
    // mean time; none otherwise.
    virtual std::optional<std::int64_t> LmtEinde() const = 0;
};

namespace {

class VasteZone final : public TimezoneService::Zone {
public:
    VasteZone(std::int32_t offset, std::string naam) : offset_(offset), naam_(std::move(naam)) {}
    Periode OpMoment(std::int64_t) const override { return Periode{INT64_MIN, INT64_MAX, offset_, false, naam_}; }
    std::optional<std::int64_t> LmtEinde() const override { return std::nullopt; }

private:
    std::int32_t offset_;
    std::string naam_;
};

class DatabaseZone final : public TimezoneService::Zone {
public:
    DatabaseZone(const date::time_zone* zone, std::optional<PosixTzRegel> staart)
        : zone_(zone), staart_(std::move(staart))
    {
        // The period in force at the first representable date is the zone's first line.
        const Periode eerste = OpMoment(NaarEpochSeconden(0));
        if (eerste.Afkorting == "LMT") lmtEinde_ = eerste.Einde;
    }

    Periode OpMoment(std::int64_t seconden) const override
    {
        const date::sys_info info = zone_->get_info(date::sys_seconds{std::chrono::seconds{seconden}});
        // The library marks the stretch after the last listed transition with an end far
        // beyond any date; the file's closing rule describes that stretch.
        static const std::int64_t openEinde = AlsSeconden(date::sys_days{date::year{10000} / 1 / 1});
        if (staart_ && staart_->HeeftZomertijd() && AlsSeconden(info.end) >= openEinde) {
            const PosixTzRegel::Interval r = staart_->OpMoment(seconden);
            return Periode{std::max(r.Begin, AlsSeconden(info.begin)), r.Einde, r.OffsetSeconden, r.IsZomertijd,
                           r.Afkorting};
        }
        return Periode{AlsSeconden(info.begin), AlsSeconden(info.end), static_cast<std::int32_t>(info.offset.count()),
                       info.save != std::chrono::minutes{0}, info.abbrev};
    }

    std::optional<std::int64_t> LmtEinde() const override { return lmtEinde_; }

private:
    const date::time_zone* zone_;
    std::optional<PosixTzRegel> staart_;
    std::optional<std::int64_t> lmtEinde_;
};

struct Oplossing {
    std::int64_t UtcTicks = 0; // since 0001-01-01
    Periode InWerking;
};

// A wall-clock reading to an instant, leniently (see the header).
Oplossing LosLokaalOp(const TimezoneService::Zone& zone, std::int64_t lokaalTicks)
{
    const std::int64_t lokaalSec = NaarEpochSeconden(lokaalTicks);

    // Every period that could hold the reading: offsets stay far below two days.
    std::vector<Periode> perioden;
    perioden.push_back(zone.OpMoment(lokaalSec - 2 * SecondenPerDag));
    while (perioden.size() < 32 && perioden.back().Einde != INT64_MAX &&
           perioden.back().Einde < lokaalSec + 2 * SecondenPerDag)
        perioden.push_back(zone.OpMoment(perioden.back().Einde));

    const auto instantIn = [lokaalTicks](const Periode& p) {
        return lokaalTicks - static_cast<std::int64_t>(p.OffsetSeconden) * TicksPerSeconde;
    };
    // The periods are in time order, so the first that holds its own reading is the
    // earlier instant of a repeated hour.
    for (const Periode& p : perioden) {
        const std::int64_t u = instantIn(p);
        if (p.Bevat(NaarEpochSeconden(u))) return Oplossing{u, p};
    }
    // A skipped reading: read it with the offset in force before the gap, which lands it
    // the length of the gap later on the new clock.
    for (std::size_t i = 0; i + 1 < perioden.size(); ++i) {
        const std::int64_t u = instantIn(perioden[i]);
        if (NaarEpochSeconden(u) >= perioden[i].Einde &&
            NaarEpochSeconden(instantIn(perioden[i + 1])) < perioden[i + 1].Begin)
            return Oplossing{u, zone.OpMoment(NaarEpochSeconden(u))};
    }
    const std::int64_t u = instantIn(perioden.front());
    return Oplossing{u, zone.OpMoment(NaarEpochSeconden(u))};
}

TimeSpan AlsTijdsduur(std::int32_t seconden)
{
    return TimeSpan(static_cast<std::int64_t>(seconden) * TicksPerSeconde);
}

// The instant with the offset cut toward zero to whole minutes; the clock reading follows
// from the instant, so the instant never moves.
DateTimeOffset MetHeleMinuten(std::int64_t utcTicks, std::int32_t offsetSeconden)
{
    const std::int64_t minuten = offsetSeconden / 60; // C++ division truncates toward zero
    return DateTimeOffset(DateTime::FromTicks(utcTicks, DateTimeKind::Utc), TimeSpan::Zero())
        .ToOffset(TimeSpan(minuten * TimeSpan::TicksPerMinute));
}

} // namespace

TimezoneService::TimezoneService(std::string tzdbPad, std::shared_ptr<ISternwaldLogger> logger)
    : logger_(NullSternwaldLogger::OfNull(std::move(logger)))
{
    if (!tzdbPad.empty()) gebruiktUitgebreideTzdb_ = TryLoadUitgebreideTzdb(tzdbPad);
}

TimezoneService::~TimezoneService() = default;

std::string TimezoneService::IngebouwdeDatabaseNaam()
{
    static const std::string naam =
        "IANA-tijdzonedatabase van het systeem (" + std::string(SysteemZoneMap) + ", tzdb " + SysteemVersie() + ")";
    return naam;
}

bool TimezoneService::TryLoadUitgebreideTzdb(const std::string& pad)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(pad, ec)) {
        logger_->Waarschuwing(
            "[Tijdzone] tzdb.nzd niet gevonden op '" + pad + "' — zichtbare terugval op de ingebouwde " +
            IngebouwdeDatabaseNaam() + ". " +
            "Historische kaarten (vóór ~1970) in zones als Europe/Amsterdam/Oslo/Stockholm/Copenhagen tonen dan de "
            "tzdb-alias-historie i.p.v. hun eigen historie." +
            " Geen script bouwt tzdb.nzd voor dit platform: het systeempakket tzdata bevat de backzone-gegevens al.");
        return false;
    }
    // The file is the compiled database of another platform's zone library, which this
    // build has no reader for. That is no failure: the system database it falls back to
    // holds the backzone history too. So a present file gets one warning, without an
    // error attached, instead of an error on every start.
    logger_->Waarschuwing("[Tijdzone] tzdb.nzd op '" + pad +
                          "' kon niet gelezen worden — zichtbare terugval op de ingebouwde " +
                          IngebouwdeDatabaseNaam() +
                          ": deze bouw leest het formaat van tzdb.nzd niet; de systeemdatabase bevat de "
                          "backzone-gegevens al.");
    return false;
}

std::shared_ptr<const TimezoneService::Zone> TimezoneService::ZoekZone(std::string_view ianaZoneId)
{
    if (ianaZoneId.empty()) throw ArgumentNullFout("ianaZoneId");
    {
        std::shared_lock lezen(zonesSlot_);
        if (const auto it = zones_.find(ianaZoneId); it != zones_.end()) return it->second;
    }

    std::shared_ptr<const Zone> zone;
    const std::string id(ianaZoneId);
    if (const auto vast = LeesVasteOffset(id)) {
        zone = std::make_shared<VasteZone>(*vast, id);
    } else {
        const date::time_zone* tz = nullptr;
        if (std::find(GeenZoneIds.begin(), GeenZoneIds.end(), ianaZoneId) == GeenZoneIds.end()) {
            try {
                tz = date::locate_zone(id);
            } catch (const std::runtime_error&) {
                tz = nullptr;
            }
        }
        if (tz == nullptr) throw ArgumentFout("Onbekende tijdzone: '" + id + "'", "ianaZoneId");
        // The id is a name the library found in the system folder, so it names a file there.
        const std::string inhoud = LeesBestand(std::filesystem::path(std::string(SysteemZoneMap)) / tz->name());
        zone = std::make_shared<DatabaseZone>(tz, PosixTzRegel::UitTzifInhoud(inhoud));
    }

    std::unique_lock schrijven(zonesSlot_);
    return zones_.emplace(id, std::move(zone)).first->second;
}

TimeSpan TimezoneService::GetOffset(std::string_view ianaZoneId, const DateTimeOffset& localMoment)
{
    const auto zone = ZoekZone(ianaZoneId);
    return AlsTijdsduur(zone->OpMoment(NaarEpochSeconden(localMoment.UtcTicks())).OffsetSeconden);
}

DateTimeOffset TimezoneService::ToUtc(const DateTime& localDateTime, std::string_view ianaZoneId)
{
    const auto zone = ZoekZone(ianaZoneId);
    const Oplossing o = LosLokaalOp(*zone, localDateTime.Ticks());
    return MetHeleMinuten(o.UtcTicks, o.InWerking.OffsetSeconden);
}

DateTimeOffset TimezoneService::ToLocal(const DateTimeOffset& utcMoment, std::string_view ianaZoneId)
{
    const auto zone = ZoekZone(ianaZoneId);
    const Periode p = zone->OpMoment(NaarEpochSeconden(utcMoment.UtcTicks()));
    return MetHeleMinuten(utcMoment.UtcTicks(), p.OffsetSeconden);
}

ZonePeriode TimezoneService::GetPeriode(std::string_view ianaZoneId, const DateTimeOffset& moment)
{
    const auto zone = ZoekZone(ianaZoneId);
    const std::int64_t seconden = NaarEpochSeconden(moment.UtcTicks());
    Periode p = zone->OpMoment(seconden);
    const auto einde = zone->LmtEinde();
    return ZonePeriode{.Offset = AlsTijdsduur(p.OffsetSeconden),
                       .Afkorting = std::move(p.Afkorting),
                       .IsZomertijd = p.IsZomertijd,
                       .IsLmtRegel = einde && seconden < *einde};
}

std::optional<DateTime> TimezoneService::GetLmtEinde(std::string_view ianaZoneId)
{
    const auto einde = ZoekZone(ianaZoneId)->LmtEinde();
    if (!einde) return std::nullopt;
    // A first period that never ends (no zone has one) holds for every date there is.
    constexpr std::int64_t laatste = (DateTime::MaxTicks - DateTime::UnixEpochTicks) / TicksPerSeconde;
    return DateTime::FromTicks(
        *einde > laatste ? DateTime::MaxTicks : DateTime::UnixEpochTicks + *einde * TicksPerSeconde, DateTimeKind::Utc);
}

std::vector<std::string> TimezoneService::GetAvailableZones()
{
    std::vector<std::string> ids;
    for (const date::time_zone& z : date::get_tzdb().zones) {
        const std::string& naam = z.name();
        if (std::find(GeenZoneIds.begin(), GeenZoneIds.end(), naam) == GeenZoneIds.end()) ids.push_back(naam);
    }
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

std::pair<std::string, bool> TimezoneService::GetZoneNaam(std::string_view ianaZoneId, const DateTime& localDateTime)
{
    const auto zone = ZoekZone(ianaZoneId);
    const Oplossing o = LosLokaalOp(*zone, localDateTime.Ticks());
    return {o.InWerking.Afkorting, o.InWerking.IsZomertijd};
}

TimeSpan TimezoneService::GetOffsetVoorLokaalMoment(std::string_view ianaZoneId, const DateTime& localDateTime)
{
    const auto zone = ZoekZone(ianaZoneId);
    return AlsTijdsduur(LosLokaalOp(*zone, localDateTime.Ticks()).InWerking.OffsetSeconden);
}

std::string TimezoneService::GetZoneAfkortingVoorMoment(std::string_view ianaZoneId, const DateTimeOffset& moment)
{
    const auto zone = ZoekZone(ianaZoneId);
    return zone->OpMoment(NaarEpochSeconden(moment.UtcTicks())).Afkorting;
}

} // namespace vdv
