// Planetary hours from a day's sunrise, sunset and next sunrise given as inputs.
#include "core/calculation/PlanetaireUrenBerekening.h"

#include "core/base/Fouten.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace vdv {
namespace {

using Dag = PlanetaireUrenBerekening::PlanetaireDagMomenten;

const TimeSpan kZomertijd = TimeSpan::FromHours(2);

// Amsterdam (4.9 E, nearest meridian 0), Saturday 15 June 2024, clocks on CEST:
// sunrise 05:18, sunset 22:04, next sunrise Sunday 05:18. Day 16h46m, so day hours of
// 60360 / 12 = 5030 s (1h23m50s); night 7h14m, night hours of 26040 / 12 = 2170 s.
Dag Zaterdag()
{
    return Dag{DateTimeOffset(2024, 6, 15, 5, 18, 0, kZomertijd), DateTimeOffset(2024, 6, 15, 22, 4, 0, kZomertijd),
               DateTimeOffset(2024, 6, 16, 5, 18, 0, kZomertijd)};
}

TEST(PlanetaireUrenBerekening, ZoneOffsetUitLengte)
{
    struct Geval {
        double Lengte;
        int Uren;
    };
    const Geval gevallen[] = {{7.5, 1},   {-7.5, -1},  {4.9, 0},  {200, -11}, {-179, -12},
                              {180, -12}, {172.6, 12}, {22.4, 1}, {0, 0},     {-52.5, -4}};
    for (const auto& g : gevallen)
        EXPECT_EQ(PlanetaireUrenBerekening::ZoneOffsetUitLengte(g.Lengte), TimeSpan::FromHours(g.Uren)) << g.Lengte;
    EXPECT_THROW(PlanetaireUrenBerekening::ZoneOffsetUitLengte(std::nan("")), ArgumentFout);
    EXPECT_THROW(PlanetaireUrenBerekening::ZoneOffsetUitLengte(INFINITY), ArgumentFout);
}

TEST(PlanetaireUrenBerekening, UrenVanEenZaterdag)
{
    const auto uren = PlanetaireUrenBerekening::BerekenUren(Zaterdag(), 4.9);
    ASSERT_EQ(uren.size(), 24u);

    EXPECT_EQ(uren[0].Planeet, AstroPoint::Saturnus);
    EXPECT_EQ(uren[1].Planeet, AstroPoint::Jupiter);
    EXPECT_EQ(uren[2].Planeet, AstroPoint::Mars);
    EXPECT_EQ(uren[12].Planeet, AstroPoint::Mercurius); // hour 13: 12 steps on from Saturn
    EXPECT_EQ(uren[23].Planeet, AstroPoint::Mars);      // hour 24: 23 steps on

    EXPECT_TRUE(uren[0].Start.EqualsExact(DateTimeOffset(2024, 6, 15, 5, 18, 0, kZomertijd)));
    EXPECT_TRUE(uren[0].Eind.EqualsExact(DateTimeOffset(2024, 6, 15, 6, 41, 50, kZomertijd)));
    EXPECT_TRUE(uren[11].Eind.EqualsExact(DateTimeOffset(2024, 6, 15, 22, 4, 0, kZomertijd)));
    EXPECT_TRUE(uren[12].Start.EqualsExact(DateTimeOffset(2024, 6, 15, 22, 4, 0, kZomertijd)));
    EXPECT_TRUE(uren[12].Eind.EqualsExact(DateTimeOffset(2024, 6, 15, 22, 40, 10, kZomertijd)));
    EXPECT_TRUE(uren[23].Eind.EqualsExact(DateTimeOffset(2024, 6, 16, 5, 18, 0, kZomertijd)));

    for (int i = 0; i < 24; ++i) {
        EXPECT_EQ(uren[i].UurNummer, i + 1);
        EXPECT_EQ(uren[i].IsDagUur, i < 12);
        if (i > 0) {
            EXPECT_TRUE(uren[i].Start.EqualsExact(uren[i - 1].Eind)) << i;
        }
        // Every segment's own start lies in that hour.
        EXPECT_EQ(PlanetaireUrenBerekening::HeerserVanUur(uren[i].Start, Zaterdag(), 4.9), uren[i].Planeet) << i;
    }
}

TEST(PlanetaireUrenBerekening, DagEnNachtUrenHoudenHunOffset)
{
    // Sunrise and sunset carry different offsets (a clock change in the night); each
    // half of the table keeps its own.
    const Dag dag{DateTimeOffset(2024, 6, 15, 3, 18, 0, TimeSpan::Zero()),
                  DateTimeOffset(2024, 6, 15, 22, 4, 0, kZomertijd),
                  DateTimeOffset(2024, 6, 16, 3, 18, 0, TimeSpan::Zero())};
    const auto uren = PlanetaireUrenBerekening::BerekenUren(dag, 4.9);
    ASSERT_EQ(uren.size(), 24u);
    EXPECT_EQ(uren[5].Start.Offset(), TimeSpan::Zero());
    EXPECT_EQ(uren[5].Eind.Offset(), TimeSpan::Zero());
    EXPECT_EQ(uren[17].Start.Offset(), kZomertijd);
}

TEST(PlanetaireUrenBerekening, HeerserVanUurRandenEnTerugval)
{
    const Dag dag = Zaterdag();
    // One second before the next sunrise is hour 24 (Mars).
    EXPECT_EQ(PlanetaireUrenBerekening::HeerserVanUur(DateTimeOffset(2024, 6, 16, 5, 17, 59, kZomertijd), dag, 4.9),
              AstroPoint::Mars);
    // At the next sunrise the clock rule takes over: Sunday 05:18 local, (Sun + 5) mod 7
    // = Jupiter.
    EXPECT_EQ(PlanetaireUrenBerekening::HeerserVanUur(DateTimeOffset(2024, 6, 16, 5, 18, 0, kZomertijd), dag, 4.9),
              AstroPoint::Jupiter);
    // Before sunrise too: Saturday 04:00 local, (Saturn + 4) mod 7 = Venus.
    EXPECT_EQ(PlanetaireUrenBerekening::HeerserVanUur(DateTimeOffset(2024, 6, 15, 4, 0, 0, kZomertijd), dag, 4.9),
              AstroPoint::Venus);
    // Just after sunset: hour 13.
    EXPECT_EQ(PlanetaireUrenBerekening::HeerserVanUur(DateTimeOffset(2024, 6, 15, 22, 4, 1, kZomertijd), dag, 4.9),
              AstroPoint::Mercurius);
    // The same instant on another offset is the same hour.
    EXPECT_EQ(
        PlanetaireUrenBerekening::HeerserVanUur(DateTimeOffset(2024, 6, 15, 4, 41, 50, TimeSpan::Zero()), dag, 4.9),
        AstroPoint::Jupiter);
}

TEST(PlanetaireUrenBerekening, OnvolledigeDag)
{
    Dag dag = Zaterdag();
    dag.Ondergang.reset();
    EXPECT_FALSE(dag.IsCompleet());
    EXPECT_TRUE(PlanetaireUrenBerekening::BerekenUren(dag, 4.9).empty());
    // Clock rule: Saturday 12:30 local, (Saturn + 12) mod 7 = Mercury.
    EXPECT_EQ(PlanetaireUrenBerekening::HeerserVanUur(DateTimeOffset(2024, 6, 15, 12, 30, 0, kZomertijd), dag, 4.9),
              AstroPoint::Mercurius);
    EXPECT_TRUE(Zaterdag().IsCompleet());
    EXPECT_NE(Dag{}.ToString().find("IsCompleet = False"), std::string::npos);
}

TEST(PlanetaireUrenBerekening, WeekdagVolgensDeMeridiaanVanDePlaats)
{
    // A sunrise at 20:00 universal time on Friday is Saturday 06:00 on the local mean
    // clock of longitude 150 E (+10 h): a Saturday, whatever offset the instant carries.
    const DateTimeOffset opkomst(2024, 6, 14, 20, 0, 0, TimeSpan::Zero());
    EXPECT_EQ(PlanetaireUrenBerekening::DagHeerser(opkomst, opkomst, 150.0), AstroPoint::Saturnus);
    EXPECT_EQ(PlanetaireUrenBerekening::DagHeerser(opkomst, opkomst, 0.0), AstroPoint::Venus);
    // Without a sunrise the moment itself is used.
    EXPECT_EQ(PlanetaireUrenBerekening::DagHeerser(opkomst, std::nullopt, 150.0), AstroPoint::Saturnus);
    // Western longitude: Monday 02:00 UT is Sunday 21:00 at 75 W.
    const DateTimeOffset maandag(2024, 6, 17, 2, 0, 0, TimeSpan::Zero());
    EXPECT_EQ(PlanetaireUrenBerekening::DagHeerser(maandag, std::nullopt, -75.0), AstroPoint::Zon);
    EXPECT_THROW(PlanetaireUrenBerekening::DagHeerser(maandag, std::nullopt, std::nan("")), ArgumentFout);
}

TEST(PlanetaireUrenBerekening, HeerserVanKlokuur)
{
    // 16 June 2024 is a Sunday, 17 June a Monday.
    EXPECT_EQ(PlanetaireUrenBerekening::HeerserVanKlokuur(DateTimeOffset(2024, 6, 16, 0, 30, 0, kZomertijd)),
              AstroPoint::Zon);
    EXPECT_EQ(PlanetaireUrenBerekening::HeerserVanKlokuur(DateTimeOffset(2024, 6, 16, 1, 30, 0, kZomertijd)),
              AstroPoint::Venus);
    EXPECT_EQ(PlanetaireUrenBerekening::HeerserVanKlokuur(DateTimeOffset(2024, 6, 17, 0, 10, 0, kZomertijd)),
              AstroPoint::Maan);
    // The moment's own clock counts: Sunday 23:30 UT is Monday 01:30 in CEST.
    EXPECT_EQ(PlanetaireUrenBerekening::HeerserVanKlokuur(
                  DateTimeOffset(2024, 6, 16, 23, 30, 0, TimeSpan::Zero()).ToOffset(kZomertijd)),
              AstroPoint::Saturnus);
}

} // namespace
} // namespace vdv
