// The moment part of the entry screens: what the zone makes of a date and a typed time
// (abbreviation, offset, the message of a skipped or repeated wall time), a typed or kept
// offset in the zone's place, the time marked as not known, and the rule of the screen
// that decides whether the typed time counts.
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

MomentInvoer::Regels Regels(bool offsetBewerkbaar = false, bool kanTijdOnbekend = false)
{
    MomentInvoer::Regels r;
    r.Tijdzones = std::make_shared<TimezoneService>();
    r.OffsetBewerkbaar = offsetBewerkbaar;
    r.KanTijdOnbekend = kanTijdOnbekend;
    return r;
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

TEST(MomentInvoerTest, ATypedOrKeptOffsetTakesTheZonesPlaceAndNamesNoGap)
{
    test::Taal taal{"nl"};
    MomentInvoer m(Regels(true), QDate(2024, 3, 31), QStringLiteral("02:30"), QStringLiteral("Europe/Amsterdam"),
                   nullptr);
    m.Herbereken();
    ASSERT_FALSE(m.tijdMelding().isEmpty());

    // Typed: the abbreviation goes, the typed text is read, the gap is no longer the zone's.
    m.setBewerkOffsetHandmatig(true);
    m.setUtcOffsetTekst(QStringLiteral("+05:30"));
    EXPECT_TRUE(m.tijdzoneAfkorting().isEmpty());
    EXPECT_TRUE(m.tijdMelding().isEmpty());
    EXPECT_EQ(m.GetypteOffset(), TimeSpan::FromMinutes(330));
    m.setUtcOffsetTekst(QStringLiteral("+15:00"));
    EXPECT_EQ(m.GetypteOffset(), std::nullopt) << "at most fourteen hours";
    m.setBewerkOffsetHandmatig(false);
    m.setTijd(QStringLiteral("12:00"));
    EXPECT_EQ(m.utcOffsetTekst(), QStringLiteral("+02:00")) << "the zone's offset again";

    // A screen that does not let the user type it ignores the switch; a kept offset shows.
    MomentInvoer vast(Regels(false), QDate(2024, 7, 15), QStringLiteral("12:00"), QStringLiteral("Europe/Amsterdam"),
                      nullptr);
    vast.setBewerkOffsetHandmatig(true);
    EXPECT_FALSE(vast.bewerkOffsetHandmatig());
    vast.ZetVasteOffset(TimeSpan::FromMinutes(20));
    EXPECT_EQ(vast.utcOffsetTekst(), QStringLiteral("+00:20"));
    EXPECT_TRUE(vast.tijdzoneAfkorting().isEmpty());
    vast.ZetVasteOffset(std::nullopt);
    EXPECT_EQ(vast.utcOffsetTekst(), QStringLiteral("+02:00"));
}

TEST(MomentInvoerTest, AnUnknownTimeCountsAsNoonAndTheScreenDecidesWhetherTheTypedTimeCounts)
{
    test::Taal taal{"nl"};
    MomentInvoer m(Regels(false, true), QDate(2024, 3, 31), QStringLiteral("bla"), QStringLiteral("Europe/Amsterdam"),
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
