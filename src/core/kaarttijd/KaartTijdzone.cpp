#include "core/kaarttijd/KaartTijdzone.h"

#include "core/base/Fouten.h"
#include "core/format/Formatteer.h"
#include "core/models/entiteiten/Radix.h"
#include "core/settings/AppSettings.h"
#include "core/text/Unicode.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <mutex>

namespace vdv {

namespace {

std::mutex& BronSlot()
{
    static std::mutex slot;
    return slot;
}

std::function<bool()>& Bron()
{
    static std::function<bool()> bron;
    return bron;
}

bool IsLeegOfWit(std::string_view tekst)
{
    return Trim(tekst).empty();
}

bool IsSamengesteld(ChartType type)
{
    return type == ChartType::Composiet || type == ChartType::Combine;
}

DateTime Onbepaald(const DateTime& d)
{
    return d.SpecifyKind(DateTimeKind::Unspecified);
}

const Cultuur& CultuurOf(const Cultuur* cultuur)
{
    return cultuur != nullptr ? *cultuur : Cultuur::Invariant();
}

// The errors that mean "this zone cannot be resolved for this moment": an unknown id (the
// service's ArgumentFout), date arithmetic out of range (ArgumentBuitenBereikFout,
// OverloopFout), a longitude that is not a number (ArgumentFout). Anything else is a real
// failure and passes on.
template <class F, class G> auto MetTerugval(F&& poging, G&& terugval) -> decltype(poging())
{
    try {
        return poging();
    } catch (const ArgumentFout&) {
        return terugval();
    } catch (const OngeldigeBewerkingFout&) {
        return terugval();
    } catch (const OverloopFout&) {
        return terugval();
    }
}

} // namespace

KaartTijdzone::KaartTijdzone(KaartTijdzoneModus modus, std::optional<std::string> zoneId,
                             std::shared_ptr<ITimezoneService> service, double longitude)
    : modus_(modus), zoneId_(std::move(zoneId)), service_(std::move(service)), longitude_(longitude)
{
}

KaartTijdzone KaartTijdzone::VoorZone(std::string_view zoneId, std::shared_ptr<ITimezoneService> service,
                                      double longitude)
{
    if (IsLeegOfWit(zoneId)) return KaartTijdzone(KaartTijdzoneModus::Lmt, std::nullopt, std::move(service), longitude);
    if (!service) throw ArgumentNullFout("service");
    return KaartTijdzone(KaartTijdzoneModus::Zone, std::string(zoneId), std::move(service), longitude);
}

KaartTijdzone KaartTijdzone::AlleenUtc(std::shared_ptr<ITimezoneService> service)
{
    return KaartTijdzone(KaartTijdzoneModus::Utc, std::nullopt, std::move(service), 0.0);
}

KaartTijdzone KaartTijdzone::VoorRadix(const Radix& radix, std::shared_ptr<ITimezoneService> service)
{
    if (IsSamengesteld(radix.Type)) return AlleenUtc(std::move(service));
    return VoorZone(radix.TijdzoneId, std::move(service), radix.Longitude);
}

KaartTijdzone KaartTijdzone::VoorInstellingen(const AppSettings& instellingen,
                                              std::shared_ptr<ITimezoneService> service)
{
    return VoorZone(instellingen.StandaardTijdzoneId.value_or(""), std::move(service), instellingen.StandaardLongitude);
}

KaartTijd KaartTijdzone::NaarKaartTijd(const DateTimeOffset& moment) const
{
    switch (modus_) {
    case KaartTijdzoneModus::Zone:
        return MetTerugval(
            [&] {
                const TimeSpan offset = service_->GetOffset(*zoneId_, moment);
                return KaartTijd{.Wandklok = Onbepaald(moment.UtcDateTime() + offset),
                                 .Offset = offset,
                                 .Afkorting = service_->GetZoneAfkortingVoorMoment(*zoneId_, moment),
                                 .AlleenUtc = false};
            },
            [&] { return UtcKaartTijd(moment); });
    case KaartTijdzoneModus::Lmt:
        return MetTerugval(
            [&] {
                const TimeSpan offset = LmtOffset(longitude_);
                return KaartTijd{.Wandklok = Onbepaald(moment.UtcDateTime() + offset),
                                 .Offset = offset,
                                 .Afkorting = "LMT",
                                 .AlleenUtc = false};
            },
            [&] { return UtcKaartTijd(moment); });
    default:
        return UtcKaartTijd(moment);
    }
}

DateTimeOffset KaartTijdzone::NaarUtc(const DateTime& wandklok) const
{
    const DateTime klok = Onbepaald(wandklok);
    switch (modus_) {
    case KaartTijdzoneModus::Zone:
        // The service resolves gaps and folds and keeps the instant exact, also under an
        // offset with seconds (its DateTimeOffset only shows the offset cut to minutes).
        // Its clock reading is therefore neither the wall clock asked for (a gap moves
        // it) nor the wall clock minus the full offset, so nothing is corrected here.
        return service_->ToUtc(klok, *zoneId_);
    case KaartTijdzoneModus::Lmt:
        return DateTimeOffset(klok - LmtOffset(longitude_), TimeSpan::Zero());
    default:
        return DateTimeOffset(klok, TimeSpan::Zero());
    }
}

DateTimeOffset KaartTijdzone::NaarLokaleTijd(const DateTimeOffset& moment) const
{
    if (modus_ != KaartTijdzoneModus::Zone) return moment.ToOffset(TimeSpan::Zero());
    return MetTerugval([&] { return service_->ToLocal(moment, *zoneId_); },
                       [&] { return moment.ToOffset(TimeSpan::Zero()); });
}

DateTimeOffset KaartTijdzone::VerschuifNaarLokaleDatum(const DateTime& datum, const DateTimeOffset& moment) const
{
    if (NaarKaartTijd(moment).Wandklok.Date() == datum.Date()) return moment;
    return NaarUtc(Onbepaald(datum.Date()).AddHours(12));
}

DateTimeOffset KaartTijdzone::LokaleWandklok(const DateTimeOffset& moment) const
{
    return DateTimeOffset(Onbepaald(NaarKaartTijd(moment).Wandklok.Date()), TimeSpan::Zero());
}

DateTime KaartTijdzone::WandklokVanUtc(const DateTime& utc) const
{
    return NaarKaartTijd(DateTimeOffset(Onbepaald(utc), TimeSpan::Zero())).Wandklok;
}

bool KaartTijdzone::ZoneIsBekend() const
{
    if (modus_ != KaartTijdzoneModus::Zone) return false;
    try {
        service_->GetOffset(*zoneId_, DateTimeOffset(DateTime(1970, 1, 1), TimeSpan::Zero()));
        return true;
    } catch (...) {
        return false;
    }
}

std::string KaartTijdzone::ZoneTekstVoorMomenten(const std::vector<DateTimeOffset>& momenten) const
{
    if (modus_ != KaartTijdzoneModus::Zone || !ZoneIsBekend()) return ZoneTekstVoorAfkortingen({});
    return ZoneTekstVoorAfkortingen(AfkortingenVoorMomenten(momenten));
}

std::vector<std::string> KaartTijdzone::AfkortingenVoorMomenten(const std::vector<DateTimeOffset>& momenten) const
{
    std::vector<std::string> afkortingen;
    for (const auto& moment : momenten) {
        auto afkorting = NaarKaartTijd(moment).Afkorting;
        if (std::find(afkortingen.begin(), afkortingen.end(), afkorting) == afkortingen.end())
            afkortingen.push_back(std::move(afkorting));
    }
    return afkortingen;
}

std::string KaartTijdzone::ZoneTekstVoorAfkortingen(const std::vector<std::string>& afkortingen) const
{
    if (modus_ == KaartTijdzoneModus::Lmt) return "LMT";
    if (modus_ == KaartTijdzoneModus::Utc || !ZoneIsBekend()) return "UTC";
    if (afkortingen.empty()) return *zoneId_;
    std::string tekst = *zoneId_ + " (";
    for (std::size_t i = 0; i < afkortingen.size(); ++i) {
        if (i > 0) tekst += '/';
        tekst += afkortingen[i];
    }
    return tekst + ")";
}

KaartTijd KaartTijdzone::KaartTijdVanRadix(const Radix& radix, std::shared_ptr<ITimezoneService> service)
{
    const DateTimeOffset& moment = radix.GeboorteTijdUtc;
    if (IsSamengesteld(radix.Type)) return AlleenUtc(std::move(service)).NaarKaartTijd(moment);
    if (IsLeegOfWit(radix.TijdzoneId))
        return VoorZone(radix.TijdzoneId, std::move(service), radix.Longitude).NaarKaartTijd(moment);
    if (!service) throw ArgumentNullFout("service");
    const bool zelfdeOffset = MetTerugval(
        [&] { return service->ToLocal(moment, radix.TijdzoneId).Offset() == moment.Offset(); }, [] { return false; });
    if (!zelfdeOffset) return KaartTijdMetVasteOffset(moment);
    return VoorZone(radix.TijdzoneId, std::move(service), radix.Longitude).NaarKaartTijd(moment);
}

KaartTijd KaartTijdzone::UtcKaartTijd(const DateTimeOffset& moment)
{
    return KaartTijd{
        .Wandklok = Onbepaald(moment.UtcDateTime()), .Offset = TimeSpan::Zero(), .Afkorting = "UTC", .AlleenUtc = true};
}

KaartTijd KaartTijdzone::KaartTijdMetVasteOffset(const DateTimeOffset& moment)
{
    return KaartTijd{.Wandklok = moment.KlokTijd(),
                     .Offset = moment.Offset(),
                     .Afkorting = OffsetTekst(moment.Offset()),
                     .AlleenUtc = false};
}

std::string KaartTijdzone::OffsetTekst(TimeSpan offset)
{
    if (offset == TimeSpan::Zero()) return "UTC";
    const TimeSpan absoluut = offset.Duration();
    char buf[16];
    // The seconds only where the offset has them (local mean time, the Amsterdam time of 1909-1937).
    if (absoluut.Seconds() != 0)
        std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", absoluut.Hours(), absoluut.Minutes(), absoluut.Seconds());
    else
        std::snprintf(buf, sizeof buf, "%02d:%02d", absoluut.Hours(), absoluut.Minutes());
    return std::string("UTC") + (offset > TimeSpan::Zero() ? "+" : "-") + buf;
}

double KaartTijdzone::NormaliseerLengtegraad(double longitude) noexcept
{
    double r = std::fmod(longitude, 360.0);
    if (r > 180.0) r -= 360.0;
    if (r < -180.0) r += 360.0;
    return r;
}

TimeSpan KaartTijdzone::LmtOffset(double longitude)
{
    const double seconden = NormaliseerLengtegraad(longitude) * 240.0;
    if (!std::isfinite(seconden)) throw ArgumentFout("De lengtegraad is geen getal.", "longitude");
    return TimeSpan::FromTicks(static_cast<std::int64_t>(std::trunc(seconden * TimeSpan::TicksPerSecond)));
}

std::string KaartTijdzone::FormatteerLokaal(const KaartTijd& tijd, std::string_view formaat, const Cultuur* cultuur,
                                            std::string_view scheiding)
{
    std::string tekst = FormatteerDatum(tijd.Wandklok, formaat, CultuurOf(cultuur));
    tekst += scheiding;
    tekst += tijd.Afkorting;
    return tekst;
}

std::string KaartTijdzone::FormatteerMetUtc(const KaartTijd& tijd, std::string_view formaat,
                                            std::string_view utcFormaatZelfdeDag, std::string_view utcScheiding,
                                            std::string_view scheiding, const Cultuur* cultuur)
{
    const Cultuur& c = CultuurOf(cultuur);
    if (tijd.AlleenUtc) {
        std::string tekst = FormatteerDatum(tijd.Wandklok, formaat, c);
        tekst += scheiding;
        return tekst + "UTC";
    }
    std::string tekst = FormatteerLokaal(tijd, formaat, &c, scheiding);
    tekst += utcScheiding;
    const DateTime utc = tijd.Utc();
    tekst += FormatteerDatum(utc, utc.Date() != tijd.Wandklok.Date() ? formaat : utcFormaatZelfdeDag, c);
    return tekst + " UTC";
}

std::string KaartTijdzone::FormatteerKaartTijd(const KaartTijd& tijd, std::string_view formaat,
                                               std::string_view utcFormaatZelfdeDag, std::string_view utcScheiding,
                                               std::string_view scheiding, const Cultuur* cultuur)
{
    if (ToonUtc()) return FormatteerMetUtc(tijd, formaat, utcFormaatZelfdeDag, utcScheiding, scheiding, cultuur);
    return FormatteerLokaal(tijd, formaat, cultuur, scheiding);
}

void KaartTijdzone::ZetToonUtcBron(std::function<bool()> bron)
{
    std::lock_guard slot(BronSlot());
    Bron() = std::move(bron);
}

bool KaartTijdzone::ToonUtc()
{
    std::function<bool()> bron;
    {
        std::lock_guard slot(BronSlot());
        bron = Bron();
    }
    return bron && bron();
}

} // namespace vdv
