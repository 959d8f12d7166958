#include "core/utilities/HoekWiskunde.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace vdv {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Oneindig = std::numeric_limits<double>::infinity();

TEST(HoekWiskunde, Normaliseer360BlijftOnder360)
{
    struct Geval {
        double In;
        double Uit;
    };
    const Geval gevallen[] = {{-30, 330}, {720, 0}, {360, 0}, {-1e-20, 0}, {-0.0, 0}, {359.5, 359.5}, {-725, 355}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.In);
        const double r = HoekWiskunde::Normaliseer360(g.In);
        EXPECT_EQ(r, g.Uit);
        EXPECT_LT(r, 360.0);
        EXPECT_GE(r, 0.0);
    }
    EXPECT_TRUE(std::isnan(HoekWiskunde::Normaliseer360(NaN)));
    EXPECT_TRUE(std::isnan(HoekWiskunde::Normaliseer360(Oneindig)));
}

TEST(HoekWiskunde, TekenIndexNormaliseertEnGeeftNietsVoorOngedefinieerdeHoeken)
{
    EXPECT_EQ(HoekWiskunde::TekenIndex(359.9999), 11);
    EXPECT_EQ(HoekWiskunde::TekenIndex(-0.5), 11);
    EXPECT_EQ(HoekWiskunde::TekenIndex(30), 1);
    EXPECT_EQ(HoekWiskunde::TekenIndex(29.999999), 0);
    EXPECT_EQ(HoekWiskunde::TekenIndex(-1e-20), 0);
    EXPECT_EQ(HoekWiskunde::TekenIndex(1e300), HoekWiskunde::TekenIndex(std::fmod(1e300, 360.0)));
    // A lot without an answer arrives as NaN; converting that to int would be undefined.
    EXPECT_EQ(HoekWiskunde::TekenIndex(NaN), std::nullopt);
    EXPECT_EQ(HoekWiskunde::TekenIndex(Oneindig), std::nullopt);
    EXPECT_EQ(HoekWiskunde::TekenIndex(-Oneindig), std::nullopt);
}

TEST(HoekWiskunde, MiddelpuntOpDeKorteBoog)
{
    struct Geval {
        double A, B, M;
    };
    const Geval gevallen[] = {
        {350, 10, 0},   {10, 350, 0},   // across 0° Ram
        {10, 190, 100}, {190, 10, 100}, // exact opposition: smaller plus 90, whatever the order
        {200, 20, 110}, {0, 90, 45},    {90, 0, 45}, {-10, 370, 0},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.A << " " << g.B);
        EXPECT_NEAR(HoekWiskunde::Middelpunt(g.A, g.B), g.M, 1e-12);
    }
}

TEST(HoekWiskunde, GeografischeMiddelpunten)
{
    EXPECT_EQ(HoekWiskunde::MiddelpuntLengtegraad(170, -170), 180); // d = -340 becomes 20
    EXPECT_EQ(HoekWiskunde::MiddelpuntLengtegraad(-170, 170), -180);
    EXPECT_EQ(HoekWiskunde::MiddelpuntLengtegraad(10, 20), 15);
    EXPECT_EQ(HoekWiskunde::MiddelpuntLengtegraad(-100, 100), -180); // d = 200 becomes -160

    // A true midpoint: 10 N and 30 S meet at 10 S (the sign is not forced positive).
    EXPECT_EQ(HoekWiskunde::MiddelpuntBreedtegraad(10, -30), -10);
    EXPECT_EQ(HoekWiskunde::MiddelpuntBreedtegraad(-10, -30), -20);
    EXPECT_EQ(HoekWiskunde::MiddelpuntBreedtegraad(-10, 0), -5);
    EXPECT_EQ(HoekWiskunde::MiddelpuntBreedtegraad(52.0, 48.0), 50);
    EXPECT_TRUE(std::isnan(HoekWiskunde::MiddelpuntBreedtegraad(NaN, 10)));
}

TEST(HoekWiskunde, GewogenSferischMiddelpunt)
{
    struct Geval {
        double B1, L1, B2, L2, W, B, L;
    };
    const Geval gevallen[] = {
        {0, 0, 0, 90, 0.5, 0, 45},        // on the equator
        {90, 0, 0, 0, 0.5, 45, 0},        // x = z = 0.5: asin(0.5 / sqrt(0.5)) = 45
        {10, 20, 50, 60, 1.0, 10, 20},    // all weight on the first point
        {10, 20, 50, 60, 0.0, 50, 60},    // all on the second
        {0, 170, 0, -170, 0.5, 0, 180},   // across the date line
        {0, 0, 0, 180, 0.5, 0, 90},       // opposite points: plain averages
        {30, 10, -30, -170, 0.5, 0, -80}, // antipodes: r = 0
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.B1 << "," << g.L1 << " " << g.B2 << "," << g.L2 << " w" << g.W);
        const auto [b, l] = HoekWiskunde::GewogenSferischMiddelpunt(g.B1, g.L1, g.B2, g.L2, g.W);
        EXPECT_NEAR(b, g.B, 1e-9);
        EXPECT_NEAR(l, g.L, 1e-9);
    }
}

TEST(HoekWiskunde, JulianDag)
{
    // J2000.0 is JD 2451545.0 by definition; the Unix epoch is JD 2440587.5, and the
    // epoch of the modified Julian date, 1858-11-17T00:00Z, is JD 2400000.5.
    EXPECT_EQ(HoekWiskunde::NaarJulianDag(DateTimeOffset(2000, 1, 1, 12, 0, 0, TimeSpan::Zero())), 2451545.0);
    EXPECT_EQ(HoekWiskunde::NaarJulianDag(DateTimeOffset(1970, 1, 1, 0, 0, 0, TimeSpan::Zero())), 2440587.5);
    EXPECT_EQ(HoekWiskunde::NaarJulianDag(DateTimeOffset(1858, 11, 17, 0, 0, 0, TimeSpan::Zero())), 2400000.5);
    // The offset plays no part: 14:00+02:00 is 12:00Z.
    EXPECT_EQ(HoekWiskunde::NaarJulianDag(DateTimeOffset(2000, 1, 1, 14, 0, 0, TimeSpan::FromHours(2))), 2451545.0);
    // Six hours later is a quarter day.
    EXPECT_EQ(HoekWiskunde::NaarJulianDag(DateTimeOffset(2000, 1, 1, 18, 0, 0, TimeSpan::Zero())), 2451545.25);
    // Ticks below a millisecond are dropped.
    const auto bijnaEenMs = DateTimeOffset(2000, 1, 1, 12, 0, 0, TimeSpan::Zero()).AddTicks(9999);
    EXPECT_EQ(HoekWiskunde::NaarJulianDag(bijnaEenMs), 2451545.0);
}

TEST(HoekWiskunde, GemiddeldeObliquiteitIau1980)
{
    EXPECT_NEAR(HoekWiskunde::GemiddeldeObliquiteit(2451545.0), 23.4392911, 1e-12);
    // T = 1 century: 23.4392911 - 0.0130042 - 0.000000164 + 0.000000504 = 23.42628724.
    EXPECT_NEAR(HoekWiskunde::GemiddeldeObliquiteit(2451545.0 + 36525.0), 23.42628724, 1e-10);
    // T = -1: 23.4392911 + 0.0130042 - 0.000000164 - 0.000000504 = 23.452294632.
    EXPECT_NEAR(HoekWiskunde::GemiddeldeObliquiteit(2451545.0 - 36525.0), 23.452294632, 1e-10);
}

} // namespace
} // namespace vdv
