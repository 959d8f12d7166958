/*
 * Converts between the instant of a moment and the clock time shown for a chart, and writes that
 * time as text. An object works in one of three modes: a named zone, the mean time of a longitude,
 * or universal time. NaarKaartTijd goes from instant to clock and NaarUtc goes back; in a zone's
 * first period both use the longitude's own mean time. For a stored chart, LeesRadix first works
 * out which offset its moment was entered with, and KaartTijdVanRadix shows it accordingly. The
 * formatting functions add universal time when the process-wide source, shared under a lock, asks
 * for it.
 */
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

// A function-local static is made on first use, so it also works for a caller that runs during
// static initialisation.
std::mutex& BronSlot()
{
    static std::mutex slot;
    return slot;
}

// Read and replace this only while holding BronSlot. It is empty until ZetToonUtcBron fills it.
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
    // The fallback runs inside the handler, outside the try block, so an error it throws itself
    // goes to the caller.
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

// Checks nothing. Zone mode dereferences both zoneId_ and service_ later on, so both must be set
// for that mode; VoorZone sees to it.
KaartTijdzone::KaartTijdzone(KaartTijdzoneModus modus, std::optional<std::string> zoneId,
                             std::shared_ptr<ITimezoneService> service, double longitude)
    : modus_(modus), zoneId_(std::move(zoneId)), service_(std::move(service)), longitude_(longitude)
{
}

KaartTijdzone KaartTijdzone::VoorZone(std::string_view zoneId, std::shared_ptr<ITimezoneService> service,
                                      double longitude)
{
    // This test comes before the one for the service, so a chart without a zone works with a null
    // service.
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
    // The type is tested first: a composite or combined chart ignores its zone id and longitude,
    // even when they are filled in.
    if (IsSamengesteld(radix.Type)) return AlleenUtc(std::move(service));
    return VoorZone(radix.TijdzoneId, std::move(service), radix.Longitude);
}

KaartTijdzone KaartTijdzone::VoorInstellingen(const AppSettings& instellingen,
                                              std::shared_ptr<ITimezoneService> service)
{
    // No default zone becomes an empty id, which VoorZone turns into the mean time of the default
    // longitude.
    return VoorZone(instellingen.StandaardTijdzoneId.value_or(""), std::move(service), instellingen.StandaardLongitude);
}

// Needs Zone mode and lets the service's errors through; InLmtRegel checks the mode and catches
// them.
bool KaartTijdzone::LmtRegelOp(const DateTime& utc) const
{
    return service_->GetPeriode(*zoneId_, DateTimeOffset(utc, TimeSpan::Zero())).IsLmtRegel;
}

bool KaartTijdzone::InLmtRegel(const DateTimeOffset& moment) const
{
    if (modus_ != KaartTijdzoneModus::Zone) return false;
    return MetTerugval([&] { return LmtRegelOp(moment.UtcDateTime()); }, [] { return false; });
}

KaartTijd KaartTijdzone::LmtKaartTijd(const DateTimeOffset& moment) const
{
    const TimeSpan offset = LmtOffset(longitude_);
    return KaartTijd{
        .Wandklok = Onbepaald(moment.UtcDateTime() + offset), .Offset = offset, .Afkorting = "LMT", .AlleenUtc = false};
}

KaartTijd KaartTijdzone::ZoneKaartTijd(const DateTimeOffset& moment, ZonePeriode periode) const
{
    // The period's own offset and abbreviation belong to the zone's city, so they are dropped here
    // in favour of the longitude's mean time.
    if (periode.IsLmtRegel) return LmtKaartTijd(moment);
    return KaartTijd{.Wandklok = Onbepaald(moment.UtcDateTime() + periode.Offset),
                     .Offset = periode.Offset,
                     .Afkorting = std::move(periode.Afkorting),
                     .AlleenUtc = false};
}

KaartTijd KaartTijdzone::NaarKaartTijd(const DateTimeOffset& moment) const
{
    switch (modus_) {
    case KaartTijdzoneModus::Zone:
        // A moment that cannot be resolved in the zone is shown in universal time, with AlleenUtc
        // set so that the text says so.
        return MetTerugval([&] { return ZoneKaartTijd(moment, service_->GetPeriode(*zoneId_, moment)); },
                           [&] { return UtcKaartTijd(moment); });
    case KaartTijdzoneModus::Lmt:
        return MetTerugval([&] { return LmtKaartTijd(moment); }, [&] { return UtcKaartTijd(moment); });
    default:
        return UtcKaartTijd(moment);
    }
}

// Unlike NaarKaartTijd this has no fallback: an unknown zone or a date out of range reaches the
// caller as an error, because a silently different instant could end up being used.
DateTimeOffset KaartTijdzone::NaarUtc(const DateTime& wandklok) const
{
    const DateTime klok = Onbepaald(wandklok);
    switch (modus_) {
    case KaartTijdzoneModus::Zone: {
        // The service resolves gaps and folds and keeps the instant exact, also under an
        // offset with seconds (its DateTimeOffset only shows the offset cut to minutes).
        // Its clock reading is therefore neither the wall clock asked for (a gap moves
        // it) nor the wall clock minus the full offset, so nothing is corrected there.
        const std::optional<DateTime> einde = service_->GetLmtEinde(*zoneId_);
        // Offsets stay far below a day: a day after the period's end nothing reads it.
        if (!einde || klok - *einde >= TimeSpan::FromDays(1)) return service_->ToUtc(klok, *zoneId_);
        // Before the zone's first standard time the clock kept the mean time of this
        // longitude. Where that and the next period both read the wall time, the earlier
        // instant is taken, as for any repeated time.
        const TimeSpan eigen = LmtOffset(longitude_);
        // Example for the steps below: the first period ends at 12:00 UTC and the longitude's mean
        // time is +00:20. If the next offset is zero, wall time 12:10 fits both 11:50 and 12:10
        // UTC, and the earlier one, 11:50, is returned by the next line.
        const DateTime eigenUtc = klok - eigen;
        // The instant is built in universal time and only then given its cut offset, so it stays
        // exact. With +00:19:30 a wall time of 12:00:00 becomes 11:40:30 UTC, though the result
        // itself reads 11:59:30.
        if (eigenUtc < *einde) return DateTimeOffset(eigenUtc, TimeSpan::Zero()).ToOffset(HeleMinuten(eigen));
        const auto inZone = [&](const DateTime& utc) {
            return service_->ToLocal(DateTimeOffset(utc, TimeSpan::Zero()), *zoneId_);
        };
        // Where the clocks went forward from this mean time, the wall time was skipped: it
        // moves on by the length of the gap.
        const DateTime daarnaUtc = klok - service_->GetOffset(*zoneId_, DateTimeOffset(*einde, TimeSpan::Zero()));
        // With a next offset of +01:00, wall time 12:30 gives 12:10 UTC by the mean time, after
        // the end, and 11:30 UTC by the new offset, before it. Neither fits, so 12:10 UTC is
        // taken, which the zone reads as 13:10: 40 minutes on, the length of the gap.
        if (daarnaUtc < *einde) return inZone(eigenUtc);
        // The zone's rule may have read it in the zone city's mean time; the period after it
        // reads it here.
        const DateTimeOffset regel = service_->ToUtc(klok, *zoneId_);
        // With a city mean time of +00:30, a longitude's of +00:20 and a next offset of zero, wall
        // time 12:25 is 11:55 UTC for the service. At this longitude the first period had ended by
        // then, so 12:25 UTC is returned.
        if (regel.UtcDateTime() < *einde) return inZone(daarnaUtc);
        return regel;
    }
    case KaartTijdzoneModus::Lmt:
        return DateTimeOffset(klok - LmtOffset(longitude_), TimeSpan::Zero());
    default:
        return DateTimeOffset(klok, TimeSpan::Zero());
    }
}

DateTimeOffset KaartTijdzone::NaarLokaleTijd(const DateTimeOffset& moment) const
{
    // Mean-time mode also returns offset zero here; its clock reading comes from NaarKaartTijd.
    // The instant is the same in every branch.
    if (modus_ != KaartTijdzoneModus::Zone) return moment.ToOffset(TimeSpan::Zero());
    return MetTerugval(
        [&] {
            const ZonePeriode periode = service_->GetPeriode(*zoneId_, moment);
            return moment.ToOffset(HeleMinuten(periode.IsLmtRegel ? LmtOffset(longitude_) : periode.Offset));
        },
        [&] { return moment.ToOffset(TimeSpan::Zero()); });
}

DateTimeOffset KaartTijdzone::VerschuifNaarLokaleDatum(const DateTime& datum, const DateTimeOffset& moment) const
{
    // A moment already on the wanted local date keeps its time of day; otherwise noon of that date
    // is taken, so that a clock change of a few hours cannot push the result onto another day.
    if (NaarKaartTijd(moment).Wandklok.Date() == datum.Date()) return moment;
    return NaarUtc(Onbepaald(datum.Date()).AddHours(12));
}

DateTimeOffset KaartTijdzone::LokaleWandklok(const DateTimeOffset& moment) const
{
    // The result is the local calendar date at 00:00 with offset zero, not the instant of
    // `moment`. For 23:30 UTC on 31 December at +01:00 it is 1 January 00:00.
    return DateTimeOffset(Onbepaald(NaarKaartTijd(moment).Wandklok.Date()), TimeSpan::Zero());
}

DateTime KaartTijdzone::WandklokVanUtc(const DateTime& utc) const
{
    // The kind is dropped so that the value is read as universal time whatever kind it carries.
    return NaarKaartTijd(DateTimeOffset(Onbepaald(utc), TimeSpan::Zero())).Wandklok;
}

bool KaartTijdzone::ZoneIsBekend() const
{
    if (modus_ != KaartTijdzoneModus::Zone) return false;
    try {
        // The date is just a probe and the offset is discarded; what counts is whether the look-up
        // throws. Here every exception means unknown, a wider net than MetTerugval's.
        service_->GetOffset(*zoneId_, DateTimeOffset(DateTime(1970, 1, 1), TimeSpan::Zero()));
        return true;
    } catch (...) {
        return false;
    }
}

std::string KaartTijdzone::ZoneTekstVoorMomenten(const std::vector<DateTimeOffset>& momenten) const
{
    // Without a usable zone the moments do not matter: the empty list yields "LMT" or "UTC".
    if (modus_ != KaartTijdzoneModus::Zone || !ZoneIsBekend()) return ZoneTekstVoorAfkortingen({});
    return ZoneTekstVoorAfkortingen(AfkortingenVoorMomenten(momenten));
}

std::vector<std::string> KaartTijdzone::AfkortingenVoorMomenten(const std::vector<DateTimeOffset>& momenten) const
{
    std::vector<std::string> afkortingen;
    for (const auto& moment : momenten) {
        auto afkorting = NaarKaartTijd(moment).Afkorting;
        // Keeps the order of first appearance: CET, CEST, CET gives CET, CEST.
        if (std::find(afkortingen.begin(), afkortingen.end(), afkorting) == afkortingen.end())
            afkortingen.push_back(std::move(afkorting));
    }
    return afkortingen;
}

std::string KaartTijdzone::ZoneTekstVoorAfkortingen(const std::vector<std::string>& afkortingen) const
{
    if (modus_ == KaartTijdzoneModus::Lmt) return "LMT";
    // An unknown zone is labelled UTC because NaarKaartTijd shows its moments in universal time as
    // well.
    if (modus_ == KaartTijdzoneModus::Utc || !ZoneIsBekend()) return "UTC";
    if (afkortingen.empty()) return *zoneId_;
    // Gives for example "Europe/Amsterdam (CET/CEST)".
    std::string tekst = *zoneId_ + " (";
    for (std::size_t i = 0; i < afkortingen.size(); ++i) {
        if (i > 0) tekst += '/';
        tekst += afkortingen[i];
    }
    return tekst + ")";
}

// Works out the basis of the stored moment and hands back the zone period it looked up, sparing
// the caller a second look-up. The period is present for Zone and StadsLmt, which
// KaartTijdVanRadix relies on.
KaartTijdzone::RadixLezing KaartTijdzone::LeesRadix(const Radix& radix, std::shared_ptr<ITimezoneService> service)
{
    if (IsSamengesteld(radix.Type)) return {KaartTijdBasis::Utc, std::nullopt};
    if (IsLeegOfWit(radix.TijdzoneId)) return {KaartTijdBasis::Lmt, std::nullopt};
    if (!service) throw ArgumentNullFout("service");
    const DateTimeOffset& moment = radix.GeboorteTijdUtc;
    const TimeSpan opgeslagen = moment.Offset();
    return MetTerugval(
        [&]() -> RadixLezing {
            ZonePeriode periode = service->GetPeriode(radix.TijdzoneId, moment);
            if (!periode.IsLmtRegel) {
                // The stored offset holds whole minutes, so the zone's offset is cut the same way
                // first; otherwise a period at +00:19:30 would not match its own stored +00:19.
                const bool zelfde = HeleMinuten(periode.Offset) == opgeslagen;
                return {zelfde ? KaartTijdBasis::Zone : KaartTijdBasis::VasteOffset, std::move(periode)};
            }
            // Which clock reading is the one typed: a clock time is typed in whole minutes, or
            // else in whole seconds; a reading with a fraction of a second was not typed.
            const auto rang = [&](TimeSpan offset) {
                // Example: 11:40:30 UTC with +00:19:30 reads 12:00:00 and ranks 2, while the
                // stored +00:19 reads 11:59:30 and ranks 1, so the mean time wins.
                const std::int64_t klok = moment.UtcTicks() + offset.Ticks();
                if (klok % TimeSpan::TicksPerMinute == 0) return 2;
                return klok % TimeSpan::TicksPerSecond == 0 ? 1 : 0;
            };
            const TimeSpan eigen = LmtOffset(radix.Longitude);
            const TimeSpan stad = periode.Offset;
            KaartTijdBasis basis = KaartTijdBasis::VasteOffset;
            // Starts below the lowest rank, so a mean time that matches the stored offset counts
            // even at rank 0 until a better reading turns up.
            int beste = -1;
            if (HeleMinuten(eigen) == opgeslagen) {
                basis = KaartTijdBasis::Zone;
                beste = rang(eigen);
            }
            // Strictly greater: on equal rank the longitude's own mean time stays ahead of the
            // city's, and both stay ahead of the bare stored offset.
            if (HeleMinuten(stad) == opgeslagen && rang(stad) > beste) {
                basis = KaartTijdBasis::StadsLmt;
                beste = rang(stad);
            }
            // An offset typed in whole minutes (the entry forms took no seconds) keeps the
            // clock time that was typed on the stored moment itself.
            if (rang(opgeslagen) > beste) basis = KaartTijdBasis::VasteOffset;
            return {basis, std::move(periode)};
        },
        [] {
            // The zone could not be read, but the stored offset still gives the clock time.
            return RadixLezing{KaartTijdBasis::VasteOffset, std::nullopt};
        });
}

KaartTijdBasis KaartTijdzone::BasisVanRadix(const Radix& radix, std::shared_ptr<ITimezoneService> service)
{
    return LeesRadix(radix, std::move(service)).Basis;
}

KaartTijd KaartTijdzone::KaartTijdVanRadix(const Radix& radix, std::shared_ptr<ITimezoneService> service)
{
    const DateTimeOffset& moment = radix.GeboorteTijdUtc;
    // The service is passed as a copy, since the branches below still move from it.
    RadixLezing lezing = LeesRadix(radix, service);
    switch (lezing.Basis) {
    case KaartTijdBasis::Utc:
        return UtcKaartTijd(moment);
    case KaartTijdBasis::Lmt:
        // The zone id is blank in this case, so VoorZone yields mean-time mode.
        return VoorZone(radix.TijdzoneId, std::move(service), radix.Longitude).NaarKaartTijd(moment);
    case KaartTijdBasis::Zone: {
        const auto zone = VoorZone(radix.TijdzoneId, std::move(service), radix.Longitude);
        return MetTerugval([&] { return zone.ZoneKaartTijd(moment, std::move(*lezing.Periode)); },
                           [&] { return UtcKaartTijd(moment); });
    }
    case KaartTijdBasis::StadsLmt:
        // Shown with the offset as text, seconds included, and not as "LMT", which would suggest
        // the mean time of the chart's own longitude.
        return KaartTijdMetOffset(moment, lezing.Periode->Offset);
    case KaartTijdBasis::VasteOffset:
        break;
    }
    return KaartTijdMetVasteOffset(moment);
}

KaartTijd KaartTijdzone::UtcKaartTijd(const DateTimeOffset& moment)
{
    // Needs neither zone nor offset arithmetic, which makes it fit to be the fallback of the other
    // conversions.
    return KaartTijd{
        .Wandklok = Onbepaald(moment.UtcDateTime()), .Offset = TimeSpan::Zero(), .Afkorting = "UTC", .AlleenUtc = true};
}

KaartTijd KaartTijdzone::KaartTijdMetVasteOffset(const DateTimeOffset& moment)
{
    return KaartTijdMetOffset(moment, moment.Offset());
}

KaartTijd KaartTijdzone::KaartTijdMetOffset(const DateTimeOffset& moment, TimeSpan offset)
{
    return KaartTijd{.Wandklok = Onbepaald(moment.UtcDateTime() + offset),
                     .Offset = offset,
                     .Afkorting = OffsetTekst(offset),
                     .AlleenUtc = false};
}

std::string KaartTijdzone::OffsetTekst(TimeSpan offset)
{
    if (offset == TimeSpan::Zero()) return "UTC";
    // The sign is put on separately from the absolute value: minus 19 minutes 30 seconds becomes
    // "UTC-00:19:30". Days are not printed, so the offset must stay below 24 hours.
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
    // fmod keeps the sign, so the remainder lies between -360 and 360 and one turn brings it
    // within -180 to 180, both ends included: 190 becomes -170, -190 becomes 170. A value that is
    // not finite comes out as not a number.
    double r = std::fmod(longitude, 360.0);
    if (r > 180.0) r -= 360.0;
    if (r < -180.0) r += 360.0;
    return r;
}

TimeSpan KaartTijdzone::HeleMinuten(TimeSpan offset) noexcept
{
    // Integer division truncates toward zero, west and east alike.
    return TimeSpan(offset.Ticks() / TimeSpan::TicksPerMinute * TimeSpan::TicksPerMinute);
}

TimeSpan KaartTijdzone::LmtOffset(double longitude)
{
    // The earth turns 360 degrees in 86400 seconds, so 240 seconds per degree: 4.875 east gives
    // 1170 seconds, +00:19:30.
    const double seconden = NormaliseerLengtegraad(longitude) * 240.0;
    // Must come before the cast below, because converting a value that is not a number to an
    // integer is undefined.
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
    // The wall clock is already universal time here, so one reading is enough.
    if (tijd.AlleenUtc) {
        std::string tekst = FormatteerDatum(tijd.Wandklok, formaat, c);
        tekst += scheiding;
        return tekst + "UTC";
    }
    std::string tekst = FormatteerLokaal(tijd, formaat, &c, scheiding);
    tekst += utcScheiding;
    const DateTime utc = tijd.Utc();
    // When universal time falls on another date the full format is used, so the date shows: 00:30
    // at +01:00 is 23:30 on the day before.
    tekst += FormatteerDatum(utc, utc.Date() != tijd.Wandklok.Date() ? formaat : utcFormaatZelfdeDag, c);
    return tekst + " UTC";
}

std::string KaartTijdzone::FormatteerKaartTijd(const KaartTijd& tijd, std::string_view formaat,
                                               std::string_view utcFormaatZelfdeDag, std::string_view utcScheiding,
                                               std::string_view scheiding, const Cultuur* cultuur)
{
    // The source is asked at each call, so a changed choice shows at the next formatting.
    if (ToonUtc()) return FormatteerMetUtc(tijd, formaat, utcFormaatZelfdeDag, utcScheiding, scheiding, cultuur);
    return FormatteerLokaal(tijd, formaat, cultuur, scheiding);
}

void KaartTijdzone::ZetToonUtcBron(std::function<bool()> bron)
{
    std::lock_guard slot(BronSlot());
    // Replaces the source for the whole process; an empty function switches the universal time
    // off.
    Bron() = std::move(bron);
}

bool KaartTijdzone::ToonUtc()
{
    std::function<bool()> bron;
    {
        std::lock_guard slot(BronSlot());
        // Copied under the lock and called after its release, so the source may take locks or call
        // ZetToonUtcBron without a deadlock. A replaced source can therefore still be running, and
        // what it refers to must outlive that call.
        bron = Bron();
    }
    return bron && bron();
}

} // namespace vdv
