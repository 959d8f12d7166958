// The points of the transit drawing on the real engine: the transit ring of 20 March 2025
// 12:00 UT cast for Amsterdam, tropical and sidereal (Lahiri), against swetest; the aspects
// from the ring to a natal chart worked out by hand; the points the ring leaves out (hidden,
// the node variant the settings do not use); the fixed stars only when their layer shows
// one; and a point that is missing, which fails the computation instead of landing at 0.
#include "services/transits/TransitTekeningBerekening.h"

#include "core/base/Enum.h"
#include "core/calculation/OntbrekendePuntenFout.h"
#include "services/aspects/AspectEngine.h"
#include "services/chart/NepEfemeride.h"
#include "services/ephemeris/EfemerideTestOmgeving.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace vdv {
namespace {

using P = AstroPoint;
using test::HoekAfstand;

const DateTimeOffset Moment(DateTime(2025, 3, 20, 12, 0, 0), TimeSpan::Zero());
const GeoLocation Amsterdam{52.37, 4.9, 0.0, std::nullopt};

// The engine's ephemeris, with points that can be taken away and the calls counted.
class Efemeride final : public test::NepEfemeride {
public:
    std::shared_ptr<EphemerisService> Echt = std::make_shared<EphemerisService>(test::DebianEphe);
    std::set<AstroPoint> Weg;
    int AyanamsaAanroepen = 0;
    std::vector<std::vector<AstroPoint>> Gevraagd;

    std::vector<PuntPositie> CalculatePositions(const DateTimeOffset& t, std::span<const AstroPoint> punten,
                                                ZodiacSystem z, Ayanamsa a, double o, std::stop_token ct) override
    {
        Gevraagd.emplace_back(punten.begin(), punten.end());
        std::vector<PuntPositie> uit;
        for (const PuntPositie& p : Echt->CalculatePositions(t, punten, z, a, o, ct))
            if (!Weg.contains(p.Punt)) uit.push_back(p);
        return uit;
    }
    HuizenResultaat CalculateHouses(const DateTimeOffset& t, const GeoLocation& g, HouseSystem h, ZodiacSystem z,
                                    Ayanamsa a, double o, std::stop_token ct) override
    {
        return Echt->CalculateHouses(t, g, h, z, a, o, ct);
    }
    std::vector<PuntPositie> BerekenHoekpuntenEnArabischeDelen(double asc, double mc, double v, double e,
                                                               std::span<const PuntPositie> p,
                                                               const std::optional<KaartHorizon>& h) override
    {
        return Echt->BerekenHoekpuntenEnArabischeDelen(asc, mc, v, e, p, h);
    }
    double BerekenAyanamsaGraden(const DateTimeOffset& t, Ayanamsa a) override
    {
        ++AyanamsaAanroepen;
        return Echt->BerekenAyanamsaGraden(t, a);
    }
    double BerekenWareObliquiteit(const DateTimeOffset& t, std::stop_token ct) override
    {
        return Echt->BerekenWareObliquiteit(t, ct);
    }
};

// A natal chart chosen so that the aspects to the ring can be worked out by hand.
Lijst<PuntPositie> Nataal()
{
    return Lijst<PuntPositie>{{
        PuntPositie{P::Zon, 14.0, 0.0, 1.0, 1.0},
        PuntPositie{P::Maan, 110.0, 0.0, 1.0, 13.0},
        PuntPositie{P::Venus, 263.5, 0.0, 1.0, 1.0},
        PuntPositie{P::Mars, 123.0, 0.0, 1.0, 0.5},
        PuntPositie{P::Jupiter, 200.0, 0.0, 1.0, 0.1},
        PuntPositie{P::Knoop, 40.0, 0.0, 1.0, -0.05},
        PuntPositie{P::Ceres, 300.0, 0.0, 1.0, 0.2},
        PuntPositie{P::Ascendant, 250.0},
        PuntPositie{P::Midhemel, 170.0},
    }};
}

class TransitTekeningBerekeningTest : public test::EfemerideTest {
protected:
    TransitTekeningBerekeningTest()
    {
        for (AstroPoint p : {P::Ascendant, P::Midhemel, P::Vertex, P::ParsFortunae, P::Ceres, P::Chiron})
            weergave_->PlanetVisible.Zet(p, true);
    }

    TransitTekeningBerekening::Uitslag Bereken(Lijst<PuntPositie> nataal = Nataal())
    {
        AspectEngine aspecten;
        return TransitTekeningBerekening::Bereken(*efemeride_, aspecten,
                                                  {Moment, Amsterdam, std::move(nataal), instellingen_, weergave_});
    }

    static const PuntPositie* Ring(const TransitTekeningBerekening::Uitslag& u, AstroPoint p)
    {
        const auto& r = u.Posities;
        const auto it = std::find_if(r.begin(), r.end(), [p](const PuntPositie& x) { return x.Punt == p; });
        return it == r.end() ? nullptr : &*it;
    }

    std::shared_ptr<Efemeride> efemeride_ = std::make_shared<Efemeride>();
    std::shared_ptr<AppSettings> instellingen_ = std::make_shared<AppSettings>();
    std::shared_ptr<ChartDisplaySettings> weergave_ = std::make_shared<ChartDisplaySettings>();
};

TEST_F(TransitTekeningBerekeningTest, TheRingIsThatOfSwetestTropicalAndSidereal)
{
    // swetest -b20.3.2025 -ut12 -p0134569Dt -house4.9,52.37,P -fPl (and -sid1 for Lahiri).
    // Pars Fortunae by hand: the Sun (0.12) stands above the horizon, a day chart, so
    // Asc + Moon - Sun = 119.5795 + 247.8475 - 0.1232 = 367.3038, 7.3038 degrees.
    struct Geval {
        AstroPoint Punt;
        double Tropisch;
        double Siderisch; // NaN: not checked sidereally
    };
    const double nvt = std::nan("");
    const Geval gevallen[] = {
        {P::Zon, 0.1231600, 335.9136215},
        {P::Maan, 247.8474538, 223.6379153},
        {P::Venus, 4.2477023, nvt},
        {P::Mars, 110.2802455, 86.0707070},
        {P::Jupiter, 74.3345476, 50.1250091},
        {P::Saturnus, 353.0903015, nvt},
        {P::Pluto, 303.3475434, nvt},
        {P::Chiron, 21.6371113, nvt},
        {P::Knoop, 357.3406493, nvt},
        {P::Ascendant, 119.5795392, 95.3700008},
        {P::Midhemel, 3.4577503, 339.2482119},
        {P::Vertex, 255.6265675, nvt},
        {P::ParsFortunae, 7.3038, nvt},
    };
    const auto tropisch = Bereken();
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(NaamOfGetal(g.Punt));
        const PuntPositie* p = Ring(tropisch, g.Punt);
        ASSERT_NE(p, nullptr);
        EXPECT_LT(HoekAfstand(p->Longitude, g.Tropisch), 0.001);
    }
    EXPECT_TRUE(Ring(tropisch, P::Venus)->IsRetrograde()) << "swetest gives Venus -0.62 degrees a day";
    // swetest -b20.3.2025 -ut12 -ay1: true obliquity 23°26'19.1920" = 23.438664 degrees.
    EXPECT_NEAR(tropisch.Moment.WareObliquiteit, 23.438664, 0.00001);
    EXPECT_EQ(tropisch.Moment.AyanamsaGraden, 0.0);
    EXPECT_EQ(efemeride_->AyanamsaAanroepen, 0) << "no ayanamsa in the tropical zodiac";

    instellingen_->ZodiacSysteem = ZodiacSystem::Siderisch;
    instellingen_->Ayanamsa = Ayanamsa::Lahiri;
    const auto siderisch = Bereken();
    for (const Geval& g : gevallen) {
        if (std::isnan(g.Siderisch)) continue;
        SCOPED_TRACE(NaamOfGetal(g.Punt));
        ASSERT_NE(Ring(siderisch, g.Punt), nullptr);
        EXPECT_LT(HoekAfstand(Ring(siderisch, g.Punt)->Longitude, g.Siderisch), 0.001);
    }
    // The same swetest call: Lahiri 24°12'34.3385" = 24.209538 degrees (the Sun's tropical
    // minus its sidereal longitude above, 0.12316 + 360 - 335.91362, gives the same).
    EXPECT_NEAR(siderisch.Moment.AyanamsaGraden, 24.209538, 0.00001);
}

TEST_F(TransitTekeningBerekeningTest, TheAspectsGoFromTheRingToTheNatalPointsWithTheOrbsWorkedOutByHand)
{
    // From the swetest longitudes above:
    //   Mars 110.2802 conjunct the natal Moon 110.0: 0.2802
    //   Jupiter 74.3345 sextile the natal Sun 14.0: 74.3345 - 14 - 60 = 0.3345
    //   Saturn 353.0903 square the natal Venus 263.5: 89.5903, 0.4097 from 90
    //   Pluto 303.3475 opposite the natal Mars 123.0: 180.3475, 0.3475
    //   the Moon 247.8475 to the natal MC 170.0: 77.8475 is no square (orb 12), so absent
    struct Verwacht {
        AstroPoint Transit;
        AspectType Type;
        AstroPoint Natal;
        double Orb;
    };
    const Verwacht verwacht[] = {
        {P::Mars, AspectType::Conjunctie, P::Maan, 0.2802},
        {P::Jupiter, AspectType::Sextiel, P::Zon, 0.3345},
        {P::Saturnus, AspectType::Kwadrant, P::Venus, 0.4097},
        {P::Pluto, AspectType::Oppositie, P::Mars, 0.3475},
    };
    const auto u = Bereken();
    const auto& a = u.Aspecten;
    for (const Verwacht& v : verwacht) {
        SCOPED_TRACE(NaamOfGetal(v.Transit) + " " + NaamOfGetal(v.Natal));
        const auto it = std::find_if(a.begin(), a.end(),
                                     [&](const Aspect& x) { return x.PuntA == v.Transit && x.PuntB == v.Natal; });
        ASSERT_NE(it, a.end());
        EXPECT_EQ(it->Type, v.Type);
        EXPECT_NEAR(it->Orb, v.Orb, 0.0005);
    }
    EXPECT_TRUE(
        std::none_of(a.begin(), a.end(), [](const Aspect& x) { return x.PuntA == P::Maan && x.PuntB == P::Midhemel; }));
}

TEST_F(TransitTekeningBerekeningTest, TheRingLeavesOutHiddenPointsAndTheNodeTheSettingsDoNotUse)
{
    weergave_->PlanetVisible.Zet(P::Mars, false);
    for (AstroPoint p : {P::NoordknoopWaar, P::ZuidknoopWaar, P::Zuidknoop}) weergave_->PlanetVisible.Zet(p, true);
    instellingen_->GebruikWareNode = true;
    const auto u = Bereken();
    EXPECT_FALSE(Ring(u, P::Mars));
    EXPECT_TRUE(Ring(u, P::NoordknoopWaar));
    EXPECT_TRUE(Ring(u, P::ZuidknoopWaar));
    EXPECT_FALSE(Ring(u, P::Knoop)) << "only the node the settings use";
    EXPECT_FALSE(Ring(u, P::Zuidknoop));
    EXPECT_EQ(u.Posities.front().Punt, P::Zon) << "in the order of the ring";
    for (const Aspect& a : u.Aspecten) EXPECT_NE(a.PuntA, P::Mars);
    // Only what the ring shows is computed, the lights always (the lots need them).
    ASSERT_EQ(efemeride_->Gevraagd.size(), 1U);
    const auto& gevraagd = efemeride_->Gevraagd[0];
    EXPECT_EQ(std::count(gevraagd.begin(), gevraagd.end(), P::Mars), 0);
    EXPECT_EQ(std::count(gevraagd.begin(), gevraagd.end(), P::Pholus), 0);
    EXPECT_EQ(std::count(gevraagd.begin(), gevraagd.end(), P::Zon), 1);
}

TEST_F(TransitTekeningBerekeningTest, FixedStarsAreComputedOnlyWhenTheirLayerShowsOne)
{
    struct Geval {
        bool Laag;
        bool Tonen;
        int Aanroepen;
    };
    for (const Geval g : {Geval{false, true, 0}, Geval{true, false, 0}, Geval{true, true, 1}}) {
        SCOPED_TRACE(std::to_string(g.Laag) + std::to_string(g.Tonen));
        efemeride_ = std::make_shared<Efemeride>();
        weergave_->Layers->ZetVasteSterren(g.Laag);
        instellingen_->VasteSterren = std::vector<VasteSterInstelling>{{"Regulus", "Regulus", g.Tonen}};
        const auto u = Bereken();
        EXPECT_EQ(efemeride_->sterAanroepen, g.Aanroepen);
        EXPECT_EQ(u.Sterren.size(), static_cast<std::size_t>(g.Aanroepen));
    }
}

TEST_F(TransitTekeningBerekeningTest, AMissingPointFailsTheComputationUnlessTheNatalChartLacksItToo)
{
    // Jupiter shows and the natal chart has it: the ring may not go without it.
    efemeride_->Weg = {P::Jupiter};
    try {
        Bereken();
        ADD_FAILURE() << "no error";
    } catch (const OntbrekendePuntenFout& f) {
        EXPECT_EQ(f.Punten().Vector(), (std::vector<AstroPoint>{P::Jupiter}));
    }
    // Nessus shows but has no file: the natal chart lacks it too and the ring leaves it out.
    efemeride_->Weg = {P::Nessus};
    weergave_->PlanetVisible.Zet(P::Nessus, true);
    const auto u = Bereken();
    EXPECT_FALSE(Ring(u, P::Nessus));
    EXPECT_TRUE(Ring(u, P::Jupiter));
    // The lights are required even when the natal chart lacks them.
    efemeride_->Weg = {P::Maan};
    std::vector<PuntPositie> zonderMaan;
    for (const PuntPositie& p : Nataal())
        if (p.Punt != P::Maan) zonderMaan.push_back(p);
    EXPECT_THROW(Bereken(Lijst<PuntPositie>(zonderMaan)), OntbrekendePuntenFout);
}

} // namespace
} // namespace vdv
