// Every period search on interpolated samples against the same search with a library
// call for every sample (the reference): over a year, for every point the searches can
// follow, in the tropical zodiac and a sidereal one with an extra offset, the same
// events at the same moments, to the tick, with the same reported values. Each on the
// distribution's files alone (the numbered asteroids fail) and with the shipped asteroid
// files beside them (they compute, from the library on every sample).
#include "core/calculation/PointCatalog.h"
#include "services/ephemeris/zoeken/AspectVerloopZoeker.h"
#include "services/ephemeris/zoeken/HuisIngresZoeker.h"
#include "services/ephemeris/zoeken/IngresZoeker.h"
#include "services/ephemeris/zoeken/MaanFaseZoeker.h"
#include "services/ephemeris/zoeken/MundaanAspectZoeker.h"
#include "services/ephemeris/zoeken/ReturnZoeker.h"
#include "services/ephemeris/zoeken/StatieZoeker.h"
#include "services/ephemeris/zoeken/TransitZoeker.h"
#include "services/zoeken/ZoekTestOmgeving.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace vdv {
namespace {

using test::Utc;

// Every point the searches follow: bodies, opposite points and midpoints.
std::vector<AstroPoint> AllePunten()
{
    std::vector<AstroPoint> v;
    for (const auto& lid : LedenVan<AstroPoint>())
        if (EphemerisService::IsBerekenbaarPunt(lid.Waarde)) v.push_back(lid.Waarde);
    return v;
}

// Both lists in one total order (the searches leave the order of equal moments open).
template <class T, class Sleutel> void VergelijkGesorteerd(std::vector<T> snel, std::vector<T> direct, Sleutel sleutel)
{
    const auto volgorde = [&](const T& a, const T& b) { return sleutel(a) < sleutel(b); };
    std::sort(snel.begin(), snel.end(), volgorde);
    std::sort(direct.begin(), direct.end(), volgorde);
    ASSERT_EQ(snel.size(), direct.size());
    for (std::size_t i = 0; i < snel.size(); ++i) EXPECT_EQ(snel[i], direct[i]) << i;
}

struct Zodiak {
    ZodiacSystem Systeem;
    Ayanamsa Aya;
    double Offset;
};
constexpr Zodiak Zodiakken[] = {{ZodiacSystem::Tropisch, Ayanamsa::Lahiri, 0.0},
                                {ZodiacSystem::Siderisch, Ayanamsa::Krishnamurti, 0.75}};

// The five major aspects, the conjunction, square and opposition with wider orbs.
std::vector<TransitZoeker::AspectMetOrb> RuimeAspecten()
{
    return {{AspectType::Conjunctie, 2.0},
            {AspectType::Sextiel, 1.0},
            {AspectType::Kwadrant, 1.5},
            {AspectType::Trigon, 1.0},
            {AspectType::Oppositie, 2.0}};
}

class SnelEnDirect : public test::ZoekTest {};

// The searches that follow every point, numbered asteroids among them.
class SnelEnDirectAllePunten : public SnelEnDirect, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        SnelEnDirect::SetUp();
        if (MetAsteroiden())
            service_ =
                std::make_unique<EphemerisService>(std::string(test::DebianEphe) + ":" + test::EpheExtra(), logger_);
    }
    static bool MetAsteroiden() { return GetParam(); }
};

TEST_P(SnelEnDirectAllePunten, Transits)
{
    const std::vector<AstroPoint> punten = AllePunten();
    const std::vector<TransitZoeker::AspectMetOrb> aspecten = RuimeAspecten();
    for (const Zodiak& z : Zodiakken) {
        const auto radix = Service().CalculatePositions(Utc(1985, 3, 21, 10, 30), PointCatalog::KlassiekePlaneten(),
                                                        z.Systeem, z.Aya, z.Offset);
        const auto zoek = [&](bool metSteunpunten) {
            return TransitZoeker(Pool(), *logger_, metSteunpunten)
                .Zoek(radix, punten, Utc(2024, 1, 1), Utc(2025, 1, 1), aspecten, {}, nullptr, -1, z.Systeem, z.Aya,
                      z.Offset);
        };
        const auto snel = zoek(true);
        EXPECT_GT(snel.size(), 1000U);
        const bool metHygiea = std::any_of(
            snel.begin(), snel.end(), [](const TransitGebeurtenis& e) { return e.TransitPunt == AstroPoint::Hygiea; });
        EXPECT_EQ(metHygiea, MetAsteroiden());
        VergelijkGesorteerd(snel, zoek(false), [](const TransitGebeurtenis& e) {
            return std::tuple(e.Moment, e.TransitPunt, e.RadixPunt, e.Aspect, e.Orb, e.IsIngaand);
        });
    }
}

TEST_F(SnelEnDirect, TheTenPlanetsOverAYearOnOneWorkerAndOnEight)
{
    // The year ahead of a chart (1985-03-21 10:30 UT): the ten planets to its ten planets
    // with the five major aspects. The close nodes of every body are computed moment by
    // moment before the scans (split over the workers), and each scan samples only near
    // the aspects; on one worker and on eight the events are those of a library call for
    // every sample. The Sun's return to its natal longitude (swetest: 0.7562705°, Lahiri
    // 337.1092668°) is the moment swetest has the Sun there (2024-03-20 21:22:50 and
    // 2024-03-21 10:36:28 UT, by the minute's motion of 0.00069°).
    const std::vector<AstroPoint> tien = {
        AstroPoint::Zon,     AstroPoint::Maan,     AstroPoint::Mercurius, AstroPoint::Venus,    AstroPoint::Mars,
        AstroPoint::Jupiter, AstroPoint::Saturnus, AstroPoint::Uranus,    AstroPoint::Neptunus, AstroPoint::Pluto};
    const std::vector<TransitZoeker::AspectMetOrb> aspecten = {{AspectType::Conjunctie, 1.0},
                                                               {AspectType::Sextiel, 1.0},
                                                               {AspectType::Kwadrant, 1.0},
                                                               {AspectType::Trigon, 1.0},
                                                               {AspectType::Oppositie, 1.0}};
    struct Geval {
        ZodiacSystem Systeem;
        double NataleZon;
        DateTimeOffset Terugkeer;
    };
    const Geval gevallen[] = {{ZodiacSystem::Tropisch, 0.7562705, Utc(2024, 3, 20, 21, 22, 50)},
                              {ZodiacSystem::Siderisch, 337.1092668, Utc(2024, 3, 21, 10, 36, 28)}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(static_cast<int>(g.Systeem));
        const auto radix =
            Service().CalculatePositions(Utc(1985, 3, 21, 10, 30), tien, g.Systeem, Ayanamsa::Lahiri, 0.0);
        ASSERT_EQ(radix.size(), tien.size());
        EXPECT_NEAR(radix[0].Longitude, g.NataleZon, 1e-6);
        const auto zoek = [&](bool metSteunpunten, int werkers) {
            return TransitZoeker(Pool(), *logger_, metSteunpunten)
                .Zoek(radix, tien, Utc(2024, 1, 1), Utc(2025, 1, 1), aspecten, {}, nullptr, werkers, g.Systeem,
                      Ayanamsa::Lahiri, 0.0);
        };
        const auto direct = zoek(false, -1);
        EXPECT_GT(direct.size(), 1000U);
        const auto sleutel = [](const TransitGebeurtenis& e) {
            return std::tuple(e.Moment, e.TransitPunt, e.RadixPunt, e.Aspect, e.Orb, e.IsIngaand);
        };
        VergelijkGesorteerd(zoek(true, 1), direct, sleutel);
        VergelijkGesorteerd(zoek(true, 8), direct, sleutel);
        const auto terugkeer = std::find_if(direct.begin(), direct.end(), [](const TransitGebeurtenis& e) {
            return e.TransitPunt == AstroPoint::Zon && e.RadixPunt == AstroPoint::Zon &&
                   e.Aspect == AspectType::Conjunctie;
        });
        ASSERT_NE(terugkeer, direct.end());
        EXPECT_LT(test::SecondenVerschil(terugkeer->Moment, g.Terugkeer), 30.0) << terugkeer->Moment;
    }
}

TEST_F(SnelEnDirect, PlanetsSharingAWorkerGoForwardTogetherWithTheSameEvents)
{
    // On fewer workers than bodies the scans of one worker go forward in time together,
    // the one whose next sample comes first going on, each with its own steps (the Moon
    // a quarter of the others'): on two and on three workers the Moon shares one with
    // planets. The events are those of a library call for every sample, over a year,
    // tropical and sidereal.
    std::vector<AstroPoint> tien = PointCatalog::KlassiekePlaneten();
    for (AstroPoint p : PointCatalog::ModernePlaneten()) tien.push_back(p);
    ASSERT_EQ(tien.size(), 10U);
    const std::vector<TransitZoeker::AspectMetOrb> aspecten = RuimeAspecten();
    for (const Zodiak& z : Zodiakken) {
        SCOPED_TRACE(static_cast<int>(z.Systeem));
        const auto radix = Service().CalculatePositions(Utc(1990, 7, 4, 18, 0), tien, z.Systeem, z.Aya, z.Offset);
        const auto zoek = [&](bool metSteunpunten, int werkers) {
            return TransitZoeker(Pool(), *logger_, metSteunpunten)
                .Zoek(radix, tien, Utc(2024, 6, 1), Utc(2025, 6, 1), aspecten, {}, nullptr, werkers, z.Systeem, z.Aya,
                      z.Offset);
        };
        const auto direct = zoek(false, -1);
        EXPECT_GT(direct.size(), 1000U);
        for (int werkers : {2, 3}) {
            SCOPED_TRACE(werkers);
            VergelijkGesorteerd(zoek(true, werkers), direct, [](const TransitGebeurtenis& e) {
                return std::tuple(e.Moment, e.TransitPunt, e.RadixPunt, e.Aspect, e.Orb, e.IsIngaand);
            });
        }
    }
}

TEST_P(SnelEnDirectAllePunten, MundaneAspects)
{
    // Every pair of a list is searched, so the bodies go in two lists: pairs of fast and
    // slow bodies with an opposite point and a midpoint among them, and the other bodies
    // the searches follow with the Moon.
    struct Geval {
        std::vector<AstroPoint> Lichamen;
        std::size_t MinstensGebeurtenissen;
    };
    const Geval gevallen[] = {
        {{AstroPoint::Zon, AstroPoint::Maan, AstroPoint::Mercurius, AstroPoint::Venus, AstroPoint::Mars,
          AstroPoint::Jupiter, AstroPoint::Saturnus, AstroPoint::Pluto, AstroPoint::Chiron, AstroPoint::WitteMaan,
          AstroPoint::MidpointJupiterSaturnus},
         200},
        {{AstroPoint::Maan, AstroPoint::Uranus, AstroPoint::Neptunus, AstroPoint::Knoop, AstroPoint::NoordknoopWaar,
          AstroPoint::Pholus, AstroPoint::ZwarteMaanGemiddeld, AstroPoint::ZwarteMaanWaar,
          AstroPoint::ZwarteMaanGecorrigeerd, AstroPoint::Ceres, AstroPoint::Pallas, AstroPoint::Juno,
          AstroPoint::Vesta, AstroPoint::Hygiea, AstroPoint::Eris},
         100},
    };
    const std::vector<MundaanAspectZoeker::AspectMetOrb> aspecten = {
        {AspectType::Conjunctie, 1.0}, {AspectType::Kwadrant, 1.0}, {AspectType::Oppositie, 1.0}};
    for (const Geval& g : gevallen) {
        const auto zoek = [&](bool metSteunpunten) {
            return MundaanAspectZoeker(Pool(), *logger_, metSteunpunten)
                .Zoek(g.Lichamen, Utc(2024, 1, 1), Utc(2025, 1, 1), aspecten);
        };
        const auto snel = zoek(true);
        EXPECT_GT(snel.size(), g.MinstensGebeurtenissen);
        VergelijkGesorteerd(snel, zoek(false), [](const MundaanAspectGebeurtenis& e) {
            return std::tuple(e.Moment, e.PuntA, e.PuntB, e.Aspect, e.Orb, e.IsIngaand);
        });
    }
}

TEST_P(SnelEnDirectAllePunten, StationsAndSignAndHouseIngresses)
{
    const std::vector<AstroPoint> punten = AllePunten();
    const auto staties = [&](bool met) {
        return StatieZoeker(Pool(), *logger_, met).Zoek(punten, Utc(2024, 1, 1), Utc(2025, 1, 1));
    };
    VergelijkGesorteerd(staties(true), staties(false),
                        [](const StatieGebeurtenis& e) { return std::tuple(e.Moment, e.Punt, e.Type, e.Longitude); });

    for (const Zodiak& z : Zodiakken) {
        const auto ingressen = [&](bool met) {
            return IngresZoeker(Pool(), *logger_, met)
                .Zoek(punten, Utc(2024, 1, 1), Utc(2025, 1, 1), {}, nullptr, -1, z.Systeem, z.Aya, z.Offset);
        };
        VergelijkGesorteerd(ingressen(true), ingressen(false), [](const IngresGebeurtenis& e) {
            return std::tuple(e.Moment, e.Punt, e.VanTeken, e.NaarTeken, e.IsRetrograde);
        });
    }

    const HuizenResultaat huizen = Service().CalculateHouses(
        Utc(1985, 3, 21, 10, 30), GeoLocation{52.37, 4.89, 0.0, std::string("Amsterdam")}, HouseSystem::Placidus);
    const auto huisIngressen = [&](bool met) {
        return HuisIngresZoeker(Pool(), *logger_, met)
            .Zoek(punten, huizen.Huizen.Vector(), Utc(2024, 1, 1), Utc(2025, 1, 1));
    };
    VergelijkGesorteerd(huisIngressen(true), huisIngressen(false), [](const HuisIngresGebeurtenis& e) {
        return std::tuple(e.Moment, e.Punt, e.VanHuis, e.NaarHuis, e.CuspLongitude, e.IsRetrograde);
    });
}

TEST_F(SnelEnDirect, TheCourseOfAspectsFromAMoment)
{
    // Every pair of the seven planets and Chiron with the five major angles, from three
    // moments, in the tropical signs and in signs 24.3° back (as a sidereal chart has them):
    // the windows, the exact moments, the closest approaches, the stations and the
    // deviations of the interpolated search are those of a library call for every sample.
    const std::vector<AstroPoint> lichamen = {AstroPoint::Zon,      AstroPoint::Maan,  AstroPoint::Mercurius,
                                              AstroPoint::Venus,    AstroPoint::Mars,  AstroPoint::Jupiter,
                                              AstroPoint::Saturnus, AstroPoint::Chiron};
    for (const DateTimeOffset& van : {Utc(2024, 1, 15, 5), Utc(2024, 8, 26, 6), Utc(2024, 12, 7, 14)}) {
        for (const double verschuiving : {0.0, -24.3}) {
            SCOPED_TRACE(van.ToString() + " " + std::to_string(verschuiving));
            const auto posities = Service().CalculatePositions(van, lichamen);
            ASSERT_EQ(posities.size(), lichamen.size());
            std::vector<AspectVerloopVraag> vragen;
            for (std::size_t i = 0; i < posities.size(); ++i)
                for (std::size_t j = i + 1; j < posities.size(); ++j)
                    for (const double hoek : {0.0, 60.0, 90.0, 120.0, 180.0})
                        vragen.push_back({posities[i].Punt, posities[j].Punt, hoek,
                                          HoekWiskunde::Normaliseer360(posities[i].Longitude + verschuiving),
                                          HoekWiskunde::Normaliseer360(posities[j].Longitude + verschuiving)});
            const auto zoek = [&](bool met) {
                return AspectVerloopZoeker(Pool(), *logger_, met).Zoek(vragen, van, van + TimeSpan::FromDays(1461));
            };
            const auto snel = zoek(true);
            ASSERT_EQ(snel.size(), vragen.size());
            EXPECT_TRUE(std::all_of(snel.begin(), snel.end(), [](const AspectVerloop& v) { return v.Bekend; }));
            EXPECT_TRUE(std::any_of(snel.begin(), snel.end(), [](const AspectVerloop& v) { return v.Exact; }));
            EXPECT_TRUE(std::any_of(snel.begin(), snel.end(), [](const AspectVerloop& v) { return v.Dichtst; }));
            EXPECT_TRUE(std::any_of(snel.begin(), snel.end(), [](const AspectVerloop& v) { return v.StatieA; }));
            EXPECT_EQ(snel, zoek(false));
        }
    }
}

TEST_F(SnelEnDirect, MoonPhases)
{
    const auto fasen = [&](bool met) {
        return MaanFaseZoeker(Pool(), *logger_, met).Zoek(Utc(2023, 1, 1), Utc(2026, 1, 1));
    };
    const auto snel = fasen(true);
    EXPECT_GT(snel.size(), 140U);
    VergelijkGesorteerd(snel, fasen(false),
                        [](const MaanFaseGebeurtenis& e) { return std::tuple(e.Moment, e.Fase, e.MaanLon); });
}

TEST_P(SnelEnDirectAllePunten, Returns)
{
    // Every followed point to two longitudes from two starts, in both zodiacs.
    for (const AstroPoint p : AllePunten()) {
        for (const Zodiak& z : Zodiakken) {
            for (const double doel : {77.7, 300.0}) {
                for (const int jaar : {2001, 2024}) {
                    const auto zoek = [&](bool met) {
                        return ReturnZoeker(Pool(), *logger_, met)
                            .Zoek(p, doel, Utc(jaar, 5, 5, 5), z.Systeem, z.Aya, z.Offset);
                    };
                    EXPECT_EQ(zoek(true), zoek(false)) << NaamOfGetal(p) << " " << doel << " " << jaar;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Bestanden, SnelEnDirectAllePunten, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) {
                             return p.param ? "MetAsteroidebestanden" : "Distributie";
                         });

} // namespace
} // namespace vdv
