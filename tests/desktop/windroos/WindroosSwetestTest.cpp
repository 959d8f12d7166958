// The wind rose of a real chart on the program's ephemeris: 21 June 1990, 10:00 UT, Amsterdam
// (52.3676 N, 4.9041 E). The chart's positions come from the ephemeris service; the rose's
// azimuths and altitudes agree with swetest 2.10's horizontal coordinates within 0.01°:
//   swetest -b21.06.1990 -ut10:00:00 -p0123456789mtDA -fPlih -geopos4.9041,52.3676,0
//           -edir/usr/share/libswe/ephe -head
// swetest counts the azimuth from the south (the rose from the north: 180° more) and its
// altitude "h" is the true altitude, without refraction.
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/windroos/WindroosViewModel.h"
#include "services/ephemeris/EfemerideTestOmgeving.h"
#include "services/ephemeris/EphemerisService.h"

#include <cmath>
#include <gtest/gtest.h>

namespace vdv {
namespace {

using A = AstroPoint;

class WindroosSwetestTest : public test::EfemerideTest {};

TEST_F(WindroosSwetestTest, AzimuthsAndAltitudesOfARealChartAgreeWithSwetest)
{
    struct Verwacht {
        A punt;
        double azimutVanZuid, hoogte;
    };
    const Verwacht verwacht[] = {
        {A::Zon, 316.2531491, 55.1460619},       {A::Maan, 351.9338977, 63.3412687},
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
