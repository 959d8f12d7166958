// Transits and mundane aspects: the Sun's transit over 0° Aries at the March equinox
// and the Sun-Moon conjunction and opposition at the new and full moons of January
// 2024 (USNO times), and for the rest properties checked by direct library calls: at
// the reported moment the orb is as reported and an hour either side it is larger.
#include "services/ephemeris/zoeken/TransitZoeker.h"

#include "core/base/Fouten.h"
#include "core/calculation/AspectHoeken.h"
#include "core/calculation/PointCatalog.h"
#include "services/ephemeris/zoeken/MundaanAspectZoeker.h"
#include "services/ephemeris/zoeken/ZoekPrimitieven.h"
#include "services/zoeken/ZoekTestOmgeving.h"

#include <gtest/gtest.h>
#include <mutex>
#include <vector>

namespace vdv {
namespace {

using test::Bibliotheek;
using test::SecondenVerschil;
using test::Utc;
using AspectMetOrb = TransitZoeker::AspectMetOrb;

// Only points that have a library body number may be passed here, since at() looks the point up
// and supplies no default.
int Lichaam(AstroPoint p)
{
    return PointCatalog::EphemerisIds().at(p);
}

// The orb deviation of a transiting body from a natal longitude, straight from the library.
double Afwijking(AstroPoint p, const DateTimeOffset& t, double radix, double hoek)
{
    // A failed library call gives NaN from Bibliotheek, and OrbAfwijking passes NaN on. The
    // EXPECT_NEAR and EXPECT_GT checks built on this value then fail, so a missing position cannot
    // pass as a match.
    return ZoekPrimitieven::OrbAfwijking(Bibliotheek(Lichaam(p), t).first, radix, hoek);
}

// SetUp builds a new EphemerisService for each test, so Pool() and logger_ carry nothing over from
// an earlier one. The warning count in the duplicates test depends on that. The mundane tests at
// the end use the same fixture.
class TransitZoekerTest : public test::ZoekTest {};

TEST_F(TransitZoekerTest, SunOverNatalZeroAriesAtTheMarchEquinox)
{
    // The natal point is the Moon and the transiting body the Sun, so the TransitPunt and
    // RadixPunt checks below would notice the two being swapped.
    const std::vector<PuntPositie> radix = {{AstroPoint::Maan, 0.0, 0.0, 1.0, 0.0}};
    const std::vector<AstroPoint> zon = {AstroPoint::Zon};
    const std::vector<AspectMetOrb> aspecten = {{AspectType::Conjunctie, 2.0}};
    // The Sun moves about 1° a day and stays within the 2° orb for about four days. Every sample
    // in that stretch belongs to one pass, which must come out as one event.
    const auto gevonden = TransitZoeker(Pool(), *logger_).Zoek(radix, zon, Utc(2024, 3, 1), Utc(2024, 4, 15), aspecten);
    // ASSERT rather than EXPECT, because gevonden[0] is read next and an empty result has to end
    // the test here.
    ASSERT_EQ(gevonden.size(), 1U);
    const TransitGebeurtenis& g = gevonden[0];
    // USNO: equinox 2024 Mar 20 03:06 UT.
    EXPECT_LE(SecondenVerschil(g.Moment, Utc(2024, 3, 20, 3, 6)), 60.0) << g.Moment;
    EXPECT_EQ(g.Moment.Offset(), TimeSpan::Zero());
    EXPECT_EQ(g.TransitPunt, AstroPoint::Zon);
    EXPECT_EQ(g.RadixPunt, AstroPoint::Maan);
    // At about 1° a day, 0.001° is some 86 seconds of solar motion, so this bound is about as
    // strict as the minute allowed on the moment.
    EXPECT_LT(g.Orb, 1e-3);
}

TEST_F(TransitZoekerTest, EveryReportedOrbIsALocalMinimumWithinOrb)
{
    // Each natal point occurs once, so the lookup by RadixPunt in the loop below finds the
    // longitude the search itself used.
    const std::vector<PuntPositie> radix = {
        {AstroPoint::Zon, 280.37},  {AstroPoint::Maan, 223.32},   {AstroPoint::Venus, 241.57},
        {AstroPoint::Mars, 327.96}, {AstroPoint::Jupiter, 25.25}, {AstroPoint::Ascendant, 103.5},
    };
    const std::vector<AstroPoint> transit = {AstroPoint::Zon, AstroPoint::Mercurius, AstroPoint::Venus,
                                             AstroPoint::Mars, AstroPoint::Maan};
    const std::vector<AspectMetOrb> aspecten = {{AspectType::Conjunctie, 1.0},
                                                {AspectType::Kwadrant, 1.0},
                                                {AspectType::Trigon, 1.0},
                                                {AspectType::Oppositie, 1.0}};
    // No stop token, no progress callback and four workers: the bodies are scanned in parallel,
    // yet the result must come out in one fixed order.
    const auto gevonden = TransitZoeker(Pool(), *logger_)
                              .Zoek(radix, transit, Utc(2024, 1, 1), Utc(2024, 2, 15), aspecten, {}, nullptr, 4);
    // A lower bound on the number of events, because the loop below would prove nothing on an
    // empty or nearly empty result.
    ASSERT_GT(gevonden.size(), 40U);
    const TimeSpan uur = TimeSpan::FromHours(1);
    for (const TransitGebeurtenis& g : gevonden) {
        const double radixLengte = std::find_if(radix.begin(), radix.end(), [&g](const PuntPositie& p) {
                                       return p.Punt == g.RadixPunt;
                                   })->Longitude;
        const double hoek = AspectHoeken::StandaardHoek(g.Aspect);
        const double nu = Afwijking(g.TransitPunt, g.Moment, radixLengte, hoek);
        // The reported orb must belong to the reported moment. An orb taken from a nearby sample
        // would miss the library value by more than 1e-7°.
        EXPECT_NEAR(g.Orb, nu, 1e-7) << g;
        EXPECT_LE(g.Orb, 1.0);
        // The orb must be strictly larger on both sides. A body that is merely within orb when the
        // search window opens or closes would fail one of these two checks, so it may not be
        // reported as an event.
        EXPECT_GT(Afwijking(g.TransitPunt, g.Moment - uur, radixLengte, hoek), nu) << g;
        EXPECT_GT(Afwijking(g.TransitPunt, g.Moment + uur, radixLengte, hoek), nu) << g;
    }
    // Events at the same moment are ordered by transit point, natal point and aspect, so the order
    // cannot depend on which worker finished first.
    EXPECT_TRUE(std::is_sorted(gevonden.begin(), gevonden.end(), [](const auto& a, const auto& b) {
        return std::tuple(a.Moment, a.TransitPunt, a.RadixPunt, a.Aspect) <
               std::tuple(b.Moment, b.TransitPunt, b.RadixPunt, b.Aspect);
    }));
}

TEST_F(TransitZoekerTest, ApplyingFlagFollowsTheMotionAtTheMoment)
{
    // The Sun squares 100° at 10° Aries in 2024; a day before, the separation is wider
    // than the square and shrinking (applying), a day after narrower and shrinking.
    const std::vector<PuntPositie> radix = {{AstroPoint::Mars, 100.0}};
    const std::vector<AstroPoint> zon = {AstroPoint::Zon};
    // The narrow orb of 0.2° keeps the Sun in aspect for only about 0.4 day around the exact
    // square.
    const std::vector<AspectMetOrb> kwadrant = {{AspectType::Kwadrant, 0.2}};
    const auto gevonden =
        TransitZoeker(Pool(), *logger_).Zoek(radix, zon, Utc(2024, 3, 15), Utc(2024, 4, 20), kwadrant);
    ASSERT_EQ(gevonden.size(), 1U);
    const DateTimeOffset t = gevonden[0].Moment;
    const auto [lengte, snelheid] = Bibliotheek(SE_SUN, t);
    // At the exact moment the deviation is almost zero, and a tiny remainder decides whether the
    // aspect still counts as applying. The expected flag is therefore computed from the library
    // position at that same moment instead of being written as true or false.
    EXPECT_EQ(gevonden[0].IsIngaand,
              AspectHoeken::IsApplicerend(ZoekPrimitieven::GetekendVerschil(lengte - 100.0), snelheid, 90.0));
    // A day earlier the Sun is near 9°: 9 - 100 = -91, a separation of 91° shrinking towards 90°.
    // A day later it is near 11°: the separation is 89° and shrinks away from 90°, so the aspect
    // is separating although the motion has the same direction.
    const auto voor = Bibliotheek(SE_SUN, t - TimeSpan::FromDays(1));
    const auto na = Bibliotheek(SE_SUN, t + TimeSpan::FromDays(1));
    EXPECT_TRUE(AspectHoeken::IsApplicerend(ZoekPrimitieven::GetekendVerschil(voor.first - 100.0), voor.second, 90.0));
    EXPECT_FALSE(AspectHoeken::IsApplicerend(ZoekPrimitieven::GetekendVerschil(na.first - 100.0), na.second, 90.0));
}

TEST_F(TransitZoekerTest, NearMissAtAStationIsReportedWithItsSmallestOrb)
{
    // Mercury turns retrograde at 27.2186° Aries on 2024-04-01 (swetest -b1.4.2024
    // -ut22:14 -p2). A natal point 0.5° further is never reached; with an orb of 1° the
    // approach is one event with Orb about 0.5 at the station.
    const std::vector<PuntPositie> radix = {{AstroPoint::Zon, 27.7186}};
    const std::vector<AstroPoint> mercurius = {AstroPoint::Mercurius};
    // The orb of 1° is wider than the 0.5° gap, so the approach counts although the longitude
    // difference never changes sign. A search for sign changes alone would find nothing here.
    const std::vector<AspectMetOrb> conj = {{AspectType::Conjunctie, 1.0}};
    const auto gevonden =
        TransitZoeker(Pool(), *logger_).Zoek(radix, mercurius, Utc(2024, 3, 1), Utc(2024, 4, 30), conj);
    // Mercury comes within orb and backs out again, which is one event and not one for each
    // direction of motion. The window closes before Mercury returns to this degree.
    ASSERT_EQ(gevonden.size(), 1U);
    EXPECT_NEAR(gevonden[0].Orb, 0.5, 1e-3);
    // Close to a station the longitude hardly changes for hours, so the moment of the smallest orb
    // is poorly determined while the orb itself is sharp. Hence twelve hours of room here against
    // 0.001° above.
    EXPECT_LT(SecondenVerschil(gevonden[0].Moment, Utc(2024, 4, 1, 22, 14)), 12 * 3600.0);
}

TEST_F(TransitZoekerTest, RetrogradeLoopGivesThreeExactHits)
{
    // 22° Aries lies between Mercury's direct station (15.98°) and its retrograde station
    // (27.22°) of spring 2024: passed forwards, backwards and forwards again.
    const std::vector<PuntPositie> radix = {{AstroPoint::Venus, 22.0}};
    const std::vector<AstroPoint> mercurius = {AstroPoint::Mercurius};
    // The orb of 1° is small beside the distance from 22° to either station, about 6° and 5°, so
    // Mercury leaves the orb between passes and the three minima stay separate events.
    const std::vector<AspectMetOrb> conj = {{AspectType::Conjunctie, 1.0}};
    const auto gevonden =
        TransitZoeker(Pool(), *logger_).Zoek(radix, mercurius, Utc(2024, 3, 1), Utc(2024, 6, 1), conj);
    ASSERT_EQ(gevonden.size(), 3U);
    for (const TransitGebeurtenis& g : gevonden) {
        EXPECT_LT(g.Orb, 1e-3);
        // Checks the longitude from a direct library call too, so a wrong moment with a small Orb
        // written beside it would still fail.
        EXPECT_LT(test::HoekAfstand(Bibliotheek(SE_MERCURY, g.Moment).first, 22.0), 1e-3);
    }
    // The limits follow the two stations: the first pass precedes the retrograde station of 1
    // April, the second falls in the retrograde weeks, and the third comes after Mercury has
    // turned direct. Reading them by index relies on the result being sorted by moment.
    EXPECT_LT(gevonden[0].Moment, Utc(2024, 4, 1));
    EXPECT_GT(gevonden[1].Moment, Utc(2024, 4, 2));
    EXPECT_LT(gevonden[1].Moment, Utc(2024, 4, 25));
    EXPECT_GT(gevonden[2].Moment, Utc(2024, 4, 26));
}

TEST_F(TransitZoekerTest, DuplicateNatalPointsWarnAndUseTheFirst)
{
    // The Sun is listed with two different longitudes, the Moon twice with the same one. Only the
    // first kind is worth a warning, so the text below names the Sun and leaves out the Moon.
    const std::vector<PuntPositie> radix = {
        {AstroPoint::Zon, 0.0}, {AstroPoint::Maan, 45.0}, {AstroPoint::Zon, 90.0}, {AstroPoint::Maan, 45.0}};
    const std::vector<AstroPoint> zon = {AstroPoint::Zon};
    const std::vector<AspectMetOrb> conj = {{AspectType::Conjunctie, 1.0}};
    // The window runs to the end of July so that the Sun also passes 90° in June. Using the second
    // natal Sun would therefore show up as an extra or later event.
    const auto gevonden = TransitZoeker(Pool(), *logger_).Zoek(radix, zon, Utc(2024, 3, 1), Utc(2024, 7, 31), conj);
    const auto waarschuwingen = logger_->Met("WARN", "[Transits]");
    ASSERT_EQ(waarschuwingen.size(), 1U);
    EXPECT_EQ(waarschuwingen[0].Tekst, "[Transits] Dubbele radix-punten met afwijkende longituden: Zon. Eerste "
                                       "waarde wordt gebruikt; controleer caller voor bug.");
    // 0° (March) and 45° (May) are aspected, the second Sun at 90° (June) is not.
    ASSERT_EQ(gevonden.size(), 2U);
    EXPECT_EQ(gevonden[0].RadixPunt, AstroPoint::Zon);
    EXPECT_EQ(gevonden[1].RadixPunt, AstroPoint::Maan);
    EXPECT_LT(gevonden[1].Moment, Utc(2024, 6, 1));
}

TEST_F(TransitZoekerTest, NoAspectsStillReportsEveryBodyAndMirrorContactsFail)
{
    const std::vector<PuntPositie> radix = {{AstroPoint::Zon, 0.0}};
    const std::vector<AstroPoint> lichamen = {AstroPoint::Zon, AstroPoint::Maan, AstroPoint::ParsFortunae};
    int rapporten = 0;
    std::mutex slot;
    const auto tel = [&](const TransitVoortgang& v) {
        // No worker limit is given, so reports may arrive from several threads at once. The lock
        // guards the plain int counter.
        std::lock_guard l(slot);
        ++rapporten;
        EXPECT_EQ(v.Totaal, 2); // the lot has no body number and is left out
    };
    TransitZoeker zoeker(Pool(), *logger_);
    // With an empty aspect list there is nothing to find, but both usable bodies still report
    // progress, so a caller's progress display reaches its total.
    EXPECT_TRUE(zoeker.Zoek(radix, lichamen, Utc(2024, 1, 1), Utc(2024, 2, 1), {}, {}, tel).empty());
    EXPECT_EQ(rapporten, 2);
    const std::vector<AspectMetOrb> spiegel = {{AspectType::Antiscion, 1.0}};
    // Mirror contacts such as the antiscion are refused with an exception, so a caller cannot
    // mistake an empty result for "no contacts".
    EXPECT_THROW(zoeker.Zoek(radix, lichamen, Utc(2024, 1, 1), Utc(2024, 2, 1), spiegel), ArgumentBuitenBereikFout);
}

TEST_F(TransitZoekerTest, SiderealTransitsUseTheSiderealLongitudeWithOffset)
{
    // A natal point at sidereal 5° with an offset of 2°: the Sun reaches it when its
    // library sidereal longitude (Lahiri) is 3°.
    const std::vector<PuntPositie> radix = {{AstroPoint::Zon, 5.0}};
    const std::vector<AstroPoint> zon = {AstroPoint::Zon};
    const std::vector<AspectMetOrb> conj = {{AspectType::Conjunctie, 1.0}};
    // The offset is added to the sidereal longitude: 3° + 2° = 5°, the natal point. Leaving it out
    // or subtracting it would give a hit at library longitude 5° or 7°, which the Sun also reaches
    // in this window, so the check below tells these cases apart.
    const auto gevonden = TransitZoeker(Pool(), *logger_)
                              .Zoek(radix, zon, Utc(2024, 4, 1), Utc(2024, 5, 15), conj, {}, nullptr, -1,
                                    ZodiacSystem::Siderisch, Ayanamsa::Lahiri, 2.0);
    ASSERT_EQ(gevonden.size(), 1U);
    // 258 is the default flag value of Bibliotheek, here with the sidereal flag added. The library
    // knows nothing of the offset, so 3° is expected and not 5°.
    const double siderisch = Bibliotheek(SE_SUN, gevonden[0].Moment, 258 | SEFLG_SIDEREAL, SE_SIDM_LAHIRI).first;
    EXPECT_NEAR(siderisch, 3.0, 1e-3);
}

TEST_F(TransitZoekerTest, CancellationFailsTheSearch)
{
    const std::vector<PuntPositie> radix = {{AstroPoint::Zon, 0.0}};
    // One worker: after the stop set when the Sun is done, no other body is started.
    const std::vector<AstroPoint> lichamen = {AstroPoint::Zon, AstroPoint::Maan, AstroPoint::Mars};
    const std::vector<AspectMetOrb> conj = {{AspectType::Conjunctie, 1.0}};
    std::stop_source bron;
    int rapporten = 0;
    // Runs in the progress report of the first finished body, so the stop arrives between two
    // bodies and not in the middle of a scan.
    const auto stopNaEerste = [&](const TransitVoortgang&) {
        ++rapporten;
        bron.request_stop();
    };
    // A cancelled search throws even though the first body was completed, and its partial result
    // is not returned.
    EXPECT_THROW(TransitZoeker(Pool(), *logger_)
                     .Zoek(radix, lichamen, Utc(2024, 1, 1), Utc(2026, 1, 1), conj, bron.get_token(), stopNaEerste, 1),
                 GeannuleerdFout);
    // A second report would mean that another body was still scanned after the stop.
    EXPECT_EQ(rapporten, 1);
}

// ---- Mundane aspects -------------------------------------------------------------------

TEST_F(TransitZoekerTest, SunMoonConjunctionAndOppositionAreTheNewAndFullMoon)
{
    // USNO: new moon 2024 Jan 11 11:57 UT, full moon Jan 25 17:54 UT.
    const std::vector<AstroPoint> lichamen = {AstroPoint::Zon, AstroPoint::Maan};
    const std::vector<AspectMetOrb> aspecten = {{AspectType::Conjunctie, 1.0}, {AspectType::Oppositie, 1.0}};
    const auto gevonden =
        MundaanAspectZoeker(Pool(), *logger_).Zoek(lichamen, Utc(2024, 1, 5), Utc(2024, 1, 31), aspecten);
    ASSERT_EQ(gevonden.size(), 2U);
    EXPECT_EQ(gevonden[0].Aspect, AspectType::Conjunctie);
    EXPECT_LE(SecondenVerschil(gevonden[0].Moment, Utc(2024, 1, 11, 11, 57)), 60.0) << gevonden[0].Moment;
    EXPECT_EQ(gevonden[1].Aspect, AspectType::Oppositie);
    EXPECT_LE(SecondenVerschil(gevonden[1].Moment, Utc(2024, 1, 25, 17, 54)), 60.0) << gevonden[1].Moment;
    for (const auto& g : gevonden) {
        // For both aspects the pair keeps the order of lichamen, with the Sun as PuntA and the
        // Moon as PuntB.
        EXPECT_EQ(g.PuntA, AstroPoint::Zon);
        EXPECT_EQ(g.PuntB, AstroPoint::Maan);
        // The Moon gains about 12° a day on the Sun, so 0.01° is a little over a minute of
        // relative motion.
        EXPECT_LT(g.Orb, 0.01);
    }
}

TEST_F(TransitZoekerTest, JupiterUranusConjunctionOf2024)
{
    // Jupiter is listed twice on purpose. Pairing the three entries as they stand would give three
    // pairs: Jupiter with itself and Jupiter-Uranus twice. One is expected.
    const std::vector<AstroPoint> lichamen = {AstroPoint::Jupiter, AstroPoint::Jupiter, AstroPoint::Uranus};
    const std::vector<AspectMetOrb> conj = {{AspectType::Conjunctie, 1.0}};
    std::vector<TransitVoortgang> rapporten;
    std::mutex slot;
    const auto gevonden =
        MundaanAspectZoeker(Pool(), *logger_)
            .Zoek(lichamen, Utc(2024, 1, 1), Utc(2024, 12, 31), conj, {}, [&](const TransitVoortgang& v) {
                std::lock_guard l(slot);
                rapporten.push_back(v);
            });
    // One pair only: a body is never paired with itself.
    ASSERT_EQ(rapporten.size(), 1U);
    EXPECT_EQ(rapporten[0].Totaal, 1);
    // A pair is reported under one body, here its first.
    EXPECT_EQ(rapporten[0].HuidigePlaneet, AstroPoint::Jupiter);
    ASSERT_EQ(gevonden.size(), 1U);
    // The signed difference is folded before the absolute value is taken, so the separation stays
    // right when the two longitudes lie on either side of 0°.
    const auto scheiding = [](const DateTimeOffset& t) {
        return std::fabs(
            ZoekPrimitieven::GetekendVerschil(Bibliotheek(SE_URANUS, t).first - Bibliotheek(SE_JUPITER, t).first));
    };
    const DateTimeOffset t = gevonden[0].Moment;
    EXPECT_NEAR(gevonden[0].Orb, scheiding(t), 1e-7);
    EXPECT_LT(gevonden[0].Orb, 1e-4);
    // Twelve hours rather than one: these two bodies close in by well under 0.2° a day, so a
    // longer interval gives a clear difference.
    EXPECT_GT(scheiding(t - TimeSpan::FromHours(12)), scheiding(t));
    EXPECT_GT(scheiding(t + TimeSpan::FromHours(12)), scheiding(t));
    EXPECT_GT(t, Utc(2024, 4, 19));
    EXPECT_LT(t, Utc(2024, 4, 23)); // published: 21 April 2024
}

TEST_F(TransitZoekerTest, MundaneStepsPerPair)
{
    // The Moon stands second here and still brings the step down to 15 minutes. Jupiter stands
    // first in two cases below but gets 6 hours with Pluto and 1 hour with Ceres, so the step
    // cannot follow from the first point alone.
    EXPECT_EQ(MundaanAspectZoeker::Stap(AstroPoint::Saturnus, AstroPoint::Maan), TimeSpan::FromMinutes(15));
    EXPECT_EQ(MundaanAspectZoeker::Stap(AstroPoint::Jupiter, AstroPoint::Pluto), TimeSpan::FromHours(6));
    EXPECT_EQ(MundaanAspectZoeker::Stap(AstroPoint::Knoop, AstroPoint::Mars), TimeSpan::FromHours(3));
    EXPECT_EQ(MundaanAspectZoeker::Stap(AstroPoint::Jupiter, AstroPoint::Ceres), TimeSpan::FromHours(1));
}

} // namespace
} // namespace vdv
