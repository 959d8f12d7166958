#pragma once

// The zone of one chart: turns a universal moment into the chart's wall-clock time with its
// zone abbreviation and back, and formats chart times the way every screen and export shows
// them. Three kinds of zone: a named zone of the time-zone database (through
// ITimezoneService), local mean time from the longitude (4 minutes of time per degree, east
// ahead of universal time), and universal time only.
//
// A named zone's first period, the database's "LMT", is the mean time of the zone's own city
// (Berlin's for the whole of Europe/Berlin); the database holds it for that city alone. Before
// a place kept standard time its clocks kept its own mean time, so while that period is in
// force a named zone reads the mean time of the chart's own longitude, in both directions,
// abbreviated "LMT". From the zone's first standard time on its rules hold as they are.
//
// Showing a time never fails: when the zone cannot be resolved the display falls back to
// universal time, marked "UTC". Converting a typed wall-clock time to universal time
// (NaarUtc) does fail instead, so an entry screen never stores a chart hours off.

#include "core/format/Cultuur.h"
#include "core/interfaces/ITimezoneService.h"
#include "core/kaarttijd/KaartTijd.h"
#include "core/kaarttijd/KaartTijdBasis.h"
#include "core/kaarttijd/KaartTijdzoneModus.h"
#include "core/time/DateTime.h"
#include "core/time/DateTimeOffset.h"
#include "core/time/TimeSpan.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vdv {

class Radix;
struct AppSettings;

class KaartTijdzone {
public:
    // A named zone; an empty or blank id gives local mean time at the longitude. A named zone
    // needs the service (ArgumentNullFout "service").
    static KaartTijdzone VoorZone(std::string_view zoneId, std::shared_ptr<ITimezoneService> service, double longitude);
    static KaartTijdzone AlleenUtc(std::shared_ptr<ITimezoneService> service);
    // Composite and combined charts have no place of their own: universal time only.
    static KaartTijdzone VoorRadix(const Radix& radix, std::shared_ptr<ITimezoneService> service);
    // The default place of the settings.
    static KaartTijdzone VoorInstellingen(const AppSettings& instellingen, std::shared_ptr<ITimezoneService> service);

    KaartTijdzoneModus Modus() const noexcept { return modus_; }
    // The IANA id in mode Zone; nothing in the other modes.
    const std::optional<std::string>& ZoneId() const noexcept { return zoneId_; }
    double Longitude() const noexcept { return longitude_; }

    // Mode Zone: whether the zone's period in force at the moment is its first one, the
    // database's local mean time, so that the moment reads in the mean time of this
    // longitude. False in the other modes and for a zone that cannot be resolved.
    bool InLmtRegel(const DateTimeOffset& moment) const;

    // The moment as this zone shows it; the universal-time form when the zone cannot be
    // resolved (unknown id, date arithmetic out of range, a longitude that is not a number).
    KaartTijd NaarKaartTijd(const DateTimeOffset& moment) const;

    // A wall-clock time of this zone (its kind ignored) as an instant. Skipped and repeated
    // wall times are resolved by the service. Fails with the service's ArgumentFout for an
    // unknown zone ("Onbekende tijdzone: '<id>'", "ianaZoneId") and with ArgumentFout when
    // the result lies outside the representable dates; it never falls back to taking the
    // wall clock as universal time.
    DateTimeOffset NaarUtc(const DateTime& wandklok) const;

    // The same instant with the zone's offset cut toward zero to whole minutes (mode Zone; in
    // the zone's LMT period the mean time of the longitude), or with offset zero; offset zero
    // too when the zone cannot be resolved.
    DateTimeOffset NaarLokaleTijd(const DateTimeOffset& moment) const;

    // The moment itself when its local date is the date of `datum`, else local noon of that date.
    DateTimeOffset VerschuifNaarLokaleDatum(const DateTime& datum, const DateTimeOffset& moment) const;
    // Midnight of the moment's local date, with offset zero.
    DateTimeOffset LokaleWandklok(const DateTimeOffset& moment) const;
    // `utc` is taken as universal time whatever its kind.
    DateTime WandklokVanUtc(const DateTime& utc) const;

    // Mode Zone only: whether the service knows the zone.
    bool ZoneIsBekend() const;
    // "Europe/Amsterdam (CET/CEST)": the zone id with the abbreviations the moments meet, in
    // order of first appearance; "LMT" or "UTC" in the other modes and for an unknown zone.
    std::string ZoneTekstVoorMomenten(const std::vector<DateTimeOffset>& momenten) const;
    // The same of the abbreviations the moments met (AfkortingenVoorMomenten, which a worker
    // may find while it makes the moments' texts), in their order.
    std::string ZoneTekstVoorAfkortingen(const std::vector<std::string>& afkortingen) const;
    // The abbreviations at the moments, each once, in order of first appearance.
    std::vector<std::string> AfkortingenVoorMomenten(const std::vector<DateTimeOffset>& momenten) const;

    // What a stored chart's moment was computed with. In the zone's LMT period a stored offset
    // that is the zone city's mean time cut to minutes reads StadsLmt, one that is the mean
    // time of the chart's longitude reads Zone, any other VasteOffset. Where more than one
    // offset fits, the one whose clock reading is the likeliest typed one wins: on a whole
    // minute before on a whole second before neither, the longitude's mean time before the
    // city's on a par. So a typed "+00:53" in Berlin's zone (the stored moment itself on the
    // whole minute typed) reads VasteOffset, not the city's +00:53:28.
    static KaartTijdBasis BasisVanRadix(const Radix& radix, std::shared_ptr<ITimezoneService> service);

    // The time of a stored chart's birth moment, read with what it was computed with
    // (BasisVanRadix): the zone's rule; the zone city's mean time, shown as the clock time
    // that was typed with that offset beside it ("UTC+00:53:28"); or, when the zone database
    // now gives another offset than the one stored with the chart, the stored offset.
    static KaartTijd KaartTijdVanRadix(const Radix& radix, std::shared_ptr<ITimezoneService> service);
    static KaartTijd UtcKaartTijd(const DateTimeOffset& moment);
    static KaartTijd KaartTijdMetVasteOffset(const DateTimeOffset& moment);
    // The moment on a clock `offset` ahead of universal time, named by that offset.
    static KaartTijd KaartTijdMetOffset(const DateTimeOffset& moment, TimeSpan offset);

    // "UTC" for zero, else "UTC+01:00", "UTC-03:30" (seconds are not shown).
    static std::string OffsetTekst(TimeSpan offset);
    // Into -180..180 degrees (190 becomes -170).
    static double NormaliseerLengtegraad(double longitude) noexcept;
    // 240 seconds of time per degree, truncated to whole ticks. ArgumentFout for NaN.
    static TimeSpan LmtOffset(double longitude);
    // An offset cut toward zero to whole minutes, as a DateTimeOffset holds it.
    static TimeSpan HeleMinuten(TimeSpan offset) noexcept;

    // Wall clock formatted, `scheiding`, abbreviation. A null culture is the invariant one.
    static std::string FormatteerLokaal(const KaartTijd& tijd, std::string_view formaat, const Cultuur* cultuur,
                                        std::string_view scheiding);
    // The local form, then `utcScheiding` and universal time with " UTC" (formatted with
    // `utcFormaatZelfdeDag` when it falls on the same date); only "<time> UTC" when only
    // universal time is known.
    static std::string FormatteerMetUtc(const KaartTijd& tijd, std::string_view formaat,
                                        std::string_view utcFormaatZelfdeDag, std::string_view utcScheiding,
                                        std::string_view scheiding, const Cultuur* cultuur);
    // FormatteerMetUtc when the show-universal-time setting is on, else FormatteerLokaal.
    static std::string FormatteerKaartTijd(const KaartTijd& tijd, std::string_view formaat,
                                           std::string_view utcFormaatZelfdeDag, std::string_view utcScheiding,
                                           std::string_view scheiding, const Cultuur* cultuur);

    // The source of the show-universal-time setting, set once by the application at start-up
    // (a function that reads the current settings each time). Unset means "do not show".
    static void ZetToonUtcBron(std::function<bool()> bron);
    static bool ToonUtc();

private:
    KaartTijdzone(KaartTijdzoneModus modus, std::optional<std::string> zoneId,
                  std::shared_ptr<ITimezoneService> service, double longitude);

    // Mode Zone: whether the zone's LMT period holds at the universal time; fails as the
    // service does for an unknown zone.
    bool LmtRegelOp(const DateTime& utc) const;
    // The moment in the mean time of the longitude, "LMT".
    KaartTijd LmtKaartTijd(const DateTimeOffset& moment) const;
    // Mode Zone: the moment as the period in force at it reads it.
    KaartTijd ZoneKaartTijd(const DateTimeOffset& moment, ZonePeriode periode) const;

    struct RadixLezing {
        KaartTijdBasis Basis;
        std::optional<ZonePeriode> Periode; // the zone's period at the moment, where it was read
    };
    static RadixLezing LeesRadix(const Radix& radix, std::shared_ptr<ITimezoneService> service);

    KaartTijdzoneModus modus_;
    std::optional<std::string> zoneId_;
    std::shared_ptr<ITimezoneService> service_;
    double longitude_;
};

} // namespace vdv
