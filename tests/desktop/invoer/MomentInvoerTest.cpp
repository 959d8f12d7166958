// The moment part of the entry screens: what the zone makes of a date and a typed time
// (abbreviation, offset, the message of a skipped or repeated wall time), the three bases a
// time is read on and what a chart stores on each, the word on a city's mean time, the time
// marked as not known, and the rule of the screen that decides whether the typed time counts.
#include "desktop/invoer/MomentInvoer.h"

#include "desktop/support/Taal.h"
#include "services/timezone/TimezoneService.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace vdv {
namespace {

using Basis = MomentInvoer::TijdBasis;

MomentInvoer::Regels Regels(bool kanTijdOnbekend = false, double lengtegraad = 0.0)
{
    MomentInvoer::Regels r;
    r.Tijdzones = std::make_shared<TimezoneService>();
    r.KanTijdOnbekend = kanTijdOnbekend;
    r.Lengtegraad = [lengtegraad] { return lengtegraad; };
    return r;
}

DateTime Ut(int j, int m, int d, int h, int mi, int s)
{
    return DateTime(j, m, d, h, mi, s, DateTimeKind::Utc);
}

// Amsterdam keeps CET (UTC+1) in winter and CEST (UTC+2) from the last Sunday of March,
// 02:00, to the last Sunday of October, 03:00 (EU rules since 1996); Kolkata keeps IST,
// UTC+5:30, all year; Kathmandu UTC+5:45.
TEST(MomentInvoerTest, TheZoneGivesAbbreviationOffsetAndTheMessageOfASkippedOrRepeatedTime)
{
    test::Taal taal{"nl"};
    struct Geval {
        const char* zone;
        QDate datum;
        const char* tijd;
        const char* afkorting;
        const char* offset;
        bool melding;
    };
    const std::vector<Geval> gevallen = {
        {"Europe/Amsterdam", QDate(2024, 1, 15), "12:00", "CET", "+01:00", false},
        {"Europe/Amsterdam", QDate(2024, 7, 15), "12:00", "CEST (Zomertijd)", "+02:00", false},
        {"Europe/Amsterdam", QDate(2024, 3, 31), "02:30", nullptr, nullptr, true},  // skipped
        {"Europe/Amsterdam", QDate(2024, 10, 27), "02:30", nullptr, nullptr, true}, // repeated
        {"Asia/Kolkata", QDate(2024, 7, 15), "09:00", "IST", "+05:30", false},
        // Its abbreviation is the bare offset "+0545", which is no name.
        {"Asia/Kathmandu", QDate(2024, 7, 15), "09:00", "", "+05:45", false},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(std::string(g.zone) + " " + g.tijd);
        MomentInvoer m(Regels(), g.datum, QString::fromLatin1(g.tijd), QString::fromLatin1(g.zone), nullptr);
        m.Herbereken();
        if (g.offset != nullptr) {
            EXPECT_EQ(m.utcOffsetTekst(), QString::fromLatin1(g.offset));
        }
        if (g.afkorting != nullptr) {
            EXPECT_EQ(m.tijdzoneAfkorting(), QString::fromUtf8(g.afkorting));
        }
        EXPECT_EQ(!m.tijdMelding().isEmpty(), g.melding) << m.tijdMelding().toStdString();
    }
}

TEST(MomentInvoerTest, ATypedOffsetTakesTheZonesPlaceAndNamesNoGap)
{
    test::Taal taal{"nl"};
    MomentInvoer m(Regels(), QDate(2024, 3, 31), QStringLiteral("02:30"), QStringLiteral("Europe/Amsterdam"), nullptr);
    m.Herbereken();
    ASSERT_FALSE(m.tijdMelding().isEmpty());

    // Typed: the abbreviation goes, the typed text is read, the gap is no longer the zone's.
    m.setBewerkOffsetHandmatig(true);
    EXPECT_EQ(m.tijdBasis(), Basis::Offset);
    m.setUtcOffsetTekst(QStringLiteral("+05:30"));
    EXPECT_TRUE(m.tijdzoneAfkorting().isEmpty());
    EXPECT_TRUE(m.tijdMelding().isEmpty());
    EXPECT_EQ(m.GetypteOffset(), TimeSpan::FromMinutes(330));
    m.setUtcOffsetTekst(QStringLiteral("+15:00"));
    EXPECT_EQ(m.GetypteOffset(), std::nullopt) << "at most fourteen hours";
    m.setBewerkOffsetHandmatig(false);
    m.setTijd(QStringLiteral("12:00"));
    EXPECT_EQ(m.utcOffsetTekst(), QStringLiteral("+02:00")) << "the zone's offset again";

    // A stored chart's own offset.
    m.ZetOffset(TimeSpan::FromMinutes(20));
    EXPECT_EQ(m.tijdBasis(), Basis::Offset);
    EXPECT_EQ(m.utcOffsetTekst(), QStringLiteral("+00:20"));
    EXPECT_TRUE(m.tijdzoneAfkorting().isEmpty());
}

// What a chart stores on each basis, for a birth in Brno (16.6 E) on 14 March 1880 at 11:30,
// when the zone gave all Bohemia Prague Mean Time. zdump -v Europe/Prague: PMT gmtoff=3464
// (+0:57:44) from 1850 to 1 October 1891. The place's own mean time: 16.6 x 240 s = 3984 s =
// +1:06:24. The chart table keeps offsets in whole minutes, so one with seconds is kept cut
// toward zero, as the zone service gives it, while the instant keeps the seconds.
TEST(MomentInvoerTest, EachBasisGivesItsInstantAndTheOffsetAndZoneTheChartKeeps)
{
    test::Taal taal{"nl"};
    struct Geval {
        const char* waarom;
        Basis basis;
        const char* getypt;
        const char* offsetTekst;
        const char* afkorting;
        DateTime ut;
        TimeSpan bewaardeOffset;
        const char* zone;
    };
    const std::vector<Geval> gevallen = {
        // 11:30 - 0:57:44 = 10:32:16 UT.
        {"the zone's rule", Basis::Zone, nullptr, "+00:57:44", "PMT", Ut(1880, 3, 14, 10, 32, 16),
         TimeSpan::FromMinutes(57), "Europe/Prague"},
        // 11:30 - 1:06:24 = 10:23:36 UT; a chart of local mean time keeps no zone and offset zero.
        {"local mean time", Basis::Lmt, nullptr, "+01:06:24", "LMT", Ut(1880, 3, 14, 10, 23, 36), TimeSpan::Zero(), ""},
        // Typed as the form fills it in: the zone's instant, to the second.
        {"the zone's offset typed", Basis::Offset, "+00:57:44", "+00:57:44", "", Ut(1880, 3, 14, 10, 32, 16),
         TimeSpan::FromMinutes(57), "Europe/Prague"},
        {"the place's offset typed", Basis::Offset, "+01:06:24", "+01:06:24", "", Ut(1880, 3, 14, 10, 23, 36),
         TimeSpan::FromMinutes(66), "Europe/Prague"},
        // West of Greenwich the cut goes toward zero too: 11:30 + 3:30:15 = 15:00:15 UT, kept -03:30.
        {"a negative offset with seconds", Basis::Offset, "-03:30:15", "-03:30:15", "", Ut(1880, 3, 14, 15, 0, 15),
         TimeSpan::FromMinutes(-210), "Europe/Prague"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.waarom);
        MomentInvoer m(Regels(false, 16.6), QDate(1880, 3, 14), QStringLiteral("11:30"),
                       QStringLiteral("Europe/Prague"), nullptr);
        m.Herbereken();
        m.setTijdBasis(g.basis);
        if (g.getypt != nullptr) m.setUtcOffsetTekst(QString::fromLatin1(g.getypt));
        EXPECT_EQ(m.utcOffsetTekst(), QString::fromLatin1(g.offsetTekst));
        EXPECT_EQ(m.tijdzoneAfkorting(), QString::fromLatin1(g.afkorting));
        const DateTimeOffset bewaard = m.OpslagMoment();
        EXPECT_EQ(bewaard.UtcDateTime(), g.ut);
        EXPECT_EQ(bewaard.Offset(), g.bewaardeOffset);
        EXPECT_EQ(m.OpgeslagenTijdzoneId(), g.zone);
    }
}

TEST(MomentInvoerTest, APlaceWithoutAZoneIsReadInItsLocalMeanTime)
{
    test::Taal taal{"nl"};
    // 4.9 E: 1176 s = +0:19:36; 12:00 - 0:19:36 = 11:40:24 UT.
    MomentInvoer m(Regels(false, 4.9), QDate(1930, 1, 15), QStringLiteral("12:00"), QString(), nullptr);
    m.Herbereken();
    EXPECT_FALSE(m.kanZone());
    EXPECT_EQ(m.tijdBasis(), Basis::Lmt);
    m.setTijdBasis(Basis::Zone);
    EXPECT_EQ(m.tijdBasis(), Basis::Lmt) << "no zone to take the rule of";
    EXPECT_EQ(m.utcOffsetTekst(), QStringLiteral("+00:19:36"));
    EXPECT_EQ(m.OpslagMoment().UtcDateTime(), Ut(1930, 1, 15, 11, 40, 24));
    // A place with a zone brings its rule back (the chosen basis was the zone's).
    QSignalSpy basis(&m, &MomentInvoer::tijdBasisChanged);
    m.ZetTijdzone(QStringLiteral("Europe/Amsterdam"));
    EXPECT_EQ(m.tijdBasis(), Basis::Zone);
    EXPECT_EQ(basis.count(), 1);
    // zdump: AMT +0:19:32 in 1930: 12:00 - 0:19:32 = 11:40:28 UT.
    EXPECT_EQ(m.OpslagMoment().UtcDateTime(), Ut(1930, 1, 15, 11, 40, 28));
    EXPECT_EQ(m.OpgeslagenTijdzoneId(), "Europe/Amsterdam");
}

// The word on a city's mean time, in English, for the Brno birth above: nothing changes until
// the user takes the place's own mean time.
TEST(MomentInvoerTest, ACitysMeanTimeIsNamedBesideThePlacesOwnUntilTheUserChooses)
{
    test::Taal taal{"en"};
    MomentInvoer m(Regels(false, 16.6), QDate(1880, 3, 14), QStringLiteral("11:30"), QStringLiteral("Europe/Prague"),
                   nullptr);
    m.Herbereken();
    const QString melding = m.stadstijdMelding();
    EXPECT_TRUE(melding.contains(QStringLiteral("Europe/Prague gives PMT (UTC+00:57:44)"))) << melding.toStdString();
    EXPECT_TRUE(melding.contains(QStringLiteral("11:30 PMT is 10:32:16 UTC"))) << melding.toStdString();
    EXPECT_TRUE(melding.contains(QStringLiteral("this place is UTC+01:06:24: 11:30 LMT is 10:23:36 UTC")))
        << melding.toStdString();
    EXPECT_EQ(m.tijdBasis(), Basis::Zone);
    EXPECT_EQ(m.OpslagMoment().UtcDateTime(), Ut(1880, 3, 14, 10, 32, 16));

    QSignalSpy gewijzigd(&m, &MomentInvoer::stadstijdMeldingChanged);
    m.gebruikLmtCommand()->execute();
    EXPECT_EQ(m.tijdBasis(), Basis::Lmt);
    EXPECT_TRUE(m.stadstijdMelding().isEmpty());
    EXPECT_EQ(gewijzigd.count(), 1);
    EXPECT_EQ(m.OpslagMoment().UtcDateTime(), Ut(1880, 3, 14, 10, 23, 36));
    EXPECT_EQ(m.OpgeslagenTijdzoneId(), "");

    // After standard time (CET from October 1891) the zone's rule is the clock: no word.
    m.setTijdBasis(Basis::Zone);
    EXPECT_FALSE(m.stadstijdMelding().isEmpty());
    m.setDatum(QDate(1900, 3, 14));
    EXPECT_TRUE(m.stadstijdMelding().isEmpty());

    // A date in India's morning is the evening before in universal time: zdump -v Asia/Kolkata,
    // HMT +5:53:20 until 1870; Porbandar 69.6 E is +4:38:24. 02:00 - 5:53:20 = 20:06:40 UT and
    // 02:00 - 4:38:24 = 21:21:36 UT on 1 October.
    MomentInvoer india(Regels(false, 69.6), QDate(1869, 10, 2), QStringLiteral("02:00"), QStringLiteral("Asia/Kolkata"),
                       nullptr);
    india.Herbereken();
    EXPECT_TRUE(india.stadstijdMelding().contains(QStringLiteral("02:00 HMT is 1 October 1869 20:06:40 UTC")))
        << india.stadstijdMelding().toStdString();
    EXPECT_TRUE(india.stadstijdMelding().contains(QStringLiteral("02:00 LMT is 1 October 1869 21:21:36 UTC")));

    // The universal time is shown to the nearest second. Porbandar as the places database
    // has it, 69.60929 E: 16706.23 s = +4:38:26.23; 07:11 - 4:38:26.23 = 02:32:33.77 UT.
    MomentInvoer porbandar(Regels(false, 69.60929), QDate(1869, 10, 2), QStringLiteral("07:11"),
                           QStringLiteral("Asia/Kolkata"), nullptr);
    porbandar.Herbereken();
    EXPECT_TRUE(porbandar.stadstijdMelding().contains(QStringLiteral("07:11 LMT is 02:32:34 UTC")))
        << porbandar.stadstijdMelding().toStdString();
}

TEST(MomentInvoerTest, AnUnknownTimeCountsAsNoonAndTheScreenDecidesWhetherTheTypedTimeCounts)
{
    test::Taal taal{"nl"};
    MomentInvoer m(Regels(true), QDate(2024, 3, 31), QStringLiteral("bla"), QStringLiteral("Europe/Amsterdam"),
                   nullptr);
    EXPECT_FALSE(m.tijdGeldig());
    EXPECT_EQ(m.Wandklok(), std::nullopt);
    m.setIsTijdOnbekend(true);
    EXPECT_EQ(m.Wandklok(), DateTime(2024, 3, 31, 12, 0, 0));

    bool telt = true;
    auto regels = Regels();
    regels.WandklokTelt = [&telt] { return telt; };
    MomentInvoer beslist(regels, QDate(2024, 3, 31), QStringLiteral("02:30"), QStringLiteral("Europe/Amsterdam"),
                         nullptr);
    QSignalSpy melding(&beslist, &MomentInvoer::tijdMeldingChanged);
    telt = false;
    beslist.Herbereken();
    EXPECT_TRUE(beslist.tijdMelding().isEmpty()) << "a computed moment is not the zone's to judge";
    telt = true;
    beslist.setTijd(QStringLiteral("02:45"));
    EXPECT_FALSE(beslist.tijdMelding().isEmpty());
    EXPECT_EQ(melding.count(), 1);
}

} // namespace
} // namespace vdv
