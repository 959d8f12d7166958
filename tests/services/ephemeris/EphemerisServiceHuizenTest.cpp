// House cusps, angles and their speeds: against swetest for every house system at places
// in both hemispheres, inside the polar circle, before 1900 and after 2050, tropical and
// sidereal; the angles against the ARMC formulas; equal and whole-sign cusps exactly;
// the replacement rule for Placidus near the pole and the failures.
#include "core/base/Fouten.h"
#include "core/format/Cultuur.h"
#include "core/interfaces/HuizenBerekeningException.h"
#include "core/utilities/HoekWiskunde.h"
#include "services/ephemeris/EfemerideTestOmgeving.h"
#include "services/ephemeris/SwetestUitvoer.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <numbers>
#include <stop_token>
#include <string>
#include <swephexp.h>
#include <vector>

namespace vdv {
namespace {

using test::EfemerideTest;
using test::HoekAfstand;

const DateTimeOffset J2000(2000, 1, 1, 12, 0, 0, TimeSpan::Zero());

GeoLocation Plaats(double breedte, double lengte, const char* naam)
{
    return GeoLocation{breedte, lengte, 0.0, std::string(naam)};
}

class EphemerisServiceHuizen : public EfemerideTest {
protected:
    EphemerisService service_{test::DebianEphe, logger_};
};

// swetest -edir/usr/share/libswe/ephe -b1.1.2000 -ut12:00:00 -house4.9041,52.3676,P -fPl -head -p
TEST_F(EphemerisServiceHuizen, AmsterdamAtJ2000MatchesSwetest)
{
    const HuizenResultaat h =
        service_.CalculateHouses(J2000, Plaats(52.3676, 4.9041, "Amsterdam"), HouseSystem::Placidus);
    const double cusps[12] = {35.6868977,  67.7421878,  87.0128088,  104.1467882, 124.0663478, 155.0090791,
                              215.6868977, 247.7421878, 267.0128088, 284.1467882, 304.0663478, 335.0090791};
    ASSERT_EQ(h.Huizen.size(), 12U);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(h.Huizen[static_cast<std::size_t>(i)].Huis, i + 1);
        EXPECT_NEAR(h.Huizen[static_cast<std::size_t>(i)].Longitude, cusps[i], 1e-6) << "huis " << i + 1;
    }
    EXPECT_NEAR(h.Asc, 35.6868977, 1e-6);
    EXPECT_NEAR(h.Mc, 284.1467882, 1e-6);
    EXPECT_NEAR(h.Armc, 285.3611724, 1e-6);
    EXPECT_NEAR(h.Vertex, 192.5357131, 1e-6);
    EXPECT_NEAR(h.EastPoint, 16.6688152, 1e-6); // "equat. Asc."
    EXPECT_FALSE(h.HuissysteemVervangenReden.has_value());
    ASSERT_EQ(h.CuspSnelheden.size(), 13U);
    EXPECT_EQ(h.CuspSnelheden[0], 0.0);
    EXPECT_TRUE(logger_->Met("WARN", "").empty());
}

struct Plek {
    double Breedte;
    double Lengte;
    const char* Naam;
};

struct Moment {
    DateTimeOffset Tijd;
    const char* SwetestDatum;
};

// The Julian day as swetest is given it (ten decimals), and the value swetest reads back.
std::string JdTekst(double jd)
{
    char tekst[64];
    std::snprintf(tekst, sizeof tekst, "%.10f", jd);
    return tekst;
}

std::string SwetestJd(double jd)
{
    return "-bj" + JdTekst(jd) + " -ut";
}

// Compares every cusp and angle of one computation with swetest's output, and the speeds
// with the change of swetest's cusps from one second before to one second after. (The
// speed column that swetest prints comes from the library's own cusp-speed formula,
// which strays up to a few tenths of a percent from that change.)
void VergelijkMetSwetest(const HuizenResultaat& h, const DateTimeOffset& moment, const std::string& huisArgumenten)
{
    const double jd = HoekWiskunde::NaarJulianDag(moment);
    // Inside the polar circles swetest first prints "error: House method Placidus failed,
    // Porphyry calculated instead".
    const auto uitvoer = [&huisArgumenten](double dag) {
        auto rijen = test::Swetest(SwetestJd(dag) + huisArgumenten);
        std::erase_if(rijen, [](const std::vector<std::string>& r) { return r.at(0).starts_with("error"); });
        return rijen;
    };
    const auto nu = uitvoer(jd);
    const auto voor = uitvoer(jd - 1.0 / 86400.0);
    const auto na = uitvoer(jd + 1.0 / 86400.0);
    ASSERT_GE(nu.size(), 17U);
    ASSERT_GE(voor.size(), 17U);
    ASSERT_GE(na.size(), 17U);
    const auto waarde = [](const std::vector<std::vector<std::string>>& rijen, std::size_t rij) {
        return std::stod(rijen[rij].at(1));
    };
    // Divided by the step swetest was actually given, which is two seconds only to about
    // 1e-5 of itself once the days are rounded to ten decimals.
    const double stap = std::stod(JdTekst(jd + 1.0 / 86400.0)) - std::stod(JdTekst(jd - 1.0 / 86400.0));
    const auto snelheid = [&](std::size_t rij) {
        double d = std::fmod(waarde(na, rij) - waarde(voor, rij) + 720.0, 360.0);
        if (d > 180.0) d -= 360.0;
        return d / stap;
    };
    // Seven printed decimals over two seconds: 1e-7 / (2/86400) is about 0.004 a day.
    constexpr double SnelheidMarge = 0.01;
    for (std::size_t i = 0; i < 12; ++i) {
        SCOPED_TRACE("huis " + std::to_string(i + 1));
        EXPECT_NEAR(HoekAfstand(h.Huizen[i].Longitude, waarde(nu, i)), 0.0, 2e-7);
        EXPECT_NEAR(h.CuspSnelheden[i + 1], snelheid(i), SnelheidMarge);
    }
    EXPECT_NEAR(HoekAfstand(h.Asc, waarde(nu, 12)), 0.0, 2e-7);
    EXPECT_NEAR(h.AscSnelheid, snelheid(12), SnelheidMarge);
    EXPECT_NEAR(HoekAfstand(h.Mc, waarde(nu, 13)), 0.0, 2e-7);
    EXPECT_NEAR(h.McSnelheid, snelheid(13), SnelheidMarge);
    EXPECT_NEAR(HoekAfstand(h.Armc, waarde(nu, 14)), 0.0, 2e-7);
    EXPECT_NEAR(HoekAfstand(h.Vertex, waarde(nu, 15)), 0.0, 2e-7);
    EXPECT_NEAR(HoekAfstand(h.EastPoint, waarde(nu, 16)), 0.0, 2e-7);
}

TEST_F(EphemerisServiceHuizen, EveryHouseSystemAgainstSwetest)
{
    if (!test::SwetestAanwezig()) GTEST_SKIP() << "swetest is not installed";
    const std::vector<Plek> plekken = {
        {52.3676, 4.9041, "Amsterdam"}, {-33.8688, 151.2093, "Sydney"}, {-34.6037, -58.3816, "Buenos Aires"},
        {-0.1807, -78.4678, "Quito"},   {69.6496, 18.9560, "Tromsø"},   {-77.8500, 166.6700, "McMurdo"},
    };
    const std::vector<Moment> momenten = {
        {DateTimeOffset(1850, 6, 15, 6, 30, 0, TimeSpan::Zero()), "-b15.6.1850 -ut06:30:00"},
        {DateTimeOffset(1987, 4, 12, 3, 21, 45, TimeSpan::Zero()), "-b12.4.1987 -ut03:21:45"},
        {DateTimeOffset(2075, 11, 3, 18, 45, 0, TimeSpan::Zero()), "-b3.11.2075 -ut18:45:00"},
    };
    for (const Plek& p : plekken) {
        for (const Moment& m : momenten) {
            for (const auto& lid : LedenVan<HouseSystem>()) {
                const HouseSystem hs = lid.Waarde;
                const char letter = EphemerisService::HuisSysteemLetter(hs);
                SCOPED_TRACE(std::string(p.Naam) + " " + m.SwetestDatum + " " + letter);
                const auto h = service_.CalculateHouses(m.Tijd, Plaats(p.Breedte, p.Lengte, p.Naam), hs);
                const std::string huis = " -house" + std::to_string(p.Lengte) + "," + std::to_string(p.Breedte) + "," +
                                         std::string(1, letter) + " -fPl -p";
                VergelijkMetSwetest(h, m.Tijd, huis);

                // Only Placidus and Koch give way inside the polar circles.
                const bool vervangen = std::fabs(p.Breedte) > 66.56 && (letter == 'P' || letter == 'K');
                EXPECT_EQ(h.HuissysteemVervangenReden.has_value(), vervangen);
            }
        }
    }
}

TEST_F(EphemerisServiceHuizen, SiderealHousesAgainstSwetest)
{
    if (!test::SwetestAanwezig()) GTEST_SKIP() << "swetest is not installed";
    struct Geval {
        Ayanamsa Aya;
        const char* Sid;
    };
    for (const Geval& g : {Geval{Ayanamsa::Lahiri, "-sid1"}, Geval{Ayanamsa::Fagan_Bradley, "-sid0"},
                           Geval{Ayanamsa::Krishnamurti, "-sid5"}}) {
        for (HouseSystem hs : {HouseSystem::Placidus, HouseSystem::Koch, HouseSystem::Campanus, HouseSystem::Equal,
                               HouseSystem::WholeSign, HouseSystem::Regiomontanus}) {
            const char letter = EphemerisService::HuisSysteemLetter(hs);
            SCOPED_TRACE(std::string(g.Sid) + " " + letter);
            const auto plaats = Plaats(-33.8688, 151.2093, "Sydney");
            const auto h = service_.CalculateHouses(J2000, plaats, hs, ZodiacSystem::Siderisch, g.Aya, 0.0);
            VergelijkMetSwetest(h, J2000, std::string(" ") + g.Sid + " -house151.2093,-33.8688," + letter + " -fPl -p");
            // The ARMC is no longitude and stays as it is.
            EXPECT_NEAR(h.Armc, service_.CalculateHouses(J2000, plaats, hs).Armc, 1e-12);
        }
    }
}

TEST_F(EphemerisServiceHuizen, SiderealOffsetShiftsCuspsAndAnglesButNotTheArmc)
{
    const auto plaats = Plaats(52.3676, 4.9041, "Amsterdam");
    const auto nul =
        service_.CalculateHouses(J2000, plaats, HouseSystem::Placidus, ZodiacSystem::Siderisch, Ayanamsa::Lahiri, 0.0);
    const auto tien =
        service_.CalculateHouses(J2000, plaats, HouseSystem::Placidus, ZodiacSystem::Siderisch, Ayanamsa::Lahiri, 10.0);
    // Tropical Asc 35.6868977 minus the Lahiri ayanamsa 23°51'11.6009" (swetest -ay1).
    const double ayanamsa = 23.0 + 51.0 / 60.0 + 11.6009 / 3600.0;
    EXPECT_NEAR(nul.Asc, 35.6868977 - ayanamsa, 1e-6);
    EXPECT_NEAR(tien.Asc, 35.6868977 - ayanamsa + 10.0, 1e-6);
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_NEAR(HoekAfstand(tien.Huizen[i].Longitude, nul.Huizen[i].Longitude + 10.0), 0.0, 1e-9);
    EXPECT_NEAR(HoekAfstand(tien.Vertex, nul.Vertex + 10.0), 0.0, 1e-9);
    EXPECT_NEAR(HoekAfstand(tien.EastPoint, nul.EastPoint + 10.0), 0.0, 1e-9);
    EXPECT_EQ(tien.Armc, nul.Armc);
    EXPECT_EQ(tien.AscSnelheid, nul.AscSnelheid);
}

TEST_F(EphemerisServiceHuizen, AnglesFollowTheArmcFormulas)
{
    const double eps = service_.BerekenWareObliquiteit(J2000) * std::numbers::pi / 180.0;
    for (const Plek& p : {Plek{52.3676, 4.9041, "Amsterdam"}, Plek{-33.8688, 151.2093, "Sydney"},
                          Plek{10.0, -100.0, "Stille Oceaan"}, Plek{-60.0, -30.0, "Zuidelijke Oceaan"}}) {
        SCOPED_TRACE(p.Naam);
        const auto h = service_.CalculateHouses(J2000, Plaats(p.Breedte, p.Lengte, p.Naam), HouseSystem::Porphyry);
        const double ramc = h.Armc * std::numbers::pi / 180.0;
        const double phi = p.Breedte * std::numbers::pi / 180.0;
        // tan MC = tan ARMC / cos eps, in the quadrant of the ARMC.
        const double mc = std::atan2(std::sin(ramc), std::cos(ramc) * std::cos(eps)) * 180.0 / std::numbers::pi;
        // tan Asc = cos ARMC / -(sin ARMC cos eps + tan phi sin eps).
        const double asc =
            std::atan2(std::cos(ramc), -(std::sin(ramc) * std::cos(eps) + std::tan(phi) * std::sin(eps))) * 180.0 /
            std::numbers::pi;
        EXPECT_NEAR(HoekAfstand(h.Mc, mc), 0.0, 1e-8);
        EXPECT_NEAR(HoekAfstand(h.Asc, asc), 0.0, 1e-8);
        // The ARMC itself: Amsterdam's 285.3611724 at J2000 (swetest) shifted by the longitude.
        EXPECT_NEAR(HoekAfstand(h.Armc, 285.3611724 - 4.9041 + p.Lengte), 0.0, 1e-6);
    }
}

TEST_F(EphemerisServiceHuizen, EqualAndWholeSignCuspsExactly)
{
    for (const Plek& p : {Plek{52.3676, 4.9041, "Amsterdam"}, Plek{-77.85, 166.67, "McMurdo"}}) {
        SCOPED_TRACE(p.Naam);
        const auto plaats = Plaats(p.Breedte, p.Lengte, p.Naam);
        const auto gelijk = service_.CalculateHouses(J2000, plaats, HouseSystem::Equal);
        const auto teken = service_.CalculateHouses(J2000, plaats, HouseSystem::WholeSign);
        const double begin = std::floor(teken.Asc / 30.0) * 30.0;
        for (std::size_t i = 0; i < 12; ++i) {
            EXPECT_NEAR(HoekAfstand(gelijk.Huizen[i].Longitude, gelijk.Asc + 30.0 * static_cast<double>(i)), 0.0,
                        1e-10);
            EXPECT_EQ(teken.Huizen[i].Longitude, std::fmod(begin + 30.0 * static_cast<double>(i), 360.0));
        }
    }
}

TEST_F(EphemerisServiceHuizen, PlacidusInsideThePolarCircleIsReplaced)
{
    // Longitude 5 E, latitude 70 N at J2000: the library answers with Porphyry.
    const auto plaats = Plaats(70.0, 5.0, "Noordkaap");
    const auto h = service_.CalculateHouses(J2000, plaats, HouseSystem::Placidus);
    ASSERT_TRUE(h.HuissysteemVervangenReden.has_value());
    EXPECT_EQ(*h.HuissysteemVervangenReden, "within polar circle, switched to Porphyry");
    const auto porphyry = service_.CalculateHouses(J2000, plaats, HouseSystem::Porphyry);
    for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(h.Huizen[i].Longitude, porphyry.Huizen[i].Longitude);
    EXPECT_NE(h.CuspSnelheden[2], 0.0);
    EXPECT_NE(h.AscSnelheid, 0.0);

    const auto regels = logger_->Met("WARN", "[SE] swe_houses_ex2 heeft het huissysteem vervangen ");
    ASSERT_EQ(regels.size(), 3U);
    EXPECT_EQ(regels[0].Tekst, "[SE] swe_houses_ex2 heeft het huissysteem vervangen voor Placidus op Noordkaap: "
                               "within polar circle, switched to Porphyry");
    EXPECT_EQ(regels[1].Tekst, "[SE] swe_houses_ex2 heeft het huissysteem vervangen (snelheidsstap −1s) voor "
                               "Placidus op Noordkaap: within polar circle, switched to Porphyry");
    EXPECT_EQ(regels[2].Tekst, "[SE] swe_houses_ex2 heeft het huissysteem vervangen (snelheidsstap +1s) voor "
                               "Placidus op Noordkaap: within polar circle, switched to Porphyry");
}

TEST_F(EphemerisServiceHuizen, NoUsableHousesIsAnError)
{
    // Even at the pole the library fills in Porphyry cusps; a latitude that is no number
    // gives cusps that are no numbers, which are never handed on.
    try {
        service_.CalculateHouses(J2000, Plaats(std::nan(""), 0.0, "Nergens"), HouseSystem::Placidus);
        FAIL() << "no error";
    } catch (const HuizenBerekeningException& e) {
        EXPECT_EQ(std::string(e.what()), "Huizenberekening mislukt voor Placidus op Nergens (JD 2451545.00000) — zie "
                                         "voorgaande [SE]-log voor de reden.");
    }
    EXPECT_EQ(logger_->Met("WARN", "[SE] swe_houses_ex2 gaf niet-eindige waarden voor Placidus op Nergens: ").size(),
              1U);
    EXPECT_GE(service_.Pool().AantalIdle(), 1); // the entry came back

    const auto pool = service_.CalculateHouses(J2000, Plaats(90.0, 0.0, "Noordpool"), HouseSystem::Placidus);
    EXPECT_TRUE(pool.HuissysteemVervangenReden.has_value());
}

TEST_F(EphemerisServiceHuizen, ACuspCrossingAriesGetsItsForwardSpeed)
{
    // Amsterdam's ARMC at J2000 is 285.3611724 (swetest), so at 79.5429276 E the ARMC and
    // with it the MC (cusp 10) sit on 0 Aries: one second earlier at 359.996, one later
    // at 0.004.
    const auto h =
        service_.CalculateHouses(J2000, Plaats(40.0, 360.0 - 285.3611724 + 4.9041, "ARMC 0"), HouseSystem::Placidus);
    EXPECT_NEAR(HoekAfstand(h.Mc, 0.0), 0.0, 1e-5);
    EXPECT_GT(h.McSnelheid, 300.0);
    EXPECT_LT(h.McSnelheid, 450.0);
    EXPECT_NEAR(h.CuspSnelheden[10], h.McSnelheid, 1e-9);
}

// The speeds are true derivatives. Expected values: (1) the MC by hand, from
// tan MC = tan ARMC / cos eps: dMC/dt = dARMC/dt * cos eps / (sin^2 ARMC + cos^2 ARMC cos^2 eps),
// with the ARMC turning at the mean sidereal rate 360.98564736629 degrees a UT day (the
// nutation moves that rate by less than 1e-7 of itself); (2) every cusp and angle from the
// library's own houses at jd -/+ 2^-16 day, a step that a double near JD 2.4e6 holds exactly
// (its truncation error stays below 1e-6 degrees a day at these latitudes). A derivative
// divided by the nominal step instead of the one taken comes out 5.4e-6 of itself too slow,
// about 0.002 degrees a day at the MC.
TEST_F(EphemerisServiceHuizen, CuspSpeedsAreTrueDerivatives)
{
    constexpr double SiderischeSnelheid = 360.98564736629;
    constexpr double Stap = 1.0 / 65536.0;
    const std::vector<Plek> plekken = {{52.3676, 4.9041, "Amsterdam"}, {-33.8688, 151.2093, "Sydney"}};
    const std::vector<DateTimeOffset> momenten = {J2000, DateTimeOffset(1987, 4, 12, 3, 21, 45, TimeSpan::Zero()),
                                                  DateTimeOffset(2075, 11, 3, 18, 45, 0, TimeSpan::Zero())};
    for (const Plek& p : plekken) {
        for (const DateTimeOffset& moment : momenten) {
            for (HouseSystem hs : {HouseSystem::Placidus, HouseSystem::Koch, HouseSystem::Regiomontanus}) {
                const char letter = EphemerisService::HuisSysteemLetter(hs);
                SCOPED_TRACE(std::string(p.Naam) + " " + moment.ToString() + " " + letter);
                const auto h = service_.CalculateHouses(moment, Plaats(p.Breedte, p.Lengte, p.Naam), hs);

                const double eps = service_.BerekenWareObliquiteit(moment) * std::numbers::pi / 180.0;
                const double a = h.Armc * std::numbers::pi / 180.0;
                const double mcSnelheid =
                    SiderischeSnelheid * std::cos(eps) /
                    (std::sin(a) * std::sin(a) + std::cos(a) * std::cos(a) * std::cos(eps) * std::cos(eps));
                EXPECT_NEAR(h.McSnelheid / mcSnelheid, 1.0, 5e-7) << h.McSnelheid << " " << mcSnelheid;

                const double jd = HoekWiskunde::NaarJulianDag(moment);
                std::array<double, 13> voor{}, na{};
                std::array<double, 10> hoekenVoor{}, hoekenNa{};
                char fout[256] = {};
                ASSERT_GE(swe_houses_ex2(jd - Stap, 0, p.Breedte, p.Lengte, letter, voor.data(), hoekenVoor.data(),
                                         nullptr, nullptr, fout),
                          0);
                ASSERT_GE(swe_houses_ex2(jd + Stap, 0, p.Breedte, p.Lengte, letter, na.data(), hoekenNa.data(), nullptr,
                                         nullptr, fout),
                          0);
                const auto snelheid = [](double x, double y) {
                    double d = std::fmod(y - x + 720.0, 360.0);
                    if (d > 180.0) d -= 360.0;
                    return d / (2.0 * Stap);
                };
                for (std::size_t i = 1; i <= 12; ++i)
                    EXPECT_NEAR(h.CuspSnelheden[i], snelheid(voor[i], na[i]), 2e-5) << "huis " << i;
                EXPECT_NEAR(h.AscSnelheid, snelheid(hoekenVoor[0], hoekenNa[0]), 2e-5);
                EXPECT_NEAR(h.McSnelheid, snelheid(hoekenVoor[1], hoekenNa[1]), 2e-5);
            }
            // Whole-sign cusps sit on the sign boundaries and do not move.
            const auto teken =
                service_.CalculateHouses(moment, Plaats(p.Breedte, p.Lengte, p.Naam), HouseSystem::WholeSign);
            for (std::size_t i = 0; i <= 12; ++i) EXPECT_EQ(teken.CuspSnelheden[i], 0.0) << "huis " << i;
        }
    }
}

TEST_F(EphemerisServiceHuizen, UnknownHouseSystemComputesAsPlacidus)
{
    const auto plaats = Plaats(52.3676, 4.9041, "Amsterdam");
    const auto onbekend = service_.CalculateHouses(J2000, plaats, static_cast<HouseSystem>(99));
    EXPECT_NEAR(onbekend.Huizen[1].Longitude, 67.7421878, 1e-6);
    EXPECT_EQ(EphemerisService::HuisSysteemLetter(static_cast<HouseSystem>(99)), 'P');
    std::stop_source bron;
    bron.request_stop();
    EXPECT_THROW(service_.CalculateHouses(J2000, plaats, HouseSystem::Koch, ZodiacSystem::Tropisch, Ayanamsa::Lahiri,
                                          0.0, bron.get_token()),
                 GeannuleerdFout);
}

// ---- Houses from an ARMC -------------------------------------------------------------

TEST_F(EphemerisServiceHuizen, FromTheArmcOfAMomentTheSameHouses)
{
    // Amsterdam at J2000: ARMC 285.3611724 with the true obliquity of that moment.
    const auto [cusps, asc, mc, vertex, oostpunt] =
        service_.CalculateHousesFromArmc(285.3611724, J2000, 52.3676, HouseSystem::Placidus);
    ASSERT_EQ(cusps.size(), 12U);
    EXPECT_NEAR(cusps[1].Longitude, 67.7421878, 1e-6);
    EXPECT_NEAR(cusps[10].Longitude, 304.0663478, 1e-6);
    EXPECT_NEAR(asc, 35.6868977, 1e-6);
    EXPECT_NEAR(mc, 284.1467882, 1e-6);
    EXPECT_NEAR(vertex, 192.5357131, 1e-6);
    EXPECT_NEAR(oostpunt, 16.6688152, 1e-6);
}

TEST_F(EphemerisServiceHuizen, WholeSignFromTheArmcStartsAtTheShiftedAscendantsSign)
{
    // Sidereal Lahiri Asc: 35.6868977 - 23.8532225 = 11.8336752; an offset of 35.4663248
    // puts it at 47.3, in Taurus.
    const double offset = 47.3 - (35.6868977 - 23.8532225);
    const auto [cusps, asc, mc, vertex, oostpunt] = service_.CalculateHousesFromArmc(
        285.3611724, J2000, 52.3676, HouseSystem::WholeSign, ZodiacSystem::Siderisch, Ayanamsa::Lahiri, offset);
    EXPECT_NEAR(asc, 47.3, 1e-6);
    EXPECT_NEAR(mc, 284.1467882 - 23.8532225 + offset, 1e-6);
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_EQ(cusps[i].Longitude, std::fmod(30.0 * static_cast<double>(i + 1), 360.0));
}

TEST_F(EphemerisServiceHuizen, ArmcHousesNearAndAtThePole)
{
    service_.CalculateHousesFromArmc(10.0, J2000, 70.0, HouseSystem::Placidus);
    EXPECT_EQ(logger_
                  ->Met("WARN", "[SE] swe_houses_armc_ex2 heeft het huissysteem vervangen voor Placidus (ARMC 10.0000, "
                                "breedte 70.0000): within polar circle, switched to Porphyry")
                  .size(),
              1U);
    const auto [cusps, asc, mc, vertex, oostpunt] =
        service_.CalculateHousesFromArmc(10.0, J2000, 90.0, HouseSystem::Koch);
    EXPECT_EQ(cusps.size(), 12U);
    EXPECT_EQ(logger_->Met("WARN", "heeft het huissysteem vervangen voor Koch (ARMC 10.0000, breedte 90.0000)").size(),
              1U);
    try {
        service_.CalculateHousesFromArmc(10.0, J2000, std::nan(""), HouseSystem::Placidus);
        FAIL() << "no error";
    } catch (const HuizenBerekeningException& e) {
        EXPECT_TRUE(std::string(e.what()).starts_with("ARMC-huizenberekening mislukt voor Placidus (ARMC 10.0000, "))
            << e.what();
    }
}

// ---- Ayanamsa and obliquity ----------------------------------------------------------

TEST_F(EphemerisServiceHuizen, AyanamsaOfEveryModeAgainstSwetest)
{
    // swetest -edir/usr/share/libswe/ephe -b1.1.2000 -ut12:00:00 -p0 -ay<n> -head (and -b15.6.1850 -ut06:30:00)
    struct Geval {
        Ayanamsa Aya;
        int Graden, Minuten;
        double Seconden;
        int Graden1850, Minuten1850;
        double Seconden1850;
    };
    const DateTimeOffset j1850(1850, 6, 15, 6, 30, 0, TimeSpan::Zero());
    for (const Geval& g : {Geval{Ayanamsa::Fagan_Bradley, 24, 44, 11.1485, 22, 38, 55.4389},
                           Geval{Ayanamsa::Lahiri, 23, 51, 11.6009, 21, 45, 55.8915},
                           Geval{Ayanamsa::DeLuce, 27, 48, 42.7786, 25, 43, 27.1112},
                           Geval{Ayanamsa::Raman, 22, 24, 24.9162, 20, 19, 9.2058},
                           Geval{Ayanamsa::Usha_Shashi, 20, 3, 13.2162, 17, 57, 57.5058},
                           Geval{Ayanamsa::Krishnamurti, 23, 45, 22.9326, 21, 40, 7.2222}}) {
        SCOPED_TRACE(NaamOfGetal(g.Aya));
        EXPECT_NEAR(service_.BerekenAyanamsaGraden(J2000, g.Aya), g.Graden + g.Minuten / 60.0 + g.Seconden / 3600.0,
                    1e-7);
        EXPECT_NEAR(service_.BerekenAyanamsaGraden(j1850, g.Aya),
                    g.Graden1850 + g.Minuten1850 / 60.0 + g.Seconden1850 / 3600.0, 1e-7);
    }
    // Lahiri at J2000 is about 23.85 degrees; an unknown value is Lahiri.
    EXPECT_NEAR(service_.BerekenAyanamsaGraden(J2000, Ayanamsa::Lahiri), 23.85, 0.01);
    EXPECT_EQ(service_.BerekenAyanamsaGraden(J2000, static_cast<Ayanamsa>(42)),
              service_.BerekenAyanamsaGraden(J2000, Ayanamsa::Lahiri));
    EXPECT_EQ(EphemerisService::SiderischeModus(static_cast<Ayanamsa>(42)), 1);
}

TEST_F(EphemerisServiceHuizen, TrueObliquity)
{
    // swetest -edir/usr/share/libswe/ephe -b1.1.2000 -ut12:00:00 -po -fPl -head: Ecl. Obl. 23.4376767
    EXPECT_NEAR(service_.BerekenWareObliquiteit(J2000), 23.4376767, 1e-7);
    // The true obliquity swings about the mean one by the nutation (less than 10").
    const DateTimeOffset later(2075, 11, 3, 18, 45, 0, TimeSpan::Zero());
    EXPECT_NEAR(service_.BerekenWareObliquiteit(later),
                HoekWiskunde::GemiddeldeObliquiteit(HoekWiskunde::NaarJulianDag(later)), 10.0 / 3600.0);
    std::stop_source bron;
    bron.request_stop();
    EXPECT_THROW(service_.BerekenWareObliquiteit(J2000, bron.get_token()), GeannuleerdFout);
}

} // namespace
} // namespace vdv
