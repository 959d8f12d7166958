// Eclipses, rise and set and the sky coordinates through the ephemeris service, against
// published events: the eclipses of 2024 and 2025 (swetest output pasted below; NASA's
// eclipse pages give the same times of greatest eclipse to the second), sunrise and
// sunset in Amsterdam on 21 June 2024, and the midnight sun at 70° N.
#include "core/astrocartography/LijnType.h"
#include "core/base/Fouten.h"
#include "services/zoeken/ZoekTestOmgeving.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace vdv {
namespace {

using test::Bibliotheek;
using test::SecondenVerschil;
using test::Utc;

DateTimeOffset UtcMs(int j, int m, int d, int u, int mi, double s)
{
    return Utc(j, m, d, u, mi).AddMilliseconds(s * 1000.0);
}

class EclipsHorizon : public test::ZoekTest {};

TEST_F(EclipsHorizon, SolarEclipsesOf2024)
{
    // swetest -edir/usr/share/libswe/ephe -solecl -b1.1.2024 -n2
    // total solar   8.04.2024  18:17:20.4  ...  15:42:16.9  16:38:50.5  19:55:32.4  20:52:08.6
    //               -104° 9'15"  25°17' 8"
    // annular solar 2.10.2024  18:45: 4.2  ...  15:43:02.6  16:50:39.1  20:39:09.4  21:46:45.1
    //               -114°31'27" -21°57' 3"
    const auto april = Service().BerekenVolgendeZonsverduistering(Utc(2024, 1, 1));
    ASSERT_TRUE(april.has_value());
    EXPECT_EQ(april->Soort, EclipsSoort::Totaal);
    EXPECT_TRUE(april->Centraal);
    EXPECT_LT(SecondenVerschil(april->MaximumUtc, UtcMs(2024, 4, 8, 18, 17, 20.4)), 1.0);
    ASSERT_TRUE(april->BeginUtc && april->EindeUtc);
    EXPECT_LT(SecondenVerschil(*april->BeginUtc, UtcMs(2024, 4, 8, 15, 42, 16.9)), 1.0);
    EXPECT_LT(SecondenVerschil(*april->EindeUtc, UtcMs(2024, 4, 8, 20, 52, 8.6)), 1.0);
    EXPECT_NEAR(april->GeografischeLengteMaximum, -(104 + 9 / 60.0 + 15 / 3600.0), 2e-3);
    EXPECT_NEAR(april->GeografischeBreedteMaximum, 25 + 17 / 60.0 + 8 / 3600.0, 2e-3);
    EXPECT_GT(april->Magnitude, 1.0);

    const auto oktober = Service().BerekenVolgendeZonsverduistering(Utc(2024, 4, 9));
    ASSERT_TRUE(oktober.has_value());
    EXPECT_EQ(oktober->Soort, EclipsSoort::Ringvormig);
    EXPECT_TRUE(oktober->Centraal);
    EXPECT_LT(SecondenVerschil(oktober->MaximumUtc, UtcMs(2024, 10, 2, 18, 45, 4.2)), 1.0);
    EXPECT_NEAR(oktober->GeografischeBreedteMaximum, -(21 + 57 / 60.0 + 3 / 3600.0), 2e-3);

    // Backwards in time: the last one before June 2024 is that of April.
    const auto terug = Service().BerekenVolgendeZonsverduistering(Utc(2024, 6, 1), true);
    ASSERT_TRUE(terug.has_value());
    EXPECT_EQ(terug->MaximumUtc, april->MaximumUtc);
}

TEST_F(EclipsHorizon, LunarEclipsesWithTheirPhases)
{
    // swetest -edir/usr/share/libswe/ephe -lunecl -b1.1.2024 -n3
    // penumb. lunar eclipse 25.03.2024 07:12:52.6 0.0000/0.9560
    //     04:53:13.9  -  -  -  -  09:32:29.6
    // partial lunar eclipse 18.09.2024 02:44:17.6 0.0856/1.0370
    //     00:41:07.4  02:12:45.5  -  -  03:15:50.1  04:47:26.7
    // total lunar eclipse   14.03.2025 06:58:46.1 1.1781/2.2597
    //     03:57:26.5  05:09:38.8  06:26:06.5  07:31:26.5  08:47:53.6  10:00:11.4
    const struct {
        DateTimeOffset Vanaf, Maximum, Begin, Einde;
        EclipsSoort Soort;
        double Umbraal, Penumbraal;
    } gevallen[] = {
        // A penumbral eclipse has only its penumbral contacts.
        {Utc(2024, 1, 1), UtcMs(2024, 3, 25, 7, 12, 52.6), UtcMs(2024, 3, 25, 4, 53, 13.9),
         UtcMs(2024, 3, 25, 9, 32, 29.6), EclipsSoort::Penumbraal, std::nan(""), 0.9560},
        {Utc(2024, 4, 1), UtcMs(2024, 9, 18, 2, 44, 17.6), UtcMs(2024, 9, 18, 2, 12, 45.5),
         UtcMs(2024, 9, 18, 3, 15, 50.1), EclipsSoort::Partieel, 0.0856, 1.0370},
        // A total eclipse begins and ends with its partial phase, not the penumbral one.
        {Utc(2024, 10, 1), UtcMs(2025, 3, 14, 6, 58, 46.1), UtcMs(2025, 3, 14, 5, 9, 38.8),
         UtcMs(2025, 3, 14, 8, 47, 53.6), EclipsSoort::Totaal, 1.1781, 2.2597},
    };
    for (const auto& g : gevallen) {
        const auto e = Service().BerekenVolgendeMaansverduistering(g.Vanaf);
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(e->Soort, g.Soort);
        EXPECT_LT(SecondenVerschil(e->MaximumUtc, g.Maximum), 1.0) << e->MaximumUtc;
        ASSERT_TRUE(e->BeginUtc && e->EindeUtc);
        EXPECT_LT(SecondenVerschil(*e->BeginUtc, g.Begin), 1.0) << *e->BeginUtc;
        EXPECT_LT(SecondenVerschil(*e->EindeUtc, g.Einde), 1.0) << *e->EindeUtc;
        if (!std::isnan(g.Umbraal)) {
            EXPECT_NEAR(e->UmbraleMagnitude, g.Umbraal, 1e-4);
        }
        EXPECT_NEAR(e->PenumbraleMagnitude, g.Penumbraal, 1e-4);
    }
    const auto terug = Service().BerekenVolgendeMaansverduistering(Utc(2024, 9, 1), true);
    ASSERT_TRUE(terug.has_value());
    EXPECT_LT(SecondenVerschil(terug->MaximumUtc, UtcMs(2024, 3, 25, 7, 12, 52.6)), 1.0);
}

TEST_F(EclipsHorizon, SolarEclipseSeenFromAPlace)
{
    // Dallas lay in the path of totality on 8 April 2024 (totality about 18:40-18:44 UT);
    // Sydney was on the night side.
    const GeoLocation dallas{32.7767, -96.7970, 140.0, std::nullopt};
    const auto zicht = Service().BerekenZonsverduisteringVanuitLocatie(Utc(2024, 4, 8, 18, 42), dallas);
    ASSERT_TRUE(zicht.has_value());
    EXPECT_TRUE(zicht->Zichtbaar);
    EXPECT_EQ(zicht->Soort, EclipsSoort::Totaal);
    EXPECT_GT(zicht->Obscuratie, 0.99);
    EXPECT_GT(zicht->ApparenteSchijnbareHoogteZon, 55.0);

    const GeoLocation sydney{-33.8688, 151.2093, 0.0, std::nullopt};
    const auto nacht = Service().BerekenZonsverduisteringVanuitLocatie(Utc(2024, 4, 8, 18, 17), sydney);
    ASSERT_TRUE(nacht.has_value());
    EXPECT_FALSE(nacht->Zichtbaar);
    EXPECT_FALSE(nacht->Soort.has_value());
    EXPECT_EQ(nacht->Magnitude, 0.0);
    EXPECT_LT(nacht->ApparenteSchijnbareHoogteZon, 0.0);

    // The library rejects an altitude beyond 25 000 m: logged, no result.
    const GeoLocation hoog{52.0, 5.0, 30000.0, std::nullopt};
    EXPECT_FALSE(Service().BerekenZonsverduisteringVanuitLocatie(Utc(2024, 4, 8, 18, 17), hoog).has_value());
    EXPECT_EQ(logger_->Met("WARN", "[SE] swe_sol_eclipse_how mislukt op JD ").size(), 1U);

    std::stop_source bron;
    bron.request_stop();
    EXPECT_THROW(Service().BerekenVolgendeMaansverduistering(Utc(2024, 1, 1), false, bron.get_token()),
                 GeannuleerdFout);
}

TEST_F(EclipsHorizon, SunriseAndSunsetInAmsterdamAndTheMidnightSun)
{
    // timeanddate.com, Amsterdam 21 June 2024: sunrise 05:18, sunset 22:06 CEST (UTC+2).
    // swetest -rise -p0 -b21.6.2024 -ut0:00 -geopos4.9041,52.3676,0 -at0,0 (pressure and
    // temperature 0, as passed here; swetest's own defaults give 03:18:13 and 20:06:22):
    //   rise 21.06.2024 03:17:45.2   set 21.06.2024 20:06:49.8
    const GeoLocation amsterdam{52.3676, 4.9041, 0.0, std::string("Amsterdam")};
    const auto r = Service().BerekenOpkomstOndergang(AstroPoint::Zon, Utc(2024, 6, 21), amsterdam);
    ASSERT_TRUE(r.has_value());
    ASSERT_TRUE(r->Opkomst && r->Ondergang);
    EXPECT_LT(SecondenVerschil(*r->Opkomst, UtcMs(2024, 6, 21, 3, 17, 45.2)), 1.0) << *r->Opkomst;
    EXPECT_LT(SecondenVerschil(*r->Ondergang, UtcMs(2024, 6, 21, 20, 6, 49.8)), 1.0) << *r->Ondergang;
    EXPECT_LT(SecondenVerschil(*r->Opkomst, Utc(2024, 6, 21, 3, 18)), 60.0);
    EXPECT_LT(SecondenVerschil(*r->Ondergang, Utc(2024, 6, 21, 20, 6)), 60.0);

    // 70° N near the June solstice: the Sun neither rises nor sets, and nothing is logged
    // (swetest -rise -p0 -b15.6.2024 -geopos20,70,0: "rise - set -").
    const GeoLocation noord{70.0, 20.0, 0.0, std::nullopt};
    const auto middernacht = Service().BerekenOpkomstOndergang(AstroPoint::Zon, Utc(2024, 6, 15), noord);
    ASSERT_TRUE(middernacht.has_value());
    EXPECT_FALSE(middernacht->Opkomst.has_value());
    EXPECT_FALSE(middernacht->Ondergang.has_value());
    EXPECT_TRUE(logger_->Met("WARN", "").empty());

    EXPECT_FALSE(Service().BerekenOpkomstOndergang(AstroPoint::ParsFortunae, Utc(2024, 6, 21), amsterdam));
    const auto w = logger_->Met("WARN", "op-/ondergang");
    ASSERT_EQ(w.size(), 1U);
    EXPECT_EQ(w[0].Tekst, "[SE] Onbekend punt zonder SwissEph-mapping voor op-/ondergang: ParsFortunae");
}

TEST_F(EclipsHorizon, APointOnTheEastHorizon)
{
    // At latitude 0, longitude 0, a point on the celestial equator 90° east of the local
    // sidereal time rises due east: azimuth 90, true altitude 0.
    const DateTimeOffset t = Utc(2024, 3, 1, 6);
    const double gst = Service().BerekenGstGraden(t);
    const double eps = Service().BerekenWareObliquiteit(t);
    const auto [lengte, breedte] = Service().BerekenEquatoriaalNaarEcliptica(gst + 90.0, 0.0, eps);
    const GeoLocation evenaar{0.0, 0.0, 0.0, std::nullopt};
    const std::vector<PuntPositie> posities = {{AstroPoint::Mars, lengte, breedte, 1.0, 0.0},
                                               {AstroPoint::Venus, lengte, breedte, 0.0, 0.0}};
    const auto rijen = Service().BerekenAzimutten(t, evenaar, posities);
    ASSERT_EQ(rijen.size(), 2U);
    EXPECT_EQ(rijen[0].Punt, AstroPoint::Mars);
    EXPECT_NEAR(rijen[0].Azimut, 90.0, 1e-3);
    EXPECT_NEAR(rijen[0].Hoogte, 0.0, 1e-3);
    // A distance of 0 is passed as 1: the same row.
    EXPECT_EQ(rijen[1].Azimut, rijen[0].Azimut);
    EXPECT_EQ(rijen[1].Hoogte, rijen[0].Hoogte);

    // Sidereal positions are turned back into tropical ones with the ayanamsa and offset.
    const double ayan = Service().BerekenAyanamsaGraden(t, Ayanamsa::Lahiri);
    const std::vector<PuntPositie> siderisch = {
        {AstroPoint::Mars, HoekWiskunde::Normaliseer360(lengte - ayan + 4.0), breedte, 1.0, 0.0}};
    const auto s = Service().BerekenAzimutten(t, evenaar, siderisch, ZodiacSystem::Siderisch, Ayanamsa::Lahiri, 4.0);
    EXPECT_NEAR(s[0].Azimut, 90.0, 1e-3);
}

TEST_F(EclipsHorizon, SiderealTimeAndCoordinateTransforms)
{
    // Greenwich mean sidereal time at 2000-01-01 12:00 UT is 280.46061837°; the
    // equation of the equinoxes that day is about -0.004°.
    EXPECT_NEAR(Service().BerekenGstGraden(Utc(2000, 1, 1, 12)), 280.46061837 - 0.0036, 2e-3);

    const auto nul = Service().BerekenEclipticaNaarEquatoriaal(0.0, 0.0, 23.44);
    EXPECT_NEAR(nul.first, 0.0, 1e-12);
    EXPECT_NEAR(nul.second, 0.0, 1e-12);
    const auto kreeft = Service().BerekenEclipticaNaarEquatoriaal(90.0, 0.0, 23.44);
    EXPECT_NEAR(kreeft.first, 90.0, 1e-9);
    EXPECT_NEAR(kreeft.second, 23.44, 1e-9);
    const auto terug = Service().BerekenEquatoriaalNaarEcliptica(90.0, 23.44, 23.44);
    EXPECT_NEAR(terug.first, 90.0, 1e-9);
    EXPECT_NEAR(terug.second, 0.0, 1e-9);
    const auto steenbok = Service().BerekenEclipticaNaarEquatoriaal(270.0, 0.0, 23.44);
    EXPECT_NEAR(steenbok.first, 270.0, 1e-9); // right ascension in [0, 360)
    EXPECT_NEAR(steenbok.second, -23.44, 1e-9);
}

TEST_F(EclipsHorizon, AstrocartographyLinesFromTheEquatorialPosition)
{
    const DateTimeOffset t = Utc(1990, 3, 10, 12);
    const std::vector<AstroPoint> punten = {AstroPoint::Zon, AstroPoint::ParsFortunae, AstroPoint::Ascendant,
                                            AstroPoint::Maan};
    const auto lijnen = Service().BerekenAstrocartografie(t, punten);
    ASSERT_EQ(lijnen.size(), 8U); // four per body, none for the lot and the angle
    const auto zonEq = Bibliotheek(SE_SUN, t, SEFLG_SWIEPH | SEFLG_EQUATORIAL);
    std::set<LijnType> soorten;
    for (const auto& l : lijnen) {
        if (l.Punt != AstroPoint::Zon) continue;
        soorten.insert(l.Type);
        EXPECT_NEAR(l.Ra, zonEq.first, 1e-9);
    }
    EXPECT_EQ(soorten, (std::set<LijnType>{LijnType::AC, LijnType::DC, LijnType::MC, LijnType::IC}));
    EXPECT_TRUE(logger_->Met("WARN", "").empty());
}

TEST_F(EclipsHorizon, PhaseOfTheFullMoon)
{
    // USNO: full moon 2024 Jan 25 17:54 UT: almost fully lit and opposite the Sun, less
    // the Moon's latitude of about 5° that night.
    const auto f = Service().BerekenFase(AstroPoint::Maan, Utc(2024, 1, 25, 17, 54));
    ASSERT_TRUE(f.has_value());
    EXPECT_GT(f->VerlichteFractie, 0.99);
    EXPECT_NEAR(f->Elongatie, 175.0, 1.0);
    EXPECT_NEAR(f->SchijnbareDiameterGraden, 0.5, 0.05);
    EXPECT_LT(f->SchijnbareMagnitude, -12.0);

    EXPECT_FALSE(Service().BerekenFase(AstroPoint::Vertex, Utc(2024, 1, 25)).has_value());
    const auto w = logger_->Met("WARN", "fase/elongatie");
    ASSERT_EQ(w.size(), 1U);
    EXPECT_EQ(w[0].Tekst, "[SE] Onbekend punt zonder SwissEph-mapping voor fase/elongatie: Vertex");
}

} // namespace
} // namespace vdv
