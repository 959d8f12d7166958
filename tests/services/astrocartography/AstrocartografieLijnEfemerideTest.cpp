// The astrocartography lines checked against the Swiss Ephemeris: at every point of a
// culmination line the body is on the local meridian, and at every point of a rising
// (setting) line it stands at its standard altitude in the eastern (western) sky. The
// horizontal coordinates come from swe_azalt, which derives the local sidereal time
// itself.
#include "core/astrocartography/LijnBerekenaar.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <swephexp.h>
#include <vector>

namespace vdv {
namespace {

constexpr const char* kEpheFolder = "/usr/share/libswe/ephe";
constexpr double kRad = 0.017453292519943295;

struct Hemel {
    double Jd = 0;
    double Ra = 0;
    double Dec = 0;
    double Sterrentijd = 0; // Greenwich apparent sidereal time in degrees
};

Hemel Bereken(int body, int jaar, int maand, int dag, double uur)
{
    swe_set_ephe_path(const_cast<char*>(kEpheFolder));
    Hemel h;
    h.Jd = swe_julday(jaar, maand, dag, uur, SE_GREG_CAL);
    double xx[6] = {};
    char fout[AS_MAXCH] = {};
    const int vlag = swe_calc_ut(h.Jd, body, SEFLG_SWIEPH | SEFLG_EQUATORIAL, xx, fout);
    EXPECT_GE(vlag, 0) << fout;
    h.Ra = xx[0];
    h.Dec = xx[1];
    h.Sterrentijd = swe_sidtime(h.Jd) * 15.0;
    return h;
}

struct Horizontaal {
    double AzimutVanuitZuid; // the library's convention: 0 south, 90 west, 270 east
    double Hoogte;           // true altitude, no refraction
};

Horizontaal NaarHorizon(const Hemel& h, const GeoPunt& plaats)
{
    double geo[3] = {plaats.Longitude, plaats.Latitude, 0.0};
    double xin[3] = {h.Ra, h.Dec, 1.0};
    double xaz[3] = {};
    swe_azalt(h.Jd, SE_EQU2HOR, geo, 1013.25, 10.0, xin, xaz);
    return {xaz[0], xaz[1]};
}

// The interpolated points at the map edge are drawing aids, not positions on the line.
std::vector<GeoPunt> Lijnpunten(const AstrocartografieLijn& lijn)
{
    std::vector<GeoPunt> punten;
    for (const auto& seg : lijn.Segmenten)
        for (const auto& p : seg)
            if (std::abs(p.Longitude) != 180.0) punten.push_back(p);
    return punten;
}

struct Geval {
    const char* Naam;
    int Body;
    AstroPoint Punt;
    int Jaar, Maand, Dag;
    double Uur;
};

const Geval kGevallen[] = {
    {"Mars 1990", SE_MARS, AstroPoint::Mars, 1990, 6, 15, 8.5},
    {"Zon 2021", SE_SUN, AstroPoint::Zon, 2021, 12, 21, 15.25},
    {"Maan 2003", SE_MOON, AstroPoint::Maan, 2003, 3, 2, 22.0},
    {"Venus 1975", SE_VENUS, AstroPoint::Venus, 1975, 9, 30, 3.75},
};

TEST(AstrocartografieLijnEfemeride, CulminatieLijnLigtOpDeMeridiaan)
{
    for (const auto& g : kGevallen) {
        const Hemel h = Bereken(g.Body, g.Jaar, g.Maand, g.Dag, g.Uur);
        const auto mc = LijnBerekenaar::BouwMcLijn(g.Punt, h.Ra, h.Sterrentijd, h.Dec, 1.0);
        const auto ic = LijnBerekenaar::BouwIcLijn(g.Punt, h.Ra, h.Sterrentijd, h.Dec, 1.0);
        for (const auto& p : Lijnpunten(mc)) {
            const auto hz = NaarHorizon(h, p);
            // Hour angle 0: due south or due north, at the upper culmination altitude.
            EXPECT_NEAR(std::sin(hz.AzimutVanuitZuid * kRad), 0.0, 1e-7) << g.Naam << " lat " << p.Latitude;
            EXPECT_NEAR(hz.Hoogte, 90.0 - std::abs(p.Latitude - h.Dec), 1e-6) << g.Naam << " lat " << p.Latitude;
        }
        for (const auto& p : Lijnpunten(ic)) {
            const auto hz = NaarHorizon(h, p);
            EXPECT_NEAR(std::sin(hz.AzimutVanuitZuid * kRad), 0.0, 1e-7) << g.Naam << " lat " << p.Latitude;
            EXPECT_NEAR(hz.Hoogte, std::abs(p.Latitude + h.Dec) - 90.0, 1e-6) << g.Naam << " lat " << p.Latitude;
        }
    }
    swe_close();
}

TEST(AstrocartografieLijnEfemeride, HorizonLijnenOpDeStandaardhoogte)
{
    for (const auto& g : kGevallen) {
        const Hemel h = Bereken(g.Body, g.Jaar, g.Maand, g.Dag, g.Uur);
        const double h0 = LijnBerekenaar::StandaardHoogte(g.Punt);
        const auto ac = Lijnpunten(LijnBerekenaar::BouwAcLijn(g.Punt, h.Ra, h.Dec, h.Sterrentijd, 1.0));
        const auto dc = Lijnpunten(LijnBerekenaar::BouwDcLijn(g.Punt, h.Ra, h.Dec, h.Sterrentijd, 1.0));
        ASSERT_GT(ac.size(), 100u) << g.Naam;
        ASSERT_GT(dc.size(), 100u) << g.Naam;
        for (const auto& p : ac) {
            const auto hz = NaarHorizon(h, p);
            EXPECT_NEAR(hz.Hoogte, h0, 1e-6) << g.Naam << " lat " << p.Latitude;
            // Rising: the eastern half, azimuth from south between 180 and 360.
            EXPECT_GT(hz.AzimutVanuitZuid, 180.0) << g.Naam << " lat " << p.Latitude;
            EXPECT_LT(hz.AzimutVanuitZuid, 360.0) << g.Naam << " lat " << p.Latitude;
        }
        for (const auto& p : dc) {
            const auto hz = NaarHorizon(h, p);
            EXPECT_NEAR(hz.Hoogte, h0, 1e-6) << g.Naam << " lat " << p.Latitude;
            EXPECT_GT(hz.AzimutVanuitZuid, 0.0) << g.Naam << " lat " << p.Latitude;
            EXPECT_LT(hz.AzimutVanuitZuid, 180.0) << g.Naam << " lat " << p.Latitude;
        }
    }
    swe_close();
}

} // namespace
} // namespace vdv
