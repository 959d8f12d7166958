// The composite screen on the real ephemeris for two births: Anna, 21 June 1990 12:00 UT in
// Amsterdam (52.37 N, 4.90 E), and Bram, 3 March 1985 06:30 UT in Rotterdam (51.92 N,
// 4.48 E). The composite Sun and Moon are the shorter-arc midpoints of the natal ones; the
// Davison chart is the sky at the midpoint in time and space, as swetest gives it.
#include "core/utilities/GraadNotatie.h"
#include "desktop/composiet/ComposietHoroscoopViewModel.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/KaartOmgeving.h"
#include "desktop/support/Taal.h"
#include "desktop/weergave/HuisCuspRij.h"
#include "services/aspects/AspectEngine.h"
#include "services/composiet/ComposietCalculator.h"
#include "services/ephemeris/EphemerisService.h"

#include <cmath>
#include <gtest/gtest.h>

namespace vdv {
namespace {

using A = AstroPoint;
using testhulp::HandmatigeUitvoerder;

double Afstand(double a, double b)
{
    double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180.0 ? 360.0 - d : d;
}

double Lengte(const Lijst<PuntPositie>& posities, A punt)
{
    for (const PuntPositie& p : posities)
        if (p.Punt == punt) return p.Longitude;
    return std::nan("");
}

class ComposietEngineTest : public ::testing::Test {
protected:
    test::Taal taal_{"nl"};
    testhulp::KaartOmgeving omgeving_;
    HandmatigeUitvoerder pool_;
    std::shared_ptr<EphemerisService> efemeride_ = std::make_shared<EphemerisService>("/usr/share/libswe/ephe");

    std::shared_ptr<ComposietHoroscoopViewModel> Bereken(bool davison)
    {
        auto anna = omgeving_.Kaart("Anna");
        anna->GeboorteTijdUtc = DateTimeOffset(1990, 6, 21, 12, 0, 0, TimeSpan::Zero());
        anna->Latitude = 52.37;
        anna->Longitude = 4.90;
        auto bram = omgeving_.Kaart("Bram");
        bram->GeboorteTijdUtc = DateTimeOffset(1985, 3, 3, 6, 30, 0, TimeSpan::Zero());
        bram->Latitude = 51.92;
        bram->Longitude = 4.48;
        ComposietHoroscoopViewModel::Argumenten a;
        a.Bron1 = omgeving_.Bewijs(anna);
        a.Bron2 = omgeving_.Bewijs(bram);
        a.IsDavison = davison;
        a.Sluiten = [] {};
        auto calculator =
            std::make_shared<ComposietCalculator>(efemeride_, std::make_shared<AspectEngine>(), omgeving_.Instellingen);
        ComposietHoroscoopViewModel::Diensten d{calculator, efemeride_, omgeving_.Instellingen, nullptr};
        auto vm = std::make_shared<ComposietHoroscoopViewModel>(std::move(a), std::move(d), pool_);
        vm->Bereken();
        pool_.VoerUitTotRust();
        HandmatigeUitvoerder::Lever();
        return vm;
    }
};

TEST_F(ComposietEngineTest, TheCompositeSunAndMoonAreTheShorterArcMidpoints)
{
    auto vm = Bereken(false);
    ASSERT_TRUE(vm->heeftResultaat()) << vm->foutmelding().toStdString();
    const ComposietResultaat& r = *vm->Resultaat();
    // swetest -b21.6.1990 -ut12:00:00 -p01 -fPl -head: Sun 89.8589235, Moon 71.7656773
    // swetest -b3.3.1985 -ut06:30:00 -p01 -fPl -head:  Sun 342.6304055, Moon 111.4535317
    // Sun: from 342.6304055 forward to 89.8589235 is 107.228518 (the longer way 252.77),
    // so the midpoint is 342.6304055 + 53.614259 = 396.2446645, i.e. 36.2446645 (6°14'41" Taurus).
    // Moon: 71.7656773 and 111.4535317 are 39.69 apart, midpoint 91.6096045 (1°36'35" Cancer).
    EXPECT_NEAR(Afstand(Lengte(r.Posities1, A::Zon), 89.8589235), 0.0, 1e-5);
    EXPECT_NEAR(Afstand(Lengte(r.Posities2, A::Zon), 342.6304055), 0.0, 1e-5);
    EXPECT_NEAR(Afstand(Lengte(r.ResultPosities, A::Zon), 36.2446645), 0.0, 1e-5);
    EXPECT_NEAR(Afstand(Lengte(r.ResultPosities, A::Maan), 91.6096045), 0.0, 1e-5);

    const auto rijen = vm->resultPosities()->Als<PuntPositieRij>();
    ASSERT_GE(rijen.size(), 2u);
    EXPECT_EQ(rijen[0].PuntNaam, "Zon");
    EXPECT_EQ(rijen[0].LengteTekst.toStdString(), GraadNotatie::FormatteerGraadInTeken(36.2446645));
    EXPECT_EQ(rijen[1].LengteTekst.toStdString(), GraadNotatie::FormatteerGraadInTeken(91.6096045));
}

TEST_F(ComposietEngineTest, TheDavisonChartIsTheSkyAtTheMidTimeAndMidPlace)
{
    auto vm = Bereken(true);
    ASSERT_TRUE(vm->heeftResultaat()) << vm->foutmelding().toStdString();
    const ComposietResultaat& r = *vm->Resultaat();
    // Unix 645969600 (Anna) and 478679400 (Bram), halfway 562324500: 27 October 1987
    // 09:15:00 UT (GNU date); the place is the mean 52.145 N, 4.69 E.
    EXPECT_EQ(r.TijdBerekend.ToUnixTimeSeconds(), 562324500);
    EXPECT_NEAR(r.LatBerekend, 52.145, 1e-9);
    EXPECT_NEAR(r.LonBerekend, 4.69, 1e-9);
    // swetest -b27.10.1987 -ut09:15:00 -p0123456789 -fPl -house4.69,52.145,P -head
    const std::pair<A, double> swetest[] = {
        {A::Zon, 213.4165970},      {A::Maan, 272.7622142},   {A::Mercurius, 215.5570425}, {A::Venus, 230.5687265},
        {A::Mars, 191.9670592},     {A::Jupiter, 23.4985905}, {A::Saturnus, 258.1036362},  {A::Uranus, 263.9959870},
        {A::Neptunus, 275.6655786}, {A::Pluto, 219.6407291},
    };
    for (const auto& [punt, lengte] : swetest)
        EXPECT_NEAR(Afstand(Lengte(r.ResultPosities, punt), lengte), 0.0, 1e-5) << static_cast<int>(punt);
    EXPECT_NEAR(Afstand(r.ResultAsc, 241.9079781), 0.0, 1e-5);
    EXPECT_NEAR(Afstand(r.ResultMc, 178.5200548), 0.0, 1e-5);
    const auto huizen = vm->huizen()->Als<HuisCuspRij>();
    ASSERT_EQ(huizen.size(), 12u);
    EXPECT_NEAR(Afstand(huizen[1].Longitude, 275.6756400), 0.0, 1e-5); // house 2
    EXPECT_NEAR(Afstand(huizen[4].Longitude, 26.1296729), 0.0, 1e-5);  // house 5
    EXPECT_FALSE(vm->davisonDatumTijd().isEmpty());
}

} // namespace
} // namespace vdv
