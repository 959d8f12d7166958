// The live chart's tables and their rules, on small charts written out here: the house that
// holds a longitude, the node variants left out, the texts of the planets table (worked out
// by hand below), which points and aspects are listed, and out of bounds.
#include "desktop/live/LiveHoroscoopTabellen.h"

#include "localization/LocalizationService.h"
#include "localization/astro/AstroTeksten.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

using T = LiveHoroscoopTabellen;

std::vector<HuisCusp> Cusps(std::initializer_list<double> lengtes)
{
    std::vector<HuisCusp> uit;
    int huis = 1;
    for (double l : lengtes) uit.push_back(HuisCusp{huis++, l});
    return uit;
}

TEST(LiveHoroscoopTabellenTest, TheHouseOfALongitudeIncludingTheHouseThatSpansAries)
{
    // House 1 from 350° over 0° Aries to 20°, then 30° a house.
    const auto cusps = Cusps({350, 20, 50, 80, 110, 140, 170, 200, 230, 260, 290, 320});
    const struct {
        double Lengte;
        int Huis;
    } gevallen[] = {
        {355.0, 1},  {10.0, 1},   {350.0, 1}, // both ends of the house over 0°, its own cusp
        {20.0, 2},   {49.999, 2}, {50.0, 3},  // a cusp opens its house
        {319.9, 11}, {320.0, 12}, {349.9, 12},
    };
    for (const auto& g : gevallen) EXPECT_EQ(T::BepaalHuis(cusps, g.Lengte), g.Huis) << g.Lengte;
    EXPECT_EQ(T::BepaalHuis({}, 123.0), 1);
}

TEST(LiveHoroscoopTabellenTest, OneNodePairAndOneBlackMoonStay)
{
    using P = AstroPoint;
    for (bool waar : {false, true}) {
        EXPECT_EQ(T::IsInactieveNode(P::Knoop, waar, false), waar);
        EXPECT_EQ(T::IsInactieveNode(P::Zuidknoop, waar, false), waar);
        EXPECT_EQ(T::IsInactieveNode(P::NoordknoopWaar, waar, false), !waar);
        EXPECT_EQ(T::IsInactieveNode(P::ZuidknoopWaar, waar, false), !waar);
        EXPECT_EQ(T::IsInactieveNode(P::ZwarteMaanGemiddeld, false, waar), waar);
        EXPECT_EQ(T::IsInactieveNode(P::ZwarteMaanWaar, false, waar), !waar);
        EXPECT_FALSE(T::IsInactieveNode(P::ZwarteMaanGecorrigeerd, waar, waar));
        EXPECT_FALSE(T::IsInactieveNode(P::Zon, waar, waar));
    }
}

TEST(LiveHoroscoopTabellenTest, TheTextsOfThePlanetsTable)
{
    // Longitude within the sign, rounded to the second first: 15.5 is 15°30'00"; 29.9999°
    // (29°59'59.64") and 59.99999° reach the next sign, 00°00'00", whose glyph goes with it.
    const struct {
        double Lengte;
        const char* Tekst;
        Zodiac Teken;
    } lengtes[] = {
        {15.5, "15\u00B030'00\"", Zodiac::Ram},
        {29.9999, "00\u00B000'00\"", Zodiac::Stier},
        {59.99999, "00\u00B000'00\"", Zodiac::Tweelingen},
        {161.9070337, "11\u00B054'25\"", Zodiac::Maagd}, // 11.9070337° = 11°54'25.3"
        {359.99999, "00\u00B000'00\"", Zodiac::Ram},
    };
    for (const auto& l : lengtes) {
        EXPECT_EQ(T::FormatLengteLive(l.Lengte), l.Tekst) << l.Lengte;
        EXPECT_EQ(T::TekenNaamLive(l.Lengte), AstroTeksten::TekenSymbool(l.Teken)) << l.Lengte;
    }

    // Declinations and latitudes in whole minutes cut off, not rounded: 23.44° is 23°26.4';
    // -5.5° is 5°30' south; 3.1825493° is 3°10.95', which reads 10'; 23.99999° is
    // 23°59.9994', still 23°59'; a hundredth of a degree south is 0.6' south, "-00°00'";
    // zero itself is written with one digit.
    const struct {
        double Hoek;
        const char* Tekst;
    } hoeken[] = {
        {23.44, " 23\u00B026'"}, {-5.5, "-05\u00B030'"},  {3.1825493, " 03\u00B010'"}, {23.99999, " 23\u00B059'"},
        {0.0, " 0\u00B000'"},    {-0.01, "-00\u00B000'"}, {0.01, " 00\u00B000'"},      {-23.45, "-23\u00B027'"},
    };
    for (const auto& h : hoeken) EXPECT_EQ(T::FormatDeclLive(h.Hoek), h.Tekst) << h.Hoek;

    // Gates of 5.625° and lines of 0.9375°: 100° is 17 gates and 4.375° (line 5) on;
    // 5.6249° is the last line of gate 1; 360° stays in gate 64.
    const struct {
        double Lengte;
        const char* Tekst;
    } poorten[] = {
        {0.0, "1/1"}, {100.0, "18/5"}, {5.625, "2/1"}, {5.6249, "1/6"}, {360.0, "64/1"}, {359.99, "64/6"},
    };
    for (const auto& p : poorten) EXPECT_EQ(T::BerekITjingLive(p.Lengte), p.Tekst) << p.Lengte;
}

PuntPositie Punt(AstroPoint p, double lengte, double breedte = 0.0, double snelheid = 1.0)
{
    PuntPositie uit;
    uit.Punt = p;
    uit.Longitude = lengte;
    uit.Latitude = breedte;
    uit.Speed = snelheid;
    return uit;
}

Aspect Aspect_(AstroPoint a, AstroPoint b, AspectType type, double orb)
{
    Aspect uit;
    uit.PuntA = a;
    uit.PuntB = b;
    uit.Type = type;
    uit.Orb = orb;
    return uit;
}

TEST(LiveHoroscoopTabellenTest, OnlyThePointsShownAreListedByValueAndTheAspectsBetweenThem)
{
    using P = AstroPoint;
    LiveHoroscoopBerekening::Uitslag u;
    // In the order the computation gives them: the angles after the bodies.
    u.Posities = Lijst<PuntPositie>(
        std::vector<PuntPositie>{Punt(P::Mars, 267.6791578, -0.5553745, -0.01), Punt(P::Zon, 90.0001132, 0.0002185),
                                 Punt(P::Maan, 161.9), Punt(P::Ceres, 10.0), Punt(P::Ascendant, 36.0684843, 0.0, 0.0)});
    u.Declinaties = {-23.9733187, 23.4384567, 10.0, 5.0, 14.0};
    u.WareObliquiteit = 23.4382382; // 23°26'17.6575" on 21 June 2023 (swetest -po)
    u.Huizen = Lijst<HuisCusp>(
        Cusps({36.0684843, 67.96, 87.19, 104.32, 124.27, 155.32, 216.07, 247.96, 267.19, 284.32, 304.27, 335.32}));
    u.Aspecten = Lijst<Aspect>(std::vector<Aspect>{Aspect_(P::Zon, P::Mars, AspectType::Oppositie, 2.3),
                                                   Aspect_(P::Zon, P::Maan, AspectType::Sextiel, 1.9),
                                                   Aspect_(P::Mars, P::Ascendant, AspectType::Quincunx, 1.6),
                                                   Aspect_(P::Zon, P::Ascendant, AspectType::Trigon, 4.1)});
    ChartDisplaySettings w;
    w.PlanetVisible = {};
    w.PlanetVisible.Zet(P::Zon, true);
    w.PlanetVisible.Zet(P::Mars, true);
    w.PlanetVisible.Zet(P::Maan, false);
    w.PlanetVisible.Zet(P::Ascendant, true); // Ceres is not named at all
    w.AspectVisible = {};
    w.AspectVisible.Zet(AspectType::Oppositie, true);
    w.AspectVisible.Zet(AspectType::Sextiel, true);
    w.AspectVisible.Zet(AspectType::Trigon, true);
    w.AspectVisible.Zet(AspectType::Quincunx, false);

    const T::Rijen r = T::Bouw(u, w, AppSettings{}, LocalizationService::StringsFor("nl"));

    std::vector<P> posities, planeten;
    for (const auto& p : r.Posities) posities.push_back(p.Punt);
    for (const auto& p : r.Planeten) planeten.push_back(p.Punt);
    EXPECT_EQ(posities, (std::vector<P>{P::Zon, P::Mars, P::Ascendant}));
    EXPECT_EQ(planeten, posities);

    // Mars: 27°40'45" Sagittarius in house 9, retrograde here, 23°58' south, out of bounds
    // (23.97° > 23.44°); gate 48 (267.68 / 5.625 = 47.59), line 4 (3.30° into the gate).
    const PlanetRij& mars = r.Planeten[1];
    EXPECT_EQ(mars.Naam, QStringLiteral("Mars"));
    EXPECT_EQ(mars.Lengte, QStringLiteral("27\u00B040'45\""));
    EXPECT_EQ(mars.Teken, QString::fromStdString(AstroTeksten::TekenSymbool(Zodiac::Boogschutter)));
    EXPECT_EQ(mars.Huis, QStringLiteral("9"));
    EXPECT_EQ(mars.Retrograde, QStringLiteral("R"));
    EXPECT_EQ(mars.Declinatie, QStringLiteral("-23\u00B058'"));
    EXPECT_TRUE(mars.IsOutOfBounds);
    EXPECT_EQ(mars.Breedte, QStringLiteral("-00\u00B033'"));
    EXPECT_EQ(mars.ITjing, QStringLiteral("48/4"));
    // The Sun at the June solstice of 2023: its declination of 23.4384567° (swetest) passes
    // the true obliquity by its own latitude of 0.8", which makes no out of bounds.
    EXPECT_FALSE(r.Planeten[0].IsOutOfBounds);
    EXPECT_EQ(r.Planeten[0].Retrograde, QString());
    EXPECT_EQ(r.Planeten[0].Huis, QStringLiteral("3"));
    // A declination equal to the obliquity is no out of bounds either; the Ascendant's of
    // 14° is within.
    EXPECT_FALSE(r.Planeten[2].IsOutOfBounds);
    EXPECT_EQ(r.Planeten[2].Huis, QStringLiteral("1"));

    // The quincunx type is off, the Moon and Ceres are not shown: two aspects, in the order given.
    ASSERT_EQ(r.Aspecten.size(), 2u);
    EXPECT_EQ(r.Aspecten[0].PuntBPoint, P::Mars);
    EXPECT_EQ(r.Aspecten[1].PuntBPoint, P::Ascendant);

    ASSERT_EQ(r.Huizen.size(), 12u);
    EXPECT_EQ(r.Huizen[6].Label, QStringLiteral("Huis 7"));
}

TEST(LiveHoroscoopTabellenTest, ADeclinationOnTheObliquityIsWithinBounds)
{
    LiveHoroscoopBerekening::Uitslag u;
    u.Posities = Lijst<PuntPositie>(
        std::vector<PuntPositie>{Punt(AstroPoint::Maan, 90.0, 5.0), Punt(AstroPoint::Venus, 270.0, -0.5)});
    u.WareObliquiteit = 23.5;
    u.Declinaties = {23.5, -23.5000001};
    ChartDisplaySettings w;
    w.PlanetVisible.Zet(AstroPoint::Maan, true);
    w.PlanetVisible.Zet(AstroPoint::Venus, true);
    const T::Rijen r = T::Bouw(u, w, AppSettings{}, LocalizationService::StringsFor("nl"));
    ASSERT_EQ(r.Planeten.size(), 2u);
    EXPECT_FALSE(r.Planeten[0].IsOutOfBounds);
    EXPECT_TRUE(r.Planeten[1].IsOutOfBounds);
}

} // namespace
} // namespace vdv
