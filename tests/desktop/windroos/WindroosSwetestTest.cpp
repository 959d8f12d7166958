// The wind rose of a real chart on the program's ephemeris: 21 June 1990, 10:00 UT, Amsterdam
// (52.3676 N, 4.9041 E). The chart's positions come from the ephemeris service; the rose's
// azimuths and altitudes agree with swetest 2.10's horizontal coordinates within 0.01°:
//   swetest -b21.06.1990 -ut10:00:00 -p0123456789mtDA -fPlih -geopos4.9041,52.3676,0
//           -edir/usr/share/libswe/ephe -head
// swetest counts the azimuth from the south (the rose from the north: 180° more) and its
// altitude "h" is the true altitude, without refraction. For the Moon swetest's horizon is
// topocentric (its altitude is the same with -topo), 0.45° lower by the Moon's parallax; the
// rose, like the chart, is geocentric. The Moon's place is therefore worked out here by hand
// from swetest's geocentric right ascension and declination (-fPad: 68.2113901°, 26.3309316°)
// and the ARMC (-house4.9041,52.3676,P: 64°14'50.7018"): hour angle H = ARMC − RA,
// sin h = sin φ sin δ + cos φ cos δ cos H, azimuth from the north
// atan2(−sin H cos δ, sin δ cos φ − cos δ sin φ cos H).
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/windroos/WindroosViewModel.h"
#include "services/ephemeris/EfemerideTestOmgeving.h"
#include "services/ephemeris/EphemerisService.h"

#include <cmath>
#include <gtest/gtest.h>
#include <utility>

namespace vdv {
namespace {

using A = AstroPoint;

class WindroosSwetestTest : public test::EfemerideTest {};

// The Moon's azimuth from the south and altitude, geocentric, from swetest's coordinates.
std::pair<double, double> MaanGeocentrisch()
{
    constexpr double graad = 3.14159265358979323846 / 180.0;
    const double phi = 52.3676 * graad, delta = 26.3309316 * graad;
    const double h = (64.0 + 14.0 / 60.0 + 50.7018 / 3600.0 - 68.2113901) * graad;
    const double hoogte =
        std::asin(std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::cos(h)) / graad;
    const double vanNoord =
        std::atan2(-std::sin(h) * std::cos(delta),
                   std::sin(delta) * std::cos(phi) - std::cos(delta) * std::sin(phi) * std::cos(h)) /
        graad;
    return {std::fmod(vanNoord + 180.0 + 360.0, 360.0), hoogte};
}

TEST_F(WindroosSwetestTest, AzimuthsAndAltitudesOfARealChartAgreeWithSwetest)
{
    const auto [maanAzimut, maanHoogte] = MaanGeocentrisch();
    struct Verwacht {
        A punt;
        double azimutVanZuid, hoogte;
    };
    const Verwacht verwacht[] = {
        {A::Zon, 316.2531491, 55.1460619},       {A::Maan, maanAzimut, maanHoogte},
        {A::Mercurius, 339.6533155, 58.6292233}, {A::Venus, 17.0476826, 54.1208388},
        {A::Mars, 58.1886274, 26.9785933},       {A::Jupiter, 294.0665434, 44.9414643},
        {A::Saturnus, 108.2952686, -40.0313322}, {A::Uranus, 124.4411308, -51.0805946},
        {A::Neptunus, 118.9165123, -46.6074857}, {A::Pluto, 201.2884142, -36.9868324},
        {A::Knoop, 96.4683055, -27.7195183},     {A::NoordknoopWaar, 97.5019818, -29.0066429},
        {A::Chiron, 300.4829126, 40.5085280},    {A::ZwarteMaanGemiddeld, 202.8931450, -60.0981979},
    };
    auto ephemeris = std::make_shared<EphemerisService>(test::DebianEphe, logger_);
    const DateTimeOffset moment(1990, 6, 21, 10, 0, 0, TimeSpan::Zero());
    std::vector<A> punten;
    for (const Verwacht& v : verwacht) punten.push_back(v.punt);

    auto kaart = std::make_shared<Radix>();
    kaart->Label = "Amsterdam";
    kaart->GeboorteTijdUtc = moment;
    kaart->Latitude = 52.3676;
    kaart->Longitude = 4.9041;
    WindroosViewModel::Argumenten a;
    a.Kaart = kaart;
    a.Posities = ephemeris->CalculatePositions(moment, punten);
    a.Ephemeris = ephemeris;
    a.Logger = logger_;
    testhulp::HandmatigeUitvoerder pool;
    WindroosViewModel vm(std::move(a), pool);
    vm.Laad();
    pool.VoerUitEnLever();

    ASSERT_NE(vm.RenderData(), nullptr);
    const auto& azimuten = vm.RenderData()->Azimuten;
    ASSERT_EQ(azimuten.size(), std::size(verwacht));
    for (std::size_t i = 0; i < azimuten.size(); ++i) {
        EXPECT_EQ(azimuten[i].Punt, verwacht[i].punt);
        const double azimut = std::fmod(verwacht[i].azimutVanZuid + 180.0, 360.0);
        EXPECT_NEAR(azimuten[i].Azimut, azimut, 0.01) << NaamOfGetal(verwacht[i].punt);
        EXPECT_NEAR(azimuten[i].Hoogte, verwacht[i].hoogte, 0.01) << NaamOfGetal(verwacht[i].punt);
    }
}

} // namespace
} // namespace vdv
