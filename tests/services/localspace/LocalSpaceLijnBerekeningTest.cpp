// The local-space lines: their shape (one segment along the equator, the cut at the date
// line, the break at a pole), every sample checked against the spherical formulas of the
// initial bearing and the distance from the origin, and the azimuths the lines start from
// checked against swetest.
#include "services/localspace/LocalSpaceLijnBerekening.h"

#include "services/ephemeris/EfemerideTestOmgeving.h"
#include "services/ephemeris/SwetestUitvoer.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vdv {
namespace {

constexpr double kRad = 0.017453292519943295;

Lijst<LocalSpaceLijn> Lijnen(double lat, double lon, std::vector<PuntAzimut> azimutten)
{
    return LocalSpaceLijnBerekening().Bereken(Lijst<PuntAzimut>(std::move(azimutten)), GeoLocation{lat, lon, 0.0});
}

LocalSpaceLijn Lijn(double lat, double lon, double azimut)
{
    return Lijnen(lat, lon, {PuntAzimut{AstroPoint::Zon, azimut, 10.0}}).front();
}

// The initial great-circle bearing from (lat1, lon1) to (lat2, lon2), degrees in [0, 360).
double Koers(double lat1, double lon1, double lat2, double lon2)
{
    const double f1 = lat1 * kRad;
    const double f2 = lat2 * kRad;
    const double dl = (lon2 - lon1) * kRad;
    const double k = std::atan2(std::sin(dl) * std::cos(f2),
                                std::cos(f1) * std::sin(f2) - std::sin(f1) * std::cos(f2) * std::cos(dl)) /
                     kRad;
    return std::fmod(k + 360.0, 360.0);
}

// The central angle between two places, degrees (haversine).
double Afstand(double lat1, double lon1, double lat2, double lon2)
{
    const double df = (lat2 - lat1) * kRad;
    const double dl = (lon2 - lon1) * kRad;
    const double a =
        std::pow(std::sin(df / 2), 2) + std::cos(lat1 * kRad) * std::cos(lat2 * kRad) * std::pow(std::sin(dl / 2), 2);
    return 2.0 * std::asin(std::sqrt(a)) / kRad;
}

double HoekVerschil(double a, double b)
{
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180.0 ? 360.0 - d : d;
}

TEST(LocalSpaceLijnen, LegeInvoerGeeftGeenLijnen)
{
    EXPECT_TRUE(Lijnen(52.0, 5.0, {}).empty());
}

TEST(LocalSpaceLijnen, EenLijnPerAzimutInDezelfdeVolgordeOngeachtDeHoogte)
{
    const auto l =
        Lijnen(52.0, 5.0, {PuntAzimut{AstroPoint::Mars, 80.0, -20.0}, PuntAzimut{AstroPoint::Venus, 80.0, 30.0}});
    ASSERT_EQ(l.size(), 2U);
    EXPECT_EQ(l[0].Punt, AstroPoint::Mars);
    EXPECT_EQ(l[1].Punt, AstroPoint::Venus);
    EXPECT_EQ(l[0].Hoogte, -20.0);
    EXPECT_TRUE(l[0].Segmenten.size() == l[1].Segmenten.size());
    for (std::size_t i = 0; i < l[0].Segmenten.size(); ++i)
        EXPECT_TRUE(l[0].Segmenten[i].ZelfdeInhoud(l[1].Segmenten[i]));
}

TEST(LocalSpaceLijnen, OostwaartsVanafDeEvenaarVolgtDeEvenaar)
{
    const auto lijn = Lijn(0.0, 0.0, 90.0);
    ASSERT_EQ(lijn.Segmenten.size(), 1U);
    const auto& s = lijn.Segmenten.front();
    ASSERT_EQ(s.size(), 361U);
    for (std::size_t i = 0; i < s.size(); ++i) {
        EXPECT_NEAR(s[i].Latitude, 0.0, 1e-9);
        EXPECT_NEAR(s[i].Longitude, 0.5 * static_cast<double>(i), 1e-9);
    }
    EXPECT_LT(s.back().Longitude, 180.0);
}

TEST(LocalSpaceLijnen, SydneyZuidoostwaartsWordtBijDeDatumgrensGesneden)
{
    const auto lijn = Lijn(-33.9, 151.2, 120.0);
    ASSERT_EQ(lijn.Segmenten.size(), 2U);
    const auto& a = lijn.Segmenten[0];
    const auto& b = lijn.Segmenten[1];
    ASSERT_EQ(a.size(), 50U); // origin, 48 samples, the edge point
    ASSERT_EQ(b.size(), 313U);
    EXPECT_EQ(a.back().Longitude, 180.0);
    EXPECT_NEAR(a.back().Latitude, -42.74, 0.01);
    EXPECT_EQ(b.front().Longitude, -180.0);
    EXPECT_EQ(b.front().Latitude, a.back().Latitude);
    EXPECT_NEAR(b.back().Latitude, 33.9, 1e-6);
    EXPECT_NEAR(b.back().Longitude, -28.8, 1e-6);
}

TEST(LocalSpaceLijnen, NoordwaartsBreektBijDePoolEnGaatVerderOpDeTegenmeridiaan)
{
    const auto lijn = Lijn(52.0, 5.0, 0.0);
    ASSERT_EQ(lijn.Segmenten.size(), 2U);
    for (const auto& p : lijn.Segmenten[0]) EXPECT_NEAR(p.Longitude, 5.0, 1e-9);
    for (const auto& p : lijn.Segmenten[1]) {
        EXPECT_NEAR(p.Longitude, -175.0, 1e-9);
        EXPECT_LE(std::fabs(p.Latitude), 89.5);
    }
    EXPECT_NEAR(lijn.Segmenten[1].back().Latitude, -52.0, 1e-6);
}

TEST(LocalSpaceLijnen, VanafDePoolValtDeOorsprongWeg)
{
    const auto lijn = Lijn(90.0, 0.0, 45.0);
    ASSERT_FALSE(lijn.Segmenten.empty());
    EXPECT_LT(lijn.Segmenten.front().front().Latitude, 89.5);
}

// Every sample k of a line lies k × 0.5° of arc from the origin, and the initial bearing
// from the origin to it is the line's azimuth.
TEST(LocalSpaceLijnen, ElkPuntLigtInDeKoersVanDeAzimut)
{
    struct Plaats {
        double Lat, Lon;
    };
    for (const Plaats o : {Plaats{52.37, 4.89}, Plaats{-33.9, 151.2}, Plaats{64.1, -21.9}, Plaats{1.3, 103.8}}) {
        for (double az : {0.0, 33.3, 90.0, 147.0, 200.5, 271.0, 359.0}) {
            const auto lijn = Lijn(o.Lat, o.Lon, az);
            int getoetst = 0;
            for (const auto& seg : lijn.Segmenten) {
                for (const auto& p : seg) {
                    const double d = Afstand(o.Lat, o.Lon, p.Latitude, p.Longitude);
                    // The origin, the antipode and the edge points have no bearing of their own.
                    if (d < 0.25 || d > 179.75 || std::fabs(std::fabs(p.Longitude) - 180.0) < 1e-12) continue;
                    EXPECT_NEAR(HoekVerschil(Koers(o.Lat, o.Lon, p.Latitude, p.Longitude), az), 0.0, 1e-6)
                        << o.Lat << "," << o.Lon << " az " << az << " at " << p.Latitude << "," << p.Longitude;
                    const double k = std::round(d / 0.5);
                    EXPECT_NEAR(d, k * 0.5, 1e-6);
                    ++getoetst;
                }
            }
            EXPECT_GT(getoetst, 300);
        }
    }
}

// The azimuths of the planets for one chart, as the ephemeris service gives them to the
// lines, against swetest's (counted from the south there, so turned by 180°).
class LocalSpaceAzimutten : public test::EfemerideTest {};

TEST_F(LocalSpaceAzimutten, GelijkAanSwetest)
{
    if (!test::SwetestAanwezig()) GTEST_SKIP() << "swetest ontbreekt";
    EphemerisService service(test::DebianEphe, logger_);
    const DateTimeOffset moment(1987, 6, 14, 7, 30, 0, TimeSpan::Zero());
    const GeoLocation plaats{52.37, 4.89, 0.0};
    const std::array<AstroPoint, 10> punten = {
        AstroPoint::Zon,     AstroPoint::Maan,     AstroPoint::Mercurius, AstroPoint::Venus,    AstroPoint::Mars,
        AstroPoint::Jupiter, AstroPoint::Saturnus, AstroPoint::Uranus,    AstroPoint::Neptunus, AstroPoint::Pluto};
    const auto posities = service.CalculatePositions(moment, punten);
    const auto azimutten = service.BerekenAzimutten(moment, plaats, posities);
    const auto rijen = test::Swetest("-b14.6.1987 -ut7:30:00 -p0123456789 -fPi -geopos4.89,52.37,0");
    ASSERT_EQ(rijen.size(), 10U);
    ASSERT_EQ(azimutten.size(), 10U);
    const auto lijnen = LocalSpaceLijnBerekening().Bereken(Lijst<PuntAzimut>(azimutten), plaats);
    for (std::size_t i = 0; i < 10; ++i) {
        const double verwacht = std::fmod(std::stod(rijen[i].at(1)) + 180.0, 360.0);
        EXPECT_NEAR(HoekVerschil(azimutten[i].Azimut, verwacht), 0.0, 0.01) << rijen[i].at(0);
        EXPECT_EQ(lijnen[i].Azimut, azimutten[i].Azimut);
        const auto& eerste = lijnen[i].Segmenten.front();
        EXPECT_NEAR(
            HoekVerschil(Koers(plaats.Latitude, plaats.Longitude, eerste[1].Latitude, eerste[1].Longitude), verwacht),
            0.0, 0.01)
            << rijen[i].at(0);
    }
}

} // namespace
} // namespace vdv
