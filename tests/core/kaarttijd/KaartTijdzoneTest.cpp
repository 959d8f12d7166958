// Chart time and zone display over a small fake time-zone service.
#include "core/kaarttijd/KaartTijdzone.h"

#include "core/base/Fouten.h"
#include "core/kaarttijd/NepTijdzoneService.h"
#include "core/models/entiteiten/Radix.h"
#include "core/settings/AppSettings.h"

#include <gtest/gtest.h>
#include <memory>

namespace vdv {
namespace {

using Z = KaartTijdzone;

std::shared_ptr<ITimezoneService> Service()
{
    return std::make_shared<test::NepTijdzoneService>();
}

DateTimeOffset Utc(int j, int m, int d, int h, int mi, int s = 0)
{
    return DateTimeOffset(DateTime(j, m, d, h, mi, s), TimeSpan::Zero());
}

TimeSpan Hms(int h, int m, int s = 0)
{
    return TimeSpan::FromSeconds(h * 3600.0 + m * 60.0 + s);
}

TEST(KaartTijdzone, ConstructionChoosesTheMode)
{
    EXPECT_EQ(Z::VoorZone("", Service(), 4.9).Modus(), KaartTijdzoneModus::Lmt);
    EXPECT_EQ(Z::VoorZone("   ", Service(), 4.9).Modus(), KaartTijdzoneModus::Lmt);
    EXPECT_FALSE(Z::VoorZone("   ", Service(), 4.9).ZoneId().has_value());
    const auto zone = Z::VoorZone("Europe/Amsterdam", Service(), 4.9);
    EXPECT_EQ(zone.Modus(), KaartTijdzoneModus::Zone);
    EXPECT_EQ(zone.ZoneId(), "Europe/Amsterdam");
    EXPECT_EQ(Z::AlleenUtc(Service()).Modus(), KaartTijdzoneModus::Utc);
    EXPECT_THROW(Z::VoorZone("Test/Amsterdam", nullptr, 0.0), ArgumentNullFout);

    AppSettings instellingen;
    EXPECT_EQ(Z::VoorInstellingen(instellingen, Service()).ZoneId(), "Europe/Amsterdam");
    instellingen.StandaardTijdzoneId.reset();
    instellingen.StandaardLongitude = -74.0;
    const auto lmt = Z::VoorInstellingen(instellingen, Service());
    EXPECT_EQ(lmt.Modus(), KaartTijdzoneModus::Lmt);
    EXPECT_DOUBLE_EQ(lmt.Longitude(), -74.0);

    Radix composiet;
    composiet.Type = ChartType::Composiet;
    composiet.TijdzoneId = "Test/Amsterdam";
    EXPECT_EQ(Z::VoorRadix(composiet, Service()).Modus(), KaartTijdzoneModus::Utc);
    composiet.Type = ChartType::Combine;
    EXPECT_EQ(Z::VoorRadix(composiet, Service()).Modus(), KaartTijdzoneModus::Utc);
    composiet.Type = ChartType::Geboortekaart;
    EXPECT_EQ(Z::VoorRadix(composiet, Service()).Modus(), KaartTijdzoneModus::Zone);
}

TEST(KaartTijdzone, LocalMeanTimeFromTheLongitude)
{
    struct Case {
        double longitude;
        TimeSpan offset;
        DateTime wandklok; // of 2024-01-01 12:00 UTC
    };
    // 4 minutes of time per degree: 4.9 degrees is 1176 s; -74 is -4 h 56 min; 190 is
    // taken as -170, -11 h 20 min.
    const Case cases[] = {
        {4.9, TimeSpan::FromSeconds(1176), DateTime(2024, 1, 1, 12, 19, 36)},
        {-74.0, -Hms(4, 56), DateTime(2024, 1, 1, 7, 4)},
        {190.0, -Hms(11, 20), DateTime(2024, 1, 1, 0, 40)},
        {0.0, TimeSpan::Zero(), DateTime(2024, 1, 1, 12, 0)},
    };
    for (const auto& c : cases) {
        const auto t = Z::VoorZone("", Service(), c.longitude).NaarKaartTijd(Utc(2024, 1, 1, 12, 0));
        EXPECT_EQ(t.Offset, c.offset) << c.longitude;
        EXPECT_EQ(t.Wandklok, c.wandklok) << c.longitude;
        EXPECT_EQ(t.Wandklok.Kind(), DateTimeKind::Unspecified);
        EXPECT_EQ(t.Afkorting, "LMT");
        EXPECT_FALSE(t.AlleenUtc);
        EXPECT_EQ(t.Utc(), DateTime(2024, 1, 1, 12, 0));
        EXPECT_EQ(t.Utc().Kind(), DateTimeKind::Utc);
    }
    // 0.0001 degrees is 0.024 s = 240000 ticks; truncation toward zero on both sides.
    EXPECT_EQ(Z::LmtOffset(0.0001).Ticks(), 240000);
    EXPECT_EQ(Z::LmtOffset(-0.0001).Ticks(), -240000);

    const auto lmt = Z::VoorZone("", Service(), 4.9);
    const auto terug = lmt.NaarUtc(DateTime(2024, 1, 1, 12, 19, 36, 0, DateTimeKind::Local));
    EXPECT_EQ(terug.UtcDateTime(), DateTime(2024, 1, 1, 12, 0));
    EXPECT_EQ(terug.Offset(), TimeSpan::Zero());
    // No local-mean-time shift for the local form.
    EXPECT_TRUE(lmt.NaarLokaleTijd(DateTimeOffset(DateTime(2024, 1, 1, 14, 0), TimeSpan::FromHours(2)))
                    .EqualsExact(Utc(2024, 1, 1, 12, 0)));
}

TEST(KaartTijdzone, LongitudeNormalisation)
{
    const std::pair<double, double> cases[] = {{190.0, -170.0},  {-190.0, 170.0}, {540.0, 180.0},
                                               {-540.0, -180.0}, {360.0, 0.0},    {4.9, 4.9},
                                               {-180.0, -180.0}, {180.0, 180.0},  {725.0, 5.0}};
    for (const auto& [in, uit] : cases) EXPECT_DOUBLE_EQ(Z::NormaliseerLengtegraad(in), uit) << in;
}

TEST(KaartTijdzone, NamedZoneWithDaylightSaving)
{
    const auto z = Z::VoorZone("Test/Amsterdam", Service(), 4.9);
    const auto winter = z.NaarKaartTijd(Utc(1980, 3, 5, 13, 30));
    EXPECT_EQ(winter.Wandklok, DateTime(1980, 3, 5, 14, 30));
    EXPECT_EQ(winter.Offset, TimeSpan::FromHours(1));
    EXPECT_EQ(winter.Afkorting, "CET");
    const auto zomer = z.NaarKaartTijd(DateTimeOffset(DateTime(2024, 7, 1, 11, 0), TimeSpan::FromHours(1)));
    EXPECT_EQ(zomer.Wandklok, DateTime(2024, 7, 1, 12, 0));
    EXPECT_EQ(zomer.Afkorting, "CEST");

    struct Case {
        DateTime wandklok;
        DateTime utc;
        TimeSpan offset;
    };
    const Case cases[] = {
        {DateTime(2024, 7, 1, 12, 0), DateTime(2024, 7, 1, 10, 0), TimeSpan::FromHours(2)},
        {DateTime(2024, 1, 15, 9, 0), DateTime(2024, 1, 15, 8, 0), TimeSpan::FromHours(1)},
        // 02:30 does not exist on 31 March 2024: moved forward by the hour of the gap.
        {DateTime(2024, 3, 31, 2, 30), DateTime(2024, 3, 31, 1, 30), TimeSpan::FromHours(2)},
        // 02:30 happens twice on 27 October 2024: the earlier offset, summer time.
        {DateTime(2024, 10, 27, 2, 30), DateTime(2024, 10, 27, 0, 30), TimeSpan::FromHours(2)},
    };
    for (const auto& c : cases) {
        const auto r = z.NaarUtc(c.wandklok);
        EXPECT_EQ(r.UtcDateTime(), c.utc) << c.wandklok;
        EXPECT_EQ(r.Offset(), c.offset) << c.wandklok;
    }
    EXPECT_TRUE(z.NaarLokaleTijd(Utc(2024, 7, 1, 10, 0))
                    .EqualsExact(DateTimeOffset(DateTime(2024, 7, 1, 12, 0), TimeSpan::FromHours(2))));
}

// Test/Oudstad keeps its city's mean time, +00:19:32, until 1920-01-01 00:00 UTC and CET (+01:00)
// after it. In that first period a chart reads the mean time of its own longitude.
struct OudstadGeval {
    double Lengtegraad;
    DateTime Wandklok; // typed
    DateTime Ut;       // by hand: the wall clock minus 240 s per degree, or minus 1 h in CET
    DateTime Getoond;  // the wall clock that instant reads
    const char* Afkorting;
    TimeSpan OpgeslagenOffset; // the offset the instant is stored with: whole minutes toward zero
    const char* Waarom;
};

TEST(KaartTijdzone, TheZonesMeanTimePeriodReadsTheLongitudesOwnMeanTime)
{
    const OudstadGeval gevallen[] = {
        // 5.0 x 240 s = 1200 s = 00:20:00.
        {5.0, DateTime(1900, 6, 1, 12, 0), DateTime(1900, 6, 1, 11, 40), DateTime(1900, 6, 1, 12, 0), "LMT",
         TimeSpan::FromMinutes(20), "east of the zone's city"},
        // 2.5 x 240 s = 600 s = 00:10:00.
        {2.5, DateTime(1900, 6, 1, 12, 0), DateTime(1900, 6, 1, 11, 50), DateTime(1900, 6, 1, 12, 0), "LMT",
         TimeSpan::FromMinutes(10), "west of the zone's city"},
        // -3.28125 x 240 s = -787.5 s = -00:13:07.5; whole minutes toward zero: -00:13.
        {-3.28125, DateTime(1900, 6, 1, 12, 0), DateTime(1900, 6, 1, 12, 13, 7, 500), DateTime(1900, 6, 1, 12, 0),
         "LMT", -TimeSpan::FromMinutes(13), "west of Greenwich"},
        {2.5, DateTime(1920, 1, 1, 0, 5), DateTime(1919, 12, 31, 23, 55), DateTime(1920, 1, 1, 0, 5), "LMT",
         TimeSpan::FromMinutes(10), "five minutes before the period ends"},
        // From 00:10 (00:00 UT) the clocks went forward to 01:00 CET: 00:10 to 00:59 do not
        // exist and move on by the 50 minutes of the gap (00:30 - 00:10 = 00:20 UT).
        {2.5, DateTime(1920, 1, 1, 0, 10), DateTime(1920, 1, 1, 0, 0), DateTime(1920, 1, 1, 1, 0), "CET",
         TimeSpan::FromHours(1), "first skipped minute"},
        {2.5, DateTime(1920, 1, 1, 0, 30), DateTime(1920, 1, 1, 0, 20), DateTime(1920, 1, 1, 1, 20), "CET",
         TimeSpan::FromHours(1), "in the gap, past the city's mean time"},
        {2.5, DateTime(1920, 1, 1, 1, 0), DateTime(1920, 1, 1, 0, 0), DateTime(1920, 1, 1, 1, 0), "CET",
         TimeSpan::FromHours(1), "first minute of CET"},
        // 20 x 240 s = 01:20:00, more than CET: 01:00 to 01:19 occur twice, in mean time first.
        {20.0, DateTime(1920, 1, 1, 1, 10), DateTime(1919, 12, 31, 23, 50), DateTime(1920, 1, 1, 1, 10), "LMT",
         TimeSpan::FromMinutes(80), "repeated: the earlier instant"},
        {20.0, DateTime(1920, 1, 1, 1, 25), DateTime(1920, 1, 1, 0, 25), DateTime(1920, 1, 1, 1, 25), "CET",
         TimeSpan::FromHours(1), "after the repeated stretch"},
        {5.0, DateTime(1950, 6, 1, 12, 0), DateTime(1950, 6, 1, 11, 0), DateTime(1950, 6, 1, 12, 0), "CET",
         TimeSpan::FromHours(1), "after the first standard time"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(std::to_string(g.Lengtegraad) + " " + g.Wandklok.ToString() + ": " + g.Waarom);
        const auto z = Z::VoorZone("Test/Oudstad", Service(), g.Lengtegraad);
        const auto utc = z.NaarUtc(g.Wandklok);
        EXPECT_EQ(utc.UtcDateTime(), g.Ut);
        EXPECT_EQ(utc.Offset(), g.OpgeslagenOffset);
        const auto t = z.NaarKaartTijd(utc);
        EXPECT_EQ(t.Wandklok, g.Getoond);
        EXPECT_EQ(t.Afkorting, g.Afkorting);
        EXPECT_EQ(t.Utc(), g.Ut);
        EXPECT_EQ(z.InLmtRegel(utc), std::string(g.Afkorting) == "LMT");
        EXPECT_TRUE(z.NaarLokaleTijd(utc).EqualsExact(utc));
        EXPECT_EQ(z.WandklokVanUtc(g.Ut), g.Getoond);
    }
    // Only a named zone has such a period.
    EXPECT_FALSE(Z::VoorZone("", Service(), 5.0).InLmtRegel(Utc(1900, 6, 1, 12, 0)));
    EXPECT_FALSE(Z::VoorZone("Test/Amsterdam", Service(), 5.0).InLmtRegel(Utc(1900, 6, 1, 12, 0)));
    EXPECT_FALSE(Z::VoorZone("Mars/Olympus", Service(), 5.0).InLmtRegel(Utc(1900, 6, 1, 12, 0)));
}

TEST(KaartTijdzone, UnknownZoneFallsBackForDisplayButFailsForEntry)
{
    const auto z = Z::VoorZone("Mars/Olympus", Service(), 4.9);
    const auto moment = DateTimeOffset(DateTime(2024, 7, 1, 12, 0), TimeSpan::FromHours(2));
    const auto t = z.NaarKaartTijd(moment);
    EXPECT_EQ(t, Z::UtcKaartTijd(moment));
    EXPECT_EQ(t.Wandklok, DateTime(2024, 7, 1, 10, 0));
    EXPECT_EQ(t.Afkorting, "UTC");
    EXPECT_TRUE(t.AlleenUtc);
    EXPECT_TRUE(z.NaarLokaleTijd(moment).EqualsExact(Utc(2024, 7, 1, 10, 0)));
    EXPECT_FALSE(z.ZoneIsBekend());
    EXPECT_EQ(z.ZoneTekstVoorMomenten({moment}), "UTC");
    // A typed birth time in an unknown zone must not be stored as if it were universal time.
    try {
        z.NaarUtc(DateTime(2024, 7, 1, 12, 0));
        FAIL() << "NaarUtc accepted an unknown zone";
    } catch (const ArgumentFout& f) {
        EXPECT_STREQ(f.what(), "Onbekende tijdzone: 'Mars/Olympus'");
        EXPECT_EQ(f.ParamNaam(), "ianaZoneId");
    }
    // So does a wall clock whose universal time lies outside the calendar.
    EXPECT_THROW(Z::VoorZone("Test/Amsterdam", Service(), 0).NaarUtc(DateTime(1, 1, 1, 0, 30)), ArgumentFout);
    EXPECT_THROW(Z::VoorZone("", Service(), std::nan("")).NaarUtc(DateTime(2024, 1, 1)), ArgumentFout);
    // Display of the same cases falls back to universal time.
    EXPECT_TRUE(Z::VoorZone("", Service(), std::nan("")).NaarKaartTijd(Utc(2024, 1, 1, 0, 0)).AlleenUtc);
    const auto eind = DateTimeOffset(DateTime::MaxValue(), TimeSpan::Zero());
    EXPECT_TRUE(Z::VoorZone("Test/Amsterdam", Service(), 0).NaarKaartTijd(eind).AlleenUtc);
}

TEST(KaartTijdzone, UtcModeShowsUniversalTime)
{
    const auto z = Z::AlleenUtc(Service());
    const auto moment = DateTimeOffset(DateTime(2024, 7, 1, 12, 0), TimeSpan::FromHours(2));
    const auto t = z.NaarKaartTijd(moment);
    EXPECT_EQ(t.Wandklok, DateTime(2024, 7, 1, 10, 0));
    EXPECT_EQ(t.Offset, TimeSpan::Zero());
    EXPECT_EQ(t.Afkorting, "UTC");
    EXPECT_TRUE(t.AlleenUtc);
    EXPECT_TRUE(z.NaarUtc(DateTime(2024, 7, 1, 12, 0)).EqualsExact(Utc(2024, 7, 1, 12, 0)));
    EXPECT_EQ(z.ZoneTekstVoorMomenten({moment}), "UTC");
    EXPECT_EQ(Z::VoorZone("", Service(), 4.9).ZoneTekstVoorMomenten({moment}), "LMT");
}

TEST(KaartTijdzone, LocalDateHelpers)
{
    const auto z = Z::VoorZone("Test/Amsterdam", Service(), 4.9);
    const auto laat = Utc(2024, 7, 1, 23, 30); // 01:30 CEST on 2 July
    EXPECT_TRUE(z.VerschuifNaarLokaleDatum(DateTime(2024, 7, 2, 18, 0), laat).EqualsExact(laat));
    const auto anders = z.VerschuifNaarLokaleDatum(DateTime(2024, 7, 5), laat);
    EXPECT_TRUE(anders.EqualsExact(DateTimeOffset(DateTime(2024, 7, 5, 12, 0), TimeSpan::FromHours(2))));
    EXPECT_TRUE(z.LokaleWandklok(laat).EqualsExact(DateTimeOffset(DateTime(2024, 7, 2), TimeSpan::Zero())));
    EXPECT_EQ(z.WandklokVanUtc(DateTime(2024, 7, 1, 10, 0, 0, 0, DateTimeKind::Local)), DateTime(2024, 7, 1, 12, 0));
    EXPECT_TRUE(z.ZoneIsBekend());
    EXPECT_FALSE(Z::VoorZone("", Service(), 4.9).ZoneIsBekend());
}

TEST(KaartTijdzone, ZoneTextListsAbbreviationsInOrderOfAppearance)
{
    const auto z = Z::VoorZone("Test/Amsterdam", Service(), 4.9);
    EXPECT_EQ(z.ZoneTekstVoorMomenten({Utc(2024, 7, 1, 10, 0), Utc(2024, 1, 1, 10, 0), Utc(2024, 8, 1, 10, 0)}),
              "Test/Amsterdam (CEST/CET)");
    EXPECT_EQ(z.ZoneTekstVoorMomenten({Utc(2024, 1, 1, 10, 0), Utc(2024, 7, 1, 10, 0)}), "Test/Amsterdam (CET/CEST)");
    EXPECT_EQ(z.ZoneTekstVoorMomenten({}), "Test/Amsterdam");
}

TEST(KaartTijdzone, OffsetText)
{
    const std::pair<TimeSpan, const char*> cases[] = {
        {TimeSpan::Zero(), "UTC"},
        {TimeSpan::FromHours(1), "UTC+01:00"},
        {-Hms(3, 30), "UTC-03:30"},
        {Hms(5, 45), "UTC+05:45"},
        {Hms(14, 0), "UTC+14:00"},
        {-Hms(11, 20), "UTC-11:20"},
        // Amsterdam time and its summer time before 1 July 1937: gmtoff=1172 and 4772 in
        // zdump -v Europe/Amsterdam. The seconds only where an offset has them.
        {Hms(0, 19, 32), "UTC+00:19:32"},
        {Hms(1, 19, 32), "UTC+01:19:32"},
        {-Hms(0, 17, 30), "UTC-00:17:30"}};
    for (const auto& [offset, tekst] : cases) EXPECT_EQ(Z::OffsetTekst(offset), tekst) << offset;
}

TEST(KaartTijdzone, StoredChartTime)
{
    auto service = Service();
    Radix radix;
    radix.TijdzoneId = "Test/Amsterdam";
    radix.Longitude = 4.9;
    // Stored with the offset the zone gives: the zone's own form.
    radix.GeboorteTijdUtc = DateTimeOffset(DateTime(2024, 7, 1, 12, 0), TimeSpan::FromHours(2));
    auto t = Z::KaartTijdVanRadix(radix, service);
    EXPECT_EQ(t.Wandklok, DateTime(2024, 7, 1, 12, 0));
    EXPECT_EQ(t.Afkorting, "CEST");

    // Stored with another offset than the database now gives: the stored offset wins.
    radix.GeboorteTijdUtc = DateTimeOffset(DateTime(2024, 7, 1, 11, 0), TimeSpan::FromHours(1));
    t = Z::KaartTijdVanRadix(radix, service);
    EXPECT_EQ(t.Wandklok, DateTime(2024, 7, 1, 11, 0));
    EXPECT_EQ(t.Offset, TimeSpan::FromHours(1));
    EXPECT_EQ(t.Afkorting, "UTC+01:00");
    EXPECT_FALSE(t.AlleenUtc);

    // An unknown zone cannot be compared: the stored offset again.
    radix.TijdzoneId = "Mars/Olympus";
    EXPECT_EQ(Z::KaartTijdVanRadix(radix, service), Z::KaartTijdMetVasteOffset(radix.GeboorteTijdUtc));

    // No zone: local mean time.
    radix.TijdzoneId = " ";
    EXPECT_EQ(Z::KaartTijdVanRadix(radix, service).Afkorting, "LMT");

    // Composite and combined charts print universal time whatever their stored zone.
    radix.TijdzoneId = "Test/Amsterdam";
    for (auto type : {ChartType::Composiet, ChartType::Combine}) {
        radix.Type = type;
        t = Z::KaartTijdVanRadix(radix, service);
        EXPECT_TRUE(t.AlleenUtc);
        EXPECT_EQ(t.Wandklok, DateTime(2024, 7, 1, 10, 0));
        EXPECT_EQ(Z::FormatteerLokaal(t, "HH:mm", nullptr, " "), "10:00 UTC");
    }
}

// A stored chart in Test/Oudstad's mean-time period (+00:19:32 until 1920), typed at 12:00 on
// 1 June 1900: what its stored moment was computed with, and how it reads.
struct OpgeslagenGeval {
    double Lengtegraad;
    DateTime Ut;
    TimeSpan Offset; // stored, whole minutes
    KaartTijdBasis Basis;
    DateTime Getoond;
    const char* Afkorting;
    const char* Waarom;
};

TEST(KaartTijdzone, StoredChartsInTheZonesMeanTimePeriod)
{
    const OpgeslagenGeval gevallen[] = {
        // 5.0 x 240 s = 00:20:00: 11:40 UT, stored +00:20.
        {5.0, DateTime(1900, 6, 1, 11, 40), TimeSpan::FromMinutes(20), KaartTijdBasis::Zone,
         DateTime(1900, 6, 1, 12, 0), "LMT", "the longitude's own mean time"},
        // The city's mean time, 12:00 - 00:19:32 = 11:40:28 UT, stored +00:19: the clock time
        // that was typed, with the offset it was computed with.
        {5.0, DateTime(1900, 6, 1, 11, 40, 28), TimeSpan::FromMinutes(19), KaartTijdBasis::StadsLmt,
         DateTime(1900, 6, 1, 12, 0), "UTC+00:19:32", "the zone city's mean time"},
        {5.0, DateTime(1900, 6, 1, 11, 30), TimeSpan::FromMinutes(30), KaartTijdBasis::VasteOffset,
         DateTime(1900, 6, 1, 12, 0), "UTC+00:30", "a typed offset"},
        // "+00:19" typed where the form offered +00:19:32: 12:00 - 00:19 = 11:41 UT. The city's
        // mean time would read 12:00:32, the stored moment itself reads the 12:00 typed.
        {5.0, DateTime(1900, 6, 1, 11, 41), TimeSpan::FromMinutes(19), KaartTijdBasis::VasteOffset,
         DateTime(1900, 6, 1, 12, 0), "UTC+00:19", "a typed offset of the city's minute"},
        // 4.890625 x 240 s = 1173.75 s = 00:19:33.75: the same whole minute as the city's.
        // Typed in the city's mean time the clock falls on a whole second with +00:19:32 and
        // not with the longitude's; typed in the longitude's, the other way round.
        {4.890625, DateTime(1900, 6, 1, 11, 40, 28), TimeSpan::FromMinutes(19), KaartTijdBasis::StadsLmt,
         DateTime(1900, 6, 1, 12, 0), "UTC+00:19:32", "the same minute, typed in the city's mean time"},
        {4.890625, DateTime(1900, 6, 1, 11, 40, 26, 250), TimeSpan::FromMinutes(19), KaartTijdBasis::Zone,
         DateTime(1900, 6, 1, 12, 0), "LMT", "the same minute, typed in its own mean time"},
        // Typed "+00:19" there: 11:41 UT reads 12:00:32 in the city's mean time and 12:00:33.75 in
        // the longitude's.
        {4.890625, DateTime(1900, 6, 1, 11, 41), TimeSpan::FromMinutes(19), KaartTijdBasis::VasteOffset,
         DateTime(1900, 6, 1, 12, 0), "UTC+00:19", "the same minute, a typed offset"},
        // After 1920 the zone's offset, or the stored one where it differs.
        {5.0, DateTime(1950, 6, 1, 11, 0), TimeSpan::FromHours(1), KaartTijdBasis::Zone, DateTime(1950, 6, 1, 12, 0),
         "CET", "after the first standard time"},
        {5.0, DateTime(1950, 6, 1, 10, 0), TimeSpan::FromHours(2), KaartTijdBasis::VasteOffset,
         DateTime(1950, 6, 1, 12, 0), "UTC+02:00", "a typed offset after it"},
    };
    auto service = Service();
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Waarom);
        Radix radix;
        radix.TijdzoneId = "Test/Oudstad";
        radix.Longitude = g.Lengtegraad;
        radix.GeboorteTijdUtc = DateTimeOffset(g.Ut, TimeSpan::Zero()).ToOffset(g.Offset);
        EXPECT_EQ(Z::BasisVanRadix(radix, service), g.Basis);
        const auto t = Z::KaartTijdVanRadix(radix, service);
        EXPECT_EQ(t.Wandklok, g.Getoond);
        EXPECT_EQ(t.Afkorting, g.Afkorting);
        EXPECT_EQ(t.Utc(), g.Ut);
    }
}

TEST(KaartTijdzone, Formatting)
{
    const auto z = Z::VoorZone("Test/Amsterdam", Service(), 4.9);
    const auto& nl = Cultuur::Voor("nl-NL");
    const auto maart = z.NaarKaartTijd(Utc(1980, 3, 5, 13, 30));
    EXPECT_EQ(Z::FormatteerLokaal(maart, "d MMMM yyyy HH:mm:ss", &nl, " "), "5 maart 1980 14:30:00 CET");
    EXPECT_EQ(Z::FormatteerMetUtc(maart, "d MMMM yyyy HH:mm:ss", "HH:mm:ss", "  \xE2\x80\xA2  ", " ", &nl),
              "5 maart 1980 14:30:00 CET  \xE2\x80\xA2  13:30:00 UTC");

    // 23:30 CET on 31 December: universal time on the same date, short format.
    const auto oud = z.NaarKaartTijd(Utc(2023, 12, 31, 22, 30));
    EXPECT_EQ(Z::FormatteerMetUtc(oud, "dd-MM-yyyy HH:mm", "HH:mm", " | ", " ", nullptr),
              "31-12-2023 23:30 CET | 22:30 UTC");
    // 00:30 CET on 1 January: universal time is on another date, full format.
    const auto nieuw = z.NaarKaartTijd(Utc(2023, 12, 31, 23, 30));
    EXPECT_EQ(Z::FormatteerMetUtc(nieuw, "dd-MM-yyyy HH:mm", "HH:mm", " | ", " ", nullptr),
              "01-01-2024 00:30 CET | 31-12-2023 23:30 UTC");
    // Only universal time known.
    EXPECT_EQ(Z::FormatteerMetUtc(Z::UtcKaartTijd(Utc(2023, 12, 31, 22, 30)), "dd-MM-yyyy HH:mm", "HH:mm", " | ", " ",
                                  nullptr),
              "31-12-2023 22:30 UTC");

    // The show-universal-time setting decides between the two forms.
    Z::ZetToonUtcBron(nullptr);
    EXPECT_EQ(Z::FormatteerKaartTijd(oud, "dd-MM-yyyy HH:mm", "HH:mm", " | ", " ", nullptr), "31-12-2023 23:30 CET");
    bool toon = true;
    Z::ZetToonUtcBron([&toon] { return toon; });
    EXPECT_EQ(Z::FormatteerKaartTijd(oud, "dd-MM-yyyy HH:mm", "HH:mm", " | ", " ", nullptr),
              "31-12-2023 23:30 CET | 22:30 UTC");
    toon = false; // read on every call
    EXPECT_EQ(Z::FormatteerKaartTijd(oud, "dd-MM-yyyy HH:mm", "HH:mm", " | ", " ", nullptr), "31-12-2023 23:30 CET");
    Z::ZetToonUtcBron(nullptr);
}

TEST(KaartTijd, ValueEqualityAndPrintedForm)
{
    const KaartTijd a{.Wandklok = DateTime(2024, 7, 1, 12, 0), .Offset = TimeSpan::FromHours(2), .Afkorting = "CEST"};
    KaartTijd b = a;
    EXPECT_EQ(a, b);
    EXPECT_EQ(HashWaarde(a), HashWaarde(b));
    b.Afkorting = "CET";
    EXPECT_FALSE(a == b);
    const std::string tekst = a.ToString();
    EXPECT_TRUE(tekst.starts_with("KaartTijd { Wandklok = ")) << tekst;
    EXPECT_NE(tekst.find(", Afkorting = CEST, AlleenUtc = False, Utc = "), std::string::npos) << tekst;
    EXPECT_EQ(a.Utc(), DateTime(2024, 7, 1, 10, 0));
}

} // namespace
} // namespace vdv
