// The transit drawing against the engine: the transit ring of 20 March 2025 12:00 UT cast
// for Amsterdam, tropical and sidereal (Lahiri), against swetest; the aspects between the
// rings worked out by hand; then on the real engine with a few points taken away or made to
// fail: what the tables leave out, the node variants, the stars, a failure that keeps the
// last drawing, a point that is missing, a newer step over a running one, and a language
// switch.
#include "desktop/transits/TransitTekeningViewModel.h"

#include "core/calculation/PointCatalog.h"
#include "core/interfaces/IEphemerisService.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/KaartOmgeving.h"
#include "desktop/support/Taal.h"
#include "services/aspects/AspectEngine.h"
#include "services/chart/NepEfemeride.h"
#include "services/ephemeris/EphemerisService.h"
#include "services/timezone/TimezoneService.h"
#include "support/VastleggendeLogger.h"

#include <QSignalSpy>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>

namespace vdv {
namespace {

using testhulp::HandmatigeUitvoerder;
using P = AstroPoint;

// Offset zero makes this 13:00 in Amsterdam, which is still on winter time that day. Scherm starts
// its clock here, and the expected longitudes and orbs further down belong to this one instant, so
// moving it means asking swetest for them again.
const DateTimeOffset Moment(DateTime(2025, 3, 20, 12, 0, 0), TimeSpan::Zero());

// Shortest way round the circle between two longitudes, 0 to 180 degrees, in whichever order they
// come.
double Afstand(double a, double b)
{
    // Longitudes meet at 360 = 0, so a plain difference would misjudge neighbours: 359.9996
    // against 0.0002 gives 359.9994 here, and the next line turns that into 0.0006.
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180.0 ? 360.0 - d : d;
}

// The engine's ephemeris, with points that can be taken away or a call that fails, and the
// calls it was asked for counted.
class Efemeride final : public test::NepEfemeride {
public:
    // The overrides hand their calls to this real engine, so the numbers are its own; the switches
    // below only drop points or stop a call.
    std::shared_ptr<EphemerisService> Echt = std::make_shared<EphemerisService>("/usr/share/libswe/ephe");
    // Points removed from the engine's answer after it has computed them. The caller gets a
    // shorter list and no error, so it has to notice the gap itself. Only CalculatePositions looks
    // at this set.
    std::set<AstroPoint> Weg;
    // Makes CalculatePositions throw until it is set back; the other calls keep working.
    bool Faal = false;
    int AyanamsaAanroepen = 0;
    // One entry per call that got past Faal, oldest first, with the points as they were asked for:
    // a point in Weg is still listed here.
    std::vector<std::vector<AstroPoint>> Gevraagd;

    // Fails, records, computes and filters in that order, so a call stopped by Faal leaves no
    // entry in Gevraagd.
    std::vector<PuntPositie> CalculatePositions(const DateTimeOffset& t, std::span<const AstroPoint> punten,
                                                ZodiacSystem z, Ayanamsa a, double o, std::stop_token ct) override
    {
        if (Faal) throw std::runtime_error("efemeridebestand onleesbaar");
        // The span only looks at the caller's memory, so the points are copied to be readable
        // after the call.
        Gevraagd.emplace_back(punten.begin(), punten.end());
        std::vector<PuntPositie> uit;
        for (const PuntPositie& p : Echt->CalculatePositions(t, punten, z, a, o, ct))
            if (!Weg.contains(p.Punt)) uit.push_back(p);
        return uit;
    }
    // Untouched by Faal and Weg, so in the tests that set those the trouble comes from the
    // positions alone.
    HuizenResultaat CalculateHouses(const DateTimeOffset& t, const GeoLocation& g, HouseSystem h, ZodiacSystem z,
                                    Ayanamsa a, double o, std::stop_token ct) override
    {
        return Echt->CalculateHouses(t, g, h, z, a, o, ct);
    }
    // Passes everything through. What it computes is not held against Weg, so an angle named there
    // would not be removed from this answer.
    std::vector<PuntPositie> BerekenHoekpuntenEnArabischeDelen(double asc, double mc, double v, double e,
                                                               std::span<const PuntPositie> p,
                                                               const std::optional<KaartHorizon>& h) override
    {
        return Echt->BerekenHoekpuntenEnArabischeDelen(asc, mc, v, e, p, h);
    }
    double BerekenAyanamsaGraden(const DateTimeOffset& t, Ayanamsa a) override
    {
        // Counted before the engine is called, so a call that throws counts too.
        ++AyanamsaAanroepen;
        return Echt->BerekenAyanamsaGraden(t, a);
    }
    double BerekenWareObliquiteit(const DateTimeOffset& t, std::stop_token ct) override
    {
        return Echt->BerekenWareObliquiteit(t, ct);
    }
};

// The natal chart of these tests, chosen so that the aspects to the ring of 20 March 2025
// can be worked out by hand.
Lijst<PuntPositie> Nataal()
{
    // Both forms of the lunar node are present, at 40 and 41 degrees, so a table can show which it
    // leaves out. Saturn and Pluto are absent, so an aspect row with either is about the
    // transiting planet. Shifting a longitude shifts the expected orbs: Venus at 263.5 is what
    // puts Saturn, at 353.0903, 0.4097 from a square.
    return Lijst<PuntPositie>{{
        PuntPositie{P::Zon, 14.0, 0.0, 1.0, 1.0},
        PuntPositie{P::Maan, 110.0, 0.0, 1.0, 13.0},
        PuntPositie{P::Venus, 263.5, 0.0, 1.0, 1.0},
        PuntPositie{P::Mars, 123.0, 0.0, 1.0, 0.5},
        PuntPositie{P::Jupiter, 200.0, 0.0, 1.0, 0.1},
        PuntPositie{P::Knoop, 40.0, 0.0, 1.0, -0.05},
        PuntPositie{P::NoordknoopWaar, 41.0, 0.0, 1.0, -0.05},
        PuntPositie{P::Ceres, 300.0, 0.0, 1.0, 0.2},
        PuntPositie{P::Ascendant, 250.0},
        PuntPositie{P::Midhemel, 170.0},
    }};
}

// A complete screen with its surroundings. The members are built from top to bottom and Kaart
// needs Omgeving; on the way out Vm goes before the executor and the services it was given. The
// callbacks hold this object's address, so a Scherm has to stay where it was made.
struct Scherm {
    // Dutch for as long as the Scherm lives, as the texts compared without a switch are Dutch. A
    // test that makes another Taal changes the language until that one goes out of scope.
    test::Taal Nl{"nl"};
    testhulp::KaartOmgeving Omgeving;
    std::shared_ptr<Efemeride> Ephemeris = std::make_shared<Efemeride>();
    std::shared_ptr<test::VastleggendeLogger> Logger = std::make_shared<test::VastleggendeLogger>();
    // Holds the started work until the test runs it, which lets a test look at the screen between
    // the start and the result.
    HandmatigeUitvoerder Pool;
    std::shared_ptr<Radix> Kaart = Omgeving.Kaart("Anna");
    DateTimeOffset Nu = Moment;
    std::unique_ptr<TransitTekeningViewModel> Vm;

    // Builds the screen without loading it. A test can still change the settings or the ephemeris
    // between this and Laad, as the sidereal and the missing-point cases do.
    explicit Scherm(std::function<void(ChartDisplaySettings&)> weergave = {}, Lijst<PuntPositie> nataal = Nataal())
    {
        Kaart->Label = "Anna";
        // The same coordinates as in the swetest call for the houses; the expected angles, Vertex
        // and Pars Fortunae hold only for this place.
        Kaart->Latitude = 52.37;
        Kaart->Longitude = 4.9;
        ChartDisplaySettings d;
        // Switched on by name, so the checks on the angles, the Vertex and the lot do not hang on
        // the display defaults.
        for (AstroPoint p : {P::Ascendant, P::Midhemel, P::Vertex, P::ParsFortunae, P::Ceres})
            d.PlanetVisible.Zet(p, true);
        // The default argument is an empty function, and calling that would throw. It runs after
        // the loop above so that a test can undo those choices.
        if (weergave) weergave(d);
        TransitTekeningViewModel::Argumenten a{Omgeving.Bewijs(Kaart), std::move(nataal), {}, {}, d,
                                               [this] {
                                                   ++Gesloten; }};
        // The clock reads Nu at each call, and the second callback ignores what it gets, so
        // nothing moves the moment unless a test takes a step.
        Vm = std::make_unique<TransitTekeningViewModel>(
            std::move(a),
            TransitTekeningViewModel::Diensten{Ephemeris, std::make_shared<AspectEngine>(), Omgeving.Instellingen,
                                               std::make_shared<TimezoneService>(), Logger},
            Pool, TijdAnimatieViewModel::Tijdbron{[this] { return Nu; }, [](auto, auto) {}});
    }
    void Laad()
    {
        // The pool is run until nothing is left, so the result or the failure is on the screen
        // when this returns.
        Vm->Laad();
        Pool.VoerUitTotRust();
    }
    // Finds a point in the outer ring. Null stands for three cases: no drawing yet, a drawing
    // without an outer ring, or a ring without this point. The pointer leads into the current
    // drawing, so look it up again after each step.
    const PuntPositie* Ring(AstroPoint p) const
    {
        if (!Vm->RenderData() || !Vm->RenderData()->BuitenRingPosities) return nullptr;
        for (const PuntPositie& x : *Vm->RenderData()->BuitenRingPosities)
            if (x.Punt == p) return &x;
        return nullptr;
    }
    // A set forgets order and repeats, so this serves to ask what is in a table; the order of the
    // rows needs a check of its own.
    static std::set<AstroPoint> Punten(const std::vector<PuntPositieRij>& rijen)
    {
        std::set<AstroPoint> uit;
        for (const auto& r : rijen) uit.insert(r.Punt);
        return uit;
    }
    int Gesloten = 0;
};

// One table serves both zodiacs. The sidereal column lies about 24.21 degrees before the tropical
// one: the Moon goes from 247.85 to 223.64.
TEST(TransitTekeningViewModel, TheTransitRingIsThatOfSwetestTropicalAndSidereal)
{
    // swetest -b20.3.2025 -ut12 -p0134569Dt -house4.9,52.37,P -fPl (and -sid1 for Lahiri).
    // Pars Fortunae by hand: the Sun (0.12) stands above the horizon, a day chart, so
    // Asc + Moon - Sun = 119.5795 + 247.8475 - 0.1232 = 367.3038, 7.3038 degrees.
    struct Geval {
        AstroPoint Punt;
        double Tropisch;
        double Siderisch; // NaN: not checked sidereally
    };
    // NaN equals nothing, itself included, so the sidereal loop has to ask std::isnan to skip
    // these; compared with a tolerance they would fail.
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
    {
        // Chiron is not among the points Scherm switches on, and the table asks for it.
        Scherm s([](ChartDisplaySettings& d) { d.PlanetVisible.Zet(P::Chiron, true); });
        s.Laad();
        ASSERT_FALSE(s.Vm->heeftFoutmelding()) << s.Vm->foutmelding().toStdString();
        for (const Geval& g : gevallen) {
            SCOPED_TRACE(NaamOfGetal(g.Punt));
            const PuntPositie* p = s.Ring(g.Punt);
            // Stops the test before p is read, since a point that is not in the ring has no
            // longitude to compare.
            ASSERT_NE(p, nullptr);
            // The tolerance is 3.6 arc seconds, and Afstand keeps a value just under 360 from
            // counting as far from 0.
            EXPECT_LT(Afstand(p->Longitude, g.Tropisch), 0.001);
        }
        EXPECT_TRUE(s.Ring(P::Venus)->IsRetrograde()) << "swetest gives Venus -0.62 degrees a day";
        EXPECT_EQ(s.Ephemeris->AyanamsaAanroepen, 0) << "no ayanamsa in the tropical zodiac";
        // The caption: the moment in Amsterdam (CET, UT+1) and the place.
        EXPECT_EQ(s.Vm->RenderData()->BuitenRingLabel, "Transit 20-03-2025 13:00:00 CET  Amsterdam, Nederland");
        // The ring has an Ascendant too, at 119.58, and that one must not end up here.
        EXPECT_EQ(s.Vm->RenderData()->Asc, 250.0) << "the wheel turns by the natal Ascendant";
    }
    {
        Scherm s;
        // Set before Laad, so the first computation already uses it. Two ayanamsas are in play:
        // about 24.21 degrees at the transit moment, which is in the ring's longitudes, and
        // 23.7273 at birth, which the last check wants. Taking one for the other would be 0.48
        // degrees out, far beyond either tolerance.
        s.Omgeving.Instellingen->WerkBij([](AppSettings& a) {
            a.ZodiacSysteem = ZodiacSystem::Siderisch;
            a.Ayanamsa = Ayanamsa::Lahiri;
        });
        s.Laad();
        for (const Geval& g : gevallen) {
            if (std::isnan(g.Siderisch)) continue;
            SCOPED_TRACE(NaamOfGetal(g.Punt));
            ASSERT_NE(s.Ring(g.Punt), nullptr);
            EXPECT_LT(Afstand(s.Ring(g.Punt)->Longitude, g.Siderisch), 0.001);
        }
        // The wheel draws with the natal ayanamsa: swetest -b15.6.1990 -ut12:30 -ay1 gives
        // Lahiri 23°43'38.27" = 23.7273 degrees for the birth (14:30 CEST).
        EXPECT_NEAR(s.Vm->DisplaySettings()->ActieveAyanamsaGraden, 23.7273, 0.0005);
    }
}

// Looks up each expected pair instead of comparing the whole table, so further rows are allowed.
TEST(TransitTekeningViewModel, TheAspectTableHoldsTheTransitToNatalAspectsWorkedOutByHand)
{
    Scherm s;
    s.Laad();
    // Transit first, natal second; orbs from the swetest longitudes above:
    //   Mars 110.2802 conjunct the natal Moon 110.0: 0.2802 -> "0,3°"
    //   Jupiter 74.3345 sextile the natal Sun 14.0: 74.3345 - 14 - 60 = 0.3345 -> "0,3°"
    //   Saturn 353.0903 square the natal Venus 263.5: 89.5903 -> 0.4097 -> "0,4°"
    //   Pluto 303.3475 opposite the natal Mars 123.0: 180.3475 -> "0,3°"
    //   Moon 247.8475 square the natal MC 170.0: 77.8475 is no square (orb 12), so absent
    struct Verwacht {
        const char* A;
        const char* Type;
        const char* B;
        const char* Orb;
    };
    const Verwacht verwacht[] = {
        {"Mars", "Conjunctie", "Maan", "0,3°"},
        {"Jupiter", "Sextiel", "Zon", "0,3°"},
        {"Saturnus", "Vierkant", "Venus", "0,4°"},
        {"Pluto", "Oppositie", "Mars", "0,3°"},
    };
    const auto& rijen = s.Vm->AspectRijen();
    for (const Verwacht& v : verwacht) {
        SCOPED_TRACE(std::string(v.A) + " " + v.Type + " " + v.B);
        // The order of the pair matters: Mars is the transiting planet in the first row wanted and
        // the natal one in the last. Type and orb are left out of the search, so a wrong value
        // shows up as such and not as a missing row.
        const auto rij = std::find_if(rijen.begin(), rijen.end(), [&](const AspectRij& r) {
            return r.PuntA == QString::fromUtf8(v.A) && r.PuntB == QString::fromUtf8(v.B);
        });
        ASSERT_NE(rij, rijen.end());
        EXPECT_EQ(rij->Type, QString::fromUtf8(v.Type));
        EXPECT_EQ(rij->Orb, QString::fromUtf8(v.Orb));
    }
    // 77.8475 is 12.1525 short of 90, so this pair catches an orb limit that has become only
    // slightly wider.
    EXPECT_TRUE(std::none_of(rijen.begin(), rijen.end(), [](const AspectRij& r) {
        return r.PuntAPoint == P::Maan && r.PuntBPoint == P::Midhemel;
    }));
}

TEST(TransitTekeningViewModel, HiddenPointsAndTheUnusedNodeStayOutOfTheTables)
{
    // The first test finds the mean node in the ring without switching it on, and its south node
    // is switched on here. What keeps both out of the ring is therefore the setting for the true
    // node, not their visibility.
    Scherm s([](ChartDisplaySettings& d) {
        d.PlanetVisible.Zet(P::Mars, false);
        d.PlanetVisible.Zet(P::NoordknoopWaar, true);
        d.PlanetVisible.Zet(P::ZuidknoopWaar, true);
        d.PlanetVisible.Zet(P::Zuidknoop, true);
    });
    s.Omgeving.Instellingen->WerkBij([](AppSettings& a) { a.GebruikWareNode = true; });
    s.Laad();

    const auto transit = s.Punten(s.Vm->TransitRijen());
    const auto nataal = s.Punten(s.Vm->NataalRijen());
    EXPECT_FALSE(transit.contains(P::Mars));
    // Mars is in Nataal at 123 degrees, so it is the display switch that keeps it out of the natal
    // table.
    EXPECT_FALSE(nataal.contains(P::Mars));
    EXPECT_TRUE(transit.contains(P::NoordknoopWaar));
    EXPECT_TRUE(transit.contains(P::ZuidknoopWaar));
    EXPECT_FALSE(transit.contains(P::Knoop));
    EXPECT_FALSE(transit.contains(P::Zuidknoop));
    EXPECT_FALSE(s.Ring(P::Knoop)) << "the ring draws only the node the settings use";
    EXPECT_FALSE(s.Ring(P::Zuidknoop));
    EXPECT_TRUE(s.Ring(P::ZuidknoopWaar));
    EXPECT_TRUE(nataal.contains(P::Knoop)) << "the natal table shows what the chart holds";
    // Hiding a point has to reach both sides of an aspect: otherwise Mars would conjoin the natal
    // Moon here, and Pluto would oppose the natal Mars.
    for (const AspectRij& r : s.Vm->AspectRijen()) {
        EXPECT_NE(r.PuntAPoint, P::Mars);
        EXPECT_NE(r.PuntBPoint, P::Mars);
    }
    // The tables are ordered by point; the ring computes only what it shows, the lights
    // always (the lots need them).
    EXPECT_EQ(s.Vm->TransitRijen().front().Punt, P::Zon);
    ASSERT_FALSE(s.Ephemeris->Gevraagd.empty());
    // The newest request, held by reference; a further computation would let Gevraagd grow, which
    // can move its entries.
    const auto& gevraagd = s.Ephemeris->Gevraagd.back();
    EXPECT_EQ(std::count(gevraagd.begin(), gevraagd.end(), P::Mars), 0);
    EXPECT_EQ(std::count(gevraagd.begin(), gevraagd.end(), P::Pholus), 0);
}

TEST(TransitTekeningViewModel, FixedStarsAreComputedOnlyWhenTheirLayerShowsOne)
{
    struct Geval {
        bool Laag;
        bool Tonen;
        // The list holds one star, so the number of calls expected is also the number of stars
        // drawn, and one value serves both checks.
        int Aanroepen;
    };
    for (const Geval g : {Geval{false, true, 0}, Geval{true, false, 0}, Geval{true, true, 1}}) {
        SCOPED_TRACE(std::to_string(g.Laag) + std::to_string(g.Tonen));
        Scherm s([&](ChartDisplaySettings& d) { d.Layers->ZetVasteSterren(g.Laag); });
        s.Omgeving.Instellingen->WerkBij([&](AppSettings& a) {
            // Replaces the whole list, so no star from the defaults can add a call.
            a.VasteSterren = std::vector<VasteSterInstelling>{{"Regulus", "Regulus", g.Tonen}};
        });
        s.Laad();
        // This counter comes from NepEfemeride; Efemeride overrides nothing for the stars, so the
        // real engine is not asked for them.
        EXPECT_EQ(s.Ephemeris->sterAanroepen, g.Aanroepen);
        EXPECT_EQ(s.Vm->RenderData()->VasteSterren.size(), static_cast<std::size_t>(g.Aanroepen));
    }
}

TEST(TransitTekeningViewModel, AFailureIsShownAndLoggedAndTheLastDrawingStays)
{
    Scherm s;
    s.Laad();
    // Kept to compare identity afterwards: the failed step has to leave this very drawing in
    // place, not an equal one.
    const auto vorige = s.Vm->RenderData();
    const auto rijen = s.Vm->TransitRijen().size();
    // Only after a good first load, otherwise there would be no drawing to keep.
    s.Ephemeris->Faal = true;
    s.Vm->volgendeStapCommand()->execute();
    s.Pool.VoerUitTotRust();
    // The text is general; the exception's own words about the file stay off the screen.
    EXPECT_EQ(s.Vm->foutmelding(),
              QStringLiteral("De kaart van dit moment kon niet worden berekend. Het logbestand bevat de details."));
    const auto fouten = s.Logger->Met("ERROR", "[Transits]");
    ASSERT_EQ(fouten.size(), 1u);
    EXPECT_TRUE(fouten[0].HeeftFout);
    EXPECT_EQ(s.Vm->RenderData(), vorige);
    EXPECT_EQ(s.Vm->TransitRijen().size(), rijen);
    // A failure has to end the busy state too, or the screen would look as if it were still
    // computing.
    EXPECT_FALSE(s.Vm->isBezig());

    s.Ephemeris->Faal = false;
    s.Vm->volgendeStapCommand()->execute();
    s.Pool.VoerUitTotRust();
    EXPECT_FALSE(s.Vm->heeftFoutmelding()) << "a good run clears the status line";
}

TEST(TransitTekeningViewModel, AMissingPointFailsTheComputationInsteadOfLandingAtZero)
{
    {
        // Jupiter shows and the natal chart has it: the ring may not go without it.
        Scherm s;
        // Jupiter drops out of the answer without an exception, so the screen itself has to find
        // the gap and name the point.
        s.Ephemeris->Weg = {P::Jupiter};
        s.Laad();
        EXPECT_EQ(s.Vm->foutmelding(), QStringLiteral("Niet te berekenen voor dit moment: Jupiter"));
        // This was the first load, so there is no earlier drawing to fall back on.
        EXPECT_EQ(s.Vm->RenderData(), nullptr);
        EXPECT_EQ(s.Logger->Met("ERROR", "[Transits]").size(), 1u);
        test::Taal en("en");
        // Weg still holds Jupiter, so the new step fails again, now with its message in English.
        s.Vm->volgendeStapCommand()->execute();
        s.Pool.VoerUitTotRust();
        EXPECT_EQ(s.Vm->foutmelding(), QStringLiteral("Cannot be computed for this moment: Jupiter"));
    }
    {
        // Nessus shows but has no file: the natal chart lacks it too and the ring leaves it out.
        Scherm s([](ChartDisplaySettings& d) { d.PlanetVisible.Zet(P::Nessus, true); });
        // Nataal has no Nessus, which is the difference from Jupiter above: a visible point that
        // is missing on both sides is no error.
        s.Ephemeris->Weg = {P::Nessus};
        s.Laad();
        EXPECT_FALSE(s.Vm->heeftFoutmelding());
        EXPECT_FALSE(s.Ring(P::Nessus));
        EXPECT_TRUE(s.Ring(P::Jupiter));
    }
    {
        // A natal chart without its Ascendant draws no wheel at 0 degrees.
        std::vector<PuntPositie> zonder;
        for (const PuntPositie& p : Nataal())
            if (p.Punt != P::Ascendant) zonder.push_back(p);
        // The gap is now in the natal chart and not in the ephemeris, yet it ends in the same kind
        // of message.
        Scherm s({}, Lijst<PuntPositie>(zonder));
        s.Laad();
        EXPECT_EQ(s.Vm->RenderData(), nullptr);
        EXPECT_EQ(s.Vm->foutmelding(), QStringLiteral("Niet te berekenen voor dit moment: Ascendant"));
    }
}

TEST(TransitTekeningViewModel, ANewerStepWinsAndTheOlderNeverClearsItsBusyFlag)
{
    Scherm s;
    s.Laad();
    // Each step moves the moment at once and queues its own computation; the second neither waits
    // for the first nor takes it out of the queue.
    s.Vm->volgendeStapCommand()->execute();
    s.Vm->volgendeStapCommand()->execute();
    ASSERT_EQ(s.Pool.Wachtend(), 2u);
    // Runs the job of the first step, the 21st. Lever then hands over its result, and that is when
    // the screen must see that a newer step has started.
    s.Pool.Neem()();
    HandmatigeUitvoerder::Lever();
    EXPECT_TRUE(s.Vm->isBezig());
    // Searching from position 0 backwards can only match at the start, so 0 means the caption
    // begins this way, whatever time and place follow.
    EXPECT_EQ(s.Vm->RenderData()->BuitenRingLabel.rfind("Transit 20-03-2025", 0), 0u)
        << "the overtaken step shows nothing";
    s.Pool.VoerUitTotRust();
    EXPECT_FALSE(s.Vm->isBezig());
    // The 20th plus two steps of a day. The 21st here would mean that the second step counted from
    // the drawing shown and not from the moment already moved.
    EXPECT_EQ(s.Vm->RenderData()->BuitenRingLabel.rfind("Transit 22-03-2025", 0), 0u);
}

TEST(TransitTekeningViewModel, ALanguageSwitchRelabelsFromTheLastResultAndKeepsAChosenPlace)
{
    Scherm s;
    s.Laad();
    // Taken before the switch; relabelling that asked the ephemeris for positions again would
    // raise it.
    const std::size_t berekeningen = s.Ephemeris->Gevraagd.size();
    EXPECT_EQ(s.Vm->SchermTitel(), QStringLiteral("Dubbele tekening met transits — Anna"));
    {
        // The language changes in this constructor, so the checks below see the new labels without
        // the pool being run.
        test::Taal en("en");
        EXPECT_EQ(s.Pool.Wachtend(), 0u) << "relabelling computes nothing";
        EXPECT_EQ(s.Ephemeris->Gevraagd.size(), berekeningen);
        EXPECT_EQ(s.Vm->TransitRijen().front().PuntNaam, QStringLiteral("Sun"));
        EXPECT_EQ(s.Vm->NataalRijen().front().PuntNaam, QStringLiteral("Sun"));
        EXPECT_EQ(s.Vm->SchermTitel(), QStringLiteral("Biwheel with transits — Anna"));
        // The caption's date in the English short form, day first.
        EXPECT_EQ(s.Vm->RenderData()->BuitenRingLabel.rfind("Transit 20/03/2025 13:00:00 CET  Amsterdam", 0), 0u)
            << s.Vm->RenderData()->BuitenRingLabel;
    }
    // Latitude, longitude and name all differ from the chart's own place, so a return to Amsterdam
    // at the switch would show in the name.
    s.Vm->setLatitude(40.71);
    s.Vm->setLongitude(-74.0);
    s.Vm->setPlaatsnaam(QStringLiteral("New York"));
    test::Taal de("de");
    EXPECT_EQ(s.Vm->plaatsnaam(), QStringLiteral("New York")) << "a chosen place survives a language switch";

    s.Vm->terugCommand()->execute();
    EXPECT_EQ(s.Gesloten, 1);
}

} // namespace
} // namespace vdv
